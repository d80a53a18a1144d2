#include "game/sequences/SequenceController.h"

#include "base/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/battle/scene/cutscenes/BattleCutscene.h"
#include "game/battle/scene/cutscenes/CutscenePlayer.h"
#include "game/battle/scene/cutscenes/ShowGestureGlobal.h"
#include "game/battle/scene/cutscenes/TimeScaleCurveAction.h"
#include "game/battle/scene/heroes/HeroController.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/sequences/CutsceneAllocater.h"
#include "game/sequences/SequenceLoader.h"

namespace tw {
namespace {

struct Socket {
    int id;
    const char* name;
};

// The socket names of each id, in the order they are searched: the success, fail and death name lists in one table.
constexpr Socket kSockets[] = {
    {SequenceController::SuccessSocket, "success"},
    {SequenceController::SuccessSocket, "finish"},
    {SequenceController::FailSocket, "fail"},
    {SequenceController::DeathSocket, "death"},
};

template <class Part>
List<Ref<Part>> partsOf(const Ref<BattleCutscene>& cutscene) {
    return cutscene ? cutscene->getComponentsInChildren<Part>(true) : List<Ref<Part>>();
}

} // namespace

SequenceController::SequenceController(Ptr<ILog> log, Ref<ISequenceLoader> sequenceLoader)
    : _log(std::move(log)),
      _sequenceLoader(std::move(sequenceLoader)),
      _eventDispatcher(service<IEventDispatcher>()),
      _cutscenePlayer(SceneObject::findOfType<CutscenePlayer>()) {}

SequenceController::~SequenceController() = default;

// The cutscene player is a component of the arena: it is made ready with its scene, and needs no log or start of ours.
void SequenceController::init(bool isDebugPlay, std::optional<float> battleTimescale) {
    _isDebugPlay = isDebugPlay;
    _battleTimeScale = battleTimescale.value_or(_battleTimeScale);
    if (_cutscenePlayer) {
        _cutscenePlayer->onCutsceneStop += bind(this, &SequenceController::shotEnd);
    }
    _subscriptions = {
        _eventDispatcher->addEventListener(GlobalEventsName::ShotPaused, bind(this, &SequenceController::shotPaused)),
        _eventDispatcher->addEventListener(GlobalEventsName::ShotPlayed, bind(this, &SequenceController::resumeShot)),
    };
}

void SequenceController::shutdown() {
    if (_cutscenePlayer) {
        _cutscenePlayer->onCutsceneStop.removeAll(this);
    }
    if (_sequenceLoader) {
        _sequenceLoader->onLoadComplete.removeAll(this);
    }
    if (_currentCutscene) {
        _currentCutscene->onCheckLast.removeAll(this);
    }
    for (const Ptr<IDisposable>& subscription : std::exchange(_subscriptions, {})) {
        subscription->Dispose();
    }
    // Nothing reaches the bus once the owner is gone.
    _eventDispatcher = nullptr;
    ++_shotNumber;
}

// Playing

void SequenceController::playSequence(const Ptr<CutsceneSequence>& sequence) {
    _currentSequence = sequence;
    // A sequence started over a running one begins with no shot, so that its own first shot counts as the first.
    _currentShot = nullptr;
    _isSequenceStopped = false;
    isFirstShot = true;
    CutscenePlayer::timeScaleMod = timeScale();
    _cutscenePlayer->transform()->setLocalPosition(sequence->position->toVector());
    playNextShot(sequence->shots);
}

void SequenceController::placeShot() {
    const Ref<Transform> stage = _cutscenePlayer->transform();
    stage->setLocalPosition(_currentSequence->position->toVector() + _currentShot->position->toVector());
    stage->setLocalEulerAngles({0, _currentShot->reverse ? 180.0f : 0.0f, 0});
    playShot(_currentShot->shotPath);
}

void SequenceController::playShot(const std::string& shotPath) {
    ++_shotNumber;
    if (_currentCutscene) {
        _currentCutscene->onCheckLast.removeAll(this);
    }
    _sequenceLoader->onLoadComplete.removeAll(this);
    _currentCutscenePath = shotPath;
    const Ref<BattleCutscene> cutscene = _currentCutscene = _sequenceLoader->getShot(shotPath);
    if (!cutscene) {
        if (_sequenceLoader->isMissing(shotPath)) {
            skipMissingShot();
        } else {
            _sequenceLoader->onLoadComplete += bind(this, &SequenceController::shotLoaded);
        }
        return;
    }
    cutscene->object()->setActive(true);
    for (const Ptr<SequenceShotHero>& slot : _currentShot ? _currentShot->heroes : List<Ptr<SequenceShotHero>>()) {
        CutsceneAllocater::cleanTransform(*cutscene, slot->internalHeroName);
    }
    onPrepareShot(Ptr(_currentShot));
    // Once for each start, however often this cutscene played before: its last moment is checked once.
    cutscene->onCheckLast += bind(this, &SequenceController::checkLast);
    _cutscenePlayer->playCutscene(cutscene);
    if (_isCutscenePaused) {
        pauseShot();
    }
    if (_eventDispatcher) {
        _eventDispatcher->executeEvent(GlobalEventsName::OnNewShotPlayed, cutscene->object()->name());
    }
}

// In a later tick, so that a battle whose shots are all missing still runs to its end on a flat stack.
void SequenceController::skipMissingShot() {
    service<IScheduler>()->schedule(0, bind(this, [this, number = _shotNumber] {
                                        if (number == _shotNumber && _sequenceLoader) {
                                            shotEnd();
                                        }
                                    }));
}

// The shot was placed before its template was asked for, and a placement depends on nothing that a load changes.
void SequenceController::shotLoaded() {
    playShot(std::string(_currentCutscenePath));
}

void SequenceController::shotEnd() {
    const int number = ++_shotNumber;
    onShotEnd(Ptr(_currentShot));
    if (_currentShot) {
        _sequenceLoader->removeShot(_currentShot->shotPath);
    }
    const Shots candidates = getShotsList();
    // A handler may have started another sequence.
    if (number == _shotNumber) {
        playNextShot(candidates);
    }
}

void SequenceController::checkLast() {
    const int number = _shotNumber;
    const Shots candidates = getShotsList();
    if (number == _shotNumber && !chooseByChance(candidates)) {
        onLastShot();
    }
}

SequenceController::Shots SequenceController::getShotsList() {
    const Ptr<SequenceShot> shot = _currentShot;
    const int socketId = onGetNextSocketId.ask(shot).value_or(SuccessSocket);
    Shots candidates;
    for (const Socket& socket : kSockets) {
        if (shot && (_isDebugPlay || socket.id == socketId)) {
            candidates.append(shot->links.get(socket.name));
        }
    }
    return candidates;
}

// In debug play a marked shot wins; without one the shots compete by chance as in a battle, so that a sequence with no
// marks still plays through on the developer screen.
Ptr<SequenceShot> SequenceController::chooseByChance(Shots candidates) const {
    candidates.sortBy([](const Ptr<SequenceShot>& shot) { return shot->chance; });
    const Ptr<SequenceShot> marked =
        candidates.find([&](const Ptr<SequenceShot>& shot) { return _isDebugPlay && shot->playShot; });
    return marked ? marked : candidates.find([](const Ptr<SequenceShot>& shot) {
        return shot->isQTEScene || shot->isChanceSuccess;
    });
}

void SequenceController::playNextShot(Shots candidates) {
    if (_isSequenceStopped) {
        candidates.clear();
    }
    const int picked = onGetNextShot.ask(candidates).value_or(-1);
    const Ptr<SequenceShot> next =
        candidates.hasIndex(picked)
            ? candidates[picked]
            : chooseByChance(candidates.filter([](const Ptr<SequenceShot>& shot) { return !shot->isWinShot; }));
    if (std::exchange(_currentShot, next)) {
        isFirstShot = false;
    }
    if (next) {
        placeShot();
        return;
    }
    if (_eventDispatcher) {
        _eventDispatcher->executeEvent(GlobalEventsName::SequenceEnd);
    }
    onSequenceEnd();
}

// Stopping and pausing

void SequenceController::stopSequence() {
    _isSequenceStopped = true;
    _cutscenePlayer->stopShot();
}

void SequenceController::pauseShot() {
    if (_currentCutscene) {
        _isCutscenePaused = true;
        _currentCutscene->pause();
        Time::setTimeScale(0);
    }
}

void SequenceController::resumeShot() {
    if (_currentCutscene && std::exchange(_isCutscenePaused, false)) {
        _currentCutscene->play();
        Time::setTimeScale(CutscenePlayer::timeScaleMod);
    }
}

void SequenceController::shotPaused() {
    if (_eventDispatcher) {
        _eventDispatcher->executeEvent(GlobalEventsName::PreviousShotPausedState, _isCutscenePaused);
    }
    pauseShot();
}

void SequenceController::setSpeed(float battleTimescale) {
    _battleTimeScale = battleTimescale;
    CutscenePlayer::timeScaleMod = timeScale();
    Time::setTimeScale(timeScale());
}

float SequenceController::timeScale() const {
    return _currentSequence && _currentSequence->isSkipable ? 1 : _battleTimeScale;
}

void SequenceController::stopShotwithDelay(float seconds) {
    service<IScheduler>()->schedule(static_cast<std::int64_t>(seconds * 1000),
                                    bind(this, [this, number = _shotNumber] { stopShotNumber(number); }));
}

void SequenceController::stopShotNumber(int number) {
    if (number == _shotNumber && _currentCutscene) {
        // Before the stop, since the next shot starts within it and may be paused.
        Time::setTimeScale(CutscenePlayer::timeScaleMod);
        _currentCutscene->stop();
    }
}

// The parts of the current cutscene

bool SequenceController::prepareHero(const Ref<HeroController>& hero, const std::string& positionName) {
    _heroPositionCache.set(positionName, hero);
    if (hero) {
        hero->changeWeaponVisible(_currentCutscene->isShowWeapon(positionName));
    }
    return CutsceneAllocater::allocateHero(*_currentCutscene, hero, positionName);
}

Ref<HeroController> SequenceController::getHeroByPosition(const std::string& positionName) const {
    return _heroPositionCache.get(positionName);
}

void SequenceController::prepareShotWithType(CutsceneObjectType cutsceneObjType) {
    _log->LogFormat(LogTag, "Set shot type: {0}", enumName(cutsceneObjType));
    for (const Ref<CutsceneObject>& part : partsOf<CutsceneObject>(_currentCutscene)) {
        part->object()->setActive(part->showsFor(cutsceneObjType));
    }
}

void SequenceController::prepareGesture(bool isQTE) {
    for (const Ref<ShowGestureGlobal>& gesture : partsOf<ShowGestureGlobal>(_currentCutscene)) {
        gesture->object()->setActive(isQTE);
    }
}

void SequenceController::prepareSlowmo(bool isSlowmo, bool isFreeAttack) {
    for (const Ref<TimeScaleCurveAction>& slowmo : partsOf<TimeScaleCurveAction>(_currentCutscene)) {
        const bool isOn = slowmo->mandatorySlowmo || (isSlowmo && !(isFreeAttack && slowmo->isQTESlowmo));
        slowmo->object()->setActive(isOn);
        if (isOn) {
            slowmo->turnOnSlowMo();
        }
    }
}

void SequenceController::turnOffCurrentQTESlowmo() {
    for (const Ref<TimeScaleCurveAction>& slowmo : partsOf<TimeScaleCurveAction>(_currentCutscene)) {
        if (slowmo->isQTESlowmo) {
            slowmo->StopAndGoToEnd();
        }
    }
}

} // namespace tw
