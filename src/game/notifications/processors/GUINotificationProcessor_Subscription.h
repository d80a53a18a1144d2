#pragma once

#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IPlayerState;
class IQuestsModel;

/// The subscriptions whose rewards wait to be claimed in the shop, and the rank subscription's free boosters. Only a
/// subscription sold on a card of the currency list can be claimed there: the badge and the toast of one sold elsewhere
/// would lead to nothing to claim.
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
    /// The packs ("<subscription>_<option>") sold on the cards that claim a subscription's rewards.
    List<std::string> _claimingPacks;
    /// The quests that hand out the rank subscription's boosters.
    List<std::string> _freeQuests;
};

} // namespace tw
