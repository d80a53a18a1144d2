#include "game/heroes/development/gear/GearWrapper.h"

#include "game/data/libraries/GearTemplate.h"

namespace tw {

Ptr<TierData> GearWrapper::templateTier() const {
    return template_ ? template_->tier.get(std::to_string(tier)) : nullptr;
}

} // namespace tw
