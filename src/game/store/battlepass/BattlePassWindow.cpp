/*
 * Draws the record given to init, and keeps from it the goals, the chest's id and whether the
 * golden pass is held. init draws either the running season or, once the pass's reward is claimed,
 * the end state. The cards are a separate step, initScrollContent, which reads the stored goals
 * and so must follow init; on opening, fitAfterLayout runs it at the end of the first frame.
 * Presses leave as events, and the window changes when it is given a new record.
 */
#include "game/store/battlepass/BattlePassWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/SplashColorSet.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/store/battlepass/BattlePassGoal.h"

namespace tw {

TW_FIELDS(BattlePassWindow, _timerText, _subTitle, _progressText, _progressFill, _baseReward, _goldenChestCount,
          _goldenChestImage, _goldenLock, _goldenLockButton, _buyGoldenButton, _goldenHeld, _goldenHeldText,
          _progressBlock, _claimPassButton, _noGoals, _baseDone, _goldenDone, _goldenNotDone, _description,
          _goalTemplate, _progressRibbon);

void BattlePassWindow::whenCreated() {
    GUIDialog::whenCreated();
    // The template is only copied for the cards and never filled itself, so it stays hidden.
    _goalTemplate->object()->setActive(false);
}

void BattlePassWindow::whenStarted() {
    GUIDialog::whenStarted();
    // Each button first drops this window's own handlers, so that a repeated start does not make
    // one press count twice.
    _goldenLockButton->onClick.removeAll(this);
    // The chest's id and the golden state are read at the press, not at binding, so the tooltip
    // follows the latest init. The line about needing the golden pass is added only while it is
    // not held.
    _goldenLockButton->onClick += bind(this, [this] {
        Tooltip::Settings settings(Tooltip::Type::reward_item, _goldenChestId, _goldenLockButton->object());
        settings.additionalDescription =
            _goldenHeldNow ? std::string() : " " + service<ILocalization>()->localizedOrKey(LocNeedVIP);
        Tooltip::show(settings, _goldenLockButton->object());
    });
    _buyGoldenButton->onClick.removeAll(this);
    _buyGoldenButton->onClick += bind(this, [this] { onBuyVip(); });
    _claimPassButton->onClick.removeAll(this);
    _claimPassButton->onClick += bind(this, [this] { onClaimBattlePass(); });
    GUIUtils::setRibbonMaterial(_progressRibbon, SplashColorSet::BattlePassTitle, true);
    startRoutine(fitAfterLayout());
}

Routine BattlePassWindow::fitAfterLayout() {
    co_await Wait::endOfFrame();
    initScrollContent();
    // The plate is the subtitle's parent. A text 340 wide makes it 540 wide, and its height is
    // kept.
    const Ref<RectTransform> plate = _subTitle->object()->parent()->getComponent<RectTransform>();
    plate->setSizeDelta({_subTitle->preferredWidth() + SubTitleTail, plate->sizeDelta().y});
}

std::string BattlePassWindow::goldenDaysText(int days) {
    return format(localization()->localized("golden_pass_time", _goldenHeldText), TimeFormatter::formatTimeDays(days));
}

void BattlePassWindow::init(const Ptr<GOBattlePass>& pass) {
    _goals = pass->goals;
    // The chest shown is the last entry of the golden reward, its id and count taken from the same
    // place. With no entry, the previous chest stays.
    if (pass->vipReward && !pass->vipReward->inventory.empty()) {
        _goldenChestId = pass->vipReward->inventory.keys().back();
        _goldenChestCount->setText("x" + std::to_string(pass->vipReward->inventory.values().back()));
        _goldenChestImage->setSprite(GUIUtils::getBundledSprite("Shop", _goldenChestId));
    }
    _baseReward->setRewards(pass->reward, [](const Ref<RewardItem>& item) {
        GUIUtils::setParametersRewardItemsOffer(item, {.dontChangeScaleAndSize = true, .textSize = BaseRewardTextSize});
    });
    // Zero days still count as held; only a negative number means no golden pass.
    _goldenHeldNow = pass->vipDays >= 0;
    _goldenLock->setActive(!_goldenHeldNow);
    // What both states share is drawn above this point. Anything added below it is skipped once
    // the reward is claimed.
    if (pass->claimStatus != BattlePassClaimStatus::NotClaimed) {
        initEndState(pass);
        return;
    }
    // The same window is filled repeatedly, so the marks of the end state are switched off
    // explicitly.
    _baseDone->setActive(false);
    _goldenDone->setActive(false);
    _goldenNotDone->setActive(false);
    _progressText->setText(format("{0}/{1}", GUIUtils::formatNumber(pass->currentBattlePoints),
                                  GUIUtils::formatNumber(pass->maxBattlePoints)));
    // Points past the goal hide this block behind the claim; a catalogue without a goal leaves the bar empty.
    const float goal = static_cast<float>(std::max(pass->maxBattlePoints, 1));
    // With 250 points of 1000 the bar is 250 * (960 / 1000) = 240 wide; 1500 points are cut to
    // 1000 and give the full 960.
    setProgressWidth(std::min(static_cast<float>(pass->currentBattlePoints), goal) * (ProgressMaxWidth / goal));
    _goldenHeld->setActive(_goldenHeldNow);
    if (_goldenHeldNow) {
        _goldenHeldText->setText(goldenDaysText(pass->vipDays));
    }
    _buyGoldenButton->object()->setActive(!_goldenHeldNow);
    // Needs _goldenHeldNow already updated, since a held pass overrides a payment under way.
    showBuyGoldenState();
    _description->object()->setActive(!_goldenHeldNow);
    // The bar and the claim button replace each other: with a goal of 1000, 999 points show the
    // bar and 1000 the button.
    const bool complete = pass->currentBattlePoints >= pass->maxBattlePoints;
    _progressBlock->setActive(!complete);
    _claimPassButton->object()->setActive(complete);
    NotificationUtils::notifyAboutMe(object(), std::to_string(pass->started_at),
                                     {NotificationType::BattlePassFinished});
}

void BattlePassWindow::showPurchaseUnderWay(bool underWay) {
    // Kept as a flag, not just drawn, so that an init during the payment draws the button in the
    // same state.
    _purchaseUnderWay = underWay;
    showBuyGoldenState();
}

void BattlePassWindow::showBuyGoldenState() {
    const bool underWay = _purchaseUnderWay && !_goldenHeldNow;
    _buyGoldenButton->setInteractable(!underWay);
    if (const Ref<Text> label = _buyGoldenButton->object()->getComponentInChildren<Text>()) {
        label->setText(localization()->localized(underWay ? LocPurchaseUnderWay : LocBuyGolden));
    }
}

// Draws a claimed pass: the bar is full whatever the points, and the buttons to claim and to buy
// are gone. The place of the golden days is always shown here, and holds the closing text when no
// golden pass is held.
void BattlePassWindow::initEndState(const Ptr<GOBattlePass>& pass) {
    _progressBlock->setActive(true);
    setProgressWidth(ProgressMaxWidth);
    _progressText->setText(localization()->localized(BattlePassComplete));
    _goldenHeld->setActive(true);
    _goldenHeldText->setText(pass->vipDays < 0 ? localization()->localized("battle_pass_end", _goldenHeldText)
                                               : goldenDaysText(pass->vipDays));
    _claimPassButton->object()->setActive(false);
    _description->object()->setActive(false);
    _buyGoldenButton->object()->setActive(false);
    _goldenLockButton->object()->setActive(true);
    _baseDone->setActive(true);
    // The golden mark follows what was claimed, not the days left.
    const bool golden = pass->claimStatus == BattlePassClaimStatus::VipBaseClaimed;
    _goldenDone->setActive(golden);
    _goldenNotDone->setActive(!golden);
}

void BattlePassWindow::reInit(const Ptr<GOBattlePass>& pass) {
    init(pass);
    initScrollContent();
}

void BattlePassWindow::setProgressWidth(float width) {
    // The fill grows from its left edge: with that edge at 10, a width of 240 puts the right edge
    // at 250.
    _progressFill->setOffsetMax({_progressFill->offsetMin().x + width, _progressFill->offsetMax().y});
}

void BattlePassWindow::setTimer(std::int64_t stopTime) {
    _timerText->object()->setActive(true);
    const auto describe = [](TimeSpan left) { return TimeFormatter::formatTimeShortTimer(left); };
    // stopTime is the moment of the end, not a duration; describe turns the time left into the
    // text.
    service<IGUITimer>()->createUpdateTimer(GUITimerSettings::fromStop(_timerText, stopTime).apply(describe));
}

// Cards are kept by their place in the list and filled again, so that a claimed goal can fold away in place.
void BattlePassWindow::initScrollContent() {
    for (int index = 0; index < _goals.count(); ++index) {
        // Only missing cards are copied, and their callbacks are bound once, at the copy. With
        // three cards and four goals, one is made and all four are filled.
        if (index >= _goalCards.count()) {
            const Ref<BattlePassGoal> card = GUIUtils::dupe(_goalTemplate);
            card->SetEnvironment(bind(this, [this](const std::string& id) { onRerollGoal(id); }),
                                 bind(this, [this](const std::string& id) { onClaimGoal(id); }));
            _goalCards.push_back(card);
        }
        _goalCards[index]->Init(_goals[index]);
    }
    const int claimed = _goals.countIf([](const Ptr<GOGoal>& goal) { return goal->serverData->is_claimed == 1; });
    // An empty list also shows the notice, as zero claimed equals zero goals.
    _noGoals->setActive(claimed == _goals.count());
}

} // namespace tw
