/*
 * Declares the model that caches the player's visible quests and achievements and sends claims and
 * resets to the server. The cached fields hold good only while the sync flag is set, so a method
 * that returns one must call `collectVisibleQuests` first.
 */
#pragma once

#include "game/data/quests/IQuestsModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IPlayerState;
class IQuestLibrary;

/// Builds its lists at the first read after a change.
class QuestsModel final : public ServerModel, public IQuestsModel {
public:
    QuestsModel(Ptr<ILog> log, Ptr<IQuestLibrary> questLibrary, Ptr<IPlayerState> playerState, Ptr<IServer> server);

    List<Ptr<QuestWrapper>> quests() override;
    List<Ptr<QuestWrapper>> achievements() override;
    Ptr<QuestWrapper> progressQuest() override;
    Ptr<QuestWrapper> wrapQuest(const std::string& questId) override;
    void onClaim(const std::string& questId, Action<const Ptr<RecompenseHelper>&> onDone,
                 Action<const std::string&> onError) override;
    bool isMayQuestReset() const override;
    void dailyQuestsReset() override;

private:
    // Never null.
    Ptr<GOPlayerQuests> playerQuests() const;
    void onChanged();
    void collectVisibleQuests();
    void addIfVisible(const std::string& id, const Ptr<GOPlayerQuest>& progress);

    Ptr<IQuestLibrary> _questLibrary;
    Ptr<IPlayerState> _playerState;
    List<Ptr<QuestWrapper>> _visibleQuests;
    List<Ptr<QuestWrapper>> _visibleAchievements;
    // Belongs to the same rebuild as the two lists, and is not repeated in `_visibleQuests`.
    Ptr<QuestWrapper> _progressQuest;
    // False at the start, so the first read builds the lists.
    bool _wrappersSynced = false;
};

} // namespace tw
