/*
 * Sets up a battle controller with its model and generator for tests, either without a screen or
 * on a real battle screen. A test first changes the fixture's fields, then calls setUp with ready
 * heroes or show with hero names; show opens the screen, makes the heroes, goes through setUp and
 * starts the battle. The plain values are read during those calls, so changing them afterwards
 * does not reach the model. Statistics land in a list that the test can search.
 */
#pragma once

#include "game/battle/engine/controller/BattleController.h"
#include "game/battle/engine/generator/BattleGenerator.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/engine/model/BattleModel.h"
#include "game/battle/engine/model/BattleSettings.h"
#include "game/battle/scene/hud/BattleScreen.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/platform/stat/IStat.h"
#include "support/battle/BattleRig.h"
#include "support/game/ScreenTest.h"

namespace tw {

/// Keeps what it is sent.
struct KeptStats final : IStat {
    // The event's field groups are dropped; only the event itself is kept, in the order of
    // sending.
    void sendEvent(StatEvent statEvent, const List<FieldGroups>&) override { events.push_back(std::move(statEvent)); }
    void setProject(const std::string&) override {}

    /// Null when the event has no field of that name.
    static Json field(const StatEvent& event, const std::string& name) {
        // Only the part before the first slash is compared, so a field called `turns/int` is found
        // as `turns`. A name without a slash is compared whole, and the first match wins.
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
        // Replaced before the game starts, so that whatever asks for statistics during the start
        // already gets this object.
        ioc().replace<IStat>(stats);
        startGame();
    }
    ~ControllerTest() override {
        // A test that never called setUp has no controller to shut down.
        if (controller) {
            controller->shutdown();
        }
    }

    /// Without a screen the battle can only be computed.
    void setUp(const List<Ptr<GOHero>>& team, const List<Ptr<GOHero>>& enemies, BattleType type = BattleType::Weekly,
               const Ref<BattleScreen>& screen = nullptr) {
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
        // The second wave comes from the field, not from an argument, so it must be filled before
        // this call.
        for (const Ptr<GOHero>& hero : later) {
            hero->Side = HeroSide::Enemy;
        }
        // One wave, or two when `later` has heroes; an empty second wave is never passed on.
        List<HeroesPack> waves{{enemies}};
        if (!later.empty()) {
            waves.push_back({later});
        }
        // The model comes first because the controller is given it ready for use. Both share the
        // same flow, settings and result.
        model->init(flow, settings, generator, result, isAutoBattle, false, "", turnsLimit, {}, team, waves);
        controller->init(flow, model, screen, settings, {"b9", type, ""}, result);
        controller->onBattleEnd += [this] { ++ends; };
    }

    /// On the battle screen of the beach, with sample heroes at level 1: shown, and started.
    void show(const List<std::string>& team, const List<std::string>& enemies, BattleType type = BattleType::Weekly,
              const List<std::string>& secondWave = {}) {
        Ref<BattleScreen> opened;
        gui()->openScreen<BattleScreen>("Beach", [&](const Ref<BattleScreen>& screen) { opened = screen; });
        // A failure here leaves only show: the calling test runs on, without a new controller.
        ASSERT_TRUE(runUntil([&] { return static_cast<bool>(opened); }));
        settings->arenaName = "Beach";
        const auto heroesNamed = [](const List<std::string>& names) {
            return names.map(
                [](const std::string& name) { return service<IGOHeroFactory>()->getHero(name, 1, 0, 0, nullptr); });
        };
        const List<Ptr<GOHero>> allies = heroesNamed(team);
        const List<Ptr<GOHero>> rivals = heroesNamed(enemies);
        later = heroesNamed(secondWave);
        for (const List<Ptr<GOHero>>& side : {allies, rivals, later}) {
            for (const Ptr<GOHero>& hero : side) {
                // The maximum is scaled first and the current health then filled up to it. With a
                // factor of 10, a hero of 500 starts at 5000 of 5000, not at 500. The lists are
                // copied by the loop, but the heroes are shared, so the change holds.
                hero->BaseMaxHealth *= healthFactor;
                hero->setCurrentHealth(hero->BaseMaxHealthFloat());
            }
        }
        setUp(allies, rivals, type, opened);
        controller->startBattle();
    }

    Ptr<KeptStats> stats = make<KeptStats>();
    Ptr<BattleFlowParameters> flow = make<BattleFlowParameters>();
    Ptr<BattleSettings> settings = make<BattleSettings>();
    bool isAutoBattle = false;
    int turnsLimit = 0;
    /// Of the shown heroes' health, to make a battle last.
    double healthFactor = 1;
    /// The second wave of a shown battle.
    List<Ptr<GOHero>> later;
    Ptr<BattleResult> result;
    Ptr<BattleModel> model;
    Ptr<BattleGenerator> generator;
    Ptr<BattleController> controller;
    // Counted, not flagged, so that a battle reported as ended twice can be noticed.
    int ends = 0;
};

} // namespace tw
