/*
 * Keeps pool object records in memory as a map of regions, each with its own map of object names,
 * until shutdown clears it.
 */
#pragma once

#include "game/map/objects/IPoolObjectsSaver.h"

namespace tw {

/// Keeps the records by region and then by object name.
class PoolObjectsSaver final : public IPoolObjectsSaver {
public:
    void saveObjectData(const std::string& regionName, const std::string& name,
                        const Ptr<PoolObjectData>& data) override {
        // The first save for a region creates its inner map here.
        _regions[regionName].set(name, data);
    }

    Ptr<PoolObjectData> getObjectData(const std::string& regionName, const std::string& name) const override {
        // Uses `find`, because a read must not add a region; an unknown region gives null.
        const auto* objects = _regions.find(regionName);
        return objects ? objects->get(name) : nullptr;
    }

    void shutdown() override { _regions.clear(); }

private:
    StringMap<StringMap<Ptr<PoolObjectData>>> _regions;
};

} // namespace tw
