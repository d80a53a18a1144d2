/*
 * Shows the daily reward packages as cards, one for each package id, with a countdown on each card
 * and another for the whole window. The window copies a card from its hidden template when an id
 * first appears, calls init on it once, and calls update on it with every new list. Taps travel
 * back the other way: a card's button calls the callback that the window has set, and the window
 * passes the package's id on to its own handler.
 */
#include "game/store/rewards/DailyRewardListWindow.h"
#include "game/data/localization/ILocalization.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/Position.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/quests/QuestTemplate.h"
#include "game/data/quests/QuestWrapper.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_TABLE(DailyRewardItem) {
    TW_MEMBERS(_rewardName, _durationFull, _rewards, _startButton, _claimButton, _bottomText, _shipImage);
    TW_OPTIONAL(_frame, _background, _backgroundGlow, _glowImage);
}
TW_FIELDS(DailyRewardListWindow, _itemTemplate, _timer);

namespace {

constexpr char kEndedKey[] = "dialog/daily_rewards/ended";

/// The colours of a package that runs or has something to claim.
const Color SelfBackgroundColoring = GUIUtils::hexToColor("0F2513EB");
const Color SelfBackgroundGlowColoring = GUIUtils::hexToColor("34E12EFF");

} // namespace

void DailyRewardItem::whenStarted() {
    GUIView::whenStarted();
    _durationFull->setColor(GUIConstant::ColorAttention());
    // The callback is looked up at the time of the tap, so the window may set it after this runs;
    // until then a tap does nothing.
    _startButton->onClickedCheckSuccess = bind(this, [this] { onStartButton.callIfSet(); });
    _claimButton->onClick.removeAll(this);
    _claimButton->onClick += bind(this, [this] { onClaimButton.callIfSet(); });
    // A tap anywhere on a claimable package claims it, as the claim button would.
    if (const Ref<Button> whole = object()->getComponent<Button>()) {
        // Own handlers are removed before one is added, so a repeated call cannot make one tap
        // claim twice.
        whole->onClick.removeAll(this);
        whole->onClick += bind(this, [this] {
            // Without this check a tap on the card could claim while the claim button is hidden.
            if (_claimButton->object()->activeInHierarchy()) {
                _claimButton->onClick();
            }
        });
    }
}

// Sets what stays the same for the life of the card: name, patterns, glow, rewards and badges. It
// runs once for each card, so a later change to these in the wrapper does not reach the screen
// through update.
void DailyRewardItem::init(const DailyRewardWrapper& wrapper) {
    _id = wrapper.id;
    object()->setName(wrapper.id);
    _timerFormat = localization()->localized(_bottomText);
    // The pattern is taken before the finished text is written into the same control.
    _durationFormat = localization()->localized(_durationFull);
    _durationFull->setText(format(_durationFormat, TimeFormatter::formatTimeDays(wrapper.template_->duration)));
    localization()->translate(_rewardName, wrapper.id);
    moveGlow(wrapper.template_->glow_pos);
    // The day's quest is listed among the daily quests too, which show its reward with the player's bonus, and its
    // claim pays it so: the card shows the same amount rather than the plain one.
    if (wrapper.quest && wrapper.quest->template_) {
        _rewards->setRewards(BonusesHelper::withBonuses(wrapper.quest->template_->rewards, false));
    }
    const std::string questId = wrapper.template_->quest;
    NotificationUtils::notifyAboutMe(_claimButton->object(), questId, {NotificationType::DailyRewardClaim});
    NotificationUtils::notifyAboutMe(_startButton->object(), questId, {NotificationType::DailyRewardBuy});
    show();
}

// Sets everything that depends on the package's state, and can be called again at will. It needs
// wrapper.data and wrapper.template_ to be set; a package without a quest counts as not finished.
void DailyRewardItem::update(const DailyRewardWrapper& wrapper) {
    const bool finished = wrapper.quest && wrapper.quest->isFinished();
    const bool active = wrapper.data->active;
    // Must come before the visibility of _bottomText is decided below, because updateTimer
    // switches that text on. For a package that is active and finished, the text is switched on
    // here and off again further down.
    updateTimer(wrapper);
    updateColors(finished || active);
    _startButton->setRequired(wrapper.template_->price);
    // The start button follows the active flag alone, and the claim button the finished quest
    // alone.
    _startButton->object()->setActive(!active);
    _claimButton->object()->setActive(finished);
    // The package takes a tap of its own only while there is something to claim.
    if (const Ref<Button> whole = object()->getComponent<Button>()) {
        whole->setInteractable(finished);
    }
    _bottomText->object()->setActive(active && !finished);
    _shipImage->setSprite(GUIUtils::getBundledSprite("VIPStatuses", wrapper.template_->picture));
}

