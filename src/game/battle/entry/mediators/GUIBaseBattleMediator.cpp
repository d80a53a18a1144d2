/*
 * Carries one battle attempt from the server's preview to the closing of its end window.
 * requestBattle stores the enemies, prices and turn limit; showPrepareScreen lets the player go
 * ahead or back out; the start request then leads through battleServerPrepared to startBattle,
 * where initBattle joins model, generator and controller. One _battleResult runs through all of it
 * and collects the heroes, the counters and the rewards. The end window waits for both the
 * server's finish and the controller's request, in whichever order they come. Refusals leave
 * through abandon, which restores the window or screen below.
 */
#include "game/battle/entry/mediators/GUIBaseBattleMediator.h"

#include "base/Format.h"
#include "game/battle/engine/controller/BattleController.h"
#include "game/battle/engine/generator/BattleGenerator.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/engine/model/BattleModel.h"
#include "game/battle/engine/result/BattleServer.h"
#include "game/battle/engine/result/ExtraCounters.h"
#include "game/battle/entry/ShipBuffs.h"
#include "game/battle/entry/prepare/BattlePreparePresenter.h"
#include "game/battle/entry/preview/GOHeroUnknown.h"
#include "game/battle/entry/results/BattleEndPresenter.h"
#include "game/battle/scene/hud/BattleScreen.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/GlobalBuffer.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/json/MergeObjectUtility.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/data/events/GOFactionEvent.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/mercenary/IMercenaryModel.h"
#include "game/data/mercenary/MarketRecords.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/data/rewards/RecompenseParser.h"
#include "game/data/ships/ITechTreeModel.h"
#include "game/events/faction/IFactionEventModel.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/platform/PhoneUtility.h"
#include "game/server/IClientWithUI.h"
#include "game/server/ServerAnswer.h"
#include "game/server/requests/GameRequests.h"

