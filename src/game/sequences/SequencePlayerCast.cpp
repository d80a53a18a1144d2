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
#include "game/core/log/ILog.h"
#include "game/core/resources/IResourceManager.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/graphics/VisualRandom.h"
#include "game/graphics/particles/IParticlePlayer.h"
#include "game/sequences/SequenceController.h"
#include "game/sequences/SequencePlayer.h"

namespace tw {
namespace {

constexpr char kCastLogTag[] = "Game.Sequences.SequencePlayer";

std::string ownWeapons(const std::string& heroName) {
    const Ptr<GOHeroTemplate> hero = service<IHeroesLibrary>()->heroById(heroName);
    return hero ? hero->weapon_prefab : std::string();
}

/// The roles in the order in which a position's name is matched against them; none for a name of no role.
std::optional<HeroRole> roleOfPosition(const std::string& position) {
    const std::string name = text::toLower(position);
    for (const HeroRole role : enumValues<HeroRole>()) {
        if (text::contains(name, text::toLower(enumName(role)))) {
            return role;
        }
    }
    return std::nullopt;
}

} // namespace

// The hero templates of our content are one for each hero of the heroes library, "Heroes/{id}/{id}", and assets are
// found through their index by name, never by walking folders: so the library's ids are the names of the templates.
List<std::string> SequencePlayer::GetAllHeroesName() {
    return service<IHeroesLibrary>()->heroKeys;
}

std::string SequencePlayer::getHeroName(const std::string& weaponSound) {
    List<std::string> names = GetAllHeroesName();
    if (!weaponSound.empty()) {
        names = names.filter([&](const std::string& name) {
            const auto model = service<IResourceManager>()->getResource<HeroController>(format("Heroes/{0}/{0}", name));
            return model && text::contains(text::toLower(model->audioGroup), text::toLower(weaponSound));
        });
    }
    if (names.empty()) {
        // A weapon sound that no hero's sounds suit is a fault of the content: the position stays empty.
        service<ILog>()->LogErrorFormat(kCastLogTag, "No hero sounds like the weapon sound {0}", weaponSound);
        return {};
    }
    return names[visualRandom().next(names.count())];
}

List<std::pair<HeroRole, List<std::string>>> SequencePlayer::getAllHeroes(const BattleCutscene& cutscene) {
    List<std::pair<HeroRole, List<std::string>>> byRole;
    for (const std::string& name : cutscene.getHeroesList()) {
        if (const std::optional<HeroRole> role = roleOfPosition(name)) {
            int group = byRole.findIndex([&](const auto& entry) { return entry.first == *role; });
            if (group < 0) {
                group = byRole.count();
                byRole.push_back({*role, {}});
            }
            byRole[group].second.push_back(name);
        }
    }
    return byRole;
}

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
    for (int i = 0; i < shot.heroes.count(); ++i) {
        const SequenceShotHero& slot = *shot.heroes[i];
        List<std::string>& ofRole = waiting[static_cast<int>(slot.heroRole)];
        // A slot beyond the names of its role stays empty.
        if (shot.useCutsceneHeroes || !ofRole.empty()) {
            const std::string name = shot.useCutsceneHeroes ? slot.heroName : ofRole.takeFirst();
            prepareHero(i, name, slot.internalHeroName, getWeaponName(cutsceneName, true, name).weapons);
        }
    }
}

// The cutscene's own names only count the heroes of each role: its positions are the role's name and then the name
// with a number, "attacker", "attacker2", and so on, though some cutscenes call their first one "attacker1".
void SequencePlayer::prepareHeroesOfCutscene() {
    const Ref<BattleCutscene> cutscene = _sequenceController->getCurrentCutscene();
    const std::string name = cutscene->object()->name();
    const HeroRole armed = text::contains(text::toLower(name), "block") ? HeroRole::Defender : HeroRole::Attacker;
    int id = 0;
    for (const auto& [role, names] : getAllHeroes(*cutscene)) {
        const std::string position = text::toLower(enumName(role));
        for (int i = 0; i < names.count(); ++i) {
            const Arms arms = getWeaponName(name, role == armed, "");
            const std::string hero = getHeroName(arms.soundId);
            if (i > 0) {
                prepareHero(id, hero, position + toString(i + 1), arms.weapons);
            } else if (!prepareHero(id, hero, position, arms.weapons)) {
                prepareHero(id, hero, position + "1", arms.weapons);
            }
            ++id;
        }
    }
}

bool SequencePlayer::prepareHero(int id, const std::string& heroName, const std::string& position,
                                 const std::string& weapons) {
    Ref<HeroController> hero =
        getHeroType == GetHeroType::ByName ? heroesManager->getHero(heroName) : heroesManager->getHero(id);
    const bool isNew = !hero;
    if (isNew) {
        heroesManager->addHero(heroName, heroEnhanceLevel);
        hero = heroesManager->getHero(heroesManager->heroesCount() - 1);
    }
    // A hero made here gets its weapons even when heroes are reused: it was not armed at the start.
    if (isNew || !reUseHeroes) {
        heroesManager->setWeapons(hero, weapons);
    }
    _heroesPositionsCache.set(position, hero);
    return _sequenceController->prepareHero(hero, position);
}

SequencePlayer::Arms SequencePlayer::getWeaponName(const std::string& cutsceneName, bool bySceneType,
                                                   const std::string& heroName) const {
    if (!weaponsHelper) {
        return {ownWeapons(heroName), ""};
    }
    if (!bySceneType) {
        return {weaponsHelper->defaultWeapons, ""};
    }
    // The default set is the other side's, so a shot of a kind that no entry names arms nobody rather than lending its
    // armed side the weapons of the side that stands by.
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
