#pragma once

#include "base/Record.h"

/// The vocabulary of the player's inventory. An item's id is "general" or "general:tier", where the general id is the
/// key of its template.
namespace tw::Inventory {

inline constexpr char Booster[] = "booster";
inline constexpr char Gear[] = "gear";
inline constexpr char Consumable[] = "consumable";
/// A consumable that pays for one restore of a hero's stamina.
inline constexpr char StaminaFreeSkip[] = "stamina_free_skip";

inline std::string GeneralId(std::string_view itemId) {
    return std::string(itemId.substr(0, itemId.find(':')));
}

/// Nothing for an item without a tier.
inline std::optional<std::string> TierId(std::string_view itemId) {
    const std::size_t colon = itemId.find(':');
    return colon == std::string_view::npos ? std::nullopt : std::optional(std::string(itemId.substr(colon + 1)));
}

} // namespace tw::Inventory

namespace tw {

struct InventoryItemWrapper : Record {
    std::string id;
    int count = 0;
};

} // namespace tw
