// The kinds that branch a list on one fact of the game.

#include "base/Fields.h"
#include "base/Text.h"
#include "game/data/missions/GOMission.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerQuests.h"
#include "game/gui/core/IGUIManager.h"
#include "game/quest/actions/QuestKinds.h"

namespace tw {
namespace {

/// A condition that asks one service.
template <class Service>
class ConditionOn : public BaseCondition {
public:
    ConditionOn(Ptr<ILog> log, Ptr<Service> source) : BaseCondition(log), _source(source) {}

protected:
    // The pointer is fixed at construction, but the conditions below question the service anew on
    // each call of holds(), so the result follows the state of the game at that moment.
    const Ptr<Service> _source;
};

struct ActiveQuestConditionData : BaseConditionData {
    std::string questName;

    TW_RECORD(ActiveQuestConditionData, BaseConditionData);
};
TW_FIELDS(ActiveQuestConditionData, questName);

struct ActiveQuestCondition final : ConditionOn<IPlayerState> {
    using ConditionOn::ConditionOn;

    bool holds() const override {
        const Ptr<GOPlayerQuests> quests = _source->state()->quests;
        // A player state without quests data counts as "not active". The name is looked for among
        // the current quests, so a finished quest holds just as long as it is still listed there.
        return quests && quests->current.contains(data<ActiveQuestConditionData>().questName);
    }
};

struct CurrentDialogConditionData : BaseConditionData {
    std::string dialogName; // empty for "no window is open"

    TW_RECORD(CurrentDialogConditionData, BaseConditionData);
};
TW_FIELDS(CurrentDialogConditionData, dialogName);

struct CurrentDialogCondition final : ConditionOn<IGUIManager> {
    using ConditionOn::ConditionOn;

    bool holds() const override {
        const Ref<IGUIDialog> window = _source->currentWindow();
        // No window is treated as a window with an empty name. An empty `dialogName` therefore
        // holds while nothing is open, and "Shop" holds while the current window has exactly that
        // name.
        return (window ? window->name() : "") == data<CurrentDialogConditionData>().dialogName;
    }
};

struct CurrentScreenConditionData : BaseConditionData {
    std::string screenName;

    TW_RECORD(CurrentScreenConditionData, BaseConditionData);
};
TW_FIELDS(CurrentScreenConditionData, screenName);

struct CurrentScreenCondition final : ConditionOn<IGUIManager> {
    using ConditionOn::ConditionOn;

    bool holds() const override {
        const Ref<IGUIScreen> screen = _source->currentScreen();
        // Unlike the dialog condition, having no screen does not hold for any name, the empty one
        // included.
        return screen && screen->name() == data<CurrentScreenConditionData>().screenName;
    }
};

struct HasDefaultRegionConditionData : BaseConditionData {
    TW_RECORD(HasDefaultRegionConditionData, BaseConditionData);
};
// The field list is empty: the condition takes no parameters of its own.
TW_FIELDS(HasDefaultRegionConditionData);

struct HasDefaultRegionCondition final : ConditionOn<IGameModel> {
    using ConditionOn::ConditionOn;

    // Checks that a current mission is stored; a value never saved and an empty one both count as
    // none. Whether the stored mission is still active is not looked at.
    bool holds() const override { return !text::isNullOrEmpty(_source->remoteLoad(IGameModel::CurrentMissionKey)); }
};

struct LastStoryConditionData : BaseConditionData {
    std::string missionName; // an episode of a region's mission

    TW_RECORD(LastStoryConditionData, BaseConditionData);
};
TW_FIELDS(LastStoryConditionData, missionName);

struct LastStoryCondition final : ConditionOn<IGameModel> {
    using ConditionOn::ConditionOn;

    bool holds() const override {
        // One active mission that lists the episode among its active ones is enough. With no
        // active missions the result is false.
        return _source->activeMissions().values().any([this](const Ptr<GOMission>& mission) {
            return mission->active_episodes.contains(data<LastStoryConditionData>().missionName);
        });
    }
};

} // namespace

// Conditions are registered through the same call as actions, so their names share one space with
// those of the other kinds and must differ from them.
void addConditionKinds(QuestKinds& kinds) {
    kinds.client<ActiveQuestConditionData, ActiveQuestCondition>("active_quest_condition");
    kinds.client<CurrentDialogConditionData, CurrentDialogCondition>("current_dialog_condition");
    kinds.client<CurrentScreenConditionData, CurrentScreenCondition>("current_screen_condition");
    kinds.client<HasDefaultRegionConditionData, HasDefaultRegionCondition>("has_default_region_condition");
    kinds.client<LastStoryConditionData, LastStoryCondition>("last_story_condition");
}

} // namespace tw
