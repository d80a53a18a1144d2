/*
 * Reads a file as text and parses it into a JSON tree. Both ways to fail end in an error in the
 * log and an empty `Json`, so callers see one result and the log tells which it was.
 */
#include "game/core/storage/SimpleStorage.h"

#include "base/Text.h"
#include "game/core/json/IJsonToDictionary.h"
#include "game/core/log/ILog.h"

namespace tw {
namespace {

constexpr char LogTag[] = "SimpleStorage";

} // namespace

SimpleStorage::SimpleStorage(Ptr<ILog> log, Ptr<IStorage> storage, Ptr<IJsonToDictionary> jsonToDictionary)
    : _log(std::move(log)), _storage(std::move(storage)), _jsonToDictionary(std::move(jsonToDictionary)) {}

Json SimpleStorage::readJson(const std::string& fileName) {
    const std::optional<std::string> content = _storage->readText(fileName);
    if (text::isNullOrEmpty(content)) {
        _log->LogErrorFormat(LogTag, "Can't read file '{0}'!", fileName);
        return {};
    }
    // A parser's exception stops here, so one malformed file does not break off the caller's work.
    try {
        return _jsonToDictionary->parse(*content);
    } catch (const std::exception& error) {
        // The parser's reason follows, for whoever mends the file.
        _log->LogErrorFormat(LogTag, "Can't parse file '{0}'! {1}", fileName, error.what());
        return {};
    }
}

} // namespace tw
