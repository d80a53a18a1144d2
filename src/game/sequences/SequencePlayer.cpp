/*
 * Plays a queue of sequences one after another through a SequenceController, with the
 * SequenceLoader making each sequence's shots beforehand. The controller's events drive the flow:
 * each shot is cast in prepareShot and cleared in shotEnd, and sequenceEnd sends the statistics
 * and starts the next sequence until the queue is empty and SequencesEnd goes out. frameUpdate
 * starts the automatic play and watches for the double tap that skips. _currentSequence,
 * _sceneIsSkiped and the recorded durations belong to the sequence being played and are replaced
 * when the next one starts.
 */
#include "game/sequences/SequencePlayer.h"

#include "base/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/battle/scene/cutscenes/BattleCutscene.h"
#include "game/battle/scene/cutscenes/HeroEvents.h"
#include "game/battle/scene/gestures/GestureManagerView.h"
#include "game/battle/scene/heroes/HeroesManager.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/resources/IResourceManager.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/graphics/particles/IParticlePlayer.h"
#include "game/gui/core/IGameEffects.h"
#include "game/platform/PhoneUtility.h"
#include "game/platform/stat/IStat.h"
#include "game/sequences/ISequenceImporter.h"
#include "game/sequences/SequenceController.h"
#include "game/sequences/SequenceLoader.h"

namespace tw {
namespace {

constexpr const char* kLogTag = "Game.Sequences.SequencePlayer";
/// Taps count once a shot has run this long, and two make a skip within a second.
constexpr float kEarliestTap = 0.25f;
constexpr float kDoubleTapSeconds = 1;
constexpr int kWhole = 100;

} // namespace

TW_ENUM_VALUES(SequencePlayer::GetHeroType, ByIndex, ByName);

TW_TABLE(SequencePlayer) {
    TW_MEMBERS(autoPlaySequences, sequenceToPlay, soundsToLoad, sequencesSpeed, currentCutsceneObjectType, showGestures,
               activateParticle, reUseHeroes, getHeroType, heroEnhanceLevel, attackers, defenders, neutrals, deads,
               heroesManager, sequenceLoader);
    // These two may be unset and are tested before use; heroesManager and sequenceLoader are used
    // without a test.
    TW_OPTIONAL(weaponsHelper, gestureManagerView);
}

SequencePlayer::SequencePlayer() = default;
SequencePlayer::~SequencePlayer() = default;

void SequencePlayer::whenCreated() {
    for (const std::string& group : soundsToLoad) {
        AudioHelper::loadAudioGroup(group);
    }
    // Keeps the device awake for as long as this component exists; whenDestroyed allows sleep
    // again.
    PhoneUtility::setCanSleep(false);
    _sequences = service<ISequenceImporter>()->loadSequences("", "");
    listen();
    listenForCast();
}

void SequencePlayer::whenStarted() {
    // Looks the sequences up by name, so the set must already have been read in whenCreated.
    if (reUseHeroes) {
        createAllHeroes();
    }
}

void SequencePlayer::whenDestroyed() {
    PhoneUtility::setCanSleep(true);
    // These events are static and outlive the player, so its handlers have to be taken off by
    // hand.
    ShowGestureGlobal::onShowGesture.removeAll(this);
    HeroDamage::onHeroDamaged.removeAll(this);
    forgetCast();
    // Tests the field itself, because sequenceController() would create a controller merely to
    // shut it down.
    if (_sequenceController) {
        _sequenceController->shutdown();
    }
    for (const std::string& group : soundsToLoad) {
        AudioHelper::unloadAudioGroup(group);
    }
    if (gestureManagerView) {
        gestureManagerView->shutdown();
    }
}

void SequencePlayer::listen() {
    ShowGestureGlobal::onShowGesture += bind(this, &SequencePlayer::showGesture);
    HeroDamage::onHeroDamaged += bind(this, [this] { checkGestureIsOver("damage showed before QTE complete"); });
    if (gestureManagerView) {
        gestureManagerView->onGestureComplete += bind(this, &SequencePlayer::gestureComplete);
        gestureManagerView->init(service<IParticlePlayer>(), service<IEventDispatcher>(), service<IResourceManager>());
    }
}

// Created on first use, so the handlers are attached exactly once and sequencesSpeed is read at
// that moment; a later change to it does not reach the controller from here. Handlers of the
// controller's events can use the field directly, since it is set by then.
const Ptr<SequenceController>& SequencePlayer::sequenceController() {
    if (!_sequenceController) {
        _sequenceController = make<SequenceController>(service<ILog>(), sequenceLoader);
        _sequenceController->init(true, sequencesSpeed);
        _sequenceController->onPrepareShot += bind(this, &SequencePlayer::prepareShot);
        _sequenceController->onShotEnd += bind(this, &SequencePlayer::shotEnd);
        _sequenceController->onSequenceEnd += bind(this, &SequencePlayer::sequenceEnd);
    }
    return _sequenceController;
}

// The queue

void SequencePlayer::playNewSequence() {
    List<Ptr<CutsceneSequence>> queue;
    for (const std::string& name : sequenceToPlay) {
        if (const Ptr<CutsceneSequence> sequence = findSequence(name)) {
            queue.push_back(sequence);
        } else {
            service<ILog>()->LogErrorFormat(kLogTag, "There is no sequence {0}", name);
        }
    }
    // With no names at all, nothing happens and whatever is playing goes on. With names of which
    // none is found, the empty queue replaces the old one and SequencesEnd is sent at once.
    if (!sequenceToPlay.empty()) {
        playQueue(queue);
    }
}

void SequencePlayer::startPlaySequence() {
    playNewSequence();
    // Sent after playback has been started, because playNextSequence is what sets
    // _currentSequence. If the very first call finds no sequence, there is no name to announce and
    // this event is left out.
    if (_currentSequence) {
        service<IEventDispatcher>()->executeEvent(GlobalEventsName::SequenceStart, _currentSequence->name);
    }
}

void SequencePlayer::sequencesEnd() {
    // _currentSequence is kept when the queue runs out, so the event carries the name of the last
    // sequence started, or an empty name if there was none.
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::SequencesEnd,
                                              _currentSequence ? _currentSequence->name : std::string());
}

