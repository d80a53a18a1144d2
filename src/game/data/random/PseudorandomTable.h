#pragma once

#include "base/List.h"
#include "game/data/random/IPseudorandomTable.h"

namespace tw {

class ILog;
class ISimpleDiskStorage;

/// Reads the table from the downloaded data on first use, and keeps it.
class PseudorandomTable : public IPseudorandomTable {
public:
    static constexpr char FileName[] = "sequences.json";

    PseudorandomTable(Ptr<ISimpleDiskStorage> storage, Ptr<ILog> log);

    Ptr<IRandom> getRandomizer(int seed) override;

private:
    List<double> readTable() const;

    Ptr<ISimpleDiskStorage> _storage;
    Ptr<ILog> _log;
    Ptr<SharedList<double>> _table;
};

} // namespace tw
