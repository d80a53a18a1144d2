#pragma once

#include "base/OrderedMap.h"
#include "game/gui/core/IFeatureEntries.h"

namespace tw {

class IGUIManager;
class IGUINotificationAggregator;
class ILog;
class IQuestsModel;
class IRegionTransporter;
class QuestWrapper;
class QuestsWindow;
struct RecompenseHelper;

/// Opens the quests window and keeps it filled from the quest list; claims, and takes the player to where a quest is
/// done.
class QuestsPresenter : public virtual Object {
public:
    static constexpr char LogTag[] = "QuestsPresenter";

    QuestsPresenter(Ptr<IRegionTransporter> regionTransporter, Ptr<IQuestsModel> questsModel,
                    Ptr<IGUINotificationAggregator> notificationAggregator, Ptr<IGUIManager> guiManager, Ptr<ILog> log);

    /// The quests whose "go there" opens a feature rather than sailing somewhere, and the entry that it opens.
    static StringMap<EntryLink> entryLinks();

private:
    void onQuestsChanged();
    void setDayProgress(const List<Ptr<QuestWrapper>>& visibleQuests, const Ptr<QuestWrapper>& progressQuest);
    void transportUser(const std::string& questId);
    void claimRewards(const std::string& questId, Action<const Ptr<RecompenseHelper>&> onDone);
    void onClosing();

    Ptr<IRegionTransporter> _regionTransporter;
    Ptr<IQuestsModel> _questsModel;
    Ptr<IGUINotificationAggregator> _notificationAggregator;
    Ptr<ILog> _log;
    Ref<QuestsWindow> _questsView;
    StringMap<Action<>> _transportActions;
};

} // namespace tw
