/*
 * Runs the two windows of the clan's stash: one shows the stash and the player's salary, the other
 * splits the stash among four ranks. Both inherit a countdown that is visible when two flags
 * agree, one set by the window and one by the time left. In the salary window setStashData picks a
 * state from the pending claim, and the state drives buttons, colour and title; a claim goes out
 * as an event and claimSucceeded finishes it. In the other, each row keeps its own share until the
 * apply button sends all four.
 */
#include "game/clan/windows/stash/ClanStashWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

#include <cmath>

namespace tw {

// The names of these values are also the localization keys of the title in changeStashState, so
// renaming one changes the text that is looked up.
TW_ENUM_VALUES(StashState, normal, filled, empty);
TW_FIELDS(ClanStashWindow, timerText);
TW_TABLE(StashDataView) {
    TW_MEMBERS(subName, backImg, manage, claim, log, continueBtn, frameImage, fillAmount, currentShare);
    TW_MEMBERS(allReawardGO, fillEmpty, shareEmpty);
    TW_OPTIONAL(headBackRect, titleBack);
}
TW_FIELDS(ClanStashItem, color_factor, reward, slider, point, sliderBackColor, percent, lockIcon);
TW_FIELDS(ManageStashView, leader, first_assistant, officier, member, apply);

namespace {

constexpr char TimerKey[] = "clans/clan_stash/timer";

Ptr<RecompenseHelper> clanPoints(int amount) {
    const auto points = make<RecompenseHelper>();
    points->clan_points = amount;
    return points;
}

void showClanPoints(const Ref<RewardPanel>& panel, int amount) {
    panel->setRewards(clanPoints(amount),
                      [](const Ref<RewardItem>& item) { item->setAdditionalTextColor(GUIConstant::ColorAction()); });
}

} // namespace

void ClanStashWindow::whenStarted() {
    GUIDialog::whenStarted();
    setTimer();
}

// The window starts after its first data came: a pending salary that hid the countdown keeps it hidden then.
void ClanStashWindow::setTimer() {
    const std::int64_t seconds = ClanGOHelper::getCurrentStashTimer();
    _timerRunning = seconds > 0;
    if (!_timerRunning) {
        _guiTimer->tryRemoveTimer(timerText);
        showTimer();
        return;
    }
    showTimer();
    const std::string pattern = service<ILocalization>()->localizedOrKey(TimerKey);
    _guiTimer->createUpdateTimer(GUITimerSettings::fromDuration(timerText, seconds).apply([pattern](TimeSpan left) {
        return format(pattern, TimeFormatter::formatTimeShortTimer(left));
    }));
}

void ClanStashWindow::setTimerActive(bool active) {
    _timerWanted = active;
    showTimer();
}

void ClanStashWindow::showTimer() {
    // Both flags must hold. A fresh countdown of 50 seconds sets _timerRunning, yet the text stays
    // hidden while a pending claim has _timerWanted at false.
    timerText->object()->setActive(_timerWanted && _timerRunning);
}

void StashDataView::whenStarted() {
    ClanStashWindow::whenStarted();
    backImg->setSprite(GUIUtils::getBundledSprite("Stash", "Stash_bkg"));
    // Clearing before adding leaves each button with a single handler, whatever was attached
    // before.
    manage->onClick.clear();
    manage->onClick += bind(this, [this] { onManageClick(); });
    log->onClick.clear();
    log->onClick += bind(this, [this] { onLogClick(); });
    claim->onClick.clear();
    claim->onClick += bind(this, &StashDataView::claimPressed);
    continueBtn->onClick.clear();
    continueBtn->onClick += bind(this, &StashDataView::continuePressed);
    fitTitle();
}

void StashDataView::fitTitle() {
    if (headBackRect) {
        GUIUtils::updateTitleSize(headBackRect, subName, 0);
    }
}

// The salary flies to the wallet only once the claim is granted; a refusal keeps the button.
void StashDataView::claimPressed() {
    if (onClaimClick && recompense) {
        onClaimClick();
    }
}

void StashDataView::claimSucceeded() {
    service<IGUINotificationAggregator>()->seenNotifications(NotificationType::ClanStash);
    if (recompense) {
        RewardBlender::load()->showUI(claim->object()->transform()->position(), recompense);
    }
    setClaimActive(false);
}

void StashDataView::continuePressed() {
    if (!onClaimClick) {
        return;
    }
    // A salary of zero has nothing to fly, so this path does not wait for claimSucceeded: it
    // raises the same claim event, returns to the normal state at once and restarts the countdown
    // from the time left now.
    onClaimClick();
    service<IGUINotificationAggregator>()->seenNotifications(NotificationType::ClanStash);
    changeStashState(StashState::normal);
    setTimerActive(true);
    setTimer();
}

void StashDataView::setStashData(int allStash, int myStash, const Ptr<RecompenseHelper>& activeClaim) {
    // Starting from normal covers a missing claim and a negative amount, as neither branch below
    // replaces it then. A claim of 120 points gives filled with the claim button, a claim of 0
    // gives empty with the continue button.
    changeStashState(StashState::normal);
    if (activeClaim) {
        if (activeClaim->clan_points > 0) {
            changeStashState(StashState::filled);
        } else if (activeClaim->clan_points == 0) {
            changeStashState(StashState::empty);
        }
        allReawardGO->setActive(false);
        setTimerActive(false);
    } else {
        allReawardGO->setActive(true);
        setTimerActive(true);
        claim->object()->setActive(false);
        continueBtn->object()->setActive(false);
    }
    recompense = activeClaim;
    showClanPoints(fillAmount, allStash);
    showClanPoints(currentShare, myStash);
    // A reward panel shows nothing of a zero amount, so an empty stash or share says so in words.
    fillAmount->object()->setActive(allStash > 0);
    fillEmpty->setActive(allStash <= 0);
    currentShare->object()->setActive(myStash > 0);
    shareEmpty->setActive(myStash <= 0);
}

void StashDataView::changeStashState(StashState state) {
    _state = state;
    Color colour = GUIConstant::ColorInfo();
    // Both buttons go off first, so whatever the previous state was, at most one is on afterwards.
    continueBtn->object()->setActive(false);
    claim->object()->setActive(false);
    if (state == StashState::empty) {
        colour = GUIConstant::ColorWarning();
        continueBtn->object()->setActive(true);
    } else if (state == StashState::filled) {
        colour = GUIConstant::ColorAction();
        claim->object()->setActive(true);
    }
    frameImage->setColor(colour);
    if (titleBack) {
        GUIUtils::updateTitleColor(titleBack, colour);
    }
    localization()->translate(enumName(state), subName);
    fitTitle();
}

void StashDataView::setClaimActive(bool active) {
    claim->object()->setActive(active);
}

void ClanStashItem::whenStarted() {
    Component::whenStarted();
    slider->onValueChanged += bind(this, &ClanStashItem::valueChangeCheck);
    // setStashData may have run before the start, so the stored share is put on the slider here
    // without notifying, and setSliderValues then draws the label, tint and reward once.
    slider->setValueWithoutNotify(_currentValue);
    setSliderValues(_currentValue);
    chekPrivacy();
    point->onClick.clear();
    point->onClick += bind(this, &ClanStashItem::lockedSlider);
}

void ClanStashItem::setStashData(float minValue, float maxValue, float currentValue, int count, int stash) {
    slider->setMinValue(minValue);
    slider->setMaxValue(maxValue);
    _stash = stash;
    _diff = maxValue - minValue;
    _minValue = minValue;
    object()->setActive(count != 0);
    _countMember = count;
    _currentValue = currentValue;
    slider->setValueWithoutNotify(currentValue);
}

void ClanStashItem::setSliderValues(float value) {
    _currentValue = value;
    const float shown = value * 100.0f;
    // Halves round to the even neighbour in the default rounding mode: a share of 0.125 gives 12.5
    // and shows as 12.
    percent->setText(GUIUtils::formatPercent(std::nearbyint(shown)));
    // A rank whose bounds meet has nothing to slide: it shows as its highest share.
    const float t = _diff > 0 ? (value - _minValue) / _diff : 1.0f;
    // The tint runs from red at the lowest share to green at the highest. With bounds 0.1 and 0.5,
    // a share of 0.3 gives t = 0.5, and a factor of 2 makes both channels 1, which is yellow.
    sliderBackColor->setColor(Color(color_factor * (1 - t), color_factor * t, 0, 1));
    calculateReward();
}

void ClanStashItem::chekPrivacy() {
    _onlyread = !ClanGOHelper::PlayerRights::canChangeStash();
    lockIcon->setActive(_onlyread);
    // The lock's button only explains the lock: without one there is nothing to tap beside the slider.
    point->object()->setActive(_onlyread);
}

void ClanStashItem::valueChangeCheck(float value) {
    if (_onlyread) {
        // Puts the handle back where it was; notifying here would call this handler again.
        slider->setValueWithoutNotify(_currentValue);
        return;
    }
    setSliderValues(value);
}

void ClanStashItem::lockedSlider() {
    if (_onlyread) {
        Tooltip::show("clan_stash_manage", lockIcon);
    }
}

void ClanStashItem::calculateReward() {
    if (_countMember == 0) {
        return;
    }
    // The share is cut to whole points before it is split, and the split drops its remainder: 0.25
    // of 1000 is 250, which for 3 members shows 83 each.
    const int share = static_cast<int>(std::trunc(_currentValue * static_cast<float>(_stash)));
    showClanPoints(reward, share / _countMember);
}

void ManageStashView::whenStarted() {
    ClanStashWindow::whenStarted();
    apply->onClick += bind(this, [this] {
        // The shares are read at the moment of the press. All four are floats, so only their order
        // tells subscribers the ranks apart.
        onApplyClick(leader->stashValue(), first_assistant->stashValue(), officier->stashValue(), member->stashValue());
    });
    apply->object()->setActive(ClanGOHelper::PlayerRights::canChangeStash());
}

void ManageStashView::setStashItemsParams(const OrderedMap<ClanMemberRank, float>& currentValues, int stashValue) {
    // The player's clan data and its stash must be present before this is called.
    const auto& limits = ClanGOHelper::playerClanData()->stash->limits;
    const OrderedMap<ClanMemberRank, int> counts = ClanGOHelper::playerClanCount();
    const std::pair<ClanMemberRank, Ref<ClanStashItem>> items[] = {
        {ClanMemberRank::clan_leader, leader},
        {ClanMemberRank::clan_first_assistant, first_assistant},
        {ClanMemberRank::clan_officer, officier},
        {ClanMemberRank::clan_member, member}};
    for (const auto& [rank, item] : items) {
        // Limits are keyed by the rank's name, shares and counts by the rank itself. A missing
        // limit becomes 0 to 0, which setSliderValues draws as the highest share; a missing count
        // becomes 0, which hides the row.
        const Ptr<StashLimit> limit = limits.get(enumName(rank));
        const float* current = currentValues.find(rank);
        const int* count = counts.find(rank);
        item->setStashData(limit ? limit->min : 0, limit ? limit->max : 0, current ? *current : 0, count ? *count : 0,
                           stashValue);
    }
}

} // namespace tw
