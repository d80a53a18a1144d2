/*
 * Carries out reads, writes, listings and removals in the data folder. Names that callers pass go
 * through `resolve`, which logs a refusal, and the operation then does nothing or returns an empty
 * result. Failed writes are logged, and those caused by the device are also noted in the shared
 * `LocalFaults`. The constructor first clears the way for the saves folder.
 */
#include "game/core/storage/WritableStorage.h"

#include "engine/device/Files.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/core/storage/FileUtility.h"
#include "game/core/storage/LocalFaults.h"

#include <filesystem>

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr char LogTag[] = "WritableStorage";
constexpr char kSavesFolder[] = "localsave";
constexpr char kMovedAsideSuffix[] = ".moved";

} // namespace

WritableStorage::WritableStorage(Ptr<ILog> log, Ptr<IPlatformStuff> platformStuff, Ptr<LocalFaults> faults)
    : _log(std::move(log)), _faults(std::move(faults)), _baseDirectory(platformStuff->persistentPath()) {
    // Runs once the members are set, since it needs both the log and the root.
    makeRoomForSaves();
}

// A file in the place of the folder would make every save fail, so that the consent, for one, would be asked at every
// start. Whatever the file holds is kept under another name.
void WritableStorage::makeRoomForSaves() {
    const fs::path saves = fs::path(_baseDirectory.path()) / kSavesFolder;
    std::error_code failure;
    // The status is that of the entry itself, so a link to a file is not taken for a file here. A
    // folder, or nothing at all, needs no work.
    if (!fs::is_regular_file(fs::symlink_status(saves, failure)))
        return;
    fs::path aside = saves;
    aside += kMovedAsideSuffix;
    // Looks for a free name: "localsave.moved", then "localsave.moved-2", "localsave.moved-3" and
    // so on. A link with a missing target counts as taken too, as the rename would replace it.
    for (int next = 2; fs::exists(fs::symlink_status(aside, failure)); ++next)
        aside.replace_filename(format("{0}{1}-{2}", kSavesFolder, kMovedAsideSuffix, next));
    fs::rename(saves, aside, failure);
    if (failure) {
        _log->LogErrorFormat(LogTag, "A file stands where the folder '{0}' belongs, and cannot be moved: {1}",
                             kSavesFolder, failure.message());
        return;
    }
    _log->LogFormat(LogLevels::Warning, LogTag, "A file stood where the folder '{0}' belongs; it is kept as '{1}'",
                    kSavesFolder, aside.filename().string());
    // Reached only after the rename succeeded, so the name is free for the folder.
    if (fs::create_directory(saves, failure))
        _log->LogFormat(LogLevels::Warning, LogTag, "Made the folder '{0}'", kSavesFolder);
    else
        _log->LogErrorFormat(LogTag, "Cannot make the folder '{0}': {1}", kSavesFolder, failure.message());
}

std::string WritableStorage::writablePath() {
    // Done on each call, so the folder is there again even if it was removed while the game ran.
    fs::create_directories(_baseDirectory.path());
    return _baseDirectory.path();
}

void WritableStorage::createDirectory(const std::string& path) {
    if (const auto full = resolve(path))
        fs::create_directories(*full);
}

bool WritableStorage::writeFile(const std::string& fileName, std::string_view data) {
    const auto full = resolve(fileName);
    if (!full)
        return false;
    try {
        // The temporary file of the root itself would lie outside it.
        if (*full == _baseDirectory.path())
            throw Error(*full + " is a folder");
        Files::write(*full, data);
        return true;
    } catch (const Files::WriteError& error) {
        // Only a lack of room or of permission counts as a fault of the device. Other write errors
        // are logged and leave the latest fault as it was.
        if (error.isNoRoom())
            _faults->note(LocalFault::StorageFull);
        else if (error.isForbidden())
            _faults->note(LocalFault::StorageUnwritable);
        _log->LogErrorFormat(LogTag, "Local storage writing error: {0}", error.what());
        return false;
    } catch (const std::runtime_error& error) {
        _log->LogErrorFormat(LogTag, "Local storage writing error: {0}", error.what());
        return false;
    }
}

