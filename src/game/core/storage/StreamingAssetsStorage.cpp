/*
 * Serves files from a folder beside the program, with each name resolved against that root first.
 * A name that leads outside gives the same answer as a missing file, and nothing is logged.
 */
#include "game/core/storage/StreamingAssetsStorage.h"

#include "engine/device/Device.h"
#include "game/core/storage/FileUtility.h"

#include <filesystem>

namespace tw {

StreamingAssetsStorage::StreamingAssetsStorage()
    : _streamingAssetsPath(FileUtility::appendToPath(Device::programFolder(), "content/streaming")) {}

std::optional<std::string> StreamingAssetsStorage::readFile(const std::string& fileName) {
    const auto full = _streamingAssetsPath.resolve(fileName);
    return full ? readWholeFile(*full) : std::nullopt;
}

std::optional<std::string> StreamingAssetsStorage::readText(const std::string& fileName) {
    return decodeTextFile(readFile(fileName));
}

bool StreamingAssetsStorage::fileExists(const std::string& fileName) {
    const auto full = _streamingAssetsPath.resolve(fileName);
    // Folders do not count as files; the check needs no read of the content.
    return full && std::filesystem::is_regular_file(*full);
}

} // namespace tw
