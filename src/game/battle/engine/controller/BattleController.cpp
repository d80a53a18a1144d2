// The set-up, the start and the shutdown of a battle.

#include "game/battle/engine/controller/BattleController.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/scene/Time.h"
#include "engine/timeline/PlayAnimationEvent.h"
#include "game/battle/engine/RandomWithChance.h"
#include "game/battle/engine/controller/SequenceChooser.h"
#include "game/battle/engine/generator/IBattleGenerator.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/engine/model/IBattleModel.h"
#include "game/battle/engine/model/IBattleParameters.h"
#include "game/battle/scene/cameras/CameraEvents.h"
#include "game/battle/scene/cutscenes/ActivateParticle.h"
#include "game/battle/scene/cutscenes/HeroEvents.h"
#include "game/battle/scene/cutscenes/InterfaceEvents.h"
#include "game/battle/scene/cutscenes/PlayAudio.h"
#include "game/battle/scene/gestures/GestureManagerView.h"
#include "game/battle/scene/heroes/HeroController.h"
#include "game/battle/scene/heroes/HeroesManager.h"
#include "game/battle/scene/hud/BattleScreen.h"
#include "game/battle/scene/hud/HeroesHealthPanel.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GOPlayer.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/graphics/audio/BattleArenaMaterialHelper.h"
#include "game/graphics/particles/IParticlePlayer.h"
#include "game/graphics/quality/IQualityManager.h"
#include "game/platform/stat/IStat.h"
#include "game/sequences/SequenceController.h"
#include "game/sequences/SequenceImporter.h"
#include "game/sequences/SequenceLoader.h"

