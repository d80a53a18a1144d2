/*
 * Builds the table of boosters from a folder of JSON files that a catalogue record names.
 * `loadLibrary` reads that record, walks the folder and hands each file to `addFile`, which turns
 * the file's members into boosters under their ids.
 */
#include "game/store/catalogue/BoosterLibrary.h"

#include "game/core/log/ILog.h"
#include "game/core/storage/FileUtility.h"
#include "game/core/storage/IWritableStorage.h"

namespace tw {

BoosterLibrary::BoosterLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage, Ptr<IWritableStorage> writableStorage)
    : DirectoryLibrary(std::move(log), std::move(storage), std::move(writableStorage), TemplatesFilePath) {
    // The files are read when the service is made; `update` drops them, and they are read again on the next access.
    ensureLoaded();
}

std::optional<LibraryBase::Table> BoosterLibrary::loadLibrary() {
    const auto catalogue = readRecord(_libraryFilePath, LibraryCatalogue::staticType()).as<LibraryCatalogue>();
    if (!catalogue) {
        return std::nullopt;
    }
    Table table;
    // The writable storage gives just the names; the contents are read through `_simpleStorage`,
    // by the path put together below.
    for (const std::string& file : _writableStorage->getFiles(catalogue->dir)) {
        const std::string name = FileUtility::withoutExtension(FileUtility::onlyFileName(file));
        addFile(FileUtility::combinePath(catalogue->dir, name + ".json"), table);
    }
    return table;
}

void BoosterLibrary::addFile(const std::string& path, Table& table) {
    const Json file = _simpleStorage->readJson(path);
    if (file.isNull()) {
        _log->LogErrorFormat(LogTag(), "Can't read data from file {0}", path);
    }
    for (const auto& [id, data] : file.members()) {
        const Ptr<Object> booster = build(data, Booster::staticType(), format("{0}, '{1}'", path, id));
        // A member that can't be built is skipped and the rest of the file still loads. The table
        // is shared by the whole run, so a repeated id is caught across files too.
        if (booster && !table.tryAdd(id, booster)) {
            _log->LogErrorFormat(LogTag(), "The booster '{0}' comes again in {1}", id, path);
        }
    }
}

} // namespace tw
