// The sign-in with the device's games service.
#pragma once

#include "base/Ptr.h"

#include <optional>
#include <string>

namespace tw {

struct SocialUser : virtual Object {
    std::string id;
    std::string userName;
    std::string alias;
};

class IAuthenticationProvider : public virtual Object {
public:
    /// Empty until a sign-in has succeeded.
    virtual Ptr<SocialUser> user() const = 0;
    /// What proves the sign-in to the server; present exactly while the player is signed in.
    virtual std::optional<std::string> serverAuthenticationData() const = 0;
    virtual std::string authenticationToken() const = 0;
};

} // namespace tw