void DailyRewardItem::updateTimer(const DailyRewardWrapper& wrapper) {
    // The countdown runs to a fixed moment, not for a length of time: started at 1000 with a
    // duration of 600, it stops at 1600, however late the card is updated.
    const std::int64_t stop = wrapper.data->started_at + wrapper.data->duration;
    // The closure holds its own copy of the pattern and fetches the localization service itself,
    // so writing the time needs nothing from the card.
    const std::string pattern = _timerFormat;
    const auto timeLeft = [pattern](TimeSpan left) {
        return service<ILocalization>()->upperCase(format(pattern, TimeFormatter::formatTimeVerbose(left, true)));
    };
    // A stop already past completes the timer at once, before any time is written into the pattern.
    service<IGUITimer>()->createUpdateTimer(
        GUITimerSettings::fromStop(_bottomText, stop).apply(timeLeft, bind(this, &DailyRewardItem::showEnded)));
    _bottomText->object()->setActive(true);
}

void DailyRewardItem::showEnded() {
    const Ptr<ILocalization> texts = service<ILocalization>();
    // In upper case like the running countdown, whose place it takes in the same text.
    _bottomText->setText(texts->upperCase(texts->localizedOrKey(kEndedKey)));
}

void DailyRewardItem::moveGlow(const Ptr<Position2D>& position) {
    GUIUtils::setAnchoredPosition(_glowImage, position);
}

// Both cases set a colour, because a card is reused: one that was highlighted must get its plain
// colours back once its package is neither active nor finished. A card may lack any of the three
// images.
void DailyRewardItem::updateColors(bool hasRewardOrActive) {
    const MiscellaniosColors& colors = GUIConstant::settings()->miscellaniosColors;
    if (_frame) {
        _frame->setColor(hasRewardOrActive ? GUIConstant::ColorAction() : Color::white());
    }
    if (_background) {
        _background->setColor(hasRewardOrActive ? SelfBackgroundColoring : colors.windowContentBackColor);
    }
    if (_backgroundGlow) {
        _backgroundGlow->setColor(hasRewardOrActive ? SelfBackgroundGlowColoring : colors.windowContentGlowColor);
    }
}

void DailyRewardListWindow::whenCreated() {
    GUIDialog::whenCreated();
    // The template serves only as the source of copies, so it must not appear as a card itself.
    _itemTemplate->object()->setActive(false);
    // Kept apart from the control, whose text the countdown overwrites.
    _timerFormat = localization()->localized(_timer);
    _timer->setColor(GUIConstant::ColorAttention());
}

// Matches cards to packages by id. With cards A and B and a list of B and C, B is updated, C is
// created and A is left as it is. An id listed twice shares one card, which ends up showing the
// later entry.
void DailyRewardListWindow::update(const List<DailyRewardWrapper>& currents) {
    for (const DailyRewardWrapper& wrapper : currents) {
        Ref<DailyRewardItem> item =
            _items.find([&](const Ref<DailyRewardItem>& known) { return known && known->id() == wrapper.id; });
        if (!item) {
            item = GUIUtils::dupe(_itemTemplate);
            item->init(wrapper);
            // Copied for the callbacks, which outlive this loop and the caller's list.
            const std::string id = wrapper.id;
            item->onStartButton = bind(this, [this, id] { onStartDailyReward(id); });
            item->onClaimButton = bind(this, [this, id] { onClaimDailyReward(id); });
            _items.push_back(item);
        }
        // A new card needs this too, since init sets neither the buttons' visibility nor the
        // countdown.
        item->update(wrapper);
    }
}

void DailyRewardListWindow::showRemainingTimer(int remaining) {
    _timer->object()->setActive(true);
    const std::string pattern = _timerFormat;
    // Unlike a card's timer, this one counts down a given length of time and has no action of its
    // own for the end.
    service<IGUITimer>()->createUpdateTimer(
        GUITimerSettings::fromDuration(_timer, remaining).apply([pattern](TimeSpan left) {
            return format(pattern, TimeFormatter::formatTimeLong(left));
        }));
}

void DailyRewardListWindow::hideRemainingTimer() {
    // The timer is removed as well as the text hidden, so it does not go on writing into a control
    // that nobody sees.
    service<IGUITimer>()->tryRemoveTimer(_timer);
    _timer->object()->setActive(false);
}

} // namespace tw
