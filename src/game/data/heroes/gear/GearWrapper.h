#pragma once

#include "base/Record.h"

namespace tw {

struct GearData;
struct GearTemplate;
struct RecompenseHelper;
struct TierData;

enum class GearStatus {
    None,         ///< neither owned in the needed number nor craftable from the stock
    CraftableNow, ///< the stock suffices to craft what is missing
    Obtained,     ///< owned in the needed number
    Equipped,
};
TW_ENUM(GearStatus);

/// One item in a hero's slot, the inventory or a recipe. The gear model fills it in.
struct GearWrapper : Record {
    static constexpr int NoSlot = -1;

    GearWrapper(std::string id, int tier);
    explicit GearWrapper(const Ptr<GearData>& data);
    /// From "id:tier"; throws for any other text.
    explicit GearWrapper(const std::string& inventoryId);

    std::string id; // empty for an empty slot
    int tier = 0;   // of an empty slot: its index
    std::string inventoryId;
    Ptr<GearData> data; // the worn item or the ingredient; empty for an item of the inventory
    Ptr<GearTemplate> template_;
    Ptr<RecompenseHelper> craftPrice; // of crafting what is missing
    float heroCritChance = 0;
    int slot = NoSlot;
    GearStatus status = GearStatus::None;
    int count = 0; // owned
    int required = 0;

    /// Nothing when the template or that tier is missing.
    Ptr<TierData> templateTier() const;
    Ptr<TierData> templateNextTier() const;
    bool craftable() const;

    std::string toString() const;
};

} // namespace tw
