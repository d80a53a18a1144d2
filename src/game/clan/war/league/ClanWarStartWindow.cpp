/*
 * Works out what a war would win, lose and cost, and reports the chosen preparation time when the
 * leader confirms. init stores the war data and fills the fixed amounts once; after that only the
 * slider changes anything, through startSliderChange, which sets the time, its text and the price
 * together. That method reads the war data, so init has to come before the slider is moved. The
 * time in _currentTime links the two halves: the slider writes it, and confirm or start sends it.
 */
#include "game/clan/war/league/ClanWarStartWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/math/Scalar.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/topbar/Currency.h"
#include "game/gui/controls/topbar/CurrencyItem.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/utils/MathHelper.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

constexpr char kProtectionWarning[] = "dialog/message/description/protection_warning";
constexpr float kMiddle = 0.5f;
constexpr int kMinute = 60;

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Ratings and prices share this
// rounding.
int roundedToInt(float value) {
    return narrowToInt(static_cast<double>(roundHalfEven(value)));
}

} // namespace

TW_TABLE(ClanWarStartWindow) {
    TW_MEMBERS(startTime, subName, backImg, startSlider, startPrice, stashAmount, stashFightFor, myClanStash);
    TW_MEMBERS(ratingOnWin, ratingOnLoose, cancelButton, attackButton);
    TW_OPTIONAL(headBackRect);
}

void ClanWarStartWindow::whenStarted() {
    GUIDialog::whenStarted();
    backImg->setSprite(GUIUtils::getBundledSprite("Stash", "Stash_bkg"));
    if (const Ref<GUILocalized>& table = localization()) {
        // The title is translated before the plate is sized, because the plate is fitted to the
        // text.
        table->translate("enemy", subName);
        if (headBackRect) {
            GUIUtils::updateTitleSize(headBackRect, subName, 0);
        }
    }
}

void ClanWarStartWindow::whenCreated() {
    GUIDialog::whenCreated();
    startSlider->onValueChanged += bind(this, &ClanWarStartWindow::startSliderChange);
    cancelButton->onClick += bind(this, [this] { close(); });
    // The price that the button checks is kept current by startSliderChange; confirm runs once
    // that check has passed.
    attackButton->onClickedCheckSuccess = bind(this, &ClanWarStartWindow::confirm);
}

// Each panel shows one amount, a zero too.
void ClanWarStartWindow::showAmount(const Ref<RewardPanel>& panel, Recompense type, int amount,
                                    const std::string& format) {
    // Only two kinds are supported: a type other than clan_rating is stored as clan points.
    const auto reward = make<RecompenseHelper>();
    (type == Recompense::clan_rating ? reward->clan_rating : reward->clan_points) = amount;
    panel->showZero = true;
    panel->showZeroForType = type;
    panel->showedTypes = {type};
    // The panel writes its own text first, and this action rewrites it: "1 250" loses its space,
    // is read as 1250, formatted again and put into the pattern, for example behind a plus. Text
    // that is not a number counts as 0. The pattern is captured by copy, so the action does not
    // depend on the caller's string.
    panel->setRewards(reward, [format](const Ref<RewardItem>& item) {
        const int shown = text::tryParseInt(text::replace(item->text(), " ", "")).value_or(0);
        // The namespace is spelled out because the parameter named format hides the function.
        item->setText(tw::format(format, GUIUtils::formatNumber(shown)));
    });
}

void ClanWarStartWindow::init(const Ptr<ClanWarData>& warData, int clanStash, int targetClanStash, int attackerRating,
                              int targetRating, bool isPreventBornCooldown) {
    // These are stored first, since stashChange, ratingChange and startSliderChange below all read
    // them.
    _warData = warData;
    _targetClanStash = targetClanStash;
    _isPreventBornCooldown = isPreventBornCooldown;
    showAmount(stashAmount, Recompense::clan_points, targetClanStash, "{0}");
    showAmount(stashFightFor, Recompense::clan_points, stashChange(), "{0}");
    showAmount(myClanStash, Recompense::clan_points, clanStash, "{0}");
    const int won = ratingChange(attackerRating, targetRating);
    // The roles are swapped: what the own clan loses is what the target would gain by winning. The
    // two amounts differ unless the ratings lead to the same result.
    const int lost = ratingChange(targetRating, attackerRating);
    // A change of 0 gets no sign, so the panel reads "0" rather than "+0" or "-0".
    showAmount(ratingOnWin, Recompense::clan_rating, won, won != 0 ? "+{0}" : "{0}");
    showAmount(ratingOnLoose, Recompense::clan_rating, lost, lost != 0 ? "-{0}" : "{0}");
    startPrice->show(Currency::Type::clan_points);
    // The slider is set silently and the handler is then called directly, so time and price are
    // worked out once, even when the slider already stood in the middle and would have reported no
    // change.
    startSlider->setValueWithoutNotify(kMiddle);
    startSliderChange(kMiddle);
}

