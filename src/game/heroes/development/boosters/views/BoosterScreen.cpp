/*
 * Runs the booster stage: a chest is presented and opened, then heroes, an avatar or event cards
 * follow. Creation first picks the stands and chest place that suit the environment, and the other
 * steps rely on what it found. Heroes take the stands in turn; each stand keeps its own card,
 * while one experience bar and one count badge move to the card in use. Upgrades wait in a queue,
 * where the event that ends one step starts the next. Continue taps are dropped while something
 * moves, unless the card event has taken the button over.
 */
#include "game/heroes/development/boosters/views/BoosterScreen.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/render/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/scene/cameras/BattleCameraShaker.h"
#include "game/core/scene/SceneUtils.h"
#include "game/core/threading/WaitObjects.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/rewards/BoosterWrapper.h"
#include "game/data/rewards/IBoosterScreenModel.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/graphics/audio/AdditionalSceneScounds.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/graphics/cameras/CameraPitching.h"
#include "game/graphics/cameras/Transition.h"
#include "game/gui/controls/rewards/CardBonuses.h"
#include "game/gui/core/IScreenManager.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/development/boosters/BoosterParams.h"
#include "game/heroes/development/boosters/views/AvatarBooster.h"
#include "game/heroes/development/boosters/views/BoosterChest.h"
#include "game/heroes/development/boosters/views/BoosterOpenAnimation.h"
#include "game/heroes/development/boosters/views/BoosterStand.h"
#include "game/heroes/development/boosters/views/ValentineEventCardBooster.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitAnimationExtension.h"
#include "game/heroes/roster/cards/HeroPortraitExperience.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"
#include "game/heroes/roster/info/GUICharacterStandPoint.h"