void SequencePlayer::checkAttackSequences() {
    playQueue(_sequences.filter([](const Ptr<CutsceneSequence>& sequence) {
        return sequence->sequenceType == SequenceType::Hit || sequence->sequenceType == SequenceType::FreeAttack;
    }));
}

void SequencePlayer::playShot(const std::string& shotPath) {
    // Cleared before the stop, so that if stopping raises onSequenceEnd, playNextSequence finds
    // nothing to go on with.
    _sequencesQueue.clear();
    sequenceController()->stopSequence();
    sequenceLoader->removeAllShotsWithObjects();
    sequenceLoader->loadShot(shotPath);
    sequenceController()->playShot(shotPath);
}

Ptr<CutsceneSequence> SequencePlayer::findSequence(const std::string& name) const {
    return _sequences.find([&](const Ptr<CutsceneSequence>& sequence) { return sequence->name == name; });
}

void SequencePlayer::playQueue(List<Ptr<CutsceneSequence>> queue) {
    _sequencesQueue = std::move(queue);
    playNextSequence();
}

// The queue holds the sequences still to come, in place of an index into the whole queue. A queue that is empty from
// the start, because no name was found, ends at once too, so that a quest waiting for the end does not hang.
void SequencePlayer::playNextSequence() {
    if (_sequencesQueue.empty()) {
        sequencesEnd();
        return;
    }
    _currentSequence = _sequencesQueue.takeFirst();
    // Lowered for the new sequence, so a fader callback still pending from the previous one does
    // not stop this one.
    _sceneIsSkiped = false;
    sequenceLoader->removeAllShotsWithObjects();
    sequenceLoader->loadSequence(_currentSequence);
    // The durations are copied now because the statistics are sent at the end, when the loader may
    // have released some cutscenes. A shot reached by several paths is listed once, and a missing
    // one not at all.
    _loadedShotsWithDuration.clear();
    for (const auto& [path, info] : sequenceLoader->getLoadedShotsInfo()) {
        _loadedShotsWithDuration.push_back({path, info.cutscene->duration});
    }
    if (_currentSequence->isSkipable) {
        service<IGameEffects>()->letterboxing(0, true);
    }
    sequenceController()->playSequence(_currentSequence);
}

void SequencePlayer::sequenceEnd() {
    // Must come before playNextSequence, which overwrites the skip flag, the current sequence and
    // the durations that the statistics read.
    sendStat(_sceneIsSkiped);
    service<IGameEffects>()->unLetterboxing(0);
    playNextSequence();
}

void SequencePlayer::sendStat(bool isSkipped) const {
    if (!_currentSequence ||
        !_loadedShotsWithDuration.any([](const LoadedShotDuration& shot) { return shot.duration > 0; })) {
        return;
    }
    const List<EventField> fields{{"id", EventFieldType::pd, _currentSequence->name},
                                  {"reason", EventFieldType::pd, "sequence"},
                                  {"play_percent", EventFieldType::ui8, isSkipped ? playedPercent() : kWhole},
                                  {"is_skipped", EventFieldType::ui8, isSkipped ? 1 : 0}};
    try {
        service<IStat>()->sendEvent({StatEventType::cutscenes, fields}, {FieldGroups::Global});
    } catch (const std::exception&) {
        // Statistics must not keep the next sequence from playing.
    }
}

