#pragma once

#include "base/Event.h"

namespace tw {

/// Something that can tell through which campaign or link the player came.
class IPartnerSource : public virtual Object {
public:
    Event<const Ptr<IPartnerSource>&, const std::string&> onPartnerReceived;

    virtual std::string partnerName() const = 0;
    /// A priority source must answer before any partner is chosen.
    virtual bool priority() const = 0;
};

} // namespace tw
