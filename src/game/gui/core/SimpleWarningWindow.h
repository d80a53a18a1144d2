#pragma once

#include "base/Weak.h"

namespace tw {

/// The standard warning: what the player lacks, or what they are asked to confirm.
class SimpleWarningWindow {
public:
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

    /// Nothing when the same warning is already on top.
    static Ref<SimpleWarningWindow> show(ResourceType kind);
};

} // namespace tw
