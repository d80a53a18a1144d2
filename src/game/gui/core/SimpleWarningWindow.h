#pragma once

#include "game/gui/controls/messages/MessageBoxWindow.h"

namespace tw {

/// The standard warning: what the player lacks, or what they are asked to confirm.
class SimpleWarningWindow : public MessageBoxWindow {
    TW_CLASS(SimpleWarningWindow, MessageBoxWindow);

    /// The names, in lower case, are part of the texts' keys.
    enum class ResourceType {
        NoHeroes,
        NotMaximumHeroes,
        NoGold,
        NoPremium,
        NoVIP,
        NoTechPoints,
        NoBattlePoints,
        NoAutoBattlePoints,
        NoClanPoints,
        NoStashPoints,
        DeleteClan,
        DeleteClanLead,
        ChangeClanLead,
        NoCurrency,
        NoCurrencyPremium,
        NoCurrencyGold,
        BuyShip,
        LeaveConversation,
        LockUserChat,
        MercStaminaNotFull,
        NoHire,
        MercChangePrice,
        BattlePrepareNoStamina,
        RerollBattlePassGoal,
        DisassembleHero,
        Custom
    };

    /// Nothing when the same kind is on top already, or with `singleShow` while any warning is open. Keys named in the
    /// parameters replace the kind's own texts, so clear `okButtonLocale` to keep its button.
    static Ref<SimpleWarningWindow> show(ResourceType kind, const std::optional<Params>& parameters = {});
    /// What `show` takes for a kind when it is given no parameters: a start for a caller who changes one text.
    static Params kindParameters(ResourceType kind);
    /// A free-form warning; nothing when one is on top already.
    static Ref<SimpleWarningWindow> show(const Params& parameters, Action<> onOK);
    static bool isDuplicateMessageBox(ResourceType kind);
    static void hideStackMessages();
    static void closeStackMessages();

    using MessageBoxWindow::show;
    bool hidePrevious() const override { return false; }

    ResourceType ErrorType = ResourceType::Custom;
    Params Parameters;

protected:
    bool allowAnimation() const override { return false; }

private:
    void showKindTexts(ResourceType kind, const FormatArgs& injections);
    void injectIntoDescription(ResourceType kind, const FormatArgs& injections);
    Ref<ButtonExtended> addButton(const std::string& textKey, Action<> action);
    void open(ResourceType kind, const Params& parameters);
};
TW_ENUM(SimpleWarningWindow::ResourceType);

} // namespace tw