namespace tw {
namespace {

// The aggregator is a service that outlives a mediator, so fields registered for one battle would
// otherwise turn up in the statistics of the next. Runs on construction and again in initBattle,
// just before the new fields are registered.
void removeBattleStatGroups() {
    for (const FieldGroups group :
         {FieldGroups::BattlePvE, FieldGroups::BattlePvP, FieldGroups::BattlePvPBuiding, FieldGroups::BattlePvPShip,
          FieldGroups::BattleClanWar, FieldGroups::BattleTreasureHunt, FieldGroups::BattleHeroStamina}) {
        service<IStatDataAggregator>()->removeGroup(group);
    }
}

// Anything that is not a string counts as absent: an id sent as a number gives an empty text, and
// the callers then treat it as missing.
std::string textOf(const Json& value) {
    return value.isString() ? value.text() : std::string();
}

} // namespace

GUIBaseBattleMediator::GUIBaseBattleMediator(Ptr<ILog> log, Ptr<IGameModel> gameModel, Ptr<IGUIManager> guiManager,
                                             Ptr<IGOHeroFactory> heroFactory)
    : _log(std::move(log)),
      _gameModel(std::move(gameModel)),
      _guiManager(std::move(guiManager)),
      _heroFactory(std::move(heroFactory)),
      // Each mediator has a server of its own, so that the current battle id is this attempt's; no kind asks for
      // another kind of server.
      _battleServer(IoCHelper::instantiate<BattleServer>()),
      _battleResult(make<BattleResult>()),
      _parameters(make<BattleFlowParameters>()) {
    // The hired heroes are copied once, when the mediator is made. getPlayerHeroes finds them in
    // this list, so a hero hired later is unknown to this attempt.
    for (const Ptr<HireHeroGO>& hire : service<IMercenaryModel>()->getHireHeroes()) {
        _mercs.push_back(PlayerHeroExtension::copyMerc(hire->hero, hire->id, hire->heroId, -1));
    }
    removeBattleStatGroups();
    // It listens only for previews that are pushed later, and none of these kinds has one.
    _battleServer->Dispose();
}

// A price with nothing in it instead of null, so that the preparation screen has an object to
// read.
Ptr<RecompenseHelper> GUIBaseBattleMediator::getBattlePrice() {
    return make<RecompenseHelper>();
}

bool GUIBaseBattleMediator::isUseTactic() const {
    return _gameModel->getGlobalFlag(GlobalFlags::tactics);
}

bool GUIBaseBattleMediator::isUseFatality() const {
    return _gameModel->getGlobalFlag(GlobalFlags::fatality);
}

// An automatic battle has nobody to surrender and a Boss battle does not allow it; for the rest
// the global flag decides. _isAutoBattle has to be settled before makeSettings asks.
bool GUIBaseBattleMediator::canSurrend() const {
    return !_isAutoBattle && battleType() != BattleType::Boss && _gameModel->getGlobalFlag(GlobalFlags::surrender_on);
}

// The guard matters because front() on an empty list is undefined, and there are no waves until a
// preview has been read.
List<Ptr<GOHero>> GUIBaseBattleMediator::firstWave() const {
    return _enemies.empty() ? List<Ptr<GOHero>>() : _enemies.front().heroes;
}

// With hidden enemies the preview gets unknown heroes in their place, while the model in
// initBattle still receives the real _enemies. battleServerPrepared also relies on this list: an
// empty one means a battle without a screen.
List<Ptr<GOHero>> GUIBaseBattleMediator::previewEnemies() const {
    return _parameters->isEnemyHeroesInPreviewAvailable ? firstWave() : GOHeroUnknown::getThree();
}

void GUIBaseBattleMediator::useParameters(const Ptr<BattleFlowParameters>& parameters) {
    // Null keeps the parameters from the constructor, so the other methods can read _parameters
    // without a check.
    if (parameters) {
        _parameters = parameters;
    }
}

const std::string& GUIBaseBattleMediator::arenaName() {
    // The name is settled on first use and then kept, so the screen and the battle's settings get
    // the same arena even if getArena would answer differently the second time. Parameters that
    // name an arena must therefore be set before the first call.
    if (_arenaName.empty()) {
        _arenaName = _parameters->battleArena.empty() ? getArena() : _parameters->battleArena;
    }
    return _arenaName;
}

// The preview

void GUIBaseBattleMediator::requestBattle(const SMBattlePreviewParams& parameters, Action<> onDone) {
    const auto onAnswer = [this, onDone](const Json& answer) {
        // The answer is read first because the check below depends on the turn limit in it, and
        // onDone may already use the enemies and prices.
        readPreview(answer);
        // No turns left would reach the battle as no limit at all, so a battle whose turns are used up is given up.
        if (_limitTurnLimit && _currentTurnLimit >= *_limitTurnLimit) {
            // The server is told that the battle is off, and then the player is brought back to
            // the window below; onDone is not called.
            sendBattleCancel();
            abandon();
        } else {
            onDone();
        }
    };
    // A refused preview is answered as a refused start: without it the tap would wait for ever on nothing.
    _battleServer->requestBattle(serverBattleType(), parameters, bind(this, onAnswer),
                                 bind(this, &GUIBaseBattleMediator::battleServerPrepareError));
}

// The path is completed with the current battle id: "enemy" is looked up as battle, then the id,
// then enemy. The id is read on every call, so the server object must already know the battle of
// this answer.
Json GUIBaseBattleMediator::battleValue(const Json& answer, std::string_view path) const {
    return ObjectUtils::firstByPath(answer, format("battle.{0}.{1}", _battleServer->currentBattleId(), path));
}

// The part that the requested and the pushed preview have in common. Enemies and their id are
// replaced.
void GUIBaseBattleMediator::readEnemy(const Json& answer) {
    _enemies = getEnemyHeroes(answer);
    _enemyId = getEnemyId(answer);
    const std::string tourId = textOf(battleValue(answer, "battle_params.tour_id"));
    const std::string tourIdent = textOf(battleValue(answer, "battle_params.tour_ident"));
    // Both parts are needed: ident "spring" with id "7" gives "tour_spring_7". If either is
    // missing, _activityIdent stays as it was.
    if (!tourId.empty() && !tourIdent.empty()) {
        _activityIdent = format("tour_{0}_{1}", tourIdent, tourId);
    }
    for (const auto& [type, value] : battleValue(answer, "buffs").members()) {
        // Buffs are set type by type, so a later answer replaces the value of a type it names and
        // leaves the other types alone.
        _enemyBuffs.set(type, value.asFloat());
    }
}

// Reads a complete preview: a missing value falls back to its default, unlike in
// readPushedPreview, where it leaves the earlier value standing.
void GUIBaseBattleMediator::readPreview(const Json& answer) {
    readEnemy(answer);
    _isAutoBattleActive = battleValue(answer, "autobattle_enable").boolOr(false);
    _autoBattlePrice = RecompenseParser::parse(battleValue(answer, "autobattle_price"));
    const Json modifiers = battleValue(answer, "modifiers");
    // Only the first modifier is used, and with none the name is empty.
    _modifier = modifiers.items().empty() ? std::string() : textOf(*modifiers.items().begin());

    const Json turnLimit = battleValue(answer, "battle_params.turn_limit");
    _currentTurnLimit = turnLimit["current"].intOr(0);
    // A limit that is missing or 0 leaves _limitTurnLimit unset, which is how the other methods
    // recognise a battle without a limit.
    if (const int limit = turnLimit["limit"].intOr(0); limit > 0) {
        _limitTurnLimit = limit;
    }
    updateAttackProbability(answer);
}

// A pushed preview may carry only a part of the values, so the automatic battle's state and price
// are replaced only when present. Modifier, turn limit and attack probability are not read here.
void GUIBaseBattleMediator::readPushedPreview(const Json& answer) {
    readEnemy(answer);
    if (const Json enabled = battleValue(answer, "autobattle_enable"); !enabled.isNull()) {
        _isAutoBattleActive = enabled.boolOr(false);
    }
    if (const Ptr<RecompenseHelper> price = RecompenseParser::parse(battleValue(answer, "autobattle_price"))) {
        _autoBattlePrice = price;
    }
}

// Turns either form of the answer into waves: "enemy" is one list of heroes, "enemy_set" a list of
// such lists. Each hero is built by the factory from its record and put on the enemy's side.
List<HeroesPack> GUIBaseBattleMediator::getEnemyHeroes(const Json& answer) const {
    const auto readWave = [this](const Json& items) {
        HeroesPack wave;
        for (const Json& item : items.items()) {
            const Ptr<GOMissionHero> record = MergeObjectUtility::asObject<GOMissionHero>(item);
            wave.heroes.push_back(_heroFactory->getHero(record->id, record));
            wave.heroes.back()->Side = HeroSide::Enemy;
        }
        return wave;
    };
    const Json enemy = battleValue(answer, "enemy");
    const Json enemySet = battleValue(answer, "enemy_set");
    // A filled "enemy" wins over "enemy_set". When both are empty the result is still one wave,
    // but without heroes, so firstWave is empty and battleServerPrepared starts without a screen.
    // An "enemy_set" of three lists gives three waves.
    if (!enemy.items().empty() || enemySet.items().empty()) {
        return {readWave(enemy)};
    }
    List<HeroesPack> waves;
    for (const Json& wave : enemySet.items()) {
        waves.push_back(readWave(wave));
    }
    return waves;
}

std::string GUIBaseBattleMediator::getEnemyId(const Json& answer) const {
    // The places are tried in this order and the first text that is not empty wins: without
    // rival.id, a rival_id of "42" is taken even if owner is filled too. With none of them the id
    // is empty.
    for (const char* path : {"rival.id", "rival_id", "owner", "rival.user_id"}) {
        if (std::string id = textOf(battleValue(answer, format("battle_params.{0}", path))); !id.empty()) {
            return id;
        }
    }
    return {};
}

// The answer's value is read through `battleValue`, as every other value of the battle's answer is, rather than by an
// operation of its own: no kind looks for it in another place (the building kind hands over the part of its diff that
// holds the battle instead).
void GUIBaseBattleMediator::updateAttackProbability(const Json& answer) {
    // Each call starts again from currentAttackProbability. A value other than 0 from there wins;
    // the answer's number serves only when it is 0, and only if it is an integer. Runs for the
    // preview and again for the start's answer, so the battle uses the later result.
    _attackProbability = currentAttackProbability();
    if (const Json sent = battleValue(answer, "probability_attack"); _attackProbability == 0 && sent.isInteger()) {
        _attackProbability = sent.asInt();
    }
}

// The preparation

void GUIBaseBattleMediator::makeWindowModalIfAsked() {
    // It acts on whichever window is current, so it has to be called after the window in question
    // has been opened.
    if (const Ref<IGUIDialog> window = _guiManager->currentWindow(); window && _parameters->isOpenDialogsModal) {
        window->isModal = true;
    }
}

void GUIBaseBattleMediator::showPrepareScreen() {
    // Without a preparation window the battle goes straight to its start, as if the player had
    // confirmed.
    if (!_parameters->isPrepareWindowAvailable) {
        battlePrepared();
        return;
    }
    BattlePreparePresenter::BattlePrepareParameters parameters;
    parameters.enemies = previewEnemies();
    parameters.price = getBattlePrice();
    parameters.isAutoBattleActive = _isAutoBattleActive;
    // The automatic battle is offered only when there is an enemy to show. Hidden enemies count as
    // shown, since previewEnemies puts unknown heroes in their place.
    parameters.isAutoBattleEnabled = isAutobattleEnabled() && !parameters.enemies.empty();
    parameters.autobattlePrice = _autoBattlePrice;
    parameters.modifier = _modifier;
    parameters.enemyBuffs = _enemyBuffs;
    parameters.isHardMode = isHardMode();
    parameters.enemyId = _enemyId;
    parameters.activityId = _activityIdent;
    parameters.battleType = battleType();

    const auto presenter = IoCHelper::instantiate<BattlePreparePresenter>();
    // The member keeps hold of the presenter after this method returns, while the player is still
    // deciding.
    _preparePresenter = presenter;
    presenter->init(parameters);
    presenter->onNext += bind(this, &GUIBaseBattleMediator::battlePrepared);
    presenter->onAutoBattle += bind(this, &GUIBaseBattleMediator::autoBattle);
    presenter->onClose += bind(this, &GUIBaseBattleMediator::onPrepareClosed);
    // These are the previewed enemies, thus unknown heroes when the real ones are hidden.
    // onPrepareClosed takes them out again; going on to the battle leaves them in the buffer.
    service<IGlobalBuffer>()->setDataOfType(GlobalBufferType::LastEnemyParty, parameters.enemies);
    makeWindowModalIfAsked();
}

void GUIBaseBattleMediator::onPrepareClosed() {
    // The battle is built only to describe it to the statistics.
    const Ptr<IBattleController> controller = initBattle(nullptr);
    // A blank result is sent, with the same flag as at a battle's end. The controller is not
    // stored in _controller, so it is shut down here and gone when the method returns.
    controller->sendStat(make<BattleResult>(), false);
    controller->shutdown();

    service<IGlobalBuffer>()->removeFromBuffer(GlobalBufferType::LastEnemyParty);
    dialogClosed();
    sendBattleCancel();
}

void GUIBaseBattleMediator::sendBattleCancel() {
    _battleServer->sendCancelBattle();
}

// The start

void GUIBaseBattleMediator::autoBattle(bool isDebug) {
    // Both flags must be set before battlePrepared, because the start request, canSurrend and the
    // model all read _isAutoBattle.
    _isAutoBattle = true;
    _isAutoBattleDebug = isDebug;
    battlePrepared();
}

// The heroes are copied before the request goes out, since its answer may already have changed the
// player's document.
void GUIBaseBattleMediator::battlePrepared() {
    rememberHeroesBeforeBattle();
    sendStartBattle(_isAutoBattle);
}

void GUIBaseBattleMediator::rememberHeroesBeforeBattle() {
    _battleResult->heroesBeforeBattle = heroesCopy(_gameModel->player()->heroes->team);
}

// Gives copies in the order of the ids, so that later changes of the collection do not reach the
// remembered state. An id that the collection lacks is left out, so the result can be shorter than
// the list.
List<Ptr<PlayerHero>> GUIBaseBattleMediator::heroesCopy(const List<std::string>& heroIds) const {
    const List<Ptr<PlayerHero>> collection = service<IHeroCollectionModel>()->allHeroes();
    List<Ptr<PlayerHero>> copies;
    for (const std::string& id : heroIds) {
        if (const Ptr<PlayerHero> hero = collection.find([&](const auto& other) { return other->id == id; })) {
            copies.push_back(PlayerHeroExtension::copy(hero));
        }
    }
    return copies;
}

void GUIBaseBattleMediator::sendStartBattle(bool isAutoBattle) {
    _battleServer->sendStartBattle(isAutoBattle, bind(this, &GUIBaseBattleMediator::battleServerPrepared),
                                   bind(this, &GUIBaseBattleMediator::battleServerPrepareError));
}

// The window below comes back in either case; a refusal also tells the player that the battle did not start, where
// silence would pass for a tap that did nothing.
void GUIBaseBattleMediator::battleServerPrepareError(const std::string& error) {
    _log->LogFormat("GUIBaseBattleMediator", "The battle was refused: {0}", error);
    if (error == ServerErrorDisconnected) {
        abandon(); // a lost connection has a dialog of its own
    } else {
        abandonWithError("battle/error/not_started");
    }
}

// The window queue is released before the message is shown, and abandon is handed to the message
// as its callback, so the way back is taken from there and not here.
void GUIBaseBattleMediator::abandonWith(const std::string& messageKey) {
    _guiManager->setBlockWindowQueue(false);
    MessageBoxWindow::showMessage(messageKey, bind(this, &GUIBaseBattleMediator::abandon));
}

// Does the same as abandonWith, but shows the text as an error with an OK button.
void GUIBaseBattleMediator::abandonWithError(const std::string& error) {
    _guiManager->setBlockWindowQueue(false);
    MessageBoxWindow::showError(error, MessageBoxWindow::OkButtonLocale, bind(this, &GUIBaseBattleMediator::abandon));
}

void GUIBaseBattleMediator::abandon() {
    // Released here as well, because requestBattle and a lost connection come to abandon directly,
    // without a message before it.
    _guiManager->setBlockWindowQueue(false);
    // A current window that was hidden for the battle is shown again; one that is already on show
    // is left alone.
    if (const Ref<IGUIDialog> window = _guiManager->currentWindow(); window && !window->isShowed()) {
        window->show();
    }
    service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::InteractWithZoomedTargetStop);
    // A repeat starts on the last battle's screen, which has no way out of its own.
    dialogClosed();
}

