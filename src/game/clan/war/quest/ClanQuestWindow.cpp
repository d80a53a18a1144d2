/*
 * Draws the clan quest window and reports its clicks; which state to show is decided by the
 * presenter that calls it. The window starts in its loading state with the content hidden, until
 * changeLoading(false) swaps the two. Stage bars are copies of one hidden template, made through
 * dupeProgressPart and filled from outside. setData stores the unit of the points that setProgress
 * later appends, so it has to be called first. Both buttons end in the same onClaim event.
 */
#include "game/clan/war/quest/ClanQuestWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/war/quest/EventMemberView.h"
#include "game/clan/widgets/ClanInfoView.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

constexpr char kStage[] = "dialog/event/stage";
constexpr char kCount[] = "dialog/event/count";
constexpr char kContribution[] = "dialog/event/contribution";
constexpr char kTimeLeft[] = "dialog/pvp_building/progress";

std::string localized(std::string_view key) {
    return service<ILocalization>()->localizedOrKey(key);
}

// Wraps a single number as a reward, since the panel takes nothing smaller. The panel's filters
// are set before setRewards, so that they already hold when the items are made; showZero decides
// whether an amount of 0 still appears.
void showClanPoints(const Ref<RewardPanel>& panel, int amount, bool showZero,
                    const RewardPanel::ItemAction& look = {}) {
    const auto reward = make<RecompenseHelper>();
    reward->clan_points = amount;
    panel->showZero = showZero;
    panel->showZeroForType = Recompense::clan_points;
    panel->showedTypes = {Recompense::clan_points};
    panel->setRewards(reward, look);
}

} // namespace

TW_ENUM_VALUES(ClanQuestWindow::Tabs, Description, Top);
TW_FIELDS(ClanQuestProgressPart, slider, sliderFill, additionalProgress, rewardText, check);
TW_TABLE(ClanQuestWindow) {
    TW_MEMBERS(_content, _questTitle, _description, _reward, _shareReward, _claimButton, _continueButton);
    TW_MEMBERS(_claimButtonImg, _continueButtonImg, _stage, _progressText, _playerProgressText, _timerText);
    TW_MEMBERS(_progressPart, _members, _rewardsContainer, _firstStageContainer, _descriptionContainer);
    TW_MEMBERS(_membersContainer, _backImage, _questImage, _normalImagePosition, _endImagePosition);
    // These may be absent from a layout. The title plate's two parts are each tested before use,
    // and the league's number and logo are reached only when _leagueLogoGO is there.
    TW_OPTIONAL(_titleBackRect, _titleBack, _leagueLogoGO, _leagueNum, _leagueLogo);
}

// A stage pays only clan points, so the bar's template draws their icon once and the count and the mark are set in
// place. A reward item with a check would bring its own frame and tier badge into the narrow slot under each bar,
// and making it anew on every change of the clan's events would rebuild every bar's objects for one number.
void ClanQuestProgressPart::setProgress(int max, int main, int additional, std::optional<int> reward) {
    // The slider's maximum is kept at 1 or more, so an empty span does not give it a zero range;
    // the fill below guards its own division. With max 200, main 20 and additional 50 the slider
    // stands at 20 of 200 and the fill at 70 / 200 = 0.35, which leaves 0.25 visible as the
    // player's part.
    slider->setMaxValue(static_cast<float>(std::max(max, 1)));
    slider->setValue(static_cast<float>(main));
    // The player's part lies under the others' and shows past their end.
    additionalProgress->setFillAmount(max > 0 ? static_cast<float>(main + additional) / static_cast<float>(max) : 0);
    // Without a reward the label is given 0 but is hidden just below, so that number is not seen.
    // The mark and the count exclude each other.
    rewardText->setText(GUIUtils::formatNumber(reward.value_or(0)));
    check->setActive(!reward);
    rewardText->object()->setActive(reward.has_value());
}

void ClanQuestProgressPart::setProgressColor(Color color, Color additionalColor) {
    sliderFill->setColor(color);
    additionalProgress->setColor(additionalColor);
}

void ClanQuestWindow::whenCreated() {
    GUIDialog::whenCreated();
    // Each button passes its own image, so only the one pressed takes the locked look.
    _claimButton->onClick += bind(this, [this] { claim(_claimButtonImg); });
    _continueButton->onClick += bind(this, [this] { claim(_continueButtonImg); });
    _tabs = TabPanel::createInViewContaner(this)->init<Tabs>();
    // Subscribed before the first tab is chosen, so that a selection raised by that call already
    // reaches selectTab.
    _tabs->onSelected += bind(this, &ClanQuestWindow::selectTab);
    _tabs->setCurrentTab(Tabs::Description);
    // The template only serves to be copied; left active, it would stand among the bars as an
    // extra, unfilled one.
    _progressPart->object()->setActive(false);
    showLeague();
    changeLoading(true);
}

void ClanQuestWindow::showLeague() {
    if (!_leagueLogoGO) {
        return;
    }
    showLeagueBadge(_leagueLogoGO, _leagueNum, _leagueLogo, ClanGOHelper::getMyLeagueInfo());
}

// Compares both containers with the one chosen tab, so opening one page closes the other.
void ClanQuestWindow::selectTab(Tabs tab) {
    _descriptionContainer->setActive(tab == Tabs::Description);
    _membersContainer->setActive(tab == Tabs::Top);
}

