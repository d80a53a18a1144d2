/*
 * Builds the warnings, shows them and keeps the open ones on one static stack, newest last. A
 * warning of a known kind is first checked against that stack, then hides the older ones, gets its
 * texts and its OK reaction, and goes through open, which records and shows it. A free-form
 * warning takes a shorter way to the same open and hides nothing. Tapping OK on a kind the shop
 * can help with leads to the matching shop tab.
 */
#include "game/gui/core/SimpleWarningWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/log/ILog.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/views/SafeTimeCounter.h"

namespace tw {

namespace {

constexpr char LogTag[] = "SimpleWarningWindow";

using Warning = SimpleWarningWindow::ResourceType;
using Buttons = MessageBoxWindow::ButtonsType;

/// The open warnings, newest last. Each leaves it by being destroyed: taking the top one off whenever any warning
/// closed would leave a closed warning on the stack, and the one still open off it, when a lower one closes first.
List<Ref<SimpleWarningWindow>>& messageStack() {
    static List<Ref<SimpleWarningWindow>> stack;
    // Destroyed windows are dropped at every access, so after an `empty` check the caller can use
    // `back()` without testing it.
    stack.removeIf([](const Ref<SimpleWarningWindow>& window) { return !window; });
    return stack;
}

Buttons defaultButtons(Warning kind) {
    switch (kind) {
    case Warning::NoVIP:
    case Warning::NoHire:
    case Warning::MercChangePrice:
        return Buttons::Ok;
    case Warning::DeleteClan:
    case Warning::DeleteClanLead:
    case Warning::ChangeClanLead:
    case Warning::LeaveConversation:
    case Warning::DisassembleHero:
        return Buttons::OkCancelClose;
    default:
        return Buttons::OkClose;
    }
}

void openShop(std::string category = {}) {
    service<IFeatureEntries>()->open("shop", {.tab = std::move(category)});
}

/// Leads to where the lacking thing is sold.
void openShopFor(Warning kind) {
    // Runs when OK is tapped. NoHeroes and NoPremium first close every warning on the stack; the
    // other kinds go straight to the shop, and those under `default` do nothing here.
    switch (kind) {
    case Warning::NoHeroes:
        SimpleWarningWindow::closeStackMessages();
        return openShop("heroes");
    case Warning::NoPremium:
        SimpleWarningWindow::closeStackMessages();
        return openShop("premium");
    case Warning::NoCurrencyPremium:
        return openShop("premium");
    case Warning::NoGold:
    case Warning::NoCurrencyGold:
        return openShop("gold");
    case Warning::NoTechPoints:
        return openShop("tech_points");
    case Warning::NoCurrency:
        return openShop();
    default:
        return;
    }
}

MessageBoxWindow::Params defaultParameters(Warning kind) {
    MessageBoxWindow::Params parameters;
    // A key left here would replace the button text that showKindTexts sets for the kind.
    parameters.okButtonLocale.clear();
    parameters.titleType = MessageBoxWindow::TitleType::error;
    parameters.buttonType = defaultButtons(kind);
    return parameters;
}

} // namespace

TW_ENUM_VALUES(SimpleWarningWindow::ResourceType, NoHeroes, NotMaximumHeroes, NoGold, NoPremium, NoVIP, NoTechPoints,
               NoBattlePoints, NoAutoBattlePoints, NoClanPoints, NoStashPoints, DeleteClan, DeleteClanLead,
               ChangeClanLead, NoCurrency, NoCurrencyPremium, NoCurrencyGold, BuyShip, LeaveConversation, LockUserChat,
               MercStaminaNotFull, NoHire, MercChangePrice, BattlePrepareNoStamina, RerollBattlePassGoal,
               DisassembleHero, Custom);
TW_TABLE(SimpleWarningWindow) {}

SimpleWarningWindow::Params SimpleWarningWindow::kindParameters(ResourceType kind) {
    return defaultParameters(kind);
}

Ref<SimpleWarningWindow> SimpleWarningWindow::show(ResourceType kind, const std::optional<Params>& given) {
    // Given parameters replace the defaults as a whole and are not merged with them, so a caller
    // changing one field should start from kindParameters.
    const Params parameters = given.value_or(defaultParameters(kind));
    // Refusals must come before loadWindow, which blocks input until its window has been shown.
    // `singleShow` looks at the whole stack, the duplicate test at its top only: with NoGold below
    // NoVIP, another NoVIP is refused but another NoGold is let through.
    if ((parameters.singleShow && !messageStack().empty()) || isDuplicateMessageBox(kind)) {
        return nullptr;
    }
    // Done by hand because hidePrevious is false for warnings, and before open puts the new window
    // on the stack, or it would be hidden too.
    hideStackMessages();
    const Ptr<IGUIManager> gui = service<IGUIManager>();
    const Ref<SimpleWarningWindow> window = gui->loadWindow<SimpleWarningWindow>();
    // Comes before open, so that texts named in the parameters can still replace the kind's own.
    window->showKindTexts(kind, parameters.pathinjections);
    if (kind == Warning::RerollBattlePassGoal) {
        window->setSafeTimer(make<SafeTimeCounter>(0));
    }
    // A width below 1, zero included, leaves the window as wide as it was.
    if (parameters.modalWidth >= 1) {
        GUIUtils::setWidth(window->modalRect, parameters.modalWidth);
    }
    window->onOk += [kind] { openShopFor(kind); };
    window->open(kind, parameters);
    // A description of the caller's own has the same places to fill as the kind's.
    if (!parameters.descriptionLocale.empty()) {
        window->injectIntoDescription(kind, parameters.pathinjections);
    }

    if (kind == Warning::LockUserChat) {
        // The action is read at the tap, so a caller can still set it on the window that show
        // returns.
        window->addButton("chat/pm_block/button/long_time",
                          bind(window, [window] { window->OnAdditionalButtonAction.callIfSet(); }));
    } else if (kind == Warning::NotMaximumHeroes && gui->currentScreen() &&
               gui->currentScreen()->kind() == ScreenKind::Region) {
        const Ref<ButtonExtended> button =
            window->addButton("dialog/heroes_collection/button/get_new", [] { openShop("heroes"); });
        // Takes over the OK button's position among its siblings. This works because addButton has
        // put both under the same parent.
        button->object()->setSiblingIndex(window->okButton->object()->siblingIndex());
    }
    return window;
}

// Only a Custom warning on top refuses this one; a Custom warning lower down does not count. The
// handler is connected before the window is shown.
Ref<SimpleWarningWindow> SimpleWarningWindow::show(const Params& parameters, Action<> onOK) {
    if (isDuplicateMessageBox(Warning::Custom)) {
        return nullptr;
    }
    const Ref<SimpleWarningWindow> window = service<IGUIManager>()->loadWindow<SimpleWarningWindow>();
    window->onOk += onOK;
    window->open(Warning::Custom, parameters);
    return window;
}

bool SimpleWarningWindow::isDuplicateMessageBox(ResourceType kind) {
    return !messageStack().empty() && messageStack().back()->ErrorType == kind;
}

void SimpleWarningWindow::hideStackMessages() {
    for (const Ref<SimpleWarningWindow>& window : messageStack().snapshot()) {
        window->hide();
    }
}

void SimpleWarningWindow::closeStackMessages() {
    // Walks a copy, since closing a window can change the stack, and tests each entry again
    // because an earlier close may have destroyed it.
    for (const Ref<SimpleWarningWindow>& window : messageStack().snapshot()) {
        if (window) {
            window->close();
        }
    }
}

void SimpleWarningWindow::showKindTexts(ResourceType kind, const FormatArgs& injections) {
    // Relies on NoHeroes staying the first value of the enum and Custom the last; a kind added
    // after Custom would be logged as unknown.
    const bool unknown = kind < Warning::NoHeroes || kind >= Warning::Custom;
    if (unknown) {
        service<ILog>()->LogErrorFormat(LogTag, "uknown resource type '{0}'", kind);
    }
    // The kit's button label is empty in the template: a kind without texts of its own still says OK on its button
    // unless the caller's parameters name another text.
    if (unknown || kind == Warning::MercStaminaNotFull || kind == Warning::BattlePrepareNoStamina) {
        okButtonLabel->setText(localization()->localized(OkButtonLocale));
        return;
    }
    // Both share the texts of NoCurrency: NoCurrencyGold gives the state "nocurrency", while
    // NoGold gives "nogold". Their OK buttons still lead to different tabs, as the OK handler
    // keeps the original kind.
    const bool oneOfTwo = kind == Warning::NoCurrencyPremium || kind == Warning::NoCurrencyGold;
    const std::string state = text::toLower(enumName(oneOfTwo ? Warning::NoCurrency : kind));
    localization()->translate(descriptionLabel, state);
    localization()->translate(okButtonLabel, state);
    injectIntoDescription(kind, injections);
}

void SimpleWarningWindow::injectIntoDescription(ResourceType kind, const FormatArgs& injections) {
    // Fills the places in whatever text the label holds now, so the text must be set first and
    // filled again after each replacement. For other kinds the injections go unused.
    if (kind == Warning::BuyShip || kind == Warning::DisassembleHero) {
        descriptionLabel->setText(formatList(descriptionLabel->text(), injections));
    }
}

// The new button goes beside OK and shares the window's safe timer. A tap asks the warning to
// close before running the action, so the shop is opened after that. The frame is fitted last,
// with the button already in place.
Ref<ButtonExtended> SimpleWarningWindow::addButton(const std::string& textKey, Action<> action) {
    const auto button = GUIUtils::createButton(GUIConstant::ButtonAction(), localization()->localized(textKey));
    GUIUtils::placeAtOrigin(button, okButton->object()->parent(), "additionalButton");
    button->setSafeTimer(safeTimer());
    button->onClick += bind(this, [this, action] {
        close();
        action();
    });
    fitFrame();
    return button;
}

void SimpleWarningWindow::open(ResourceType kind, const Params& parameters) {
    // The kind is set before the push because isDuplicateMessageBox reads it from the top of the
    // stack. The push comes before the showing, so code that runs during it already finds this
    // warning there.
    ErrorType = kind;
    Parameters = parameters;
    messageStack().push_back(this);
    show(parameters);
}

} // namespace tw
