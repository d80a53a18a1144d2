// Who stands where in the stand-alone player's shots, and with what.

#include "base/Format.h"
#include "base/Text.h"
#include "game/battle/scene/cutscenes/ActivateParticle.h"
#include "game/battle/scene/cutscenes/BattleCutscene.h"
#include "game/battle/scene/cutscenes/HeroEvents.h"
#include "game/battle/scene/cutscenes/PlayAudio.h"
#include "game/battle/scene/heroes/HeroController.h"
#include "game/battle/scene/heroes/HeroesManager.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/resources/IResourceManager.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/graphics/VisualRandom.h"
#include "game/graphics/particles/IParticlePlayer.h"
#include "game/sequences/SequenceController.h"
#include "game/sequences/SequencePlayer.h"

namespace tw {
namespace {

std::string ownWeapons(const std::string& heroName) {
    const Ptr<GOHeroTemplate> hero = service<IHeroesLibrary>()->heroById(heroName);
    return hero ? hero->weapon_prefab : std::string();
}

/// A random hero whose sounds suit the weapon's; empty when there is none.
std::string getHeroName(const std::string& weaponSound) {
    const List<std::string> names = service<IHeroesLibrary>()->heroKeys.filter([&](const std::string& name) {
        const auto model = service<IResourceManager>()->getResource<HeroController>(format("Heroes/{0}/{0}", name));
        return model && text::contains(text::toLower(model->audioGroup), text::toLower(weaponSound));
    });
    return names.empty() ? std::string() : names[visualRandom().next(names.count())];
}

} // namespace

void SequencePlayer::listenForCast() {
    using Position = const std::string&;
    HeroChangeWeapon::onChangeWeapon += bind(this, [this](Position position, const std::string& weapons) {
        heroesManager->setWeapons(_heroesPositionsCache.get(position), weapons);
    });
    HeroChangeWeaponHands::onChangeWeaponHands += bind(
        this, [this](Position position) { heroesManager->changeWeaponHands(_heroesPositionsCache.get(position)); });
    ChangeWeaponVisible::onChangeWeaponVisible += bind(this, [this](Position position, bool right, bool left) {
        heroesManager->changeWeaponsVisible(_heroesPositionsCache.get(position), right, left);
    });
    ActivateParticle::onPlayParticle += bind(this, &SequencePlayer::playParticle);
    ActivateParticle::onStopParticle += bind(this, [] { service<IParticlePlayer>()->destroyAllParticles(); });
    PlayAudio::onGetHeroSoundGroups += bind(this, &SequencePlayer::getHeroSoundGroup);
}

void SequencePlayer::forgetCast() {
    HeroChangeWeapon::onChangeWeapon.removeAll(this);
    HeroChangeWeaponHands::onChangeWeaponHands.removeAll(this);
    ChangeWeaponVisible::onChangeWeaponVisible.removeAll(this);
    ActivateParticle::onPlayParticle.removeAll(this);
    ActivateParticle::onStopParticle.removeAll(this);
    PlayAudio::onGetHeroSoundGroups -= bind(this, &SequencePlayer::getHeroSoundGroup);
}

void SequencePlayer::createAllHeroes() {
    heroesManager->deleteHeroesWithObjects();
    List<Ptr<SequenceShot>> shots;
    for (const std::string& name : sequenceToPlay) {
        if (const Ptr<CutsceneSequence> sequence = findSequence(name)) {
            shots.append(reachableShots(sequence->shots));
        }
    }
    List<std::string> created{""};
    for (const Ptr<SequenceShot>& shot : shots) {
        for (const Ptr<SequenceShotHero>& slot : shot->heroes) {
            if (!created.contains(slot->heroName)) {
                created.push_back(slot->heroName);
                heroesManager->setWeapons(heroesManager->addHero(slot->heroName, heroEnhanceLevel),
                                          ownWeapons(slot->heroName));
            }
        }
    }
}

void SequencePlayer::prepareHeroes(const std::string& cutsceneName, const SequenceShot& shot) {
    // In the order of `HeroRole`.
    List<List<std::string>> waiting{attackers, defenders, neutrals, deads};
    int id = 0;
    for (const Ptr<SequenceShotHero>& slot : shot.heroes) {
        List<std::string>& ofRole = waiting[static_cast<int>(slot->heroRole)];
        if (shot.useCutsceneHeroes || !ofRole.empty()) {
            const std::string name = shot.useCutsceneHeroes ? slot->heroName : ofRole.takeFirst();
            prepareHero(id++, name, slot->internalHeroName, getWeaponName(cutsceneName, true, name).weapons);
        }
    }
}

void SequencePlayer::prepareHeroesOfCutscene() {
    const Ref<BattleCutscene> cutscene = _sequenceController->getCurrentCutscene();
    const std::string name = cutscene->object()->name();
    const HeroRole armed = text::contains(text::toLower(name), "block") ? HeroRole::Defender : HeroRole::Attacker;
    int id = 0;
    for (const std::string& position : cutscene->getHeroesList()) {
        const Arms arms = getWeaponName(name, SequenceShotHero::getUsualHeroRole(position) == armed, "");
        const std::string hero = getHeroName(arms.soundId);
        prepareHero(id++, hero, position, weaponsHelper ? arms.weapons : ownWeapons(hero));
    }
}

void SequencePlayer::prepareHero(int id, const std::string& heroName, const std::string& position,
                                 const std::string& weapons) {
    Ref<HeroController> hero =
        getHeroType == GetHeroType::ByName ? heroesManager->getHero(heroName) : heroesManager->getHero(id);
    const bool isNew = !hero;
    if (isNew) {
        heroesManager->addHero(heroName, heroEnhanceLevel);
        hero = heroesManager->getHero(heroesManager->heroesCount() - 1);
    }
    if (isNew || !reUseHeroes) {
        heroesManager->setWeapons(hero, weapons);
    }
    _heroesPositionsCache.set(position, hero);
    _sequenceController->prepareHero(hero, position);
}

SequencePlayer::Arms SequencePlayer::getWeaponName(const std::string& cutsceneName, bool bySceneType,
                                                   const std::string& heroName) const {
    if (!weaponsHelper) {
        return {ownWeapons(heroName), ""};
    }
    if (!bySceneType) {
        return {weaponsHelper->defaultWeapons, ""};
    }
    const auto entry = weaponsHelper->weapons.find([&](const WeaponsHelper::WeaponsHelperSettings& settings) {
        return text::contains(cutsceneName, format("_{0}_", settings.weaponType));
    });
    return {entry.weapons, entry.soundId};
}

std::string SequencePlayer::getHeroSoundGroup(const std::string& position) const {
    const Ref<HeroController> hero = _heroesPositionsCache.get(position);
    return hero ? hero->audioGroup : std::string();
}

void SequencePlayer::playParticle(const Ref<ActivateParticle>& activator) const {
    if (activateParticle) {
        activator->play(*service<IParticlePlayer>());
    }
}

} // namespace tw
