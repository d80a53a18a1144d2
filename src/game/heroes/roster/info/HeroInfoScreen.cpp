/*
 * Runs the screen that presents one hero out of a list, with a model on a stand, a card and an
 * information window, and lets the player swipe to the neighbours. `show` builds the parts on the
 * first list that has heroes, and each change of hero then goes through `heroPageIndexChanged` and
 * `showCasted` to the overload for that kind of hero. `_playerHero` is set just for the player's
 * own heroes, and updates, crafting and painting depend on it. While the customization is open,
 * `_lockHeroInfoWindow` keeps updates from rebuilding the model and the card. Paint is first tried
 * on the model, then saved, and a save made during a purchase waits for its outcome.
 */
#include "game/heroes/roster/info/HeroInfoScreen.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/entry/preview/GOHeroUnknown.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/heroes/gear/IGearModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/GlobalFlags.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/graphics/audio/AdditionalSceneScounds.h"
#include "game/graphics/cameras/CameraPitching.h"
#include "game/graphics/particles/IParticlePlayer.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IScreenManager.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitAnimationExtension.h"
#include "game/heroes/roster/cards/HeroPortraitExperience.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"
#include "game/heroes/roster/cards/HeroPortraitStamina.h"
#include "game/heroes/roster/info/GUICharacterStandPoint.h"
#include "game/heroes/roster/info/HeroInfoWindow.h"
#include "game/heroes/roster/info/paint/ColorItem.h"
#include "game/platform/stat/IStat.h"
#include "game/platform/stat/StatEvent.h"

namespace tw {
namespace {

using Texts = List<std::string>;

/// A plain hero's card has no bars below it, and hangs so much lower.
constexpr float kPlainCardDrop = 96;
// Counts different hero names, not models built; see `showHeroModel`.
constexpr int kModelsBeforeUnload = 4;

// The child environment scene wins over the screen's own one. The result is empty when there is no
// current screen or it names neither.
std::string getVisualSceneName() {
    const Ptr<ScreenInstanceData> screen = service<IScreenManager>()->currentScreen();
    return screen ? screen->childEnvironmentScene.value_or(screen->environmentScene.value_or("")) : "";
}

} // namespace

TW_FIELDS(HeroInfoScreen, _heroStandPointContainer, _heroStandPoint, _swipe, _cardHolder, _arenaPoints, _cameraPitching,
          _particlesObject, _addSceneSounds, _heroPortraitPref, _uiCameraAnimator, _highLightParticleName,
          _heroUpgradeParticleName, _heroEnhancedParticleName);

HeroInfoScreen::HeroInfoScreen() = default;
HeroInfoScreen::~HeroInfoScreen() = default;

void HeroInfoScreen::onHeroInfo(Heroes heroesList, const Ptr<Object>& currentHero) {
    // If the hero is not in the list, the index is not a valid one, and `heroPageIndexChanged`
    // falls back to the first hero.
    const int index = heroesList.indexOf(currentHero);
    service<IGUIManager>()->openScreen<HeroInfoScreen>(
        {}, [heroesList, index](Ref<HeroInfoScreen> screen) { screen->show(heroesList, index); });
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::PortraitInteract,
                                              ItemsListView::ClickType::DoubleClick);
}

void HeroInfoScreen::whenDestroyed() {
    // A screen that never showed a hero subscribed to nothing and has no swipes to report.
    if (_portrait) {
        _collectionModel->onHeroUpdated -= bind(this, &HeroInfoScreen::refreshPlayerHero);
        _gearModel->onGearInventoryChanged -= bind(this, &HeroInfoScreen::updateCraftStatus);
        sendStatOnSwipe();
    }
    // These are released in either case; the list is simply empty if `subscribe` never ran.
    for (const Ptr<IDisposable>& subscription : _subscriptions) {
        subscription->Dispose();
    }
    GUIScreen::whenDestroyed();
}

// Runs once, from the first `show` that has heroes. The window and the card must exist before
// `subscribe`, because the handlers use both without checking.
void HeroInfoScreen::init() {
    createWindow();
    createCard();
    placeStand();
    subscribe();
    _cameraPitching->getOrAddComponent<CameraPitching>();
    playEffect(_highLightParticleName);
}

