// Reads JSON files from a storage, and its two registered forms.
#pragma once

#include "game/core/storage/ISimpleStorage.h"
#include "game/core/storage/IWritableStorage.h"

namespace tw {

class IJsonToDictionary;
class ILog;

// The shared reader: the two classes below differ only in the storage they pass in and the
// interface they are registered under.
class SimpleStorage : public virtual ISimpleStorage {
public:
    SimpleStorage(Ptr<ILog> log, Ptr<IStorage> storage, Ptr<IJsonToDictionary> jsonToDictionary);

    Json readJson(const std::string& fileName) override;

private:
    Ptr<ILog> _log;
    Ptr<IStorage> _storage;
    Ptr<IJsonToDictionary> _jsonToDictionary;
};

// Both bases derive virtually from `ISimpleStorage`, so there is one such base, and the inherited
// `readJson` serves the disk interface too.
class SimpleDiskStorage : public SimpleStorage, public ISimpleDiskStorage {
public:
    // Asks for an `IWritableStorage`, so that the packaged resources cannot be passed by mistake.
    SimpleDiskStorage(Ptr<ILog> log, Ptr<IWritableStorage> storage, Ptr<IJsonToDictionary> jsonToDictionary)
        : SimpleStorage(std::move(log), storage, std::move(jsonToDictionary)) {}
};

class SimpleResourcesStorage : public SimpleStorage, public ISimpleResourcesStorage {
public:
    using SimpleStorage::SimpleStorage;
};

} // namespace tw
