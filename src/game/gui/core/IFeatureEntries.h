#pragma once

#include "base/List.h"

#include <string>

namespace tw {

/// What an entry may be told beyond its name: whom or what to show (a player, a room, an event) and which tab or
/// part of its window to open on. An entry ignores what it has no use for.
struct EntryArguments {
    std::string id = {};
    std::string tab = {};
};

/// A way into a feature as a source names it: the entry and what to tell it.
struct EntryLink {
    std::string entry;
    EntryArguments arguments = {};
};

/// The one way into every feature. The navigation bar, the toasts, the quests' links, the map's buttons, the news and
/// the lessons ask for an entry by its name ("heroes", "hero_tasks", "tournament", "shop") and know no presenter; each
/// entry knows how its feature opens. The table itself sits above the features, in `app/Entries.cpp`.
class IFeatureEntries : public virtual Object {
public:
    /// The names of every entry, in the table's order.
    virtual List<std::string> names() const = 0;
    virtual bool has(const std::string& name) const = 0;
    /// Opens the feature. An unknown name is logged as an error and opens nothing.
    virtual void open(const std::string& name, const EntryArguments& arguments = {}) = 0;
    void open(const EntryLink& link) { open(link.entry, link.arguments); }
};

} // namespace tw
