#pragma once

#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IPlayerState;
class IQuestsModel;

/// The subscriptions whose rewards wait, and the rank subscription's free boosters.
class GUINotificationProcessor_Subscription final : public GUINotificationProcessor {
public:
    static constexpr char SubscriptionCurrentPath[] = "subscriptions.active";
    static constexpr char QuestsCurrentPath[] = "quests";

    GUINotificationProcessor_Subscription(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log,
                                          Ptr<IServer> server, Ptr<IPlayerState> playerState,
                                          Ptr<IQuestsModel> questsModel);

private:
    void onSubscriptionChangedBefore();
    void onSubscriptionChangedAfter();
    void onQuestsChanged();
    List<std::string> claimable() const;

    Ptr<IPlayerState> _playerState;
    Ptr<IQuestsModel> _questsModel;
    List<std::string> activeSubscriptions;
    /// The quests that hand out the rank subscription's boosters.
    List<std::string> _freeQuests;
};

} // namespace tw
