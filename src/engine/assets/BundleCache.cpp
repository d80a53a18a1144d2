/*
 * Keeps zip archives on disk, with one folder for each hashed name and one file in it for each
 * version. `store` and `open` both build the bundle from bytes in memory. `contains` only looks
 * for the file, so damage shows up when `open` reads it.
 */
#include "engine/assets/BundleCache.h"

#include "base/Format.h"
#include "engine/assets/AssetBundle.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/scene/Console.h"

#include <filesystem>

namespace tw::BundleCache {

namespace {

namespace fs = std::filesystem;

fs::path root() {
    return fs::path(Device::cacheFolder()) / "bundles";
}

/// FNV-1a, which unlike `std::hash` stays the same from one build to the next.
fs::path folderOf(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char character : name) {
        // The cast keeps bytes above 127 from being sign-extended where `char` is signed, which
        // would give such names another hash and so another folder.
        hash = (hash ^ static_cast<unsigned char>(character)) * 0x100000001B3;
    }
    return root() / format("{0:X16}", hash);
}

fs::path fileOf(std::string_view name, int version) {
    return folderOf(name) / format("{0}.zip", version);
}

// Failure is ignored: a path that cannot be removed simply stays.
void erase(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

} // namespace

bool contains(std::string_view name, int version) {
    std::error_code ignored;
    return fs::is_regular_file(fileOf(name, version), ignored);
}

Ptr<AssetBundle> store(std::string_view name, int version, std::string bytes) {
    // Opening comes before writing so that bad bytes throw before they reach the disk. They are
    // copied here because the write below still needs them.
    const Ptr<AssetBundle> bundle = AssetBundle::openZipBytes(std::string(name), bytes);
    try {
        Files::write(fileOf(name, version), bytes);
    } catch (const std::exception& failure) {
        Console::warning(format("The bundle {0} is not cached: {1}", name, failure.what()));
    }
    return bundle;
}

Ptr<AssetBundle> open(std::string_view name, int version) {
    if (!contains(name, version)) {
        return nullptr;
    }
    try {
        // A failed read ends in the same handler as a damaged archive, so both remove the file.
        return AssetBundle::openZipBytes(std::string(name), Files::read(fileOf(name, version)));
    } catch (const std::exception& failure) {
        Console::warning(format("Dropped from the cache: {0}", failure.what()));
        erase(fileOf(name, version));
        return nullptr;
    }
}

void removeAllVersions(std::string_view name) {
    erase(folderOf(name));
}

void clear() {
    erase(root());
}

std::int64_t bytesUsed() {
    std::error_code ignored;
    std::int64_t total = 0;
    // When the folder does not exist, the error code keeps the iterator from throwing and it
    // starts at its end, so the total is 0.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root(), ignored)) {
        total += entry.is_regular_file() ? entry.file_size() : 0;
    }
    return total;
}

} // namespace tw::BundleCache
