#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "game/server/models/IServerModel.h"

namespace tw {

struct GOUserInfoWrapper;

/// Finds players on the user-info server, a page at a time, and reports each page once the public data of all its
/// players has arrived.
class IPlayersSearchModel : public virtual IServerModel {
public:
    Event<const List<Ptr<GOUserInfoWrapper>>&> onSearchComplete;
    /// A search that brings no page: refused, lost with the connection, or answered without a list.
    Event<> onSearchFailed;

    virtual void search(int rating, int power, int page, const std::string& name, int notMember) = 0;
};

} // namespace tw
