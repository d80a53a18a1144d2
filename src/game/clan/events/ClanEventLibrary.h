#pragma once

#include "game/clan/events/ClanEventTemplate.h"
#include "game/data/libraries/DirectoryLibrary.h"

namespace tw {

/// The part of the clan catalogue that names the folder of the events.
struct ClanCatalogue : Record {
    Ptr<LibraryCatalogue> events;

    TW_RECORD(ClanCatalogue);
};

class ClanEventLibrary : public DirectoryLibrary<ClanEventTemplate, ClanCatalogue> {
public:
    static constexpr char TemplatesFilePath[] = "clans.json";

    ClanEventLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage, Ptr<IWritableStorage> writableStorage)
        : DirectoryLibrary(log, storage, writableStorage, TemplatesFilePath) {}

private:
    std::optional<Table> loadLibrary() override;
};

} // namespace tw
