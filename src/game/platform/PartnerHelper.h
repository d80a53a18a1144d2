#pragma once

#include "base/Routine.h"

#include <string>

namespace tw {

class IPartnerSource;

/// Finds out through which partner (a campaign or a link) the player came to the game.
class PartnerHelper {
public:
    /// Each source is heard once.
    static void addNewPartner(const Ptr<IPartnerSource>& source);

    /// Empty while a priority source has not answered.
    static std::string partner();
    /// Ready when a partner is chosen or `timeout` milliseconds have passed.
    static Ptr<ICoroutineInstruction> waitForPartner(float timeout);

    /// The web login has run; a partner that comes later needs a second one.
    static void setSocialAuthenticated(bool authenticated);
    /// The lobby has been told the partner.
    static void setPartnerSended(bool sent);
};

} // namespace tw