void GUIBaseBattleMediator::battleServerPrepared(const Json& answer) {
    // The ids come from the earlier copies, not from the current team, so both lists speak of the
    // same heroes. This second copy is taken when the start is answered, before the fight is
    // played.
    _battleResult->heroesAfterBattle =
        heroesCopy(_battleResult->heroesBeforeBattle.map([](const auto& hero) { return hero->id; }));
    // Has to come before startBattle, as makeSettings passes the probability on to the battle.
    updateAttackProbability(answer);
    if (previewEnemies().empty()) {
        // No screen comes to release the queue.
        _guiManager->setBlockWindowQueue(false);
        startBattle(nullptr);
    } else {
        _guiManager->openScreen<BattleScreen>(arenaName(), bind(this, &GUIBaseBattleMediator::startBattle));
    }
}

void GUIBaseBattleMediator::startBattle(Ref<IBattleScreen> screen) {
    // Keeps the device awake for the fight; battleEnd allows sleep again.
    PhoneUtility::setCanSleep(false);
    // The controller is stored before anything runs: a battle computed at once can reach its end
    // within this method, and onBattleEndReceived then uses _controller.
    _controller = initBattle(screen);
    // Announces the start to the statistics with a blank result; the true flag sets it apart from
    // the calls at the end and after a closed preparation.
    _controller->sendStat(make<BattleResult>(), true);
    if (screen) {
        _controller->startBattle();
    } else {
        // Without a screen the whole battle is computed here and the controller shut down straight
        // after. The member still holds it, because the statistics of the end are sent through it
        // when the server's finish comes.
        _controller->generateAutoBattle();
        _controller->shutdown();
    }
}

