/*
 * Builds gear wrappers from an id and tier, from gear data or from an inventory id, and looks up
 * the tier data that belongs to them. The lookups depend on `template_`, which the constructors
 * leave empty, so they give nothing until it is set.
 */
#include "game/data/heroes/gear/GearWrapper.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/libraries/Inventory.h"

namespace tw {

TW_ENUM_VALUES(GearStatus, None, CraftableNow, Obtained, Equipped);

// Item "ring" at tier 2 gets the inventory id "ring:2".
GearWrapper::GearWrapper(std::string id, int tier) : id(id), tier(tier), inventoryId(format("{0}:{1}", id, tier)) {}

GearWrapper::GearWrapper(const Ptr<GearData>& data) : GearWrapper(data->item_id, data->tier) {
    this->data = data;
}

GearWrapper::GearWrapper(const std::string& inventoryId)
    : id(Inventory::GeneralId(inventoryId)), inventoryId(inventoryId) {
    // An absent tier becomes empty text, which does not parse, so both cases end in the same
    // error.
    const std::optional<int> parsed = text::tryParseInt(Inventory::TierId(inventoryId).value_or(""));
    if (!parsed) {
        throw Error(format("The inventory id '{0}' has no tier", inventoryId));
    }
    tier = parsed.value();
}

Ptr<TierData> GearWrapper::templateTier() const {
    return template_ ? template_->tier.get(std::to_string(tier)) : nullptr;
}

Ptr<TierData> GearWrapper::templateNextTier() const {
    // Assumes tiers numbered from 1 without gaps: with five tiers, tier 4 looks up "5" and tier 5
    // has no next.
    return template_ && tier < template_->tier.count() ? template_->tier.get(std::to_string(tier + 1)) : nullptr;
}

// Tells whether this tier has a recipe at all; the stock is not looked at.
bool GearWrapper::craftable() const {
    const Ptr<TierData> tierData = templateTier();
    return tierData && tierData->craft;
}

std::string GearWrapper::toString() const {
    return format("[GearWrapper: id={0}, slot={1}, status={2}]", id, slot, status);
}

} // namespace tw