void HeroInfoScreen::createWindow() {
    _infoWindow = guiManager->loadWindow<HeroInfoWindow>();
    _infoWindow->onCloseButton += bind(this, [this] { guiManager->openPreviousScreen(); });
    _infoWindow->onEnhancePreview += bind(this, [this](int level) {
        // The stand is empty when the hero's model could not be created.
        if (_heroStandPoint->hero()) {
            _heroStandPoint->hero()->setEnhance(level);
        }
    });
    _infoWindow->onEnhance += bind(this, [this] { playEffect(_heroEnhancedParticleName); });
    _infoWindow->onUpgrade += bind(this, [this] { playEffect(_heroUpgradeParticleName); });
    _infoWindow->onCloseCustomization += bind(this, [this](Ref<IGUIDialog>) { heroCloseCustomization(); });

    constexpr GlobalFlags lock = GlobalFlags::hero_repaint_lock;
    // While the flag is set, repainting is locked, and the window is given the level that the
    // requirement under the same flag asks for.
    if (GOPlayerExtension::getGlobalFlag(service<IPlayerState>()->state(), lock)) {
        _infoWindow->recolorLvlUnloc = RequirementsHelper::level(service<IQuestLibrary>()->requirements(lock));
        _infoWindow->setIsLockRecolor(true);
    }
}

void HeroInfoScreen::createCard() {
    // Remembered before the card is first moved. `showCard` works out each position from this
    // height, so that repeated drops for plain heroes do not add up.
    _cardHighPositionY = _cardHolder->anchoredPosition().y;
    _portrait = instantiate(_heroPortraitPref, _cardHolder);
    _portrait->resizeCard(HeroPortraitSize::Large);
    HeroPortraitInitializingExtension::setOnParentParams(_portrait, _cardHolder);
    _portrait->button()->onClick += bind(this, [this] { _infoWindow->toggleDescription(); });
    instantiate(HeroPortraitExperience::loadTemplate(), _portrait)->init(_portrait);
    instantiate(HeroPortraitStamina::loadTemplate(), _portrait)->init(_portrait);
}

void HeroInfoScreen::placeStand() {
    const std::string scene = getVisualSceneName();
    // The stand moves to the arena point named like the visual scene. Without a scene name or such
    // a point it stays where it is, and the screen's own sound group is started instead.
    if (const Ref<SceneObject> point = scene.empty() ? nullptr : _arenaPoints->find(scene)) {
        _heroStandPointContainer->setPosition(point->transform()->position());
        _heroStandPointContainer->setRotation(point->transform()->rotation());
    } else {
        _addSceneSounds->onSoundGroup();
    }
}

void HeroInfoScreen::subscribe() {
    _collectionModel->onHeroUpdated += bind(this, &HeroInfoScreen::refreshPlayerHero);
    _gearModel->onGearInventoryChanged += bind(this, &HeroInfoScreen::updateCraftStatus);
    _swipe->onSwipe += bind(this, &HeroInfoScreen::changeHeroIndex);

    // Keeps what the dispatcher returns, so that `whenDestroyed` can end these subscriptions; the
    // handlers point to this screen and must not outlive it.
    const auto listen = [this](const char* name, EventHandler handler) {
        _subscriptions.push_back(service<IEventDispatcher>()->addEventListener(name, std::move(handler)));
    };
    using namespace GlobalEventsName;
    // Opening and closing share one handler, because it looks at the window that is on top now and
    // not at the event.
    listen(DialogReady, bind(this, &HeroInfoScreen::toggleSwipe));
    listen(DialogClosed, bind(this, &HeroInfoScreen::toggleSwipe));
    // An event without a value counts as unlocking.
    listen(OneElementInteractiveLock,
           bind(this, [this](const Payload& locked) { _isOnlyElementInteractive = locked.valueOr(false); }));
    listen(OnHeroOpenCustomization, bind(this, &HeroInfoScreen::heroOpenCustomization));
    listen(OnHeroOpenRecolor, bind(this, &HeroInfoScreen::heroOpenRecolor));
    listen(OnHeroChangeColor, bind(this, &HeroInfoScreen::heroChangeColor));
    listen(OnHeroSetDefaultColor, bind(this, &HeroInfoScreen::heroSaveDefaultColor));
    listen(OnHeroSaveChangeColor, bind(this, &HeroInfoScreen::heroSaveChangeColor));
    listen(OnHeroBuyColor, bind(this, &HeroInfoScreen::heroBuyColor));
}

