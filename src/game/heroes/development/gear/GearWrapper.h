#pragma once

#include "base/Record.h"

namespace tw {

struct GearTemplate;
struct TierData;

/// One item in a hero's slot, the inventory or a recipe.
struct GearWrapper : Record {
    std::string id; // empty for an empty slot
    int tier = 0;
    Ptr<GearTemplate> template_;

    /// Nothing when the template or its tier is missing.
    Ptr<TierData> templateTier() const;
};

} // namespace tw