Ptr<BattleSettings> GUIBaseBattleMediator::makeSettings() {
    const auto settings = make<BattleSettings>();
    settings->arenaName = arenaName();
    settings->attackProbability = _attackProbability;
    settings->isUseTactics = isUseTactic();
    settings->isUseFatality = isUseFatality();
    settings->canSurrend = canSurrend();
    settings->canSkipTutorial = _gameModel->getGlobalFlag(GlobalFlags::show_skip_tutorial_button);
    settings->isHardMode = isHardMode();
    return settings;
}

// The faction's part is filled only while its event is available; otherwise those fields keep
// their defaults.
BuffSettings GUIBaseBattleMediator::makeBuffSettings() const {
    BuffSettings buffs;
    buffs.playerBuffs = shipBuffs(*service<ITechTreeModel>());
    buffs.enemiesBuffs = _enemyBuffs;
    if (const auto event = service<IFactionEventModel>(); event->isEventAvalible()) {
        buffs.faction = event->faction_event()->faction;
        buffs.factionBuffs = event->faction_event()->tier->modifiers;
    }
    return buffs;
}

// Follows the order of the team. An id is looked up among the player's own heroes first and then
// among the hired ones; an id found in neither is skipped, so the battle may begin with fewer
// heroes than the team has ids.
List<Ptr<GOHero>> GUIBaseBattleMediator::getPlayerHeroes() {
    const Ptr<PlayerHeroes> owned = _gameModel->player()->heroes;
    List<Ptr<GOHero>> team;
    for (const std::string& id : owned->team) {
        if (const Ptr<PlayerHero> hero = owned->by_id.get(id)) {
            team.push_back(_heroFactory->getHero(id, hero));
            team.back()->Side = HeroSide::Player;
        } else if (const Ptr<PlayerHero> merc = _mercs.find([&](const auto& other) { return other->id == id; })) {
            // A hired hero brings its battle hero from the copy made in the constructor, with no
            // call to the factory, and carries the id of its hire in MercId.
            team.push_back(merc->goHero);
            team.back()->MercId = id;
        }
    }
    return team;
}

