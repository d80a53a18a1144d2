/*
 * Shows a direct message with either a claim button or an OK button, and flies a claimed reward
 * towards the currency display. The presenter calls show, then hears of the player's choice
 * through onClaimClick or onContinueClick. When a claim succeeds it hands the reward's handle to
 * animateRecompence, which also disposes of it.
 */
#include "game/notifications/messages/DirectMessageWindow.h"

#include "base/Fields.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/controls/topbar/Currency.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"

namespace tw {
namespace {

constexpr int MaxCurrencyCount = 2;

bool isSimpleText() {
    const std::string locale = service<ILocalization>()->currentLocale();
    return GUIConstant::settings()->fontLocalizationSettings.any(
        [&](const auto& group) { return group->locals.contains(locale); });
}

} // namespace

TW_FIELDS(DirectMessageWindow, currency, claimButton);

void DirectMessageWindow::whenCreated() {
    MessageBoxWindow::whenCreated();
    claimButton->onClick += bind(this, [this] { onClaimClick(); });
}

void DirectMessageWindow::show(const std::string& title, const std::string& msg, const Ptr<RecompenseHelper>& reward,
                               bool isClaimButtonActive) {
    Params parameters{.titleLocale = title,
                      .descriptionLocale = msg,
                      .isSimpleText = isSimpleText(),
                      .recompense = reward,
                      .mayBeLiteral = true};
    // With a claim on offer, OK gets no handler. The presenter swaps the claim button for OK once
    // a claim is sent, and a handler here would then send SMDirectMessageRead a second time.
    if (!isClaimButtonActive) {
        parameters.onOK = bind(this, [this] { onContinueClick(); });
    }
    show(parameters);
    changeButtonState(isClaimButtonActive);
    // Depends on the reward and not on the button, so a deduction, which cannot be claimed, may
    // show its currencies too. The dereference relies on getInfo reporting a null reward as empty.
    if (!RecompenseHelperInfo::getInfo(reward).isEmpty) {
        updateCurrencies(*reward);
        currency->object()->setActive(true);
    }
}

void DirectMessageWindow::changeButtonState(bool isClaimButtonActive) {
    claimButton->object()->setActive(isClaimButtonActive);
    okButton->object()->setActive(!isClaimButtonActive);
}

void DirectMessageWindow::animateRecompence(const Ptr<RecompenseHandle>& recompense) {
    // The reward is read from the handle before Dispose, which credits it.
    RewardBlender::load()->showUI(claimButton->transform()->position(), recompense->recompense);
    recompense->Dispose();
}

void DirectMessageWindow::updateCurrencies(const RecompenseHelper& reward) {
    using enum Currency::Type;
    int mask = 0;
    int added = 0;
    // The order is the priority when a reward has more than MaxCurrencyCount currencies: gold,
    // tech_points and vip_points give the mask gold | tech_points, and vip_points is left out.
    for (const Currency::Type type : {gold, premium, tech_points, vip_points}) {
        if (added < MaxCurrencyCount && reward.byType(CurrencyTypeExtensions::getRecompenceType(type)) != 0) {
            mask |= static_cast<int>(type);
            ++added;
        }
    }
    currency->setType(static_cast<Currency::Type>(mask));
}

} // namespace tw