void HeroInfoScreen::show(Heroes heroes, int currentHeroIndex) {
    // Checked before the window is loaded, which blocks input until it has a hero to show.
    if (!_infoWindow && !heroes.empty()) {
        init();
    }
    _heroes = std::move(heroes);
    // With a single hero there is nothing to swipe to.
    _swipe->setEnabled(_heroes.count() > 1);
    heroPageIndexChanged(currentHeroIndex);
}

// An empty list leaves the screen as it was. An index outside the list is logged and replaced by
// 0, so a caller's failed search still shows a hero.
void HeroInfoScreen::heroPageIndexChanged(int currentHeroIndex) {
    if (_heroes.empty()) {
        service<ILog>()->LogError(LogTag, "no heroes to show");
        return;
    }
    if (!_heroes.hasIndex(currentHeroIndex)) {
        service<ILog>()->LogError(LogTag, "wrong current hero index; showing first one");
        currentHeroIndex = 0;
    }
    _currentHeroIndex = currentHeroIndex;
    showCasted(_heroes[currentHeroIndex]);
}

// The list is untyped and may mix kinds of heroes. A template is no hero yet, so the factory makes
// one from its ident first. An unknown type is logged, and the previous hero stays in view.
void HeroInfoScreen::showCasted(const Ptr<Object>& hero) {
    if (const auto plain = hero.as<GOHero>()) {
        show(plain);
    } else if (const auto own = hero.as<PlayerHero>()) {
        show(own);
    } else if (const auto heroTemplate = hero.as<GOHeroTemplate>()) {
        show(service<IGOHeroFactory>()->getHero(heroTemplate->ident, 1, 0, 0, nullptr));
    } else {
        service<ILog>()->LogError(LogTag, "unknown hero data type");
    }
}

void HeroInfoScreen::show(const Ptr<PlayerHero>& listed) {
    // The list may hold an older copy.
    const Ptr<PlayerHero> current =
        _collectionModel->allHeroes().find([&](const Ptr<PlayerHero>& hero) { return hero->id == listed->id; });
    // A hero who is not in the collection is shown as listed. The field is set before the calls
    // below, since `showCard` reads it to tell an own hero from a plain one.
    _playerHero = current ? current : listed;
    _infoWindow->show(_playerHero, nullptr);
    showHeroModel(_playerHero->goHero);
    showCard(_playerHero);
}

void HeroInfoScreen::show(const Ptr<GOHero>& hero) {
    // With no player's hero set, collection updates, craft changes and paint saves skip this hero.
    _playerHero = nullptr;
    _infoWindow->show(hero);
    showHeroModel(hero);
    showCard(hero);
}

void HeroInfoScreen::showCard(const Ptr<IHero>& hero) {
    const bool isOwn = static_cast<bool>(_playerHero);
    // With a height of 200, an own hero's card hangs at 200 and a plain one's at 104.
    positionCanvas(_cardHighPositionY - (isOwn ? 0 : kPlainCardDrop));
    _portrait->experience->object()->setActive(isOwn);
    _portrait->stamina->object()->setActive(isOwn);
    // The first hero has no card to turn from, so the card is filled directly; later ones are
    // animated from the hero shown before. Outside a swipe the direction is empty and
    // `rotateRight` is false.
    if (const Ptr<IHero> shown = _portrait->hero.as<IHero>()) {
        const bool rotateRight = _swipedDirection == Swipe::SwipeDirection::Left;
        HeroPortraitAnimationExtension::animateReplaced(_portrait, shown, hero, rotateRight, false, true, 1);
    } else {
        HeroPortraitInitializingExtension::initFromCastWithoutResize(_portrait, hero);
    }
}

void HeroInfoScreen::positionCanvas(float positionY) {
    _cardHolder->setAnchoredPosition({_cardHolder->anchoredPosition().x, positionY});
}

