#pragma once

#include "game/data/libraries/DataFileReader.h"

namespace tw {

/// The table of automatic levels, read once.
class LevelsSettings : public virtual Object {
public:
    static constexpr char FilePath[] = "autolevel.json";

    LevelsSettings(Ptr<ILog> log, Ptr<IWritableStorage> storage, Ptr<IJsonToDictionary> json)
        : Data(DataFileReader(log, storage, json, "LevelsSettings").readTree(FilePath)) {}

    int maxLevel() const { return static_cast<int>(Data.size()); }

    /// One member for each level; null without the file.
    const Json Data;
};

} // namespace tw
