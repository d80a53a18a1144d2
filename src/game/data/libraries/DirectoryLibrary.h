#pragma once

#include "game/core/storage/IWritableStorage.h"
#include "game/data/libraries/SimpleLibrary.h"

namespace tw {

/// The usual catalogue of a folder library.
struct LibraryCatalogue : Record {
    std::string dir; ///< relative to the data folder

    TW_RECORD(LibraryCatalogue);
};

/// A library of one file for each template, named by its id, in the folder that a catalogue file of record `L` names.
template <class T, class L = LibraryCatalogue>
class DirectoryLibrary : public SimpleLibrary<T> {
protected:
    DirectoryLibrary(Ptr<ILog> log, Ptr<ISimpleDiskStorage> storage, Ptr<IWritableStorage> writableStorage,
                     std::string catalogueFilePath)
        : SimpleLibrary<T>(std::move(log), storage, std::move(catalogueFilePath)),
          _writableStorage(std::move(writableStorage)) {}

    /// To be overridden when `L` is no `LibraryCatalogue`.
    virtual std::string getDir(const Ptr<L>& catalogue) { return catalogue.template as<LibraryCatalogue>()->dir; }

    std::optional<LibraryBase::Table> loadLibrary() override {
        const Ptr<L> catalogue = this->readRecord(this->_libraryFilePath, L::staticType()).template as<L>();
        if (!catalogue) {
            return std::nullopt;
        }
        return this->loadFolder(*_writableStorage, getDir(catalogue));
    }

    const Ptr<IWritableStorage> _writableStorage;
};

} // namespace tw
