#pragma once

#include "base/Delegate.h"
#include "game/heroes/development/boosters/BoosterWrapper.h"
#include "game/server/models/IServerModel.h"

namespace tw {

/// Opens boosters on the server.
class IBoosterScreenModel : public virtual IServerModel {
public:
    virtual void openBooster(const std::string& boosterId, Action<const Ptr<BoosterWrapper>&> onDone,
                             Action<const std::string&> onError) = 0;

    /// A wrapper that is not opened yet.
    virtual Ptr<BoosterWrapper> getBoosterWrapper(const std::string& boosterId) = 0;
};

} // namespace tw
