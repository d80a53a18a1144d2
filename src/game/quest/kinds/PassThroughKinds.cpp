// The kinds that quest files may hold, but that have no effect on the client.

#include "base/Fields.h"
#include "game/quest/actions/QuestKinds.h"

namespace tw {
namespace {

struct QuestActiveModeTriggerData : BaseActionData {
    bool value = false;

    TW_RECORD(QuestActiveModeTriggerData, BaseActionData);
};
TW_FIELDS(QuestActiveModeTriggerData, value);

struct ToggleQuestActiveModeActionData : BaseActionData {
    bool value = false;

    TW_RECORD(ToggleQuestActiveModeActionData, BaseActionData);
};
TW_FIELDS(ToggleQuestActiveModeActionData, value);

struct StartMissionOnClientActionData : BaseActionData {
    std::string missionName;

    TW_RECORD(StartMissionOnClientActionData, BaseActionData);
};
TW_FIELDS(StartMissionOnClientActionData, missionName);

struct TemplateActionData : BaseActionData {
    std::string templateFieldName;

    TW_RECORD(TemplateActionData, BaseActionData);
};
TW_FIELDS(TemplateActionData, templateFieldName);

/// Ends at once, without a start of its own in the log.
struct PassThroughAction : BaseAction {
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>&) override { actionEnd(); }
};

// Each kind has a class of its own, whose name its log lines carry. The trigger among them listens to nothing, and so
// needs no trigger's base.
struct QuestActiveModeTrigger final : PassThroughAction {
    using PassThroughAction::PassThroughAction;
};

struct StartMissionOnClientAction final : PassThroughAction {
    using PassThroughAction::PassThroughAction;
};

struct ToggleQuestActiveModeAction final : BaseAction {
    using BaseAction::BaseAction;

    void Execute(const Ptr<BaseActionData>& actionData) override {
        BaseAction::Execute(actionData);
        actionEnd();
    }
};

/// Nothing ends it, so it parks the list.
struct TemplateAction final : BaseAction {
    using BaseAction::BaseAction;
};

} // namespace

void addPassThroughKinds(QuestKinds& kinds) {
    kinds.client<QuestActiveModeTriggerData, QuestActiveModeTrigger>("quest_active_mode_trigger");
    kinds.client<ToggleQuestActiveModeActionData, ToggleQuestActiveModeAction>("quest_active_mode");
    kinds.client<StartMissionOnClientActionData, StartMissionOnClientAction>("start_mission_clent");
    kinds.client<TemplateActionData, TemplateAction>("template");
}

} // namespace tw