int ClanWarStartWindow::stashChange() const {
    return MathHelper::captureStashValue(_targetClanStash, _warData->stash_steal_coef_1, _warData->stash_steal_coef_2,
                                         _warData->stash_steal_coef_3);
}

// In single precision, as the server works it out.
int ClanWarStartWindow::ratingChange(int winnerRating, int looserRating) const {
    const ClanWarData& war = *_warData;
    // The arctangent levels off, so ever higher ratings of the loser matter less and less. A loser
    // rated 0 makes that factor 0.
    const float change = war.rating_steal_coef_1 *
                         std::atan(static_cast<float>(looserRating) * war.rating_steal_coef_2) *
                         std::pow(static_cast<float>(winnerRating) * war.rating_steal_coef_3 + war.rating_steal_coef_4,
                                  war.rating_steal_coef_5);
    return roundedToInt(change);
}

int ClanWarStartWindow::getAttackCost(int preparedTime) const {
    const ClanWarData& war = *_warData;
    // The price moves in whole minutes: 5430 seconds are 90.5 minutes and round to 90, while 5431
    // round to 91.
    const float minutes = roundHalfEven(static_cast<float>(preparedTime) / 60.0f);
    const float cost = static_cast<float>(_targetClanStash) *
                       (war.clan_attack_coef_1 * std::pow(minutes, war.clan_attack_coef_2) + war.clan_attack_coef_3);
    // The minimum applies after rounding. A stash of 1000 at a rate of 0.19 costs 190, but 200 if
    // that is the minimum.
    return std::max(roundedToInt(cost), war.clan_attack_cost_min);
}

void ClanWarStartWindow::startSliderChange(float value) {
    // Values outside 0 to 1 are held at the ends, so the time stays within the limits. With limits
    // of 3600 and 7210 seconds, the middle gives 5405: the text shows 5400, the price counts 90
    // minutes, and 5405 is what gets sent.
    const float at = math::clamp01(value);
    // The server takes the slider's time in whole seconds, truncated, and prices the war by it.
    _currentTime = static_cast<int>(math::lerp(static_cast<float>(_warData->min_prepared_time),
                                               static_cast<float>(_warData->max_prepared_time), at));
    // The text reads that time to the nearest minute in hours and minutes: the largest unit counted up read "2 hours"
    // for anything from 65 minutes on, which misled the leader about the war's start.
    const int shown = std::clamp(roundedToInt(static_cast<float>(_currentTime) / kMinute) * kMinute,
                                 _warData->min_prepared_time, _warData->max_prepared_time);
    startTime->setText(TimeFormatter::formatTimeMedium(std::int64_t{shown}));
    // The price follows the exact time, not the rounded one shown. The same figure goes to the
    // label and to the button, so what is displayed is what is required.
    const int cost = getAttackCost(_currentTime);
    startPrice->set(cost);
    attackButton->setRequiredClanStash(cost);
}

void ClanWarStartWindow::confirm() {
    if (!_isPreventBornCooldown) {
        onClanWarStart(_currentTime);
        close();
        return;
    }
    // Declining leaves this window open with the slider's choice intact. The time is read when
    // start runs, not when the box opens.
    MessageBoxWindow::showMessage(kProtectionWarning, bind(this, &ClanWarStartWindow::start),
                                  MessageBoxWindow::ButtonsType::OkCancel);
}

// Confirmed over the warning, whose box is still on top: the window goes at once.
void ClanWarStartWindow::start() {
    onClanWarStart(_currentTime);
    close(true, true);
}

} // namespace tw
