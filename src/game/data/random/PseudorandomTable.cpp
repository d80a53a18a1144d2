/*
 * Serves random numbers from one list in the downloaded data instead of computing them. The first
 * `getRandomizer` call reads the list, and the cursors it hands out share that list while each
 * keeps its own position. Two cursors with equal seeds therefore walk through the same numbers,
 * whatever other cursors do.
 */
#include "game/data/random/PseudorandomTable.h"

#include "game/core/json/MergeObjectUtility.h"
#include "game/core/log/ILog.h"
#include "game/core/storage/ISimpleStorage.h"

namespace tw {

namespace {

/// Stands in for a table that is missing or damaged: battles go on, and only a certain dodge succeeds.
constexpr double kAlmostOne = 0.999999;

class PseudorandomFromTable final : public IRandom {
public:
    static constexpr char LogTag[] = "PseudorandomFromTable";

    /// The table is not empty.
    PseudorandomFromTable(Ptr<ILog> log, Ptr<SharedList<double>> table, int seed)
        : _log(std::move(log)), _table(std::move(table)) {
        init(seed);
    }

    // The remainder is taken before `abs`, so a negative seed also lands inside the table: with 5
    // numbers, seed -7 gives -2 and then index 2.
    void init(int seed) override { _currentIndex = std::abs(seed % _table->count()); }

    double next() override {
        // The index may equal the count after the last number was handed out; wrapping here starts
        // again from the first.
        _currentIndex %= _table->count();
        _log->LogFormat(LogTag, "Current index: {0}; table length: {1}", _currentIndex, _table->count());
        return (*_table)[_currentIndex++];
    }

private:
    Ptr<ILog> _log;
    Ptr<SharedList<double>> _table;
    int _currentIndex = 0;
};

} // namespace

PseudorandomTable::PseudorandomTable(Ptr<ISimpleDiskStorage> storage, Ptr<ILog> log)
    : _storage(std::move(storage)), _log(std::move(log)) {}

Ptr<IRandom> PseudorandomTable::getRandomizer(int seed) {
    if (!_table) {
        _table = make<SharedList<double>>(readTable());
    }
    return make<PseudorandomFromTable>(_log, _table, seed);
}

List<double> PseudorandomTable::readTable() const {
    List<double> numbers;
    std::string problem = "it has no list of numbers";
    try {
        MergeObject::mergeList(numbers, MergeObjectUtility::firstDictionaryItem(_storage->readJson(FileName)));
    } catch (const Error& error) {
        // Drops whatever was merged before the error, so that a half-read list is not used.
        numbers.clear();
        problem = error.what();
    }
    if (numbers.empty()) {
        _log->LogErrorFormat("PseudorandomTable", "Can't use {0}: {1}", FileName, problem);
        numbers.push_back(kAlmostOne);
    }
    return numbers;
}

} // namespace tw
