#pragma once

#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IPlayerState;

/// Badges the regions that open.
class GUINotificationProcessor_Region final : public GUINotificationProcessor {
public:
    static constexpr char RegionsOpenedPath[] = "regions.opened";

    GUINotificationProcessor_Region(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log, Ptr<IServer> server,
                                    Ptr<IPlayerState> playerState);

private:
    /// Before the merge, while the document still lacks the new regions.
    void onRegionsChange(const std::string& command, const Json& change);

    Ptr<IPlayerState> _playerState;
};

} // namespace tw
