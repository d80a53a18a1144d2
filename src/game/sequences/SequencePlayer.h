#pragma once

#include "game/battle/scene/cutscenes/ShowGestureGlobal.h"
#include "game/sequences/CutsceneSequence.h"

namespace tw {

class ActivateParticle;
class BattleCutscene;
class GestureManagerView;
class HeroController;
class HeroesManager;
class SequenceController;
class SequenceLoader;
class WeaponsHelper;

/// Plays sequences by name outside a battle, with a cast of its own: the intro, or a scene for trying shots out. A
/// double tap skips a skippable one.
class SequencePlayer : public Component {
    TW_CLASS(SequencePlayer, Component);

    /// How a slot finds its model among the manager's.
    enum class GetHeroType { ByIndex, ByName };

    SequencePlayer();
    ~SequencePlayer() override;

    const Ptr<SequenceController>& sequenceController();

    /// Plays `sequenceToPlay` from its beginning. A name that the set lacks is logged and passed over.
    void playNewSequence();
    /// The same, announced on the bus.
    void startPlaySequence();
    /// Tells the bus that the sequences are over.
    void sequencesEnd();

    // For developers.
    void checkAttackSequences();
    /// With random heroes at all its positions.
    void playShot(const std::string& shotPath);

    bool autoPlaySequences = true;
    List<std::string> sequenceToPlay;
    List<std::string> soundsToLoad;
    float sequencesSpeed = 1;
    CutsceneObjectType currentCutsceneObjectType = CutsceneObjectType::None;
    bool showGestures = true;
    bool activateParticle = true;

    /// Makes all heroes at the start, and not anew for each shot: those that the shots name, each once, armed as its
    /// template is. No scene of ours sets it: our shots name no heroes, and are cast by role from the lists below, so
    /// it would make nobody. It is for a scene whose shots name their cast.
    bool reUseHeroes = false;
    GetHeroType getHeroType = GetHeroType::ByIndex;
    int heroEnhanceLevel = 0;
    /// Hero ids for the slots of each role, in order. Slots beyond them stay empty.
    List<std::string> attackers;
    List<std::string> defenders;
    List<std::string> neutrals;
    List<std::string> deads;

    Ref<HeroesManager> heroesManager;
    Ref<SequenceLoader> sequenceLoader;
    /// Weapons by the kind of shot. No scene of ours has one: without it every hero cast from a sequence carries its
    /// template's own weapons, which is what the intro's crew should hold.
    Ref<WeaponsHelper> weaponsHelper;
    Ref<GestureManagerView> gestureManagerView;

protected:
    void whenCreated() override;
    void whenStarted() override;
    void whenDestroyed() override;

private:
    struct LoadedShotDuration {
        std::string shotPath;
        float duration = 0;
    };

    struct Arms {
        std::string weapons;
        std::string soundId;
    };

    // The queue, in SequencePlayer.cpp.
    void frameUpdate() override;
    void listen();
    Ptr<CutsceneSequence> findSequence(const std::string& name) const;
    void playQueue(List<Ptr<CutsceneSequence>> queue);
    void playNextSequence();
    void sequenceEnd();
    void sendStat(bool isSkipped) const;
    int playedPercent() const;
    void checkSkip();
    void prepareShot(const Ptr<SequenceShot>& shot);
    void shotEnd();
    void showGesture(ShowGestureGlobal::Filters, const std::string& name, const Ptr<GestureChangedMeta>& meta, bool);
    void gestureComplete();
    void checkGestureIsOver(const char* reason) const;

    // The cast, in SequencePlayerCast.cpp.
    void listenForCast();
    void forgetCast();
    void createAllHeroes();
    void prepareHeroes(const std::string& cutsceneName, const SequenceShot& shot);
    void prepareHeroesOfCutscene();
    /// The cutscene's positions by role, the roles in the order in which the first of each comes.
    static List<std::pair<HeroRole, List<std::string>>> getAllHeroes(const BattleCutscene& cutscene);
    static List<std::string> GetAllHeroesName();
    /// A random hero whose sounds suit the weapon's; any hero without a weapon sound.
    static std::string getHeroName(const std::string& weaponSound);
    /// False when the cutscene has no such position.
    bool prepareHero(int id, const std::string& heroName, const std::string& position, const std::string& weapons);
    Arms getWeaponName(const std::string& cutsceneName, bool bySceneType, const std::string& heroName) const;
    std::string getHeroSoundGroup(const std::string& position) const;
    void playParticle(const Ref<ActivateParticle>& activator) const;

    Ptr<SequenceController> _sequenceController;
    List<Ptr<CutsceneSequence>> _sequences;
    /// Those still to come.
    List<Ptr<CutsceneSequence>> _sequencesQueue;
    Ptr<CutsceneSequence> _currentSequence;
    List<LoadedShotDuration> _loadedShotsWithDuration;
    StringMap<Ref<HeroController>> _heroesPositionsCache;
    std::optional<float> _lastClickTime;
    float _lastRunningTime = 0;
    bool _sceneIsSkiped = false;
    bool _isFirstUpdate = true;
    bool _isGestureDue = false;
};
TW_ENUM(SequencePlayer::GetHeroType);

} // namespace tw
