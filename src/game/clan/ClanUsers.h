#pragma once

#include "game/data/users/IUsersLibrary.h"

namespace tw {

/// A row's user: the cached public data, or a blank record until it has been loaded.
inline Ptr<GOUserInfoWrapper> cachedUser(const IUsersLibrary& library, const std::string& userId) {
    const auto user = make<GOUserInfoWrapper>();
    user->id = userId;
    user->data = library.users->users_info.get(userId);
    if (!user->data) {
        user->data = make<GOUserInfo>();
    }
    return user;
}

} // namespace tw