// Builds a new model on each call, even for the same hero, so that a changed hero gets a fresh
// look. Outside a swipe the model is replaced at once, and `GUICharacterStandPoint::replaceHero`
// carries the animation of the same hero on.
void HeroInfoScreen::showHeroModel(const Ptr<GOHero>& hero) {
    const Ref<HeroController> model = GUICharacterStandPoint::createModel(hero);
    if (!model) {
        // Without this the previous hero's model would stand beside the new hero's card.
        _heroStandPoint->clear();
        return;
    }
    _addSceneSounds->loadHeroIdleGroup(model);
    if (_swipedDirection) {
        const bool moveLeft = _swipedDirection == Swipe::SwipeDirection::Left;
        _heroStandPoint->replaceHeroAnimated(model, moveLeft, HeroController::HeroType::Idle);
    } else {
        _heroStandPoint->replaceHero(model, HeroController::HeroType::Idle, true);
    }

    // After heroes A, B, C and D the list is full. The next model shown, even A again, unloads
    // unused assets and starts the list anew with its own name. Going back and forth between two
    // heroes never fills it.
    if (_heroModelsCached.count() >= kModelsBeforeUnload) {
        platform->unloadUnusedAssets();
        _heroModelsCached.clear();
    }
    if (!_heroModelsCached.contains(hero->HeroName)) {
        _heroModelsCached.push_back(hero->HeroName);
    }
}

void HeroInfoScreen::playEffect(const std::string& path) {
    // An empty name means that the screen has no such effect.
    if (!path.empty()) {
        service<IParticlePlayer>()->playParticle(path, _particlesObject);
    }
}

void HeroInfoScreen::changeHeroIndex(Swipe::SwipeDirection direction) {
    using enum Swipe::SwipeDirection;
    if (_isOnlyElementInteractive) {
        return;
    }
    // Counted before the checks below, so the statistics include vertical swipes and swipes with a
    // single hero, but not those made under the lock above.
    ++_swipeCount;
    if (_heroes.count() < 2 || direction == Up || direction == Down) {
        return;
    }
    // Left goes to the next hero and right to the previous one, round the ends. The count is added
    // to keep the sum from going negative: with 5 heroes, right from 0 gives (0 + 5 - 1) % 5 = 4,
    // and left from 4 gives 10 % 5 = 0.
    const int index = (_currentHeroIndex + _heroes.count() + (direction == Left ? 1 : -1)) % _heroes.count();
    // An unrevealed enemy is a placeholder too: it has no model or card to show.
    if (!_heroes[index].as<GOHeroUnknownPack>() && !_heroes[index].as<GOHeroUnknown>()) {
        // Set just for the length of this call, in which the model and the card read it to choose
        // their animation. Left set, it would make a later refresh of the same hero slide as well.
        _swipedDirection = direction;
        heroPageIndexChanged(index);
        _swipedDirection.reset();
    }
}

// The information window belongs to this screen and does not count as a cover. Under another
// window the card is hidden and swiping is off; both come back once that window is gone, swiping
// if there are at least two heroes.
void HeroInfoScreen::toggleSwipe() {
    const Ref<IGUIDialog> top = guiManager->currentWindow();
    const bool isUncovered = !top || top.as<HeroInfoWindow>();
    _swipe->setEnabled(isUncovered && _heroes.count() > 1);
    _cardHolder->object()->setActive(isUncovered);
}

void HeroInfoScreen::refreshPlayerHero(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after) {
    // A hired hero who has left has no `after`.
    if (!_playerHero || !before || !after || before->id != _playerHero->id) {
        return;
    }
    // Taken over even under the lock, so that whatever runs after the customization works with the
    // current record.
    _playerHero = after;
    // While the customization is open the model may wear a paint that is only being tried;
    // building it anew here would lose that.
    if (_lockHeroInfoWindow) {
        _infoWindow->refreshCustomization();
        return;
    }
    _infoWindow->show(after, before);
    showHeroModel(after->goHero);
    if (before->l != after->l) {
        HeroPortraitAnimationExtension::playUpgradeSound(_portrait);
    }
    // The card is animated from the old state to the new one, instead of being turned over as
    // `showCard` does for another hero.
    HeroPortraitAnimationExtension::animateUpgraded(_portrait, before, after, true);
}

// A change in the gear inventory can alter what the card shows of an own hero, so the card is
// filled again, without animation.
void HeroInfoScreen::updateCraftStatus() {
    if (_playerHero) {
        HeroPortraitInitializingExtension::initFrom(_portrait, _playerHero);
    }
}