// Writes the text as it is and adds no byte-order mark.
bool WritableStorage::writeText(const std::string& fileName, std::string_view text) {
    return writeFile(fileName, text);
}

void WritableStorage::removeFile(const std::string& fileName) {
    const auto full = resolve(fileName);
    // A folder's name is left alone here; `removeDirectory` in turn ignores files.
    if (full && fs::is_regular_file(*full))
        fs::remove(*full);
}

void WritableStorage::removeDirectory(const std::string& directoryPath) {
    const auto full = resolve(directoryPath);
    if (full && fs::is_directory(*full))
        FileUtility::deleteDirectoryRecursive(*full);
}

int64_t WritableStorage::fileSize(const std::string& filePath) {
    const auto full = resolve(filePath);
    return full && fs::is_regular_file(*full) ? static_cast<int64_t>(fs::file_size(*full)) : 0;
}

int64_t WritableStorage::directorySize(const std::string& directoryPath) {
    int64_t size = 0;
    // `filesTree` yields full paths, which `resolve` accepts as they lie inside the root. Links
    // are not listed, so they add nothing to the sum.
    for (const std::string& file : FileUtility::filesTree(*this, directoryPath))
        size += fileSize(file);
    return size;
}

List<std::string> WritableStorage::getFiles(const std::string& relativePath) {
    return list(relativePath, EntryKind::File);
}

List<std::string> WritableStorage::getDirectories(const std::string& relativePath) {
    return list(relativePath, EntryKind::Folder);
}

std::optional<std::string> WritableStorage::readFile(const std::string& fileName) {
    const auto full = resolve(fileName);
    return full ? readWholeFile(*full) : std::nullopt;
}

std::optional<std::string> WritableStorage::readText(const std::string& fileName) {
    return decodeTextFile(readFile(fileName));
}

bool WritableStorage::fileExists(const std::string& fileName) {
    const auto full = resolve(fileName);
    return full && fs::is_regular_file(*full);
}

void WritableStorage::removeLinks() {
    // Links are gathered first and removed afterwards, because the walk should not have its folder
    // changed under it. If the walk breaks off with an error, the links found so far are still
    // removed.
    std::error_code failure;
    List<fs::path> links;
    // The walk never follows a link, so it stays inside the folder.
    for (fs::recursive_directory_iterator entry(_baseDirectory.path(), failure), end; !failure && entry != end;
         entry.increment(failure)) {
        if (entry->is_symlink(failure))
            links.push_back(entry->path());
    }
    for (const fs::path& link : links) {
        // Logged before the removal, as the target can be read only while the link exists.
        _log->LogFormat(LogLevels::Warning, LogTag, "Removed the link '{0}', which led to '{1}'", link.string(),
                        fs::read_symlink(link, failure).string());
        fs::remove(link, failure);
    }
}

// Adds the log entry that `RootFolder` does not make. An empty name resolves to the data folder
// itself, so it can be listed with "".
std::optional<std::string> WritableStorage::resolve(const std::string& name) const {
    std::optional<std::string> full = _baseDirectory.resolve(name);
    if (!full)
        _log->LogErrorFormat(LogTag, "Refused the path '{0}': it does not lead into the data folder", name);
    return full;
}

List<std::string> WritableStorage::list(const std::string& folder, EntryKind kind) const {
    List<std::string> paths;
    const auto full = resolve(folder);
    // A missing folder and a refused path both give an empty list.
    if (!full || !fs::is_directory(*full))
        return paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(*full)) {
        // Links are left out: one could lead outside, or round in a circle.
        if (!entry.is_symlink() && (kind == EntryKind::File ? entry.is_regular_file() : entry.is_directory()))
            paths.push_back(entry.path().string());
    }
    // The file system gives entries in no set order; sorting makes the result the same on each
    // run.
    paths.sort();
    return paths;
}

} // namespace tw
