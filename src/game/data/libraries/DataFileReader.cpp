/*
 * Turns a stored JSON file into a tree or a filled record, converting parse and merge errors into
 * an empty result. `readFile` makes the record and `fill` reads the tree and merges it in; a false
 * answer from `fill` makes `readFile` drop the record.
 */
#include "game/data/libraries/DataFileReader.h"

#include "game/core/json/IJsonToDictionary.h"
#include "game/core/json/MergeObject.h"
#include "game/core/log/ILog.h"
#include "game/core/storage/IWritableStorage.h"

namespace tw {

DataFileReader::DataFileReader(Ptr<ILog> log, Ptr<IWritableStorage> storage, Ptr<IJsonToDictionary> json,
                               std::string logTag)
    : _log(std::move(log)), _storage(std::move(storage)), _json(std::move(json)), _logTag(std::move(logTag)) {}

Json DataFileReader::readTree(const std::string& path) const {
    return readTree(path, OnDamage::Log);
}

Json DataFileReader::readTree(const std::string& path, OnDamage onDamage) const {
    // Absent and empty files are treated alike, and both are logged even under `OnDamage::Silent`,
    // which mutes only damage.
    const std::string text = _storage->readText(path).value_or("");
    if (text.empty()) {
        _log->LogErrorFormat(_logTag, "Can't read data from file {0}", path);
        return {};
    }
    try {
        return _json->parse(text);
    } catch (const Error& error) {
        reportDamage(path, error, onDamage);
        return {};
    }
}

bool DataFileReader::fill(Object& record, const std::string& path, OnDamage onDamage) const {
    const Json tree = readTree(path, onDamage);
    try {
        MergeObject::mergeObject(record, tree);
        // A failed read arrives here as an empty tree, and a file may hold an array or a bare
        // value; none of these counts as a record.
        return tree.isObject();
    } catch (const Error& error) {
        // Text that parses can still fail to merge, so this step reports damage on its own.
        reportDamage(path, error, onDamage);
        return false;
    }
}

void DataFileReader::reportDamage(const std::string& path, const Error& error, OnDamage onDamage) const {
    if (onDamage == OnDamage::Log) {
        _log->LogErrorFormat(_logTag, "Can't parse file {0}: {1}", path, error.what());
    }
}

} // namespace tw
