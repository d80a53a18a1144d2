/*
 * Picks the listed files that are wanted, checks local copies against their checksums, and deletes
 * or unpacks files in the writable folder. The list filters are static and leave the caller's list
 * as it was; the other methods act straight on the storage and keep nothing between calls. A file
 * goes by two names, its path on the server and its path relative to the writable folder, and the
 * first is turned into the second through a folder map before the two are compared.
 */
#include "game/startup/downloads/DataFiles.h"

#include "base/Text.h"
#include "engine/assets/AssetBundle.h"
#include "game/core/Utils.h"
#include "game/core/log/ILog.h"
#include "game/core/storage/FileUtility.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/startup/downloads/BulkDownload.h"

namespace tw {
namespace {

constexpr char LogTag[] = "GameController";
constexpr char kSavesFolder[] = "localsave";
constexpr char kTextsOnServer[] = "/l10n/";
// Matched as prefixes of the local path with no closing slash, so "log" covers "log/a.txt" and
// also a plain file "log.txt".
const List<std::string> ImportantPaths{"localization", kSavesFolder, "log", IBulkDownload::CatalogFile};

} // namespace

DataFiles::DataFiles(Ptr<ILog> log, Ptr<IWritableStorage> storage)
    : _log(std::move(log)), _storage(std::move(storage)) {}

bool DataFiles::importantFile(const std::string& localPath) {
    return Utils::startsWith(localPath, ImportantPaths);
}

VersionsList DataFiles::filterABTestFiles(const VersionsList& files, const std::string& abTestPath) {
    if (abTestPath.empty()) {
        return files;
    }
    VersionsList kept = files;
    // The variants stay in the list and the files they replace leave it. With the test path
    // "/s/test" and the variant "/s/test/a.json", a tail of "/a.json" removes "/s/dict/a.json",
    // while the variant is spared because its own name contains the test path.
    for (const BulkDownloaderTask& variant : BulkDownloaderTaskFilter::filterStartWith(files, abTestPath)) {
        const std::string tail = TaskUtils::transformToLocalPath(variant.fileName, {{abTestPath, "/"}});
        kept.removeIf([&](const BulkDownloaderTask& file) {
            return !text::contains(file.fileName, abTestPath) && text::contains(file.fileName, tail);
        });
    }
    return kept;
}

VersionsList DataFiles::allowedPathAndCurrentLocale(const VersionsList& files, const FolderMap& folders,
                                                    const List<std::string>& locales) {
    const List<std::string> prefixes = folders.keys();
    // Only names under "/l10n/" are held to the locales, and the locale is looked for anywhere in
    // the name: with "en", "/l10n/en/a.json" stays and "/l10n/de/a.json" goes. An empty locale
    // list therefore lets no texts through, but does not touch other files.
    return files.filter([&](const BulkDownloaderTask& file) {
        const auto isOfLocale = [&](const std::string& locale) { return text::contains(file.fileName, locale); };
        return Utils::startsWith(file.fileName, prefixes) &&
               (!file.fileName.starts_with(kTextsOnServer) || locales.any(isOfLocale));
    });
}

bool DataFiles::goodFile(const std::string& filePath, const std::string& checksum) const {
    const std::optional<std::string> bytes = _storage->readFile(filePath);
    // A file that cannot be read counts as bad. The comparison is exact, so the listed checksum
    // must be spelled just as Utils::MD5 spells it.
    return bytes && Utils::MD5(bytes.value()) == checksum;
}

void DataFiles::removeDamagedFiles(const List<ResourceVerifierTask>& checksums) const {
    // The list also names files that have no place in the folder, such as the bundles.
    for (const auto& [path, checksum] : checksums) {
        // The order matters: the storage is asked only about plain local paths, and a missing file
        // is passed over before goodFile would call it bad. Reading and hashing the whole file
        // comes last, as the dearest test.
        if (TaskUtils::isPlainLocalPath(path) && _storage->fileExists(path) && !goodFile(path, checksum)) {
            _log->LogFormat(LogTag, "Removing file: {0}", path);
            _storage->removeFile(path);
        }
    }
}

// Needs the complete list: whatever is not in it goes, so an empty list would delete every
// unprotected file.
void DataFiles::removeObsoleteFiles(const VersionsList& serverFiles, const std::string& abTestPath,
                                    const FolderMap& downloadFolders) const {
    FolderMap dataFolders{{DataPathOnServer, ""}};
    // The texts come down into this folder too, so the names are read through the download's own folders as well: a
    // listed file that the data and test folders alone do not name would be deleted and fetched again at every start.
    for (const auto& [serverFolder, localFolder] : downloadFolders) {
        // The data folder keeps the mapping to the root given above, even if the download maps the
        // same server folder elsewhere.
        if (!dataFolders.contains(serverFolder)) {
            dataFolders.set(serverFolder, localFolder);
        }
    }
    if (!abTestPath.empty()) {
        // Set last and without a check, so the test folder maps to the root whatever the download
        // says. A variant thus takes the local name of the file it stands in for.
        dataFolders.set(abTestPath, "");
    }
    // Used as a set; the value is never read.
    StringMap<bool> serverNames;
    for (const BulkDownloaderTask& file : serverFiles) {
        serverNames.set(TaskUtils::transformToLocalPath(file.fileName, dataFolders), true);
    }
    for (const std::string& path : unprotectedFiles()) {
        if (!serverNames.contains(path)) {
            _storage->removeFile(path);
        }
    }
}

List<std::string> DataFiles::unprotectedFiles() const {
    const std::string root = _storage->writablePath();
    List<std::string> paths;
    for (const std::string& fullPath : FileUtility::filesTree(*_storage, root)) {
        // Without its leading slash the path can be compared with the important prefixes and with
        // the server names: "/localsave/a" would not match "localsave" and would lose its
        // protection.
        const std::string path = text::trimStart(FileUtility::pathRelativeTo(fullPath, root), "/");
        if (!importantFile(path)) {
            paths.push_back(path);
        }
    }
    return paths;
}

void DataFiles::cleanDicts() const {
    const std::string root = _storage->writablePath();
    _log->LogFormat(LogTag, "Clean dict {0}", root);
    // First, so that a kill halfway leaves no list of files that are gone.
    _storage->removeFile(IBulkDownload::CatalogFile);
    for (const std::string& file : _storage->getFiles(root)) {
        _storage->removeFile(file);
    }
    for (const std::string& folder : _storage->getDirectories(root)) {
        // The name is lowered before the test, so kSavesFolder must itself stay in lower case. Any
        // top-level folder whose name contains it is kept, "LocalSave2" as well.
        if (!text::contains(text::toLower(FileUtility::onlyFileName(folder)), kSavesFolder)) {
            _storage->removeDirectory(folder);
        }
    }
}

bool DataFiles::unpack(const std::string& archive) const {
    const std::string archivePath = FileUtility::appendToPath(_storage->writablePath(), archive);
    _log->LogFormat(LogTag, "{0}, {1}", archivePath, _storage->writablePath());
    bool unpacked = true;
    try {
        // The bundle is held inside extract alone, so it is released, also after a throw, before
        // the archive is deleted below.
        extract(archivePath);
    } catch (const std::exception& fault) {
        _log->LogErrorFormat(LogTag, "Can't unpack the data archive: {0}", fault.what());
        unpacked = false;
    }
    // Deleted after a failure too, so another try needs a new download. The storage takes the
    // relative name here, while opening the archive takes the full path.
    _storage->removeFile(archive);
    return unpacked;
}

// Every entry becomes a plain file, a link too, so none can lead a later one astray.
void DataFiles::extract(const std::string& archivePath) const {
    const Ptr<AssetBundle> archive = AssetBundle::openZip(archivePath);
    for (const std::string& entry : archive->assetNames()) {
        // The name is checked before anything is written under it. The first entry that fails ends
        // the unpacking, and the entries written before it stay in the folder.
        if (!TaskUtils::isPlainLocalPath(entry) || !_storage->writeFile(entry, archive->read(entry))) {
            throw Error(format("'{0}' cannot be written", entry));
        }
    }
}

} // namespace tw
