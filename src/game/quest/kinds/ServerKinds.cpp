/*
 * Describes the records that quest files may place in their "server" lists and ties each record
 * type to the kind name that selects it. A record is a plain struct of defaults derived from
 * ServerActionData, a TW_FIELDS list naming the members that are read, and a kinds.server<...>()
 * call in addServerKinds(); a new kind needs all three. Enumerated fields are read through the
 * names given to TW_ENUM_VALUES. Nothing here carries out an action: the structs hold data and
 * answer small questions about its shape.
 */
#include "game/quest/kinds/ServerKinds.h"

#include "base/Fields.h"
#include "game/quest/actions/QuestKinds.h"

namespace tw {

TW_FIELDS(FlagChangeActionData, id, activate);
TW_FIELDS(MissionStartAction, mission_id);

namespace {

// The records' enumerations stand beside them rather than inside: a file writes their values by name either way.
enum class CounterCommand { inc, remove };
TW_ENUM_VALUES(CounterCommand, inc, remove);

enum class StorageCommand { set, remove };
TW_ENUM_VALUES(StorageCommand, set, remove);

enum class QuestCmdType { quest_finish, quest_fail, quest_cancel };
TW_ENUM_VALUES(QuestCmdType, quest_finish, quest_fail, quest_cancel);

// The closed set of keys a storage record can name. The spelling is part of the file format, so
// renaming an enumerator breaks the quest files that use it.
enum class StorageKeys {
    weekly_beated_tidewell,
    weekly_beated_native,
    weekly_beated_eng,
    weekly_beated_spanish,
    weekly_beated_skeleton,
    weekly_beated_neutral,
    weekly_beated_random,
    currentMission
};
TW_ENUM_VALUES(StorageKeys, weekly_beated_tidewell, weekly_beated_native, weekly_beated_eng, weekly_beated_spanish,
               weekly_beated_skeleton, weekly_beated_neutral, weekly_beated_random, currentMission);

// An entry that gives only a name keeps the defaults, inc with a value of 1.
struct CounterActionData : ServerActionData {
    CounterCommand command = CounterCommand::inc;
    std::string name;
    int value = 1;

    // The answer depends on the command the record holds at that moment, so it means something
    // only once command has been read. With remove, "value" gives false while "command" and "name"
    // still give true; with inc all three give true.
    bool fieldUsable(std::string_view field) const override {
        return field != "value" || command == CounterCommand::inc;
    }

    TW_RECORD(CounterActionData, BaseActionData);
};
TW_FIELDS(CounterActionData, command, name, value);

struct StorageChangeActionData : ServerActionData {
    StorageCommand command = StorageCommand::set;
    StorageKeys key = StorageKeys::weekly_beated_tidewell;
    std::string value;

    // As for counters, the value belongs to one command: with remove, "value" gives false and
    // "key" gives true.
    bool fieldUsable(std::string_view field) const override {
        return field != "value" || command == StorageCommand::set;
    }

    TW_RECORD(StorageChangeActionData, BaseActionData);
};
TW_FIELDS(StorageChangeActionData, command, key, value);

// One record serves three outcomes: cmdType chooses between finish, fail and cancel, and an entry
// without it gets finish.
struct QuestFinishAction : ServerActionData {
    QuestCmdType cmdType = QuestCmdType::quest_finish;

    TW_RECORD(QuestFinishAction, BaseActionData);
};
TW_FIELDS(QuestFinishAction, cmdType);

struct RunAndFinishQuest : ServerActionData {
    std::string id;

    bool forceArray() const override { return true; }

    TW_RECORD(RunAndFinishQuest, BaseActionData);
};
TW_FIELDS(RunAndFinishQuest, id);

struct SetDefendersActionData : ServerActionData {
    TW_RECORD(SetDefendersActionData, BaseActionData);
};
// An empty list: the kind name says everything, and the entry has no fields of its own to read.
TW_FIELDS(SetDefendersActionData);

struct SetTeamActionData : ServerActionData {
    List<std::string> team;

