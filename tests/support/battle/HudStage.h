/*
 * Puts the battle screen on show by itself, so that its portraits, initiative panel and gestures
 * can be tested without running a battle. The constructor starts the game first, because the
 * screen is handed services from it, then creates six portraits and lays them out in an order that
 * alternates the two sides. Tests rearrange them through order.
 */
#pragma once

#include "game/battle/engine/steps/GestureMeta.h"
#include "game/battle/scene/gestures/GestureManagerView.h"
#include "game/battle/scene/hud/BattleScreen.h"
#include "game/battle/scene/hud/HeroesHealthPanel.h"
#include "game/core/resources/IResourceManager.h"
#include "game/data/heroes/GOHero.h"
#include "game/graphics/particles/IParticlePlayer.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/IGameEffects.h"
#include "support/game/ScreenTest.h"

namespace tw {

/// The battle screen with no arena or battle behind it. Heroes 0 to 2 are the player's and 3 to 5 the enemy's,
/// each with 100 health.
class HudStage : public ScriptedScreenTest {
protected:
    HudStage() : ScriptedScreenTest({.width = 1280, .height = 720}) {
        startGame();
        screen = spawn("extends: GUI/Screens/BattleScreen")->getComponent<BattleScreen>();
        screen->init(service<IResourceManager>(), service<IGUIAnimation>(), service<IParticlePlayer>(),
                     service<IGameEffects>());
        panel = screen->initiativePanel();
        gestures = screen->gestureManager();
        int id = 0;
        for (const char* name : {"marlow", "pip", "ashby", "smuggler", "marine", "sable"}) {
            screen->createPortrait(id, heroNamed(name, id), id == 2, name);
            ++id;
        }
        order({0, 3, 1, 4, 2, 5});
    }

    void order(const List<int>& heroIds, const List<int>& targets = {}) {
        // The panel takes the new order as one call for each hero between the start and the
        // animation, the first id coming first. The wait lets the portraits move before a test
        // looks.
        panel->startArrangePortraits();
        for (const int id : heroIds) {
            panel->changePortraitPosition(id);
        }
        panel->animateNewTurn(targets);
        runSeconds(0.7f);
    }

    Ref<BattleScreen> screen;
    Ref<HeroesHealthPanel> panel;
    Ref<GestureManagerView> gestures;

    static Ptr<GOHero> heroNamed(const char* name, int id) {
        const auto hero = make<GOHero>();
        hero->HeroName = name;
        hero->Side = id < 3 ? HeroSide::Player : HeroSide::Enemy;
        // The values vary with the id to make the portraits differ: hero 5 is level 16 with
        // enhancement 2 and rarity 0, hero 1 is level 4 with 1 and 1.
        hero->Level = 3 * id + 1;
        hero->EnhanceLevel = id % 3;
        hero->Rarity = static_cast<GOHeroRarity>(id % 5);
        hero->BaseMaxHealth = 100;
        hero->setCurrentHealth(100);
        return hero;
    }
};

} // namespace tw
