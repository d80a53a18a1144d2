#pragma once

#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IPlayerState;
class IQuestLibrary;
class IQuestsModel;
class QuestWrapper;

/// New quests, quest and achievement progress as toasts, and the two shop badges that hang on quests.
class GUINotificationProcessor_Quests final : public GUINotificationProcessor {
public:
    static constexpr char QuestsCurrentPath[] = "quests.current";
    static constexpr char QuestsCompletedPath[] = "quests.completed";

    GUINotificationProcessor_Quests(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log, Ptr<IServer> server,
                                    Ptr<IPlayerState> playerState, Ptr<IQuestsModel> questsModel,
                                    Ptr<IQuestLibrary> questLibrary);

private:
    void noteArrivingQuests(const std::string& command, const Json& change);
    void onCurrentQuestsChanged(const std::string& command, const Json& change);
    void onCurrentQuestsChangedNotif(const std::string& command, const Json& change);
    void onCompletedQuestsChange(const std::string& command, const Json& change);

    void updateShopBadges();
    void badgeNewQuests();
    void toastProgress(const std::string& questId);
    /// Nothing for a quest that the library lacks, which the server may well know of.
    Ptr<QuestWrapper> wrapKnown(const std::string& questId) const;

    Ptr<IPlayerState> _playerState;
    Ptr<IQuestsModel> _questsModel;
    Ptr<IQuestLibrary> _questLibrary;
    /// The quests of the change being merged that were not current before it.
    List<std::string> _arriving;
};

} // namespace tw
