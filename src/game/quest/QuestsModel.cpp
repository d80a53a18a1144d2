/*
 * Joins the player's quest progress with the library's templates, and serves the result as two
 * sorted lists and one separate progress quest. A change under "quests" only clears a flag; the
 * next read of a list or of the progress quest rebuilds all three together, and later reads return
 * the cached wrappers. Claims and resets go out as server messages and leave the cached lists
 * alone.
 */
#include "game/quest/QuestsModel.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/quests/IQuestLibrary.h"
#include "game/server/IClientWithUI.h"
#include "game/server/ServerMessageUtility.h"
#include "game/server/requests/QuestRequests.h"

namespace tw {
namespace {

// Complete quests sink to the end, and among the others the finished ones rise to the top. Ties
// fall to the series and then to the sorted id. Two equal quests give false both ways, as a sort
// predicate must.
bool isListedBefore(const Ptr<QuestWrapper>& a, const Ptr<QuestWrapper>& b) {
    if (a->isComplete() != b->isComplete()) {
        return b->isComplete();
    }
    if (a->isFinished() != b->isFinished()) {
        return a->isFinished();
    }
    const int bySeries = text::collate(a->template_->series, b->template_->series);
    return bySeries != 0 ? bySeries < 0 : text::collate(a->template_->sorted_id(), b->template_->sorted_id()) < 0;
}

} // namespace

QuestsModel::QuestsModel(Ptr<ILog> log, Ptr<IQuestLibrary> questLibrary, Ptr<IPlayerState> playerState,
                         Ptr<IServer> server)
    : ServerModel(log, server), _questLibrary(questLibrary), _playerState(playerState) {
    // Followed under every spelling of the key, "=quests" too: a change only marks the lists for a rebuild, and a
    // replaced quest list needs that rebuild as much as a merged one.
    stateChangeTrack("quests", bindWeak(this, &QuestsModel::onChanged));
}

void QuestsModel::onChanged() {
    // The flag drops before the event, so a listener that reads the lists at once gets rebuilt
    // ones.
    _wrappersSynced = false;
    onQuestsChanged();
}

// Hands out an empty record when the state has no quests, so callers may dereference the result
// unchecked. That record is not stored in the player state.
Ptr<GOPlayerQuests> QuestsModel::playerQuests() const {
    const Ptr<GOPlayerQuests> quests = _playerState->state()->quests;
    return quests ? quests : make<GOPlayerQuests>();
}

List<Ptr<QuestWrapper>> QuestsModel::quests() {
    collectVisibleQuests();
    return _visibleQuests;
}

List<Ptr<QuestWrapper>> QuestsModel::achievements() {
    collectVisibleQuests();
    return _visibleAchievements;
}

Ptr<QuestWrapper> QuestsModel::progressQuest() {
    collectVisibleQuests();
    return _progressQuest;
}

void QuestsModel::collectVisibleQuests() {
    if (_wrappersSynced) {
        return;
    }
    _visibleQuests.clear();
    _visibleAchievements.clear();
    const Ptr<GOPlayerQuests> known = playerQuests();
    for (const auto& [id, progress] : known->current) {
        addIfVisible(id, progress);
    }
    // Completed quests are known by id alone, so their wrappers carry no progress.
    for (const std::string& id : known->completed.keys()) {
        addIfVisible(id, nullptr);
    }
    // The progress quest is looked for among the visible simple quests only, then taken out of
    // them, so `quests()` does not list it.
    _progressQuest = _visibleQuests.find(
        [](const Ptr<QuestWrapper>& quest) { return quest->template_->hasTag(QuestTags::daily_quests_progress); });
    _visibleQuests.remove(_progressQuest);
    _visibleQuests.sort(isListedBefore);
    _visibleAchievements.sort(isListedBefore);
    // Set last: if a step above throws, the next read starts the rebuild again from cleared lists.
    _wrappersSynced = true;
}

void QuestsModel::addIfVisible(const std::string& id, const Ptr<GOPlayerQuest>& progress) {
    const auto quest = make<QuestWrapper>(progress, _questLibrary->getQuest(id));
    if (QuestWrapperExtension::isVisible(quest->template_)) {
        (quest->type() == QuestType::SimpleQuest ? _visibleQuests : _visibleAchievements).push_back(quest);
    }
}

// Makes a new wrapper at each call, past the cache and the visibility test, so a hidden quest can
// be wrapped too.
Ptr<QuestWrapper> QuestsModel::wrapQuest(const std::string& questId) {
    if (questId.empty()) {
        return nullptr;
    }
    return make<QuestWrapper>(playerQuests()->current.get(questId), _questLibrary->getQuest(questId));
}

void QuestsModel::onClaim(const std::string& questId, Action<const Ptr<RecompenseHelper>&> onDone,
                          Action<const std::string&> onError) {
    // Holds its own copies of both callbacks, since the answer may come after this call has
    // returned. An answer leads to one of the two, and either may be unset.
    const auto onAnswer = [onDone, onError](const ServerAnswer& answer) {
        if (answer.error) {
            onError.callIfSet(answer.errorType);
            return;
        }
        const Json diff = ServerMessageUtility::getUserFromEvents(answer.eventList, SMQuestClaimRewards::CommandName);
        onDone.callIfSet(ServerMessageUtility::rewardFromUser(diff));
    };
    // The reward shows only with the answer: one that the server runs and loses would leave the quest claimable here
    // and paid there, so it is given up, and the way back brings the quests as the server has them.
    _server->sendMessage(SMQuestClaimRewards(questId), onAnswer, false, true, service<IClientWithUI>()->answerBound());
}

bool QuestsModel::isMayQuestReset() const {
    return playerQuests()->modifiers.contains(enumName(QuestsModifiers::daily_quest_reset));
}

// The lists stay as they are until a change under "quests" arrives.
void QuestsModel::dailyQuestsReset() {
    _server->sendMessage(SMDailyQuestsReset());
}

} // namespace tw
