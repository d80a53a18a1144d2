#pragma once

#include "base/Json.h"
#include "base/Ptr.h"

namespace tw {

class IJsonToDictionary;
class ILog;
class IWritableStorage;

/// Reads downloaded JSON files for the libraries that load eagerly. A file that is missing, empty or damaged is
/// logged by name and gives nothing.
class DataFileReader {
public:
    DataFileReader(Ptr<ILog> log, Ptr<IWritableStorage> storage, Ptr<IJsonToDictionary> json, std::string logTag);

    Json readTree(const std::string& path) const;

    template <class T>
    Ptr<T> readFile(const std::string& path) const {
        const Ptr<T> record = make<T>();
        return fill(*record, path) ? record : nullptr;
    }

private:
    bool fill(Object& record, const std::string& path) const;
    void reportDamage(const std::string& path, const Error& error) const;

    Ptr<ILog> _log;
    Ptr<IWritableStorage> _storage;
    Ptr<IJsonToDictionary> _json;
    std::string _logTag;
};

} // namespace tw
