#pragma once

#include "game/data/libraries/DirectoryLibrary.h"
#include "game/data/store/Booster.h"

namespace tw {

/// Unlike in other folder libraries, each file holds many boosters by id. Of two with one id the first counts.
class BoosterLibrary final : public DirectoryLibrary<Booster> {
public:
    static constexpr char TemplatesFilePath[] = "boosters.json";

    BoosterLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage, Ptr<IWritableStorage> writableStorage);

private:
    std::optional<Table> loadLibrary() override;
    void addFile(const std::string& path, Table& table);
};

} // namespace tw
