/*
 * Registers the fields of the event records and loads their library in two steps: the clans file
 * names a folder, and the templates are read from it.
 */
#include "game/clan/events/ClanEventTemplate.h"

#include "base/Fields.h"
#include "game/clan/events/ClanEventLibrary.h"
#include "game/data/heroes/PlayerHero.h"

namespace tw {

TW_ENUM_VALUES(ClanEventType, unknown, quest, boss);
TW_FIELDS(ClanEventTroop, troops, progress_points);
TW_FIELDS(ClanEventTemplateClient, arena, location, title, description, goal_title);
TW_FIELDS(LeagueClanEventTemplate, ranges);
TW_FIELDS(ClanEventTemplate, ident, duration, region, type, stages, client, league_tiers, ranges);
TW_FIELDS(ClanCatalogue, events);

// The reference points into this template or its league's record, so it must not outlive them.
const ClanEventRanges& ClanEventTemplate::getCurrentRanges(const std::string& currentLeague) const {
    return ranges.empty() ? league_tiers.at(currentLeague)->ranges : ranges;
}

std::optional<ClanEventLibrary::Table> ClanEventLibrary::loadLibrary() {
    const auto catalogue = readRecord(_libraryFilePath, ClanCatalogue::staticType()).as<ClanCatalogue>();
    if (!catalogue) {
        return std::nullopt;
    }
    // A catalogue that names no folder is an empty library, while an unreadable one is a failed
    // load.
    if (!catalogue->events || catalogue->events->dir.empty()) {
        return Table();
    }
    return loadFolder(*_writableStorage, catalogue->events->dir);
}

} // namespace tw
