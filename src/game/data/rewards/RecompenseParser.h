#pragma once

// Reads rewards and prices from their two JSON forms, and sorts their items by kind.

#include "base/Json.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

namespace RecompenseParser {

inline constexpr char LogTag[] = "RecompenseParser";

/// A reward list: `[["gold", 50], ["inventory", "rum", 2], ["hero_exp", "ann", 10]]`. Nothing for a source that is no
/// list. An unknown entry is logged and skipped; a malformed one throws.
Ptr<RecompenseHelper> parse(const Json& source);
Ptr<RecompenseHelper> parse(const List<List<Json>>& price);

/// The experience, currencies and items in a diff of the player document, whatever commands their keys carry.
Ptr<RecompenseHelper> parseUserMessage(const Json& userMessage);

/// Kind -> item id -> count. An item that no library knows is logged and left out.
StringMap<StringMap<int>> inventoryByType(const StringMap<int>& inventory);

bool HasInventoryType(const StringMap<int>& inventory, std::string_view inventoryType);
StringMap<int> GetInventoryType(const StringMap<int>& inventory, std::string_view inventoryType);

} // namespace RecompenseParser

} // namespace tw