namespace tw {
namespace {

constexpr double kShakeSeconds = 0.5;
/// Between the card's top edge and the badge of added cards, which stands above it, clear of the level's shield on the
/// card's corner.
constexpr float kAddedCountGap = 8;

// Changes the hero it is given and returns the same pointer, which is why refreshPlayerHero passes
// in copies. Null passes through.
Ptr<PlayerHero> shownAsAvailable(const Ptr<PlayerHero>& hero) {
    if (hero && hero->status == GOHeroStatus::open) {
        hero->status = GOHeroStatus::available;
    }
    return hero;
}

std::string localized(const std::string& key) {
    return service<ILocalization>()->tryLocalize(key).value_or(key);
}

} // namespace

TW_FIELDS(BoosterScreen, _title, _factionText, _factionGroup, _titleCurrency, _closeButton, _continueButton,
          _continueText, _cardBonus, _cameraTransition, _dropShaker, _openShaker, _addedCountTemplate,
          _heroPortraitPref, _addSceneSounds, _standPoints, _chestPlace, _camerasContainer, _avatarBooster,
          _cardBooster, _cameraAnimator);

BoosterScreen::BoosterScreen() = default;
BoosterScreen::~BoosterScreen() = default;

void BoosterScreen::whenCreated() {
    GUIScreen::whenCreated();
    // The template only serves as the source for the badge that attachSharedWidgets makes, so it
    // stays hidden itself.
    _addedCountTemplate->setActive(false);
    init();
}

void BoosterScreen::whenDestroyed() {
    AudioHelper::unloadAudioGroup(AudioHelper::DefaultBoosterSound);
    onGone();
    GUIScreen::whenDestroyed();
}

void BoosterScreen::onBackButton() {
    // The back button works only while the close button can be seen, so lockStateClose(true)
    // blocks this way out too.
    if (_closeButton && _closeButton->object()->activeInHierarchy()) {
        _closeButton->onClick();
    }
}

// The order matters: the stands and the chest place are settled first, because the chest, its
// camera marker and the final clean() are all taken from or work on what was chosen.
void BoosterScreen::init() {
    AudioHelper::loadAudioGroup(AudioHelper::DefaultBoosterSound);
    const std::string scene = visualSceneName();
    if (const Ref<SceneObject> own = sceneVariant(_standPoints, scene)) {
        _standPoints->setActive(false);
        own->setActive(true);
        _stands = own->getComponentsInChildren<BoosterStand>(true);
    } else {
        _stands = _standPoints->getComponentsInChildren<BoosterStand>(true);
        _addSceneSounds->onSoundGroup();
    }
    // A stand's index equals its position in _stands; presentHero derives the next stand from it.
    for (int index = 0; index < _stands.count(); ++index) {
        _stands[index]->index = index;
    }
    if (const Ref<SceneObject> own = sceneVariant(_chestPlace, scene)) {
        _chestPlace->setActive(false);
        own->setActive(true);
        // Unlike _standPoints, this field is redirected to the variant, since the chest, its
        // camera and chestRewardBlenderPosition are looked up through it later.
        _chestPlace = own;
    }

    _chest = _chestPlace->getComponent<BoosterChest>();
    _chest->cameraTransition = _cameraTransition;
    _chest->onOpening = bind(this, [this] { shake(_openShaker); });
    _chest->onDroppedDown = bind(this, [this] { shake(_dropShaker); });
    _chestCamera = _chestPlace->findDescendant("Camera");
    // The chest's camera is only a marker: it is switched off, and its position and rotation are
    // copied to the shared cameras or used as the target of a transition.
    _chestCamera->setActive(false);
    placeCamerasAt(_chestCamera);

    // At a region or aboard a ship the stage sways as on deck.
    if (scene.find("Region") != std::string::npos || scene == "BattleArenaShip") {
        const List<Ref<SceneObject>> swayed = _cameraTransition->object()->children();
        if (!swayed.empty()) {
            swayed.front()->getOrAddComponent<CameraPitching>();
        }
    }

    _titleCurrency->setActive(false);
    _closeButton->onClick += bind(this, [this] { onAskClose.callIfSet(); });
    _continueButton->onClick += bind(this, &BoosterScreen::continueTapped);
    clean();
}

// The child environment wins over the screen's own one. With no screen or neither name set the
// result is empty, and init() then keeps the default stands and chest place.
std::string BoosterScreen::visualSceneName() {
    const Ptr<ScreenInstanceData> screen = service<IScreenManager>()->currentScreen();
    return screen ? screen->childEnvironmentScene.value_or(screen->environmentScene.value_or("")) : "";
}

// An environment may bring its own stands or chest place: a sibling of the default one whose name starts like it and
// names the environment, "StandPoints_booster_fort".
Ref<SceneObject> BoosterScreen::sceneVariant(const Ref<SceneObject>& defaultObject, const std::string& scene) {
    // An empty string is found in any name, so without this check the first sibling with the right
    // prefix would pass as a variant.
    if (scene.empty()) {
        return nullptr;
    }
    const std::string& prefix = defaultObject->name();
    const Ref<SceneObject> parent = defaultObject->parent();
    // An object without a parent has the scene's root objects as its siblings.
    const List<Ref<SceneObject>> siblings = parent ? parent->children() : defaultObject->scene()->roots();
    return siblings.find([&](const Ref<SceneObject>& sibling) {
        const std::string& name = sibling->name();
        // The default object starts with its own name and may even contain the scene's, so it has
        // to be ruled out explicitly.
        return sibling != defaultObject && name.starts_with(prefix) && name.find(scene) != std::string::npos;
    });
}

void BoosterScreen::continueTapped() {
    // The card event's handler comes before the busy check, so it answers taps even while a camera
    // or chest is moving.
    if (onCardEventContinue) {
        onCardEventContinue();
        return;
    }
    // A tap during a camera flight, a chest animation or an upgrade is dropped, not remembered;
    // the player has to tap again.
    const bool busy = _cameraTransition->animated() || _chest->isPlaying() || _upgradeInProcess;
    if (!busy) {
        onContinue();
    }
}

// Cameras

void BoosterScreen::placeCamerasAt(const Ref<SceneObject>& marker) {
    _camerasContainer->transform()->setPosition(marker->transform()->position());
    _camerasContainer->transform()->setRotation(marker->transform()->rotation());
}

void BoosterScreen::shake(const Ref<BattleCameraShaker>& shaker) {
    shaker->startShakeRandom();
    startRoutine(stopShakeLater(shaker));
}

// The shaker is taken by value so that the routine holds its own reference across the wait.
Routine BoosterScreen::stopShakeLater(Ref<BattleCameraShaker> shaker) {
    const auto wait = make<WaitSeconds>(kShakeSeconds);
    co_await wait;
    // The shaker may have gone during the half second of waiting, so it is checked again.
    if (shaker) {
        shaker->stopShake();
    }
}

// Only ever raises a state. The four states stay up until the next presentBooster lowers them
// together.
void BoosterScreen::cameraAnimatorState(const char* state) {
    _cameraAnimator->setBool(state, true);
}

bool BoosterScreen::isCurrentTransitionComplete() const {
    // Without a transition there is nothing to wait for, so it counts as complete.
    return !_cameraTransition || _cameraTransition->isTransitionComplete();
}

// Buttons and texts

void BoosterScreen::setContinueButtonState(const std::string& state) {
    localization()->translate(state, _continueText);
}

bool BoosterScreen::continueButtonVisible() const {
    // Visibility is read from and written to the parent of the text, so both methods must keep
    // using the same object.
    return _continueText->object()->parent()->activeSelf();
}

void BoosterScreen::setContinueButtonVisible(bool visible) {
    _continueText->object()->parent()->setActive(visible);
}

void BoosterScreen::setCloseButton(bool visible) {
    _closeButton->object()->setActive(visible);
}

void BoosterScreen::toggleTitleCurrency(bool show) {
    _titleCurrency->setActive(show);
}

// Continue never doubles as close here: the presenter's routine ends the screen on the tap after the last chest, and a
// close behind every continue would cut a queue of chests short after an avatar chest.
void BoosterScreen::lockStateClose(bool isLock) {
    // Locking hides the continue text's parent, the close button and the continue button together;
    // unlocking brings all three back, whatever their state was before.
    setContinueButtonVisible(!isLock);
    setCloseButton(!isLock);
    _continueButton->object()->setActive(!isLock);
}

// Prefers the centre of the chest place's box collider and falls back to the place's own position
// when it has none.
Vec3 BoosterScreen::chestRewardBlenderPosition() const {
    if (const Ref<BoxCollider> box = _chestPlace->getComponent<BoxCollider>()) {
        return box->bounds().center;
    }
    return _chestPlace->transform()->position();
}

// Counts the stands that hold a hero model, including those that are hidden at the moment.
int BoosterScreen::showingCount() const {
    return static_cast<int>(std::count_if(_stands.begin(), _stands.end(), [](const Ref<BoosterStand>& stand) {
        return stand->stand() && stand->stand()->hero();
    }));
}

// Hides every stand and rewinds to the first one. The stands' cards, the chest and the upgrade
// queue are left alone, so a card made earlier is reused by cardOf.
void BoosterScreen::clean() {
    _title->setText("");
    _factionText->setText("");
    _cardBonus->updateBonuses(0);
    for (const Ref<BoosterStand>& stand : _stands) {
        stand->setShown(false);
    }
    _showingIndex = 0;
    _nextSpawnStandIndex = 0;
}

// The chest

void BoosterScreen::presentBooster(const BoosterParams& params, Action<> onOpened) {
    // Lowers whatever the previous booster, avatar or card event raised, so that
    // cameraAnimatorState can raise it afresh.
    for (const char* state : {"Open", "Drop", "OpenCard", "DropCard"}) {
        _cameraAnimator->setBool(state, false);
    }
    // The title's localized text serves as the pattern into which the booster's name is put.
    _title->setText(format(localization()->localized(_title), params.boosterName));
    GUIUtils::updateEpicCopy(_title);
    _factionText->setText("");
    // Asked before refreshChest puts the new chest in place: with a chest already standing the
    // cameras fly to it, while for the first one they are simply set there.
    if (_chest->exists()) {
        _cameraTransition->animateTransition(_chestCamera);
    } else {
        placeCamerasAt(_chestCamera);
    }
    _cardBonus->updateBonuses(BonusesHelper::GetCardBonusPercent());
    // Replaces the callback of the previous booster, and does so before the chest is refreshed.
    _chest->onOpened = std::move(onOpened);
    _chest->refreshChest(params);
}

void BoosterScreen::openChest() {
    _chest->open();
}

bool BoosterScreen::chestOpening() const {
    return _chest->isOpening();
}

void BoosterScreen::presentAvatar(const Ptr<AvatarTemplate>& avatar, const Ptr<IRecompenseHandle>& recompense) {
    // Does nothing unless the current chest is an avatar chest and an avatar was given, so
    // presentBooster has to come first.
    if (!_chest->isAvatarChest() || !avatar) {
        return;
    }
    _avatarBooster->presentAvatar(avatar);
    cameraAnimatorState("Open");
    _avatarBooster->playRewardWithDelay(recompense);
    // Pearls land with a jolt.
    const bool holdsPremium = recompense && recompense->recompense && recompense->recompense->premium > 0;
    // The camera dip belongs to one reward. Without the clearing, an avatar with premium 0 that
    // follows one with premium 50 would still trigger it.
    _avatarBooster->onAvatarDrop.clear();
    if (holdsPremium) {
        _avatarBooster->onAvatarDrop += bind(this, [this] { cameraAnimatorState("Drop"); });
    }
    // The first call finds false and subscribes; later calls find true and skip it. Otherwise the
    // handlers would pile up with each avatar.
    if (!std::exchange(_avatarSubscribed, true)) {
        _avatarBooster->onAnimationEnd += bind(this, [this] { lockStateClose(false); });
    }
}

// The hero card event

void BoosterScreen::showCards(const List<std::string>& heroCards, int countRes) {
    _cardBooster->object()->setActive(true);
    cameraAnimatorState("OpenCard");
    _cardBooster->init(heroCards, countRes);
    // The event's canvas is drawn by the interface's own camera, over the scene and free of its effects, so no camera
    // is switched for it.
    _title->setText(localized(_cardBooster->eventLocName()));
    _factionText->setText("");
    _cardBonus->updateBonuses(BonusesHelper::GetCardBonusPercent());
}

void BoosterScreen::startCardsAnimation() {
    const Ref<ValentineEventCardBooster> cards = _cardBooster->eventCardBooster();
    cameraAnimatorState("DropCard");
    // Subscribed before the animation starts, so its end cannot be missed. A method is bound
    // instead of a lambda so that cardsShown can take the same binding off again.
    cards->onRewardCardAnimFinish += bind(this, &BoosterScreen::cardsShown);
    setContinueButtonVisible(false);
    lockStateClose(true);
    cards->playAnimation();
}

/// Once the count runs, the continue button closes the screen, the same way out as the close button, which takes the
/// player past the battle that the event's cards came from.
void BoosterScreen::cardsShown() {
    _cardBooster->eventCardBooster()->onRewardCardAnimFinish -= bind(this, &BoosterScreen::cardsShown);
    // From here on continueTapped finds this handler set and asks to close, no longer reaching
    // onContinue.
    onCardEventContinue.clear();
    onCardEventContinue += bind(this, [this] { onAskClose.callIfSet(); });
    setContinueButtonState("exit");
    lockStateClose(false);
}

// Heroes

void BoosterScreen::presentHero(const BoosterHero& hero) {
    if (_stands.empty()) {
        return;
    }
    // The index may stand one past the end after the last stand. With three stands, successive
    // heroes go to 0, 1, 2 and then 0 again, because 3 >= 3 wraps.
    if (_nextSpawnStandIndex >= _stands.count()) {
        _nextSpawnStandIndex = 0;
    }
    const Ref<BoosterStand> stand = _stands[_nextSpawnStandIndex];
    presentOnStand(stand, hero);
    // The flight starts after presentOnStand has made the target stand visible and hidden the
    // others.
    _cameraTransition->animateTransition(stand->cameraPosition());
    _showingIndex = stand->index;
    _nextSpawnStandIndex = stand->index + 1;
    AudioHelper::playSound(AudioHelper::DefaultBoosterSound, ShowHeroSound);
}

void BoosterScreen::presentOnStand(const Ref<BoosterStand>& stand, const BoosterHero& item) {
    // The stands' cards are laid over the screen at one place, not beside their models, so only the stand on show keeps
    // its card and model up.
    for (const Ref<BoosterStand>& other : _stands) {
        other->setShown(other == stand);
    }
    const Ptr<PlayerHero> hero = shownAsAvailable(service<IBoosterScreenModel>()->heroFromInventory(item.id));
    // A hero who is not in the inventory, or has no goHero, ends the filling here. The stand is
    // already shown by then, and presentHero still flies to it and moves on.
    if (!hero || !hero->goHero) {
        return;
    }
    const Ref<HeroController> model = GUICharacterStandPoint::createModel(hero->goHero);
    stand->stand()->replaceHero(model, HeroController::HeroType::BoosterScreen, true);
    // A missing model is still passed to replaceHero above; only the loading of its idle sounds is
    // skipped.
    if (model) {
        _addSceneSounds->loadHeroIdleGroup(model);
    }

    const Ref<HeroPortrait> card = cardOf(stand);
    _shownCard = card;
    // The bonus shown with the chest is taken down while a hero is on show.
    _cardBonus->updateBonuses(0);
    showHeroTitle(hero);
    card->setInteractable(false);
    HeroPortraitInitializingExtension::initFromCast(card, hero, HeroPortraitSize::Large);
    attachSharedWidgets(card);
    // The shared bar joined the card after the card was filled: it takes this hero's span before counting up.
    _experience->update(true);
    _experience->animateExperience(item.previousCount, item.added);
    // Steps still waiting belong to the hero shown before, so they are dropped and must not play
    // on the new card.
    _upgradeQueue.clear();
    _upgradeInProcess = false;

    // Without a base count all the added cards count as plain: added 12 with base 0 shows 12,
    // while base 10 with bonus 2 shows 10 and 2.
    const int baseCards = item.baseCount < 1 ? item.added : item.baseCount;
    stand->openAnimation()->Initialize(hero->goHero, baseCards, item.bonusCount);
}

// The card is made on the stand's first use and kept there, so a hero who gets the stand after a
// wrap refills the same card.
Ref<HeroPortrait> BoosterScreen::cardOf(const Ref<BoosterStand>& stand) {
    if (!stand->currentPortrait) {
        stand->currentPortrait = instantiate(_heroPortraitPref, stand->cardHolder());
        stand->currentPortrait->resizeCard(HeroPortraitSize::Large);
        HeroPortraitInitializingExtension::setOnParentParams(stand->currentPortrait, stand->cardHolder());
    }
    return stand->currentPortrait;
}

/// One experience bar and one badge of added cards serve every card in turn, so each moves to the card on show.
void BoosterScreen::attachSharedWidgets(const Ref<HeroPortrait>& card) {
    // Both widgets are made on first need, directly under the card, and from then on only change
    // parents.
    if (!_experience) {
        _experience = instantiate(HeroPortraitExperience::loadTemplate(), card);
    } else {
        _experience->object()->setParent(card, false);
    }
    _experience->init(card);

    if (!_addedCount) {
        _addedCount = instantiate(_addedCountTemplate, card);
    } else {
        _addedCount->setParent(card, false);
    }
    _addedCount->setActive(true);
    // With a card top at 200 and a badge 40 high, the badge's position is 200 + 20 + 8 = 228,
    // which puts the lower edge of a centred badge at 208.
    const float top = RectTransform::of(card->object())->rect().yMax();
    const float half = RectTransform::of(_addedCount)->size().y / 2;
    _addedCount->transform()->setLocalPosition({0, top + half + kAddedCountGap, 0});
    // The card's own badge fields are pointed at the shared badge, so code that works through the
    // card reaches it.
    card->addedCount = _addedCount;
    card->addedCountText = _addedCount->getComponentInChildren<Text>();
}

void BoosterScreen::showHeroTitle(const Ptr<PlayerHero>& hero) {
    for (const Ref<SceneObject>& child : _title->object()->children()) {
        // The faction group lives under the title as well and has to survive the clearing; the
        // other children are destroyed.
        if (child != _factionGroup) {
            child->destroy();
        }
    }
    _title->setText(localized(format("hero/hero/{0}_grade_1/name", hero->id)));
    const GOHeroFaction faction = hero->goHero->Faction;
    _factionText->setText(localized(format("hero/faction/{0}", enumName(faction))));
    _factionText->setColor(GUIConstant::factionColor(faction));
}

// Upgrades bought meanwhile

Ref<BoosterStand> BoosterScreen::standShowing(const std::string& heroId) const {
    return _stands.find([&](const Ref<BoosterStand>& stand) {
        const Ref<HeroPortrait>& card = stand->currentPortrait;
        const Ptr<PlayerHero> shown = card ? card->hero.as<PlayerHero>() : nullptr;
        // Hidden stands keep their cards, so an earlier stand may still hold the same hero.
        // Requiring an active stand picks the one on show.
        return stand->object()->activeSelf() && shown && shown->id == heroId;
    });
}

// Queues the animations that take the shown card from one state to the other. A null earlier hero,
// or one not on show, changes nothing.
void BoosterScreen::refreshPlayerHero(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after, bool animateExp) {
    // The hero's own stand: the next free one may well be another.
    const Ref<BoosterStand> stand = before ? standShowing(before->id) : nullptr;
    if (!stand) {
        return;
    }
    const Ref<HeroPortrait> card = stand->currentPortrait;
    // Copies keep the caller's heroes free of the status change and fix the values for steps that
    // may run much later.
    const Ptr<PlayerHero> from = shownAsAvailable(PlayerHeroExtension::copy(before));
    const Ptr<PlayerHero> to = shownAsAvailable(PlayerHeroExtension::copy(after));
    attachSharedWidgets(card);

    // Only the first refresh of a run plays the purchase animation. Further refreshes that arrive
    // while steps are running or waiting add just their own change.
    if (!_upgradeInProcess && _upgradeQueue.empty()) {
        queueUpgrade(bind(this, [this, card] {
            // Each step subscribes upgradeEnded when it runs, not when it is queued; otherwise an
            // event during an earlier step would end the wrong one.
            card->onPowerUpBuyFinished += bind(this, &BoosterScreen::upgradeEnded);
            _addedCount->setActive(false);
            HeroPortraitAnimationExtension::animateBuyOfferUp(card);
            AudioHelper::playSound(AudioHelper::DefaultBoosterSound, ShowHeroSound);
        }));
    }
    const bool sameLevel = to->l == from->l;
    // If exp goes from 30 to 45 and l stays the same, the bar counts up 15 from 30. With
    // animateExp false nothing is queued for the gain, and the purchase step may be all that
    // plays.
    if (to->exp > from->exp && sameLevel) {
        if (animateExp) {
            queueUpgrade(bind(this, [this, from, to] {
                _experience->onExperienceAnimationComplete += bind(this, &BoosterScreen::upgradeEnded);
                _experience->animateExperience(from->exp, to->exp - from->exp);
                AudioHelper::playSound(AudioHelper::DefaultBoosterSound, ShowHeroSound);
            }));
        }
        return;
    }
    // Reached when l differs or exp has not grown, for instance when only the enhancement changed;
    // the whole card is then animated.
    queueUpgrade(bind(this, [this, card, stand, from, to, sameLevel] {
        card->onHeroChanged += bind(this, &BoosterScreen::upgradeEnded);
        if (sameLevel) {
            AudioHelper::playSound(AudioHelper::DefaultBoosterSound, ShowHeroSound);
        } else {
            HeroPortraitAnimationExtension::playUpgradeSound(card);
        }
        // The 3D model is updated only for a real change of enhancement, and only if the stand has
        // a model.
        if (to->enhancement != from->enhancement && stand->stand()->hero()) {
            stand->stand()->hero()->setEnhance(to->enhancement);
        }
        HeroPortraitAnimationExtension::animateUpgraded(card, from, to, true);
    }));
}

bool BoosterScreen::upgradeAnimationsStarted() const {
    return _upgradeInProcess || !_upgradeQueue.empty();
}

bool BoosterScreen::upgradeAnimationsFinished() const {
    return !upgradeAnimationsStarted();
}

void BoosterScreen::queueUpgrade(Action<> animation) {
    _upgradeQueue.push_back(std::move(animation));
    // With a step running, the new one just waits; upgradeEnded will fetch it.
    if (!_upgradeInProcess) {
        startNextUpgrade();
    }
}

void BoosterScreen::startNextUpgrade() {
    if (_upgradeQueue.empty()) {
        return;
    }
    // Raised before the step itself runs a frame later, so that anything queued in the meantime
    // waits instead of starting alongside.
    _upgradeInProcess = true;
    const Action<> next = _upgradeQueue.takeFirst();
    startRoutine(runOnNextFrame(next));
}

// The action is taken by value because the routine outlives the local variable of
// startNextUpgrade. The one-frame pause also lets the event that ended the previous step finish
// before the next step subscribes.
Routine BoosterScreen::runOnNextFrame(Action<> animation) {
    co_await nextFrame;
    animation();
}

// Any of three events may lead here, so the handler is removed from all of them on all cards. A
// leftover subscription would end a later step too early.
void BoosterScreen::upgradeEnded() {
    for (const Ref<BoosterStand>& stand : _stands) {
        if (stand->currentPortrait) {
            stand->currentPortrait->onPowerUpBuyFinished -= bind(this, &BoosterScreen::upgradeEnded);
            stand->currentPortrait->onHeroChanged -= bind(this, &BoosterScreen::upgradeEnded);
        }
    }
    if (_experience) {
        _experience->onExperienceAnimationComplete -= bind(this, &BoosterScreen::upgradeEnded);
    }
    // Lowered first; with an empty queue startNextUpgrade returns at once and the flag stays down,
    // which upgradeAnimationsFinished reports.
    _upgradeInProcess = false;
    startNextUpgrade();
}

} // namespace tw