void GUIBaseBattleMediator::addExtraCounters(const Ptr<IBattleGenerator>& generator) {
    make<BattlePassExtraCounters>(generator, _battleResult);

    const Ptr<IFactionEventModel> event = service<IFactionEventModel>();
    const Ptr<FactionTierData> tier = event->isEventAvalible() ? event->getCurrentSettings() : nullptr;
    // There may be no event, no settings for it, or a current milestone outside the list; in each
    // case the battle goes on without faction counters. With 3 milestones only the indices 0 to 2
    // pass.
    if (!tier || !tier->milestones.hasIndex(event->faction_event()->currentMilestone())) {
        return;
    }
    const auto counters = make<BattleFactionExtraCounters>(_log, generator, _battleResult);
    // One counter for each goal of the current milestone, with the hero that the goal names.
    for (const auto& [type, goal] : tier->milestones[event->faction_event()->currentMilestone()]) {
        counters->addCounter(type, goal->hero_id);
    }
}

// Builds a complete battle without starting it: startBattle runs the result, while onPrepareClosed
// uses it only for a report. The screen may be null.
Ptr<IBattleController> GUIBaseBattleMediator::initBattle(const Ref<IBattleScreen>& screen) {
    const Ptr<BattleSettings> settings = makeSettings();
    const Ptr<IBattleModel> model = IoCHelper::instantiate<BattleModel>();
    const Ptr<IBattleGenerator> generator = IoCHelper::instantiate<BattleGenerator>();
    const Ptr<IBattleController> controller = IoCHelper::instantiate<BattleController>();
    // With a limit of 10 and 3 turns used, 7 are left. 0 stands for no limit, which is why
    // requestBattle gives up a battle whose turns are all used.
    const int turnsLeft = _limitTurnLimit ? *_limitTurnLimit - _currentTurnLimit : 0;

    _battleResult->battleType = battleType();
    model->init(_parameters, settings, generator, _battleResult, _isAutoBattle, isPauseAutoBattleButtonAvailable(),
                _modifier, turnsLeft, makeBuffSettings(), getPlayerHeroes(), _enemies);
    controller->init(_parameters, model, screen, settings, {_battleServer->currentBattleId(), battleType(), eventId()},
                     _battleResult);
    addExtraCounters(generator);

    // The handlers are bound before the controller is returned, so none of its events can be
    // missed by the time a caller starts it.
    controller->onBattleEnd += bind(this, &GUIBaseBattleMediator::battleEnd);
    controller->onShowEndDialog += bind(this, &GUIBaseBattleMediator::showBattleEndDialog);
    controller->onNewBattleStep += bind(this, &GUIBaseBattleMediator::sendBattleStepUpdate);
    controller->onSkipTutorial += bind(this, &GUIBaseBattleMediator::onSkipTutorial);

    // The old fields go first and this battle's are registered after them. Both must happen before
    // the controller is returned, because the callers send statistics as their next step.
    removeBattleStatGroups();
    initStatData();
    return controller;
}