namespace tw {
namespace {

// Weak, so that this global does not keep a finished battle alive; `instance` then gives null.
Weak<BattleController> lastController;

} // namespace

Ptr<BattleController> BattleController::instance() {
    return lastController.lock();
}

BattleController::BattleController(Ptr<ILog> log, Ptr<IGameModel> gameModel, Ptr<IParticlePlayer> particlePlayer,
                                   Ptr<ILocalization> localization, Ptr<IStat> stat,
                                   Ptr<IEventDispatcher> eventDispatcher, Ptr<IClock> clock,
                                   const Ptr<IRandomSeeds>& seeds)
    : _log(std::move(log)),
      _gameModel(std::move(gameModel)),
      _particlePlayer(std::move(particlePlayer)),
      _localization(std::move(localization)),
      _stat(std::move(stat)),
      _eventDispatcher(std::move(eventDispatcher)),
      _clock(std::move(clock)),
      // The seeds come from the clock's milliseconds, spread apart for sources made in one millisecond (see the
      // seeds service); tests give fixed ones.
      _rnd(make<RandomWithChance>(seeds->nextSeed())) {
    // The controller made last wins, even if an earlier one still exists. `shutdown` takes this
    // into account.
    lastController = this;
}

Ptr<IBattleGenerator> BattleController::generator() const {
    return _battleModel->battleGenerator();
}

// Null whenever no turn is on show, even if the model still has a current step.
Ptr<BattleStep> BattleController::currentTurn() const {
    return isTurnOnShow() ? _battleModel->currentStep() : nullptr;
}

Ref<HeroesHealthPanel> BattleController::panel() const {
    return _battleScreen->initiativePanel();
}

Ref<HeroesManager> BattleController::heroesManager() const {
    return _battleScreen->heroesManager();
}

bool BattleController::isAutoBattle() const {
    return _battleModel->isAutoBattle();
}

// A handler that comes after the start is called at once and not stored, so each caller hears of
// the start whichever comes first. The stored ones are called from `startBattle`.
void BattleController::addOnBattleIsStarted(Action<BattleType> handler) {
    if (fightStarted()) {
        handler(battleType());
    } else {
        _onBattleIsStarted += std::move(handler);
    }
}

void BattleController::removeOnBattleIsStarted(Action<BattleType> handler) {
    _onBattleIsStarted -= std::move(handler);
}

// Must come before everything else here that uses the model or the screen. The fields are set
// first because `initView` reads the model and the settings.
void BattleController::init(const Ptr<BattleFlowParameters>& battleFlowParameters, const Ptr<IBattleModel>& battleModel,
                            const Ref<IBattleScreen>& battleView, const Ptr<BattleSettings>& battleSettings,
                            const BattleInfo& battleInfo, const Ptr<BattleResult>& battleResult) {
    _battleFlowParameters = battleFlowParameters;
    _battleModel = battleModel;
    _battleScreen = battleView.as<BattleScreen>();
    _battleSettings = battleSettings;
    _battleInfo = battleInfo;
    _battleResult = battleResult;
    // Without a screen there is no sequence controller and no sequence chooser, so code shared by
    // both kinds of battle has to check before using them.
    if (_battleScreen) {
        initView();
        changeSequenceSet(DefaultSequenceFolder);
    }
    // Set with or without a screen, since a battle generated in one go follows the same rules.
    generator()->setAttackProbability(static_cast<float>(battleSettings->attackProbability));
    generator()->setFatality(battleSettings->isUseFatality);
}

void BattleController::initView() {
    _battleScreen->init(service<IResourceManager>(), service<IGUIAnimation>(), _particlePlayer,
                        service<IGameEffects>());
    // Listened to from here on, long before the other events, because the screen can be destroyed
    // before the battle starts.
    _battleScreen->onDestroy += bind(this, &BattleController::shutdown);

    // The sequence controller draws nothing itself: it asks back here for sockets and shots, which `_rnd` chooses.
    _sequenceController = make<SequenceController>(_log, _battleScreen->sequenceLoader());
    // The speed is worked out once, from the victories counted so far; a victory in this battle
    // counts only for a later one.
    _sequenceController->init(false, battleTimeScale());
    _sequenceController->onSequenceEnd += bindWeak(this, &BattleController::playNextSequence);
    _sequenceController->onPrepareShot += bindWeak(this, &BattleController::prepareShot);
    _sequenceController->onShotEnd += bindWeak(this, &BattleController::shotEnd);
    _sequenceController->onGetNextSocketId += bindWeak(this, &BattleController::getNextSocketId);
    _sequenceController->onGetNextShot += bindWeak(this, &BattleController::getNextShot);

    // What follows a "_" only chooses among the arena's scenes, which the screen manager has loaded by now; the
    // battle screen does nothing with an arena's name or parameters, so it is not told them.
    _currentArena = _battleSettings->arenaName.substr(0, _battleSettings->arenaName.find('_'));

    _battleScreen->setModification(_battleModel->modifier());
    _battleScreen->setAutobattleButtonsActive(isAutoBattle(), _battleModel->isPauseAutoBattleButtonAvailable());
    _battleScreen->setCanShowSurrenderButton(_battleSettings->canSurrend);
    _battleScreen->setSkipTutorialButtonVisible(_battleSettings->canSkipTutorial);
    // A limit below 1 means that turns are not limited, and no counter is shown.
    if (_battleModel->heroTurnsLimit() >= 1) {
        _battleScreen->showTurnCounter(generator()->heroesTurnsCount(), _battleModel->heroTurnsLimit());
    }
}

// Battles speed up a little with every victory.
float BattleController::battleTimeScale() const {
    float victories = 0;
    for (const char* kind : {"pve", "pvp_building", "pvp_ship", "pvp_tournament"}) {
        victories += _gameModel->player()->counters.get(format("{0}_battle_victory", kind));
    }
    const BattleParametersData& tuning = *_battleModel->battleParameters()->parameters();
    // With a start of 1, a step of 0.01 and an end of 1.5, 20 victories give 1.2, while 80 would
    // give 1.8 and are held at 1.5. Fractions of a victory are dropped, and a negative sum counts
    // as none.
    const float scale =
        tuning.startBattleTimescale + std::max(std::trunc(victories), 0.0f) * tuning.battleTimescaleStep;
    return clamp(scale, tuning.startBattleTimescale, tuning.endBattleTimescale);
}

void BattleController::changeSequenceSet(const std::string& setName) {
    const auto importer = IoCHelper::instantiate<SequenceImporter>();
    // Replaces the whole chooser. The new one draws from the same `_rnd`, so the random sequence
    // goes on instead of starting again.
    _sequenceChooser = make<SequenceChooser>(
        importer->loadSequences(format(SequenceFolderPath, setName), SequenceIndexFileName), _rnd);
}

// Connects the battle to the rules, the screen and the cutscene events. The cutscene events are
// static and outlive the battle, so whatever is added here must also be taken off in
// `unsubscribeViewEvent`.
void BattleController::initViewBattle() {
    const Ptr<IBattleGenerator> rules = generator();
    rules->onCreateSpecialTurn += bindWeak(this, &BattleController::specialTurnCreated);
    rules->onAdditionalDamage += bindWeak(this, &BattleController::showPoisonDamage);
    rules->onHeroesOrderChange += bindWeak(this, &BattleController::heroesOrderChange);
    rules->onRageChanged += bindWeak(this, &BattleController::rageChanged);
    rules->onHeroesTurnsCountChanged += bindWeak(this, &BattleController::onHeroesTurnsCountChanged);
    // The sequence's `onLastShot` needs no answer from a battle, so it is not listened to.

    _battleScreen->onUseAbility += bindWeak(this, [this](int heroId) { _battleModel->useAbility(heroId); });
    _battleScreen->onUnletterboxing += bindWeak(this, &BattleController::skipCutscene);
    _battleScreen->onTacticSelected += bindWeak(this, &BattleController::tacticsSelected);
    _battleScreen->onChangeSpeed += bindWeak(this, &BattleController::onChangeSpeed);
    _battleScreen->onAutobattleSkip += bindWeak(this, &BattleController::onAutobattleSkip);
    _battleScreen->onBattleStart += bindWeak(this, &BattleController::showIntroModifier);
    _battleScreen->onSurrender += bindWeak(this, &BattleController::surrender);
    // Wrapped in a lambda so that the controller's own event is raised at the moment of the click
    // and reaches handlers added after this line.
    _battleScreen->onSkipTutorial += bindWeak(this, [this] { onSkipTutorial(); });
    _battleScreen->gestureManager()->onGestureComplete += bindWeak(this, &BattleController::gestureComplete);
    _battleScreen->gestureManager()->onGestureData += bindWeak(this, &BattleController::gestureData);

    // Whether it is the shot's last gesture changes nothing in how the manager shows it, so it goes no further.
    ShowGestureGlobal::onShowGesture +=
        bindWeak(this, [this](ShowGestureGlobal::Filters filter, const std::string& name,
                              const Ptr<GestureChangedMeta>& meta, bool) { showGesture(filter, name, meta); });
    ShowGestureGlobal::onHideGesture += bindWeak(this, &BattleController::hideGesture);
    HeroDamage::onHeroDamaged += bindWeak(this, [this] {
        showDamage();
        panel()->updatePortraitsPositions();
    });
    // Cutscene events name a position and not a hero. The sequence controller translates it when
    // the event arrives, as another sequence may have someone else in that position.
    HeroChangeWeapon::onChangeWeapon += bindWeak(this, [this](const std::string& position, const std::string& weapon) {
        heroesManager()->setWeapons(_sequenceController->getHeroByPosition(position), weapon);
    });
    HeroChangeWeaponHands::onChangeWeaponHands += bindWeak(this, [this](const std::string& position) {
        heroesManager()->changeWeaponHands(_sequenceController->getHeroByPosition(position));
    });
    ChangeWeaponVisible::onChangeWeaponVisible += bindWeak(this, [this](const std::string& position, bool showRight,
                                                                        bool showLeft) {
        heroesManager()->changeWeaponsVisible(_sequenceController->getHeroByPosition(position), showRight, showLeft);
    });
    ShowTactics::onShowTactics += bindWeak(this, &BattleController::showTactics);
    ShowTactics::onHideTactics += bindWeak(this, [this] { _battleScreen->tacticsTimeout(); });
    ShowCurrentTactic::onShowCurrentTactic += bindWeak(this, &BattleController::showCurrentTactic);
    ActivateParticle::onPlayParticle += bindWeak(this, [this](const Ref<ActivateParticle>& activator) {
        // An earlier listener of the same moment may have destroyed the cutscene.
        if (!activator) {
            _log->LogError(
                LogTag,
                "The object of type 'ActivateParticle' has been destroyed but you are still trying to access it");
            return;
        }
        activator->play(*_particlePlayer);
    });
    // These three events ask a question and use the answer, unlike the notices above.
    CameraShake::onCheckCrit += bindWeak(this, &BattleController::isCritShot);
    PlayAnimationEvent::onCheckEnabled += bindWeak(this, &BattleController::checkAnimOnEnabled);
    PlayAudio::onGetHeroSoundGroups += bindWeak(this, &BattleController::getHeroSoundGroup);

    _eventDispatcher->addEventListener(GlobalEventsName::SuspendApplication,
                                       bindWeak(this, &BattleController::onSuspended));
}

// Undoes `initViewBattle`, but can also run without it, when the screen is destroyed between
// `init` and `startBattle`. It needs the model, so `shutdown` calls it before shutting the model
// down.
void BattleController::unsubscribeViewEvent() {
    // Removes by owner and not by handler, which is the way to reach the lambdas: no second lambda
    // would compare equal to the one that was added.
    const auto leave = [this](auto&... events) { (events.removeAll(this), ...); };
    const Ptr<IBattleGenerator> rules = generator();
    leave(rules->onCreateSpecialTurn, rules->onAdditionalDamage, rules->onHeroesOrderChange, rules->onRageChanged,
          rules->onHeroesTurnsCountChanged);
    leave(ShowGestureGlobal::onShowGesture, ShowGestureGlobal::onHideGesture, HeroDamage::onHeroDamaged,
          HeroChangeWeapon::onChangeWeapon, HeroChangeWeaponHands::onChangeWeaponHands,
          ChangeWeaponVisible::onChangeWeaponVisible, ShowTactics::onShowTactics, ShowTactics::onHideTactics,
          ShowCurrentTactic::onShowCurrentTactic, ActivateParticle::onPlayParticle);
    // These are taken off by an equal binding, so the method named here must be the very one that
    // `initViewBattle` added.
    CameraShake::onCheckCrit -= bindWeak(this, &BattleController::isCritShot);
    PlayAnimationEvent::onCheckEnabled -= bindWeak(this, &BattleController::checkAnimOnEnabled);
    PlayAudio::onGetHeroSoundGroups -= bindWeak(this, &BattleController::getHeroSoundGroup);
    _eventDispatcher->removeEventListener(GlobalEventsName::SuspendApplication,
                                          bindWeak(this, &BattleController::onSuspended));
    // The rules and the static events are released by now; only the screen's own events depend on
    // there being a screen.
    if (!_battleScreen) {
        return;
    }
    BattleScreen& screen = *_battleScreen;
    // The destroy handler goes too: once shut down, a destroyed screen leaves nothing to do.
    leave(screen.onUseAbility, screen.onUnletterboxing, screen.onTacticSelected, screen.onChangeSpeed,
          screen.onAutobattleSkip, screen.onBattleStart, screen.onSurrender, screen.onSkipTutorial, screen.onDestroy);
    if (const Ref<GestureManagerView> gestures = screen.gestureManager()) {
        leave(gestures->onGestureComplete, gestures->onGestureData);
    }
}

// Needs a screen and a finished `init`. The steps build on each other: listeners first, then the
// model, then the first wave, and only then the first sequence.
void BattleController::startBattle() {
    _isBattleReady = true;
    onBattleReady();
    // `init` may have been given none.
    if (!_battleFlowParameters) {
        _log->Log(LogTag, "battleFlowParameters == null, going for defaults");
        _battleFlowParameters = make<BattleFlowParameters>();
    }
    // Before the model starts, so that what the rules report while the first wave is set up
    // already reaches the screen.
    initViewBattle();
    _battleScreen->startBattle();
    _battleModel->initBattle();
    // The wave loads the sound groups, once its heroes stand.
    startNewSegment();
    playFrom(std::nullopt);

    const List<Ptr<GOHero>> heroes = _battleModel->getHeroes();
    // Only the highest quality loads every sequence these heroes could need; the others load the
    // main ones.
    const bool loadsAll = service<IQualityManager>()->quality() == Quality::Ultra;
    for (const auto& sequence :
         loadsAll ? _sequenceChooser->allSequences(heroes) : _sequenceChooser->mainSequences(heroes)) {
        _battleScreen->sequenceLoader()->loadSequence(sequence);
    }

    // Taken after the set-up, so the time spent on it does not count towards the length of the
    // battle.
    _statistics.startTime = _clock->localNow();
    _onBattleIsStarted(battleType());
    const bool isTutorial = !_gameModel->getGlobalFlag(GlobalFlags::tutorial_finished);
    AudioHelper::fireAudioEvent(isTutorial ? AudioHelper::TutorialBattleMusic : AudioHelper::BattleMusicEventName,
                                AudioHelper::AudioEventType::MusicEvent);
}

// Sets up a wave, the first one included. What has to survive from the last wave is read before
// the model moves on; the heroes, their portraits and the turn order are then built anew, in that
// order.
void BattleController::startNewSegment() {
    unloadSoundGroups();
    // Clears what the last wave left on show, so that nothing takes its final step for one of the
    // new wave.
    _stateType.reset();
    _battleState = nullptr;
    _battleStep = nullptr;

    // Specials that were paid for carry over. The first entry is the turn that ended the last wave.
    List<int> pendingSpecials;
    // Must be read before `startNextBattleSegment`, while the order still describes the last wave.
    // In an order of 4, 1, 0, 2 where 4, 1 and 2 are `Active`, living player heroes, only 1 and 2
    // are carried over.
    const List<Ptr<HeroTurnMeta>> turns = generator()->getTurnOrder();
    for (int index = 1; index < turns.count(); ++index) {
        const int id = turns[index]->heroId;
        if (turns[index]->abilityType == AbilityType::Active && _battleModel->isPlayerHero(id) &&
            _battleModel->getHero(id)->IsLive()) {
            pendingSpecials.push_back(id);
        }
    }

    _battleModel->startNextBattleSegment();
    const List<Ptr<GOHero>> heroes = _battleModel->getHeroes();
    heroesManager()->createHeroes(heroes);
    onHeroesCreate(heroes);
    _heroesCreated = true;
    // Rage that was stored until there were heroes. The exchange empties the field before the
    // loop, so each amount is paid out once, and an amount stored meanwhile waits in the new list
    // instead of disturbing this one.
    for (const auto& [side, rage] : std::exchange(_pendingRage, {})) {
        generator()->addRageToSide(side, rage);
    }
    _battleScreen->removeAllPortraits();
    // An id is the hero's index in the model's list, which is why a plain count names them all.
    for (int id = 0; id < heroes.count(); ++id) {
        createPortrait(id);
    }

    generator()->initialSortHeroes();
    heroesOrderChange();
    panel()->animateNewTurn({});
    generator()->addRageToSide(HeroSide::Player, 0); // makes it report the rage
    // Only after the new turn order exists, since these turns have to find their place in it.
    for (const int id : pendingSpecials) {
        generator()->activateHeroAbility(id, HeroSide::Player);
    }
    // Last, because the groups are read from the models that `createHeroes` has made.
    loadSoundGroups();
}

void BattleController::createPortrait(int heroId) {
    const Ptr<GOHero> hero = _battleModel->getHero(heroId);
    const bool factionBuffActive = toString(hero->Faction) == _battleModel->buffSettings().faction;
    _battleScreen->createPortrait(heroId, hero, factionBuffActive, hero->HeroName);
}

// Works out the whole battle at once and goes straight to its end. It neither connects the view
// nor sets up a wave; the start time is still taken, because the statistics use it.
void BattleController::generateAutoBattle() {
    _statistics.startTime = _clock->localNow();
    _battleModel->initBattle();
    _battleModel->generateBattle();
    battleFinished();
    showEndDialog();
}

void BattleController::cancelBattle() {
    // The exchange comes first in the condition, so the end is marked as sent even without a
    // screen, and a second call does nothing.
    if (!std::exchange(_isBattleEndSended, true) && _battleScreen) {
        _battleScreen->onBattleEnd();
    }
}

// Reached from the screen's destruction as well as from direct calls. The flag is set before any
// work, so a call that arrives while this one is running returns at once.
void BattleController::shutdown() {
    if (std::exchange(_isShutDown, true)) {
        return;
    }
    // Removing the handlers and clearing the events below can release the last references to this
    // object; this one keeps it alive until the method returns.
    const Ptr<BattleController> keptToTheEnd = this;
    // Comes before the screen and the model are shut down, so that events they raise on the way no
    // longer arrive here.
    unsubscribeViewEvent();
    unloadSoundGroups();
    if (_sequenceController) {
        _sequenceController->shutdown();
        // The time scale is global, so the battle's speed would otherwise carry over into whatever
        // follows.
        Time::setTimeScale(1);
    }
    if (_battleScreen) {
        _battleScreen->shutdown();
    }
    _battleModel->shutdown();

    // The mediator and this controller hold each other.
    onBattleEnd.clear();
    onShowEndDialog.clear();
    onNewBattleStep.clear();
    onSkipTutorial.clear();
    // A newer controller may have taken the place by now, and it must stay reachable.
    if (instance() == keptToTheEnd) {
        lastController = nullptr;
    }
}

// Sounds

std::string BattleController::getMaterialSoundGroupName() const {
    // A material "Wood" gives "MaterialWood".
    return format("Material{0}", groundMaterial());
}

std::string BattleController::groundMaterial() const {
    // An arena without a known material gives an empty string, which `loadSoundGroups` takes as a
    // sign to skip the material's groups.
    return _battleScreen->battleArenaMaterialHelper()->GetArenaMaterialSoundGroupName(_currentArena).value_or("");
}

List<std::string> BattleController::getHeroesAudioGroups() const {
    List<std::string> groups;
    for (int id = 0; id < heroesManager()->heroesCount(); ++id) {
        const Ref<HeroController> hero = heroesManager()->getHero(id);
        // One hero can name several groups: "axe;;bow" gives "axe" and "bow", the empty part being
        // dropped. A missing hero counts as one without groups.
        for (const std::string& group : text::split(hero ? hero->audioGroup : "", ';', text::Split::RemoveEmpty)) {
            // Heroes often share a group, and each is listed once, so it is loaded and later
            // unloaded once.
            if (!groups.contains(group)) {
                groups.push_back(group);
            }
        }
    }
    heroesManager()->hideAllHeroes(); // asking for a model shows it
    return groups;
}

void BattleController::loadSoundGroups() {
    const auto load = [this](const std::string& group, ObjectArg parent) {
        AudioHelper::loadAudioGroup(group, {}, parent);
        // This list is all that `unloadSoundGroups` knows, so a group loaded without passing
        // through here would stay loaded.
        _loadedSoundGroups.push_back(group);
    };
    for (const std::string& group : getHeroesAudioGroups()) {
        load(group, _battleScreen);
    }
    // The two common groups get no parent, while those of the heroes and the arena are tied to the
    // screen.
    load(SFXBattle, nullptr);
    load(SFXBattle2D, nullptr);
    // An arena without a ground material has no footsteps or material sounds; the bare names name no group.
    if (const std::string material = groundMaterial(); !material.empty()) {
        load(format(StepsSoundGroup, material), _battleScreen);
        load(getMaterialSoundGroupName(), _battleScreen);
    }
}

// No group depends on another, so the order of unloading is free: here it is the reverse of loading.
void BattleController::unloadSoundGroups() {
    while (!_loadedSoundGroups.empty()) {
        // Taking the entry out ends the loop and makes a repeated call harmless: each new wave
        // unloads, and so does the shutdown.
        AudioHelper::unloadAudioGroup(_loadedSoundGroups.takeLast());
    }
}

// Statistics

void BattleController::sendStat(const Ptr<BattleResult>& result, bool isBattleStart) {
    // Three states: won, lost, or empty while nothing is decided. An empty one is reported as
    // "quit_in_preview", unless this is the report of the start.
    const std::optional<bool> isWin = _battleModel->isWin();
    const char* outcome = isWin ? (*isWin ? "win" : "lose") : "quit_in_preview";
    List<EventField> fields = BattleStatistics::describe(_battleInfo.battle_id, *_battleModel, *_gameModel->player());
    fields.emplace_back("result", EventFieldType::td16, isBattleStart ? "battle_start" : outcome);
    // `result` is read only for a decided battle, so before that the caller may pass null.
    if (isWin) {
        fields.append(_statistics.outcome(*_battleModel, *result, _clock->localNow()));
    }
    _stat->sendEvent({StatEventType::battle_data, std::move(fields)},
                     {FieldGroups::Global, FieldGroups::BattlePvE, FieldGroups::BattlePvP,
                      FieldGroups::BattlePvPBuiding, FieldGroups::BattlePvPShip, FieldGroups::BattleClanWar,
                      FieldGroups::BattleTreasureHunt});
}

} // namespace tw
