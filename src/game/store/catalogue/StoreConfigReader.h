/*
 * Declares the reader of the product list, which holds the log, the storage and the JSON parser
 * that it works with, but no copy of the config.
 */
#pragma once

#include "game/store/catalogue/IStoreConfigReader.h"

namespace tw {

class IJsonToDictionary;
class ILog;
class IWritableStorage;

class StoreConfigReader final : public IStoreConfigReader {
public:
    static constexpr char FilePath[] = "store_config.json";

    StoreConfigReader(Ptr<ILog> log, Ptr<IWritableStorage> storage, Ptr<IJsonToDictionary> json);

    Ptr<StoreConfig> getConfig() override;

private:
    Ptr<ILog> _log;
    Ptr<IWritableStorage> _storage;
    Ptr<IJsonToDictionary> _json;
};

} // namespace tw