void GUIBaseBattleMediator::addStatField(FieldGroups group, const std::string& name, EventFieldType type, Json value) {
    // The value is captured by the function, so the field reports what was passed at registration,
    // however late the statistics ask for it.
    service<IStatDataAggregator>()->registerFieldValue(group, name, type, [value] { return value; });
}

// The fight and its end

void GUIBaseBattleMediator::sendBattleStepUpdate() {
    // Sends the shared result as it stands after the step, not a separate record of the step.
    _battleServer->sendBattleStep(_battleResult);
}

void GUIBaseBattleMediator::onSkipTutorial() {
    service<IClientWithUI>()->sendWithUIBlock(SMFlagSet("tutorial_skipped", 1));
}

// The finish is sent before the event is raised, and the event does not wait for the answer. Its
// listeners learn who won but cannot count on the rewards being there yet.
void GUIBaseBattleMediator::battleEnd() {
    PhoneUtility::setCanSleep(true);
    onBattleEnd();
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::BattleComplete, _battleResult->isWin);
}

void GUIBaseBattleMediator::onBattleEnd() {
    _battleServer->sendFinishBattle(_battleResult, bind(this, &GUIBaseBattleMediator::battleFinishReceived));
}

// The rewards are stored before anything else happens, because showEndWindow passes
// resultRecompense on to the end window.
void GUIBaseBattleMediator::battleFinishReceived(const Ptr<RecompenseHandle>& handle) {
    _battleResult->rewards = handle->recompense;
    _battleResult->resultRecompense = handle;
    onBattleEndReceived();
}