// Sent once, when the screen is destroyed, with the total of its swipes, rather than for each
// swipe.
void HeroInfoScreen::sendStatOnSwipe() const {
    const List<EventField> fields = {{"reason", EventFieldType::td16, "hero_swipe"},
                                     {"swipe_count", EventFieldType::ui16, _swipeCount},
                                     {"window_id", EventFieldType::pd, HeroInfoWindow::LogTag}};
    service<IStat>()->sendEvent({StatEventType::client_ui, fields}, {FieldGroups::Global});
}

void HeroInfoScreen::heroOpenCustomization() {
    // From here until the customization closes, `refreshPlayerHero` updates just the customization
    // part of the window.
    _lockHeroInfoWindow = true;
    _uiCameraAnimator->setTrigger("ColorWindow");
}

void HeroInfoScreen::heroOpenRecolor() {
    _uiCameraAnimator->setTrigger("Painting");
}

void HeroInfoScreen::heroCloseCustomization() {
    // Released before the paint is put back; updates that come from now on rebuild the window, the
    // model and the card again.
    _lockHeroInfoWindow = false;
    // The window may close while the screen is being taken down, its camera with it.
    if (_uiCameraAnimator) {
        _uiCameraAnimator->setTrigger("Exit");
    }
    // A paint that the server refused is still on the model.
    heroSaveDefaultColor();
}

// A preview: it colours the model and saves nothing, so `heroSaveDefaultColor` can undo it.
void HeroInfoScreen::heroChangeColor(const Payload& parameter) {
    const PaintChoice* choice = parameter.find<PaintChoice>();
    if (choice && _heroStandPoint->hero()) {
        _heroStandPoint->hero()->setHeroColor(*choice->paint, choice->slot);
    }
}

// Saves nothing itself: it puts the paint from the player's saved record back on the model, which
// drops an unsaved preview. A hero without a record among the player's heroes is left as he is.
void HeroInfoScreen::heroSaveDefaultColor() {
    const auto& owned = service<IPlayerState>()->state()->heroes->by_id;
    const Ptr<PlayerHero>* saved = _playerHero ? owned.find(_playerHero->id) : nullptr;
    if (saved && _heroStandPoint->hero()) {
        _heroStandPoint->hero()->setHeroColor((*saved)->paint);
    }
}

void HeroInfoScreen::heroSaveChangeColor(const Payload& parameter) {
    const Texts* texts = parameter.find<Texts>();
    // The texts are the slot and then the paint.
    if (!texts || texts->count() < 2 || !_playerHero) {
        return;
    }
    _lockHeroInfoWindow = true;
    // The paint request is defined by the key of the player's record of the hero, its id, and `heroAddColor` finds
    // the record by it; the model's hero name is not a key of the records, though for our own heroes it reads the same.
    const Action<> save = [model = service<IGearModel>(), heroId = _playerHero->id, slot = text::parseInt((*texts)[0]),
                           paint = (*texts)[1]] {
        model->heroAddColor(heroId, slot, GOInventoryType::gear_paint, paint);
    };
    // Saving destroys the worn paint, so it must not follow a purchase that is then refused.
    if (_isBuyingPaint) {
        // There is room for one waiting save; a newer one replaces it.
        _saveAfterPurchase = save;
    } else {
        save();
    }
}

void HeroInfoScreen::heroBuyColor(const Payload& parameter) {
    const Texts* texts = parameter.find<Texts>();
    if (!texts || texts->count() < 3) {
        return;
    }
    // Set before the request, because the answer clears it: if `buyPaint` answered at once,
    // setting it afterwards would hold back the saves that follow.
    _isBuyingPaint = true;
    _gearModel->buyPaint(text::tryParseInt((*texts)[0]).value_or(0), (*texts)[1],
                         text::tryParseInt((*texts)[2]).value_or(0), bind(this, &HeroInfoScreen::finishPaintPurchase));
}

void HeroInfoScreen::finishPaintPurchase(bool bought) {
    _isBuyingPaint = false;
    // The waiting save is taken out before it runs, so it cannot run again after a later purchase.
    const Action<> save = std::exchange(_saveAfterPurchase, {});
    // A purchase may end with no save waiting, and then nothing is called. If it was refused, the
    // waiting save is dropped and the model goes back to its saved paint.
    if (bought) {
        save.callIfSet();
    } else {
        heroSaveDefaultColor();
    }
}

} // namespace tw
