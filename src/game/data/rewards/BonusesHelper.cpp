/*
 * Collects bonuses from two sources, the VIP status in the player's state and the levels of the
 * ship's buffs in the tech tree. `GetBonus` packs them into one `BonusInfo`, which `addBonuses`
 * attaches to a copy of a reward and `withBonuses` falls back from. The card percentages take a
 * separate path and are plain numbers. Nothing is cached here: the state is looked up again on
 * each call.
 */
#include "game/data/rewards/BonusesHelper.h"

#include "game/core/ioc/TheGame.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/ships/GOTechTree.h"
#include "game/data/ships/ITechTreeModel.h"
#include "game/data/ships/TechTreeBuffWrapper.h"
#include "game/data/store/VIPStatusSettings.h"

namespace tw::BonusesHelper {

namespace {

constexpr char kBattlePointsBuff[] = "ship_bp_buff";
constexpr char kCardsBuff[] = "ship_card_buff";

Ptr<GOVIPStatus> vipStatus() {
    // The service, the player and the status may each be absent; all three cases come out as an
    // empty pointer.
    const Ptr<IPlayerState> playerState = service<IPlayerState>();
    const Ptr<GOPlayer> player = playerState ? playerState->state() : nullptr;
    return player ? player->vip_status : nullptr;
}

/// The value that one of the buff's tables gives at the player's level of it.
float shipBonus(const std::string& buffName, List<float> Buff::*table) {
    const Ptr<ITechTreeModel> techTree = TheGame::ioc().getClass<ITechTreeModel>(true);
    const Ptr<TechTreeBuffWrapper> buff = techTree ? techTree->getBuff(buffName) : nullptr;
    if (!buff || !buff->buffData || !buff->playerBuffData) {
        return 0;
    }
    const List<float>& values = (*buff->buffData).*table;
    const int level = buff->playerBuffData->current_lvl;
    // The player's level is used directly as the index: with values {0, 5, 10}, level 2 gives 10.
    // A level outside the table gives 0.
    return values.hasIndex(level) ? values[level] : 0;
}

} // namespace

// The container makes the settings on first use and keeps them, so this helper holds no copy of its own.
Ptr<VIPStatusData> VIPStatusSettingsData() {
    return service<VIPStatusSettings>()->Data;
}

Ptr<VIPStatusDataElement> getDataForType(const Ptr<VIPStatusData>& data, GOVIPStatusType type) {
    if (!data || !data->objects) {
        return nullptr;
    }
    switch (type) {
    case GOVIPStatusType::Collection:
        return data->objects->collection;
    case GOVIPStatusType::Payment:
        return data->objects->payments;
    }
    return nullptr;
}

Ptr<RecompenseHelper::BonusInfo> GetBonus(bool roundToTen) {
    const Ptr<GOVIPStatus> status = vipStatus();
    // This test comes before the ship's bonus is read, so without VIP bonus data the ship's battle
    // points are not reported either.
    if (!status || !status->bonus_data) {
        return nullptr;
    }
    using RoundStrategy = RecompenseHelper::RoundStrategy;
    const auto bonus = make<RecompenseHelper::BonusInfo>();
    bonus->vipCurrency.roundStrategy = roundToTen ? RoundStrategy::Round10 : RoundStrategy::Ceiling;
    // The collection and payment parts are filled independently; if one is absent, its fields keep
    // the defaults of `BonusInfo`.
    if (const Ptr<GOVIPStatusBonusInfo> collection = status->bonus_data->collection) {
        bonus->vipCurrency.vipCollectionCoef = collection->currency_bonus;
        bonus->heroTaskBonus.vipCollection = static_cast<float>(collection->hero_task_bonus);
        bonus->staminaRegenBonus.vipCollection = collection->stamina_regen_bonus;
    }
    if (const Ptr<GOVIPStatusBonusInfo> payments = status->bonus_data->payments) {
        bonus->vipCurrency.vipPaymentCoef = payments->currency_bonus;
        bonus->heroTaskBonus.vipPayment = static_cast<float>(payments->hero_task_bonus);
        bonus->staminaRegenBonus.vipPayment = payments->stamina_regen_bonus;
    }
    bonus->techTreeBP = shipBonus(kBattlePointsBuff, &Buff::levels);
    return bonus;
}

Ptr<RecompenseHelper> addBonuses(const Ptr<RecompenseHelper>& reward, bool roundToTen) {
    const Ptr<RecompenseHelper::BonusInfo> bonus = reward ? GetBonus(roundToTen) : nullptr;
    if (!bonus) {
        return nullptr;
    }
    // The bonus goes onto a copy, because the caller's reward may be shared and must stay without
    // it.
    const auto copy = make<RecompenseHelper>(*reward);
    copy->vipInfo = bonus;
    return copy;
}

Ptr<RecompenseHelper> withBonuses(const Ptr<RecompenseHelper>& reward, bool roundToTen) {
    const Ptr<RecompenseHelper> raised = addBonuses(reward, roundToTen);
    // The result can be the very object passed in, so a caller that changes it may be changing the
    // original reward.
    return raised ? raised : reward;
}

float GetCardBonusPercent() {
    // The two percentages are added, not compounded: 10 from VIP and 5 from the ship make 15.
    return GetCardBonusPercentVIP() + GetCardBonusPercentShip();
}

float GetCardBonusPercentVIP() {
    const Ptr<GOVIPStatus> status = vipStatus();
    // Read from the status itself, not from `bonus_data`, so there can be a card bonus even when
    // `GetBonus` returns nothing.
    return status ? status->card_bonus : 0;
}

float GetCardBonusPercentShip() {
    // Cards have their own buff and their own table, `card_levels`; battle points read `levels`.
    return shipBonus(kCardsBuff, &Buff::card_levels);
}

} // namespace tw::BonusesHelper