    TW_RECORD(SetTeamActionData, BaseActionData);
};
TW_FIELDS(SetTeamActionData, team);

struct StaminaRecoveryStopAction : ServerActionData {
    TW_RECORD(StaminaRecoveryStopAction, BaseActionData);
};
TW_FIELDS(StaminaRecoveryStopAction);

struct StashRemoveAction : ServerActionData {
    std::string stash_id;

    TW_RECORD(StashRemoveAction, BaseActionData);
};
TW_FIELDS(StashRemoveAction, stash_id);

struct SwapInventoryItemActionData : ServerActionData {
    std::string what_id;
    std::string to_id;

    TW_RECORD(SwapInventoryItemActionData, BaseActionData);
};
TW_FIELDS(SwapInventoryItemActionData, what_id, to_id);

struct AddHeroActionData : ServerActionData {
    std::string id;
    std::string heroName;
    int heroLvl = 0;

    TW_RECORD(AddHeroActionData, BaseActionData);
};
TW_FIELDS(AddHeroActionData, id, heroName, heroLvl);

struct AddHeroExpActionData : ServerActionData {
    std::string id;
    int exp = 0;

    TW_RECORD(AddHeroExpActionData, BaseActionData);
};
TW_FIELDS(AddHeroExpActionData, id, exp);

struct DeleteHeroActionData : ServerActionData {
    std::string id;

    TW_RECORD(DeleteHeroActionData, BaseActionData);
};
TW_FIELDS(DeleteHeroActionData, id);

struct MissionFinishAction : ServerActionData {
    std::string mission_id;

    TW_RECORD(MissionFinishAction, BaseActionData);
};
TW_FIELDS(MissionFinishAction, mission_id);

struct MissionFinishAndProcessRewards : ServerActionData {
    std::string mission_id;
    int bp = 0;

    TW_RECORD(MissionFinishAndProcessRewards, BaseActionData);
};
TW_FIELDS(MissionFinishAndProcessRewards, mission_id, bp);

struct EpisodeActivateAction : ServerActionData {
    std::string mission_id;
    std::string episode_id;

    TW_RECORD(EpisodeActivateAction, BaseActionData);
};
TW_FIELDS(EpisodeActivateAction, mission_id, episode_id);

struct EpisodeStartAction : ServerActionData {
    std::string mission_id;
    std::string episode_id;

    TW_RECORD(EpisodeStartAction, BaseActionData);
};
TW_FIELDS(EpisodeStartAction, mission_id, episode_id);

} // namespace

// The strings are the names that quest files use, so changing one cuts off the entries written
// with it. They stand in alphabetical order, which makes a missing or doubled name easy to spot.
void addServerKinds(QuestKinds& kinds) {
    kinds.server<QuestFinishAction>("cmd");
    kinds.server<CounterActionData>("counter");
    kinds.server<EpisodeActivateAction>("episode_activate");
    kinds.server<EpisodeStartAction>("episode_start");
    kinds.server<FlagChangeActionData>("flag");
    kinds.server<AddHeroActionData>("hero_add");
    kinds.server<DeleteHeroActionData>("hero_delete");
    kinds.server<AddHeroExpActionData>("hero_exp");
    kinds.server<SwapInventoryItemActionData>("inventory_swap");
    kinds.server<MissionFinishAction>("mission_finish");
    kinds.server<MissionFinishAndProcessRewards>("mission_finish_and_process_rewards");
    kinds.server<MissionStartAction>("mission_start");
    kinds.server<RunAndFinishQuest>("quest_run_and_finish");
    kinds.server<SetDefendersActionData>("set_defenders");
    kinds.server<SetTeamActionData>("set_team");
    kinds.server<StashRemoveAction>("stash_remove");
    kinds.server<StorageChangeActionData>("storage");
    kinds.server<StaminaRecoveryStopAction>("tutor_stamina_recovery_stop");
}

} // namespace tw
