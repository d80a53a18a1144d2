#pragma once

#include "base/List.h"
#include "game/data/player/GlobalFlags.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/notices/NotificationType.h"

#include <optional>

namespace tw {

/// A button of the navigation bar, or a row of a tab's list. Its name also picks its icon and its texts.
struct NavigationEntry {
    std::string name;
    /// The entry of `IFeatureEntries` that it opens, with its arguments; none means the one of the same name.
    std::string entry = {};
    EntryArguments arguments = {};
    List<NotificationType> badges = {};
    /// Otherwise the badge says "!".
    bool countsBadges = true;
    /// It is locked while this flag is set. A flag locks one entry only.
    std::optional<GlobalFlags> lockedBy = {};
    /// For a row; none means always.
    bool (*isShown)() = nullptr;

    /// A tab has rows instead of an entry.
    List<NavigationEntry> rows = {};
    /// The list lines up with the tab's right edge.
    bool alignRight = false;
};

inline constexpr char kAutobotTab[] = "autobot";

/// The bar, from left to right.
List<NavigationEntry> navigationEntries();

} // namespace tw
