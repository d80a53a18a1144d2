#pragma once

// The list of the products that the game sells through the device's store.

#include "base/OrderedMap.h"
#include "base/Ptr.h"
#include "base/Record.h"

namespace tw {

enum class StoreItemType { consumble, subscription };
TW_ENUM(StoreItemType);

struct StoreItemSettings : Record {
    StoreItemType type = StoreItemType::consumble;

    TW_RECORD(StoreItemSettings);
};

struct StoreConfig : Record {
    int store_rev = 0;
    StringMap<Ptr<StoreItemSettings>> items; ///< by product id

    TW_RECORD(StoreConfig);
};

class IStoreConfigReader : public virtual Object {
public:
    /// Reads the file at every call. One that is missing or damaged is logged and has no items.
    virtual Ptr<StoreConfig> getConfig() = 0;
};

} // namespace tw
