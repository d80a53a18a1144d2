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
    /// Whether a damaged file is logged here, or left to a caller that reports the failure in its own words.
    enum class OnDamage { Log, Silent };

    DataFileReader(Ptr<ILog> log, Ptr<IWritableStorage> storage, Ptr<IJsonToDictionary> json, std::string logTag);

    Json readTree(const std::string& path) const;

    template <class T>
    Ptr<T> readFile(const std::string& path, OnDamage onDamage = OnDamage::Log) const {
        const Ptr<T> record = make<T>();
        return fill(*record, path, onDamage) ? record : nullptr;
    }

private:
    Json readTree(const std::string& path, OnDamage onDamage) const;
    bool fill(Object& record, const std::string& path, OnDamage onDamage) const;
    void reportDamage(const std::string& path, const Error& error, OnDamage onDamage) const;

    Ptr<ILog> _log;
    Ptr<IWritableStorage> _storage;
    Ptr<IJsonToDictionary> _json;
    std::string _logTag;
};

} // namespace tw
