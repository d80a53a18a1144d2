#pragma once

#include "base/Event.h"
#include "engine/timeline/Question.h"
#include "game/sequences/CutsceneSequence.h"

namespace tw {

class BattleCutscene;
class CutscenePlayer;
class HeroController;
class IDisposable;
class IEventDispatcher;
class ILog;
class ISequenceLoader;

/// Plays one sequence at a time with the scene's cutscene player: starts a shot, lets its owner cast it, and when it
/// has stopped chooses the next, until none is left.
class SequenceController final : public virtual Object {
public:
    using Shots = List<Ptr<SequenceShot>>;

    static constexpr const char* LogTag = "CutsceneController";
    static constexpr float DefaultBattleTimeScale = 1.1f;
    static constexpr int SuccessSocket = 0;
    static constexpr int FailSocket = 1;
    static constexpr int DeathSocket = 2;

    SequenceController(Ptr<ILog> log, Ref<ISequenceLoader> sequenceLoader);
    ~SequenceController() override;

    /// In debug play the shots of all sockets compete, and one that is marked `playShot` wins.
    void init(bool isDebugPlay, std::optional<float> battleTimescale = {});
    /// The controller lives until this is called.
    void shutdown();

    /// Its shots must have been asked of the loader. May be called from `onSequenceEnd`.
    void playSequence(const Ptr<CutsceneSequence>& sequence);
    void playShot(const std::string& shotPath);
    /// Ends the shot, and with it the sequence, before it returns. From a handler of the shot's end it only sees to it
    /// that no shot follows.
    void stopSequence();
    /// Stops game time as well. A pause outlives a change of shot.
    void pauseShot();
    void resumeShot();
    void setSpeed(float battleTimescale);
    /// Unless another shot has begun by then.
    void stopShotwithDelay(float seconds);

    // For handlers of `onPrepareShot`.
    bool prepareHero(const Ref<HeroController>& hero, const std::string& positionName);
    void prepareShotWithType(CutsceneObjectType cutsceneObjType);
    void prepareGesture(bool isQTE);
    void prepareSlowmo(bool isSlowmo, bool isFreeAttack);
    void turnOffCurrentQTESlowmo();

    /// Whoever was last put there, in this shot or an earlier one.
    Ref<HeroController> getHeroByPosition(const std::string& positionName) const;
    const Ref<BattleCutscene>& getCurrentCutscene() const { return _currentCutscene; }
    const Ptr<CutsceneSequence>& getCurrentSequence() const { return _currentSequence; }
    const std::string& getCurrentCutscenePath() const { return _currentCutscenePath; }

    /// True until the sequence's second shot is chosen.
    bool isFirstShot = false;

    Event<const Ptr<SequenceShot>&> onPrepareShot;
    Event<const Ptr<SequenceShot>&> onShotEnd;
    /// Asked near the end of a shot, for `onLastShot`, and again at its end.
    Question<int, const Ptr<SequenceShot>&> onGetNextSocketId;
    /// An index, or -1 to leave it to chance.
    Question<int, const Shots&> onGetNextShot;
    Event<> onSequenceEnd;
    Event<> onLastShot;

private:
    void placeShot();
    void skipMissingShot();
    void shotLoaded();
    void shotEnd();
    void checkLast();
    Shots getShotsList();
    Ptr<SequenceShot> chooseByChance(Shots candidates) const;
    void playNextShot(Shots candidates);
    void stopShotNumber(int number);
    void shotPaused();
    float timeScale() const;

    Ptr<ILog> _log;
    Ref<ISequenceLoader> _sequenceLoader;
    Ptr<IEventDispatcher> _eventDispatcher;
    List<Ptr<IDisposable>> _subscriptions;
    Ref<CutscenePlayer> _cutscenePlayer;
    bool _isDebugPlay = false;
    float _battleTimeScale = DefaultBattleTimeScale;

    Ptr<CutsceneSequence> _currentSequence;
    Ptr<SequenceShot> _currentShot;
    Ref<BattleCutscene> _currentCutscene;
    std::string _currentCutscenePath;
    /// Rises with every shot, so that what was meant for one never hits a later one.
    int _shotNumber = 0;
    bool _isSequenceStopped = false;
    bool _isCutscenePaused = false;
    StringMap<Ref<HeroController>> _heroPositionCache;
};

} // namespace tw
