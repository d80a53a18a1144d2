/*
 * Reads the list of store products from a JSON file in the writable storage. Nothing is kept
 * between calls, and a file that can't be read or parsed ends in a logged error and a fresh
 * config, so the caller gets a record in these cases too.
 */
#include "game/store/catalogue/StoreConfigReader.h"

#include "base/Error.h"
#include "game/core/json/IJsonToDictionary.h"
#include "game/core/json/MergeObjectUtility.h"
#include "game/core/log/ILog.h"
#include "game/core/storage/IWritableStorage.h"

namespace tw {
namespace {

constexpr char kLogTag[] = "StoreConfigReader";

} // namespace

StoreConfigReader::StoreConfigReader(Ptr<ILog> log, Ptr<IWritableStorage> storage, Ptr<IJsonToDictionary> json)
    : _log(std::move(log)), _storage(std::move(storage)), _json(std::move(json)) {}

Ptr<StoreConfig> StoreConfigReader::getConfig() {
    const std::optional<std::string> text = _storage->readText(FilePath);
    if (!text) {
        _log->LogErrorFormat(kLogTag, "Can't read data from file {0}", FilePath);
        return make<StoreConfig>();
    }
    // Covers the parse and the conversion to the record, so an `Error` from either takes the same
    // way out.
    try {
        // Product ids hold dots, which must not be taken for paths.
        return MergeObjectUtility::asObject<StoreConfig>(_json->parse(*text, true));
    } catch (const Error& error) {
        _log->LogErrorFormat(kLogTag, "Can't parse file {0}: {1}", FilePath, error.what());
        return make<StoreConfig>();
    }
}

} // namespace tw