// Changes the look only and leaves the button itself enabled; a second tap is held off by the
// input block that the presenter sets when it handles onClaim.
void ClanQuestWindow::claim(const Ref<Image>& pressed) {
    pressed->setSprite(GUIConstant::ButtonLocked());
    if (onClaim) {
        onClaim();
    }
}

void ClanQuestWindow::changeLoading(bool value) {
    setLoadingActive(value);
    _content->setActive(!value);
}

void ClanQuestWindow::setData(const std::string& name, const std::string& description, const std::string& goalTitle) {
    _questTitle->setText(localized(name));
    _description->setText(localized(description));
    // The unit is kept as its key, not as localized text, because its word form depends on the
    // amount and is chosen anew in amountText.
    _goalTitle = goalTitle;
    if (_titleBackRect) {
        // Must follow setText: the plate is fitted to the title it now holds.
        GUIUtils::updateTitleSize(_titleBackRect, _questTitle, 0);
    }
}

// Before the first stage there is no reward to show, only the way to it.
void ClanQuestWindow::setRewards(int reward, int playerReward, bool eventComplete) {
    // A running quest with reward 0 shows the first-stage hint and leaves both panels untouched. A
    // finished quest with reward 0 still shows them, and then zeros are allowed.
    const bool beforeFirstStage = !eventComplete && reward <= 0;
    _rewardsContainer->setActive(!beforeFirstStage);
    _firstStageContainer->setActive(beforeFirstStage);
    if (beforeFirstStage) {
        return;
    }
    // Shown without the player's bonuses: they raise gold, premium and battle points, never clan points, so a bonus
    // on this reward would show nothing that the clan is paid.
    showClanPoints(_reward, reward, eventComplete);
    // The player's share goes through the same helper; the extra action merely gives its
    // additional text the action colour.
    showClanPoints(_shareReward, playerReward, eventComplete,
                   [](const Ref<RewardItem>& item) { item->setAdditionalTextColor(GUIConstant::ColorAction()); });
}

// A quest whose catalogue entry names no unit counts bare numbers.
std::string ClanQuestWindow::amountText(int amount) const {
    const std::string number = GUIUtils::formatNumber(amount);
    return _goalTitle.empty() ? number
                              : format("{0} {1}", number, service<ILocalization>()->countWord(_goalTitle, amount));
}

// The goal and the player's contribution carry the unit, while the current value stays a bare
// number, so the unit is not repeated within one line.
void ClanQuestWindow::setProgress(int current, int max, int playerProgress, int stage) {
    _stage->setText(format(localized(kStage), stage));
    _progressText->setText(format(localized(kCount), GUIUtils::formatNumber(current), amountText(max)));
    _playerProgressText->setText(format(localized(kContribution), amountText(playerProgress)));
}

// Despite its name the argument is a length of time, not a moment: it goes to fromDuration, and
// the presenter passes the remaining duration.
void ClanQuestWindow::setTimer(std::int64_t cooldownStop) {
    const Ptr<IGUITimer> timers = service<IGUITimer>();
    if (cooldownStop <= 0) {
        // The timer is dropped before the label is hidden, so it does not go on writing to a label
        // nobody sees.
        timers->tryRemoveTimer(_timerText);
        _timerText->object()->setActive(false);
        return;
    }
    // An earlier call may have hidden the label, so it is switched on again before its timer
    // starts.
    _timerText->object()->setActive(true);
    const auto show = [](TimeSpan left) { return format(localized(kTimeLeft), TimeFormatter::formatTimeLong(left)); };
    timers->createUpdateTimer(GUITimerSettings::fromDuration(_timerText, cooldownStop).apply(show));
}

void ClanQuestWindow::setMembers(const List<Ptr<EventMemberInfo>>& eventMembers) {
    _members->setDataSource(eventMembers);
}

void ClanQuestWindow::setBackColor(Color backColor) {
    _backImage->setColor(backColor);
    if (_titleBack) {
        GUIUtils::updateTitleColor(_titleBack, backColor);
    }
}

void ClanQuestWindow::layoutParts() {
    // The template's parent holds the copies too, so laying out this one object arranges the whole
    // row of bars.
    GUIUtils::updateLayout(_progressPart->object()->parent(), true);
}

void ClanQuestWindow::updateButtons(bool claimButton, bool continueButton) {
    _claimButton->object()->setActive(claimButton);
    _continueButton->object()->setActive(continueButton);
}

void ClanQuestWindow::setQuestImage(const std::string& questName) {
    _questImage->setSprite(GUIUtils::getBundledSprite(QuestImagesFolder, questName));
}

void ClanQuestWindow::updateImagePosition(bool isNormal) {
    _questImage->transform().as<RectTransform>()->setAnchoredPosition(isNormal ? _normalImagePosition
                                                                               : _endImagePosition);
}

// The copy is placed beside its template so that layoutParts covers it, and is switched on because
// the template it comes from is inactive.
Ref<ClanQuestProgressPart> ClanQuestWindow::dupeProgressPart() {
    const Ref<ClanQuestProgressPart> part = instantiate(_progressPart, _progressPart->object()->parent());
    part->object()->setActive(true);
    return part;
}

} // namespace tw