// Rough: branches that were not played count too.
int SequencePlayer::playedPercent() const {
    float total = 0;
    std::optional<float> played;
    for (const LoadedShotDuration& shot : _loadedShotsWithDuration) {
        // Time played is the length of the shots listed before the current one plus the time run
        // in it. With shots of 4, 4 and 8 seconds, stopped 2 seconds into the second, that is 6 of
        // 16, or 37.5, cut to 37. If the current path is not in the list, the result is 100.
        if (shot.shotPath == _sequenceController->getCurrentCutscenePath()) {
            played = total + _lastRunningTime;
        }
        total += shot.duration;
    }
    return static_cast<int>(played.value_or(total) / total * kWhole);
}

void SequencePlayer::frameUpdate() {
    // The flag is used up by the first update even when autoPlaySequences is off, so turning that
    // on later starts nothing.
    if (std::exchange(_isFirstUpdate, false) && autoPlaySequences) {
        startPlaySequence();
    }
    const Ref<BattleCutscene> cutscene = sequenceController()->getCurrentCutscene();
    if (!cutscene || cutscene->runningTime() <= 0) {
        return;
    }
    // Kept in a field because playedPercent needs the last reading after the sequence has ended.
    _lastRunningTime = cutscene->runningTime();
    if (_lastRunningTime > kEarliestTap) {
        checkSkip();
    }
}

void SequencePlayer::checkSkip() {
    if (_sceneIsSkiped || !_currentSequence || !_currentSequence->isSkipable || !Input::anyKeyDown()) {
        return;
    }
    // Each tap replaces the stored one, so a tap that comes too late opens a new pair: of taps at
    // 10.0, 11.2 and 11.9 seconds, the second is 1.2 after the first and does nothing, and the
    // third is 0.7 after the second and skips.
    const std::optional<float> before = std::exchange(_lastClickTime, Time::time());
    if (before && Time::time() - *before < kDoubleTapSeconds) {
        // Raised before the fade and not at the stop, so further taps are ignored meanwhile, and a
        // sequence that ends by itself during the fade is still reported as skipped.
        _sceneIsSkiped = true;
        _lastClickTime.reset();
        service<IGameEffects>()->showFader(true, {}, bind(this, [this] {
                                               // The sequence may have ended by itself meanwhile.
                                               if (_sceneIsSkiped) {
                                                   sequenceController()->stopSequence();
                                               }
                                           }));
    }
}

// Shots and their gestures

void SequencePlayer::prepareShot(const Ptr<SequenceShot>& shot) {
    // Unless heroes are reused, the previous shot's cast is removed before the new one is made, so
    // that prepareHero finds no old hero under the same index or name.
    if (!reUseHeroes) {
        heroesManager->deleteHeroesWithObjects();
    }
    // A shot with data is cast from its own slots; without data, the cast comes from the positions
    // in the cutscene itself.
    if (shot) {
        prepareHeroes(_sequenceController->getCurrentCutscene()->object()->name(), *shot);
        _sequenceController->prepareGesture(shot->isQTEScene);
        // Only ever raised here, so a gesture still owed from an earlier shot is not forgotten
        // when the next shot has none.
        _isGestureDue = _isGestureDue || shot->isQTEScene;
    } else {
        prepareHeroesOfCutscene();
    }
    _sequenceController->prepareSlowmo(true, false);
    _sequenceController->prepareShotWithType(currentCutsceneObjectType);
}

// Heard also when heroes are made anew for each shot: their models stand in the ended shot's cutscene, whose copy the
// loader may now destroy, so they come home first.
void SequencePlayer::shotEnd() {
    heroesManager->hideAllHeroes();
    // Position names recur from shot to shot, so a stale entry would let a weapon or sound event
    // reach a hero of the ended shot.
    _heroesPositionsCache.clear();
    if (reUseHeroes) {
        checkGestureIsOver("show end before QTE complete");
    }
}

void SequencePlayer::showGesture(ShowGestureGlobal::Filters, const std::string& name,
                                 const Ptr<GestureChangedMeta>& meta, bool) {
    // The gesture starts only if the view could load it.
    if (showGestures && gestureManagerView && gestureManagerView->loadGesture(name, meta)) {
        gestureManagerView->startGesture();
    }
}

void SequencePlayer::gestureComplete() {
    // The slow motion lasts until the gesture is done, so it is ended here along with the debt
    // that checkGestureIsOver looks at.
    sequenceController()->turnOffCurrentQTESlowmo();
    _isGestureDue = false;
}

// Only writes a report; the flag stays up until gestureComplete lowers it.
void SequencePlayer::checkGestureIsOver(const char* reason) const {
    if (!_isGestureDue) {
        return;
    }
    const CutsceneSequence& sequence = *_sequenceController->getCurrentSequence();
    std::string heroes;
    for (const CutsceneSequenceHero& slot : sequence.heroes) {
        heroes += format("({0}, {1}); ", enumName(slot.heroType), enumName(slot.heroRole));
    }
    service<ILog>()->LogErrorFormat(
        kLogTag, "Sequence QTE error ({0}): name - {1}, type - {2}, category - {3}, heroes - {4}", reason,
        sequence.name, enumName(sequence.sequenceType), enumName(sequence.category), heroes);
}

} // namespace tw
