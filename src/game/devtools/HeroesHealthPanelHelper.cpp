/*
 * Plays a scripted exchange of blows on the health panel that sits on the same object, with fixed
 * heroes, damages and pauses in place of a battle. createPortraits is the way in: it rebuilds the
 * portraits under ids 0, 1 and 2 and starts playTurns, which alternates hit and arrange on the
 * first two ids. It uses the panel that whenStarted looks up and initialises, so it must not be
 * called before the component has started.
 */
#include "game/devtools/HeroesHealthPanelHelper.h"

#include "base/Fields.h"
#include "engine/scene/Waits.h"
#include "game/battle/engine/steps/Damage.h"
#include "game/battle/scene/hud/BattlePortrait.h"
#include "game/battle/scene/hud/HeroesHealthPanel.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/resources/IResourceManager.h"
#include "game/data/heroes/HeroEnums.h"

namespace tw {
namespace {

constexpr float kFullHealth = 100;
constexpr char kDamageName[] = "Base";
constexpr int kShownLevel = 10;

/// A battle sets these from the fighting heroes; here they only keep the level shield from showing bare.
void dressUp(const Ref<BattlePortrait>& portrait, GOHeroRarity rarity) {
    portrait->setLevel(kShownLevel);
    portrait->setRarity(rarity);
}

} // namespace

TW_FIELDS(HeroesHealthPanelHelper, playerHero, enemyHero, thirdHero);

void HeroesHealthPanelHelper::whenStarted() {
    Component::whenStarted();
    _healthPanel = getComponent<HeroesHealthPanel>();
    _healthPanel->init(service<IResourceManager>());
}

void HeroesHealthPanelHelper::createPortraits() {
    // A sequence left running by an earlier call is stopped first; otherwise its remaining steps
    // would hit and reorder the new portraits.
    _turns.stop();
    _healthPanel->clearPortraits();
    dressUp(_healthPanel->addPortrait(0, playerHero, kFullHealth, kFullHealth, HeroSide::Player, "strong_attack", false,
                                      {}),
            GOHeroRarity::rare);
    dressUp(_healthPanel->addPortrait(1, enemyHero, kFullHealth, kFullHealth, HeroSide::Enemy, "stun", false, {}),
            GOHeroRarity::common);
    // Left out of the order on purpose: the panel keeps a portrait that no pass names until its hero dies.
    dressUp(_healthPanel->addPortrait(2, thirdHero, kFullHealth, kFullHealth, HeroSide::Enemy, "stun", false, {}),
            GOHeroRarity::uncommon);
    arrange({0, 1});
    _turns = playTurns();
    startRoutine(_turns);
}

Routine HeroesHealthPanelHelper::playTurns() {
    co_await Wait::seconds(StepSeconds);
    hit(1, 50, 10, 50);
    co_await Wait::seconds(StepSeconds);
    arrange({1, 0});
    co_await Wait::seconds(StepSeconds);
    hit(0, 25, 15, 40);
    co_await Wait::seconds(StepSeconds);
    arrange({0, 1});
}

void HeroesHealthPanelHelper::arrange(std::initializer_list<int> heroIds) {
    _healthPanel->startArrangePortraits();
    for (const int heroId : heroIds) {
        _healthPanel->changePortraitPosition(heroId);
    }
    _healthPanel->updatePortraitsPositions();
}

// healthLeft is the new health itself and is not worked out from the damage: the first hit passes
// parts of 50 and 10 and sets the health to 50 out of kFullHealth.
void HeroesHealthPanelHelper::hit(int heroId, float baseDamage, float modDamage, float healthLeft) {
    const Ptr<Damage> damage = make<Damage>();
    damage->addDamage(kDamageName, baseDamage, DamageType::Base);
    damage->addDamage(kDamageName, modDamage, DamageType::Mod);
    _healthPanel->updateHealth(heroId, healthLeft, damage, false, 0);
    _healthPanel->sortDamage();
}

} // namespace tw