void GUIBaseBattleMediator::onBattleEndReceived() {
    // Only the first call gets through: exchange sets the flag and returns its earlier value, so a
    // repeated answer sends no second statistics.
    if (!std::exchange(_battleResult->resultDataReceived, true)) {
        // The finish follows the controller's end, and the mediator holds its controller, so there is always one to
        // send the statistics, also for a battle that was computed without a screen.
        _controller->sendStat(_battleResult, false);
        showEndDialogWhenDue();
    }
}

void GUIBaseBattleMediator::showBattleEndDialog() {
    // The request is only noted. If the server's answer is still on its way, onBattleEndReceived
    // opens the dialog later.
    _battleEndWasRequested = true;
    showEndDialogWhenDue();
}

void GUIBaseBattleMediator::showEndDialogWhenDue() {
    // If the answer comes first, resultDataReceived is set but the request is missing and nothing
    // opens; the controller's request then completes the pair. The last flag is exchanged only
    // once both are there, so waiting does not use it up and the dialog opens a single time.
    if (_battleEndWasRequested && _battleResult->resultDataReceived && !std::exchange(_battleEndShowed, true)) {
        showBattleEndDialogInner();
    }
}

// Closing the end window leads to dialogClosed. The presenter is returned so that the caller can
// go on working with it.
Ptr<BattleEndPresenter> GUIBaseBattleMediator::showEndWindow(BattleEndMode mode) {
    const auto presenter = IoCHelper::instantiate<BattleEndPresenter>();
    presenter->show(_parameters, _battleResult, mode, _battleResult->resultRecompense);
    presenter->onClose += bind(this, &GUIBaseBattleMediator::dialogClosed);
    return presenter;
}

// To be called only after the finish has arrived, as resultRecompense is used without a check. The
// completion chest is optional.
void GUIBaseBattleMediator::releaseRewards() {
    _battleResult->resultRecompense->Dispose();
    if (_battleResult->completionChest) {
        _battleResult->completionChest->Dispose();
    }
}

// Goes back only from a battle screen and only if another screen lies below it: with a stack of 1
// there is nothing to return to. Closing the preparation comes here too and changes nothing when
// no battle screen is current.
void GUIBaseBattleMediator::dialogClosed() {
    if (_parameters->isReturnOnPreviousScreen && _guiManager->currentScreen().as<IBattleScreen>() &&
        _guiManager->screenStackSize() > 1) {
        _guiManager->openPreviousScreen();
    }
}

} // namespace tw
