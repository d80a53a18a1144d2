#include "game/battle/entry/results/BattleEndWindow.h"

#include "base/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/entry/BattleSection.h"
#include "game/battle/entry/results/BattleEndPresenter.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/localization/PositionFormatter.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/animation/AnimatorController.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/progress/ProgressPanelEncounter.h"
#include "game/gui/controls/progress/ProgressPanelSimple.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/heroes/roster/cards/HeroPortraitAnimationExtension.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"
#include "game/heroes/roster/cards/HeroPortraitStamina.h"

namespace tw {
namespace {

constexpr char kProgressAppeared[] = "ProgressAppeared";
constexpr float kSecondsBeforeChange = 1;

void fillHero(const Payload& data, const Ref<SceneObject>& item) {
    const Ptr<PlayerHeroChange> change = data.object<PlayerHeroChange>();
    const Ref<HeroPortrait> card = item->getComponent<HeroPortrait>();
    instantiate(HeroPortraitStamina::loadTemplate(), card)->init(card);
    card->heroTo = change->heroAfter;
    HeroPortraitInitializingExtension::initFromCast(card, change->heroBefore, HeroPortraitSize::Medium);
    card->setInteractable(false);
    HeroPortraitAnimationExtension::animateAppear(card);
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
    heroesList->onSetData = &fillHero;
    _claimButton->onClick += bind(this, &BattleEndWindow::claim);
    nextBattleButton->onClick += bind(this, [this] { onNextBattle(); });
    retryButton->onClick += bind(this, [this] { onRepeat(); });
}

void BattleEndWindow::claim() {
    _closeButton->object()->setActive(true);
    _claimButton->object()->setActive(false);
    onClaimButton();
}

void BattleEndWindow::setTitle(const std::string& state) {
    localization()->translate(state, titleText);
}

Vec3 BattleEndWindow::claimButtonPosition() const {
    return _claimButton->transform()->position();
}

void BattleEndWindow::setPlayerHeroes(const Ptr<IItemsListViewModel>& heroes) {
    heroesList->setViewModel(heroes);
}

void BattleEndWindow::setEncounterProgress(int previousLevel, int currentLevel, int maxLevel) {
    ProgressPanelEncounter::load(progressTitle, _progressEncounter);
    _progressEncounter->show(maxLevel, previousLevel, currentLevel);
}

void BattleEndWindow::setTournamentProgress(int oldPlace, int newPlace) {
    tournamentsObject->setActive(true);
    placeText->setText(PositionFormatter::FormatPosition(newPlace));
    arrowUp->setActive(oldPlace == 0 || newPlace < oldPlace);
    arrowDown->setActive(oldPlace != 0 && oldPlace < newPlace);
}

void BattleEndWindow::setBuildingProgress(int overallTime, int oldTime, int additionalTime) {
    ProgressPanelSimple::load(progressTitle, _progressSimple);
    _progressSimple->setBuildingProgressReceived(overallTime, oldTime, additionalTime);
}

void BattleEndWindow::setBossProgress(int initialValue, int currentValue, int maxValue) {
    ProgressPanelSimple::load(progressTitle, _progressSimple);
    _progressSimple->setBossProgress(initialValue, currentValue, maxValue);
}

void BattleEndWindow::setNoProgress() {
    progressContainer->setActive(false);
    _animatorController->setParameter(AnimatorParameter::booling(kProgressAppeared, true), true);
}

void BattleEndWindow::setRewards(const Ptr<RecompenseHelper>& rewards, const Ptr<RecompenseHelper>& rewardsAdditional) {
    _battleRewards->setActive(!RecompenseHelperInfo::getInfo(rewards).isEmpty);
    _rewardPanel->setRewards(rewards, rewardsAdditional, {}, true);
    showRewardsArea();
}

void BattleEndWindow::setCompletionChest(const Ptr<RecompenseHelper>& chest) {
    const bool isEmpty = !chest || RecompenseHelperInfo::getInfo(chest).isEmpty;
    _completionChest->setActive(!isEmpty);
    if (!isEmpty) {
        _chestPanel->setRewards(chest, nullptr, {}, true);
    }
    showRewardsArea();
}

void BattleEndWindow::showRewardsArea() {
    const bool isEmpty = !_battleRewards->activeSelf() && !_completionChest->activeSelf();
    _rewards->setActive(!isEmpty);
    _animatorController->setParameter(AnimatorParameter::booling(AnimatorController::RewardsAppeared, isEmpty), true);
}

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
