#pragma once

#include "game/battle/engine/controller/BattleController.h"
#include "game/battle/engine/generator/BattleGenerator.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/engine/model/BattleModel.h"
#include "game/battle/engine/model/BattleSettings.h"
#include "game/platform/stat/IStat.h"
#include "support/battle/BattleRig.h"
#include "support/game/ScreenTest.h"

namespace tw {

/// Keeps what it is sent.
struct KeptStats final : IStat {
    void sendEvent(StatEvent statEvent, const List<FieldGroups>&) override { events.push_back(std::move(statEvent)); }
    void setProject(const std::string&) override {}

    /// Null when the event has no field of that name.
    static Json field(const StatEvent& event, const std::string& name) {
        const int found = event.customFields.findIndex(
            [&](const EventField& each) { return each.fieldName.substr(0, each.fieldName.find('/')) == name; });
        return found < 0 ? Json() : event.customFields[found].value;
    }

    List<StatEvent> events;
};

/// A battle controller set up as a mediator does it, over the container's model and generator.
class ControllerTest : public ScriptedScreenTest {
protected:
    ControllerTest() {
        ioc().replace<IStat>(stats);
        startGame();
    }
    ~ControllerTest() override {
        if (controller) {
            controller->shutdown();
        }
    }

    /// With no screen, so that the battle can only be computed.
    void setUp(const List<Ptr<GOHero>>& team, const List<Ptr<GOHero>>& enemies, BattleType type = BattleType::Weekly) {
        for (const Ptr<GOHero>& hero : team) {
            hero->Side = HeroSide::Player;
        }
        for (const Ptr<GOHero>& hero : enemies) {
            hero->Side = HeroSide::Enemy;
        }
        result = make<BattleResult>();
        model = IoCHelper::instantiate<BattleModel>();
        generator = IoCHelper::instantiate<BattleGenerator>();
        controller = IoCHelper::instantiate<BattleController>();
        model->init(flow, settings, generator, result, isAutoBattle, false, "", turnsLimit, {}, team, {{enemies}});
        controller->init(flow, model, nullptr, settings, {"b9", type, ""}, result);
        controller->onBattleEnd += [this] { ++ends; };
    }

    Ptr<KeptStats> stats = make<KeptStats>();
    Ptr<BattleFlowParameters> flow = make<BattleFlowParameters>();
    Ptr<BattleSettings> settings = make<BattleSettings>();
    bool isAutoBattle = false;
    int turnsLimit = 0;
    Ptr<BattleResult> result;
    Ptr<BattleModel> model;
    Ptr<BattleGenerator> generator;
    Ptr<BattleController> controller;
    int ends = 0;
};

} // namespace tw
