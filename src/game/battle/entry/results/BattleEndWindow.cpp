/*
 * Fills the window shown at the end of a battle and passes its button clicks on as events. The
 * crew's list has to be filled before the rewards are set, because the reward code reads the
 * list's items to decide which won cards go onto the crew's portraits and which stay in the reward
 * row. Battle rewards and completion chest are set separately, and each setter then recomputes
 * whether their common area shows. The frame's width is not settled by the setters but checked on
 * every frame.
 */
#include "game/battle/entry/results/BattleEndWindow.h"

#include "base/Fields.h"
#include "engine/assets/Assets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/battle/entry/BattleSection.h"
#include "game/battle/entry/results/BattleEndPresenter.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/localization/PositionFormatter.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/animation/AnimatorController.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/lists/DataMarker.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/progress/ProgressPanelEncounter.h"
#include "game/gui/controls/progress/ProgressPanelSimple.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/heroes/roster/cards/HeroPortraitAnimationExtension.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"
#include "game/heroes/roster/cards/HeroPortraitStamina.h"

#include <algorithm>

namespace tw {
namespace {

constexpr char kProgressAppeared[] = "ProgressAppeared";
// The pause in which a card still shows the hero as it was before the battle.
constexpr float kSecondsBeforeChange = 1;
/// The badge of won cards, above its card as in the chest opening.
constexpr char kCardsWonTemplate[] = "GUI/Widgets/HeroPortraitCardsWon";
// Used twice: between a card's top and its badge, and in the height that the row gains for the
// badges, so the two stay in step.
constexpr float kCardsWonGap = 8;
/// What a widened frame leaves of the screen on either side.
constexpr float kScreenMargin = 48;

// Draws the card from the hero before the battle and keeps the hero after it in heroTo. The change
// is started later by a callback that carries no hero, so heroTo has to be filled by then.
void fillHero(const Payload& data, const Ref<SceneObject>& item) {
    const Ptr<PlayerHeroChange> change = data.object<PlayerHeroChange>();
    const Ref<HeroPortrait> card = item->getComponent<HeroPortrait>();
    instantiate(HeroPortraitStamina::loadTemplate(), card)->init(card);
    card->heroTo = change->heroAfter;
    HeroPortraitInitializingExtension::initFromCast(card, change->heroBefore, HeroPortraitSize::Medium);
    card->setInteractable(false);
    HeroPortraitAnimationExtension::animateAppear(card);
    // The tween serves as a timer: its setter is empty and only the completion matters. Ignoring
    // the time scale lets it run out even while game time is slowed or stopped.
    TweenOptions pause{.time = kSecondsBeforeChange, .ignoreTimeScale = true};
    pause.onComplete = bind(card, &HeroPortrait::changeHeroToSaved);
    Tweens::value(
        card, 0.0f, 1.0f, [](float) {}, std::move(pause));
}

} // namespace

TW_FIELDS(BattleEndWindow, titleText, heroesList, _animatorController, progressContainer, progressTitle,
          tournamentsObject, placeText, arrowUp, arrowDown, _rewards, _battleRewards, _rewardPanel, _completionChest,
          _chestPanel, _claimButton, nextBattleButton, retryButton, _closeText);

void BattleEndWindow::whenCreated() {
    GUIDialog::whenCreated();
    // Set at creation, before setPlayerHeroes can hand the list its data.
    heroesList->onSetData = &fillHero;
    _claimButton->onClick += bind(this, &BattleEndWindow::claim);
    // The event is raised from inside a lambda, so handlers added to it after this point are
    // reached as well.
    nextBattleButton->onClick += bind(this, [this] { onNextBattle(); });
    retryButton->onClick += bind(this, [this] { onRepeat(); });
}

// Checked per frame rather than in the setters, so that a minimum width which changes after they
// have run still counts.
void BattleEndWindow::frameUpdate() {
    widenForRewards();
}

// More tiles than the frame holds widen the frame, as far as the screen allows, rather than drawing them smaller: a
// crew that left the encounter's usual heroes on the bench brings a tile for each of their cards.
void BattleEndWindow::widenForRewards() {
    const Ref<SceneObject> frame = _background->object()->parent();
    const Ref<RectTransform> frameRect = RectTransform::of(frame);
    const float padding = frame->getComponent<LayoutGroup>()->padding().total().x;
    const float screen = RectTransform::of(frame->parent())->rect().width - 2 * kScreenMargin;
    // With a parent 1920 wide the limit is 1920 - 2 * 48 = 1824. Tiles needing 1000 plus a padding
    // of 60 ask for 1060, while tiles needing 1900 would ask for 1960 and get 1824.
    const float needed = std::min(LayoutRebuilder::sizesOf(_rewards, 0).min + padding, screen);
    // The frame only grows here. Once it is wide enough nothing is written any more, and a later,
    // smaller reward does not narrow it again.
    if (needed > frameRect->size().x) {
        frameRect->setSizeOnAxis(0, needed);
    }
}

// The close comes where the claim stood, and lets a quick tap more meant for the claim go.
void BattleEndWindow::claim() {
    _closeButton->object()->setActive(true);
    ButtonExtended::settle(_closeButton);
    _claimButton->object()->setActive(false);
    // Raised last, so that a handler finds the buttons already swapped, and the claim button is
    // hidden before any handler can take time.
    onClaimButton();
}

void BattleEndWindow::setTitle(const std::string& state) {
    localization()->translate(state, titleText);
}

Vec3 BattleEndWindow::claimButtonPosition() const {
    return _claimButton->transform()->position();
}

// Must come before setRewards: showCrewCards goes through this list's items, and a hero without an
// item gets no badge, so its cards stay in the reward row.
void BattleEndWindow::setPlayerHeroes(const Ptr<IItemsListViewModel>& heroes) {
    heroesList->setViewModel(heroes);
}

// The arguments change order on the way: the panel takes the maximum first, then the previous and
// the current level.
void BattleEndWindow::setEncounterProgress(int previousLevel, int currentLevel, int maxLevel) {
    ProgressPanelEncounter::load(progressTitle, _progressEncounter);
    _progressEncounter->show(maxLevel, previousLevel, currentLevel);
}

// A lower place is a better one. From 7 to 3 the up arrow shows, from 3 to 7 the down arrow, and
// from 4 to 4 neither. From 0, which is no place yet, any new place counts as a rise.
void BattleEndWindow::setTournamentProgress(int oldPlace, int newPlace) {
    tournamentsObject->setActive(true);
    placeText->setText(PositionFormatter::FormatPosition(newPlace));
    arrowUp->setActive(oldPlace == 0 || newPlace < oldPlace);
    arrowDown->setActive(oldPlace != 0 && oldPlace < newPlace);
}

// Shares the _progressSimple panel with setBossProgress, so a battle should use one of the two.
void BattleEndWindow::setBuildingProgress(int overallTime, int oldTime, int additionalTime) {
    ProgressPanelSimple::load(progressTitle, _progressSimple);
    _progressSimple->setBuildingProgressReceived(overallTime, oldTime, additionalTime);
}

void BattleEndWindow::setBossProgress(int initialValue, int currentValue, int maxValue) {
    ProgressPanelSimple::load(progressTitle, _progressSimple);
    _progressSimple->setBossProgress(initialValue, currentValue, maxValue);
}

// No panel will appear, so the animator's flag is set at once, just as showRewardsArea does for an
// empty rewards area.
void BattleEndWindow::setNoProgress() {
    progressContainer->setActive(false);
    _animatorController->setParameter(AnimatorParameter::booling(kProgressAppeared, true), true);
}

void BattleEndWindow::setRewards(const Ptr<RecompenseHelper>& rewards, const Ptr<RecompenseHelper>& rewardsAdditional) {
    // Has to run before withoutCrewCards is applied to the additional rewards, because it fills
    // the _crewCards that the latter removes.
    const Ptr<RecompenseHelper> rest = showCrewCards(rewards);
    // Judged by what is left over: a reward made up of crew cards alone hides this part, since the
    // badges already show it.
    _battleRewards->setActive(!RecompenseHelperInfo::getInfo(rest).isEmpty);
    _rewardPanel->setRewards(rest, withoutCrewCards(rewardsAdditional), {}, true);
    showRewardsArea();
}

// A tile for each hero of the crew made the row of rewards wider than the window in the lessons already: the crew's
// cards stand above the crew's own cards instead, and the row keeps the other heroes' cards and everything else.
Ptr<RecompenseHelper> BattleEndWindow::showCrewCards(const Ptr<RecompenseHelper>& rewards) {
    // Results of an earlier call are dropped first, so the rewards can be set again without
    // doubling the badges.
    _crewCards.clear();
    for (const Ref<SceneObject>& badge : _cardsWon) {
        badge->destroy();
    }
    _cardsWon.clear();
    for (const Ref<DataMarker>& item : heroesList->items()) {
        const Ptr<PlayerHeroChange> change = item->data.object<PlayerHeroChange>();
        const std::string& id = change->heroAfter->id;
        // A missing reward counts as no cards, which leaves every portrait without a badge.
        const int cards = rewards ? rewards->hero_exp.get(id) : 0;
        if (cards > 0) {
            _crewCards.set(id, cards);
            showCardsWon(item->object()->getComponent<HeroPortrait>(), cards);
        }
    }
    // The cards step down to make room for the badges, as high as one badge.
    const float room = _cardsWon.empty() ? 0 : RectTransform::of(_cardsWon.front())->size().y + kCardsWonGap;
    const Ref<LayoutElement> row = heroesList->object()->getComponent<LayoutElement>();
    // Only the difference to the room already given is added. With a badge 40 high the first call
    // adds 48, a second one with badges adds 48 - 48 = 0, and one without badges takes the 48
    // back. That is why _cardsWonRoom may be updated only after both the height and the padding.
    row->setPreferredHeight(row->preferredHeight() + room - _cardsWonRoom);
    const Ref<LinearLayoutGroup> layout = heroesList->object()->getComponent<LinearLayoutGroup>();
    Insets padding = layout->padding();
    // The top padding grows by as much as the row's height, so the cards move down and keep the
    // height they had.
    padding.top += room - _cardsWonRoom;
    layout->setPadding(padding);
    _cardsWonRoom = room;
    return withoutCrewCards(rewards);
}

// Gives back the very same object when there is nothing to remove, and otherwise an edited copy.
// The caller's reward keeps its crew cards either way, so the result is for display and should not
// be modified.
Ptr<RecompenseHelper> BattleEndWindow::withoutCrewCards(const Ptr<RecompenseHelper>& rewards) const {
    if (!rewards || _crewCards.empty()) {
        return rewards;
    }
    const auto rest = make<RecompenseHelper>(*rewards);
    for (const auto& [id, cards] : _crewCards) {
        rest->hero_exp.erase(id);
    }
    return rest;
}

void BattleEndWindow::showCardsWon(const Ref<HeroPortrait>& card, int cards) {
    const Ref<SceneObject> badge = instantiate(Assets::load<SceneObject>(kCardsWonTemplate), card->object());
    badge->setName("_cardsWon");
    const float top = RectTransform::of(card->object())->rect().yMax();
    // The position is the badge's centre, measured from the card. With the card's top at 100 and a
    // badge 40 high it is 100 + 20 + 8 = 128, which puts the badge's lower edge at 108, if its
    // pivot is in the middle.
    badge->transform()->setLocalPosition({0, top + RectTransform::of(badge)->size().y / 2 + kCardsWonGap, 0});
    badge->getComponentInChildren<Text>()->setText(format("x{0}", cards));
    _cardsWon.push_back(badge);
}

void BattleEndWindow::setCompletionChest(const Ptr<RecompenseHelper>& chest) {
    // The null test comes first, so that getInfo is asked only about a chest that exists.
    const bool isEmpty = !chest || RecompenseHelperInfo::getInfo(chest).isEmpty;
    _completionChest->setActive(!isEmpty);
    if (!isEmpty) {
        _chestPanel->setRewards(chest, nullptr, {}, true);
    }
    showRewardsArea();
}

void BattleEndWindow::showRewardsArea() {
    // activeSelf reads each part's own switch, so the answer does not depend on whether a parent
    // is hidden at the moment.
    const bool isEmpty = !_battleRewards->activeSelf() && !_completionChest->activeSelf();
    _rewards->setActive(!isEmpty);
    _animatorController->setParameter(AnimatorParameter::booling(AnimatorController::RewardsAppeared, isEmpty), true);
}

// Each mode sets all four buttons, so no state is left from an earlier call. Claim starts without
// a close button; claim() brings it in later, and its caption is already "continue" by then.
// Beside a next battle or a retry, closing reads "exit".
void BattleEndWindow::setButtons(BattleEndMode battleEndMode) {
    _closeButton->object()->setActive(battleEndMode != BattleEndMode::Claim);
    _claimButton->object()->setActive(battleEndMode == BattleEndMode::Claim);
    nextBattleButton->object()->setActive(battleEndMode == BattleEndMode::NextBattle);
    retryButton->object()->setActive(battleEndMode == BattleEndMode::Retry);
    const bool offersBattle = battleEndMode == BattleEndMode::NextBattle || battleEndMode == BattleEndMode::Retry;
    localization()->translate(offersBattle ? "exit" : "continue", _closeText);
}

void BattleEndWindow::setSpecWindow(BattleType type) {
    setWindowSpecialized(sectionOf(type));
}

} // namespace tw
