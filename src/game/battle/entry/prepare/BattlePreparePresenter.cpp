/*
 * Runs the preparation window from opening to outcome. It fills the view from its model, passes
 * the player's edits back to the model and redraws the difficulty. An attack goes through the
 * optional confirmer and the check of the team's size, and then closes the window. Any closing
 * saves the team first, and only when that has ended does finish raise the event that the owner
 * waits for. The flags _isAttacking and _isClosing and the text of the lock decide what is still
 * allowed on the way.
 */
#include "game/battle/entry/prepare/BattlePreparePresenter.h"

#include "base/Numbers.h"
#include "game/battle/entry/ShipBuffs.h"
#include "game/battle/entry/prepare/BattlePrepareWindow.h"
#include "game/battle/entry/prepare/BattleStartButtons.h"
#include "game/battle/entry/tactics/TacticWindowPresenter.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/ships/ITechTreeModel.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/server/ServerAnswer.h"

namespace tw {
namespace {

constexpr char LogTag[] = "BattlePreparePresenter";
constexpr char kTeamNotSaved[] = "dialog/prepare/team_not_saved";
constexpr int kShortTeamWarningWidth = 1880;

using Warning = SimpleWarningWindow::ResourceType;

} // namespace

BattlePreparePresenter::BattlePreparePresenter(Ptr<IGUIManager> guiManager, Ptr<IPlayerState> playerState,
                                               Ptr<IEventDispatcher> eventDispatcher,
                                               const Ptr<ISmartFactory<IBattlePrepareModel>>& modelFactory,
                                               Ptr<ITechTreeModel> techTreeModel,
                                               Ptr<IHeroCollectionModel> collectionModel, Ptr<IGameEffects> gameEffects)
    : _guiManager(std::move(guiManager)),
      _playerState(std::move(playerState)),
      _eventDispatcher(std::move(eventDispatcher)),
      _techTreeModel(std::move(techTreeModel)),
      _collectionModel(std::move(collectionModel)),
      _gameEffects(std::move(gameEffects)),
      _model(modelFactory->create()) {}

// The other methods that use _view without a test rely on this having run. The enemies go into the
// model before the view gets its lists and before the difficulty is worked out, since both depend
// on them.
void BattlePreparePresenter::init(const BattlePrepareParameters& parameters) {
    _isAutobattleActive = parameters.isAutoBattleActive;
    _isAutobattleEnabled = parameters.isAutoBattleEnabled;
    _view = _guiManager->loadWindow<BattlePrepareWindow>();
    _model->updateEnemies(parameters.enemies);
    connect();
    _view->setModels(_model->teamHeroesModel(), _model->inventoryHeroesModel(), _model->enemiesHeroesModel());
    _view->setTacticsButtonVisibility(_model->isTacticsEnabled());

    // A battle without enemies is a capture: it changes the text of the button and is passed on
    // with the buffs.
    const bool hasEnemies = !parameters.enemies.empty();
    const Ref<BattleStartButtons>& buttons = _view->startButtons();
    buttons->setBattleButtonVisibility(_model->isBattleEnabled());
    buttons->setBattleButtonText(hasEnemies ? BattleTypeCapture::battle : BattleTypeCapture::capture);
    buttons->setBattlePrice(parameters.price);
    buttons->setAutoBattleButton(parameters.autobattlePrice, _isAutobattleActive, _isAutobattleEnabled);

    refreshDifficulty(true);
    _view->setUserTitle(parameters.enemyId, parameters.activityId);
    _view->setModifier(parameters.modifier);
    _view->setBuffs(shipBuffs(*_techTreeModel), parameters.enemyBuffs, hasEnemies);
    _view->setSpecWindow(parameters.battleType);
    if (parameters.isHardMode) {
        _view->setHardModeView();
    }
    _view->show();
}

void BattlePreparePresenter::connect() {
    // Once stamina has been restored, the window turns to the tab of the effective heroes.
    _model->onHeroStaminaSkipped +=
        bind(_view, [view = _view] { view->setCurrentTab(BattlePrepareWindow::Tabs::Effective); });
    // This subscription is the one that setBossWeight takes away again, by the same owner.
    _model->onHeroesChanged += bindWeak(this, [this] { refreshDifficulty(false); });
    _view->startButtons()->onAttack += bind(this, &BattlePreparePresenter::onAttack);
    _view->onClosing += bind(this, &BattlePreparePresenter::onClosing);
    _view->onHeroesSwap += bind(this, &BattlePreparePresenter::teamChanged);
    _view->onOpenTactics += bind(this, &BattlePreparePresenter::openTacticsWindow);
    _view->onRecoveryClick += bind(this, &BattlePreparePresenter::checkRecoverPrice);
    _view->onStaminaRecover += bind(this, &BattlePreparePresenter::recoverStamina);
    // Until the tutorial is finished, heroes can be swapped but not taken out of the team.
    if (isTutorialFinished()) {
        _view->onHeroRemove += bind(this, &BattlePreparePresenter::removeHero);
    }
}

bool BattlePreparePresenter::loaded() const {
    return static_cast<bool>(_view);
}

bool BattlePreparePresenter::isPreparing() const {
    return _view && !_isClosing;
}

bool BattlePreparePresenter::isTutorialFinished() const {
    return GOPlayerExtension::getGlobalFlag(_playerState->state(), GlobalFlags::tutorial_finished);
}

// The team

void BattlePreparePresenter::refreshDifficulty(bool instant) {
    if (_view) {
        const BattleDifficultyResult result = _model->getDifficulty();
        _view->setDifficulty(result.battleDifficulty, roundToInt(result.playerWeight), instant);
    }
}

// The swap comes first, so that both the difficulty and the event show the new team. The event
// carries the ids of the whole team, not just of the hero that moved.
void BattlePreparePresenter::teamChanged(const std::string& heroClickedIdent, const std::string& draggingHero) {
    _model->swapHeroes(heroClickedIdent, draggingHero);
    refreshDifficulty(false);
    const auto idOf = [](const Ptr<PlayerHero>& hero) { return hero->id; };
    _eventDispatcher->executeEvent(GlobalEventsName::PreviewTeamChanged,
                                   _model->teamHeroesModel()->current().map(idOf));
}

void BattlePreparePresenter::removeHero(const std::string& clickedHeroId) {
    _model->removeTeamHero(clickedHeroId);
    refreshDifficulty(false);
}

// Only a hero in recovery gets the warning with the price. A click on a hero of another status
// does nothing.
void BattlePreparePresenter::checkRecoverPrice(const Ptr<PlayerHero>& hero) {
    if (hero->status == GOHeroStatus::recovery) {
        _view->showStaminaWarning(hero->id, _collectionModel->skipRecoverPrice(hero));
    }
}

void BattlePreparePresenter::recoverStamina(const std::string& cardId) {
    _collectionModel->skipRecover(cardId, SkipFromWindow::BattlePrepareWindow);
}

// The tactics window starts from the present state: the team as edited, the prices on the buttons
// and the lock, if there is one. Its attack comes back to the same onAttack, so it passes the same
// checks as the button of this window.
void BattlePreparePresenter::openTacticsWindow() {
    _tacticsPresenter = IoCHelper::instantiate<TacticWindowPresenter>();
    _tacticsPresenter->init({.heroes = _model->teamHeroesModel()->current(),
                             .isAutobattle = _isAutobattleActive,
                             .isAutoBattleVisible = _isAutobattleEnabled,
                             .battlePrice = _view->startButtons()->battlePrice(),
                             .autobattlePrice = _view->startButtons()->autobattlePrice(),
                             .onAttack = bind(this, &BattlePreparePresenter::onAttack),
                             .lockedText = _lockedText,
                             .reason = _lockedReason});
}

// What the mediator may ask for

void BattlePreparePresenter::lockMe(const std::string& lockedText, LockReason reason) {
    // The text is kept for two reasons: go refuses to start while it is not empty, and a tactics
    // window opened later begins locked. A lock therefore needs a text that is not empty.
    _lockedText = lockedText;
    _lockedReason = reason;
    _view->lockMe(lockedText, reason);
    if (_tacticsPresenter) {
        _tacticsPresenter->lockMe(lockedText, reason);
    }
}

void BattlePreparePresenter::unlockMe() {
    // The empty text alone marks the unlocked state, so the old reason may stay.
    _lockedText.clear();
    _view->unlockMe();
    if (_tacticsPresenter) {
        _tacticsPresenter->unlockMe();
    }
}

// Call it after init, which sets up the subscription removed here. From then on a change of the
// roster no longer redraws the computed difficulty over the boss's.
void BattlePreparePresenter::setBossWeight(const std::string& bossName) {
    _model->onHeroesChanged.removeAll(this);
    _view->setBossDifficulty(bossName);
}

void BattlePreparePresenter::setTimer(int timeLeft) {
    _view->setTimer(timeLeft);
}

void BattlePreparePresenter::setBattleAttackConfirmer(Ptr<IGUIBattleAttackConfirm> confirmer) {
    _battleAttackConfirmer = std::move(confirmer);
}

void BattlePreparePresenter::hideAutoButton() {
    // The flag is cleared too, so a tactics window opened afterwards does not offer autobattle
    // either.
    _isAutobattleEnabled = false;
    _view->startButtons()->hideAutoButton();
}

void BattlePreparePresenter::showTurnsCount(int turnsCount) {
    _view->showTurnsCount(turnsCount);
}

// There are three cases: without a window nothing happens, a shown window gets the message at
// once, and one that is still opening gets it when onShown comes.
void BattlePreparePresenter::closeWithWarningBox(const std::string& msgLocalization) {
    if (!_view) {
        return;
    }
    if (_view->isShowed()) {
        showClosingMessage(msgLocalization);
    } else {
        _view->onShown += bind(this, [this, msgLocalization] { showClosingMessage(msgLocalization); });
    }
}

void BattlePreparePresenter::showClosingMessage(const std::string& msgLocalization) {
    // The conditions are tested again because the call may come late from onShown, when the window
    // could already be closing.
    if (!_view || !_view->isShowed() || _isClosing) {
        return;
    }
    // The window is shown again when the message goes, which must not bring the message back.
    _view->onShown.removeAll(this);
    // A warning that is still open goes first, so that the message does not have to share the
    // screen with it.
    if (const auto warning = _guiManager->currentWindow().as<SimpleWarningWindow>()) {
        warning->close(true, true);
    }
    // The OK closes the window without setting _isAttacking, so the way ends in onClose and not in
    // a battle.
    MessageBoxWindow::showMessage(msgLocalization, bind(_view, [view = _view] { view->close(true, false); }));
}

// Attacking

void BattlePreparePresenter::onAttack(BattleStart start) {
    // Remembered until finish, which runs after the team is saved and picks the event by it.
    _start = start;
    // During the tutorial the attack skips both the confirmer and the check of the team's size.
    // Afterwards the confirmer, if set, decides whether attack is called at all.
    if (!isTutorialFinished()) {
        go();
    } else if (_battleAttackConfirmer) {
        _battleAttackConfirmer->confirmAttack(bind(this, &BattlePreparePresenter::attack));
    } else {
        attack();
    }
}

// Counts only effective heroes, as a team member may have stopped being one since it was chosen. A
// full team goes straight on, an empty one is stopped with a warning, and one in between asks the
// player, whose OK leads to go.
void BattlePreparePresenter::attack() {
    const int fighters = _model->teamHeroesModel()->current().filter(&PlayerHeroExtension::isEffective).count();
    if (fighters >= BattlePrepareWindow::kTeamSize) {
        go();
        return;
    }
    if (fighters == 0) {
        SimpleWarningWindow::show(Warning::NoHeroes);
        return;
    }
    const MessageBoxWindow::Params question{.okButtonLocale = {},
                                            .buttonType = MessageBoxWindow::ButtonsType::OkCancelClose,
                                            .modalWidth = kShortTeamWarningWidth};
    if (const auto warning = SimpleWarningWindow::show(Warning::NotMaximumHeroes, question)) {
        warning->onOk += bind(this, &BattlePreparePresenter::go);
    }
}

// A confirmation may outlast the window, or the battle may have been locked behind it.
void BattlePreparePresenter::go() {
    if (!_view || _isClosing || !_lockedText.empty()) {
        return;
    }
    // Both are set before the close, because closing leads through onClosing to finish, which
    // tells an attack from a plain closing by _isAttacking. If the team is refused, onTeamRefused
    // takes both back.
    _guiManager->setBlockWindowQueue(true);
    _isAttacking = true;
    _view->close(true, true);
}

// Closing

void BattlePreparePresenter::onClosing() {
    // From here on isPreparing is false, and go and showClosingMessage do nothing, so a late
    // confirmation cannot start a second closing.
    _isClosing = true;
    _battleAttackConfirmer = nullptr;
    // The input stays blocked while the save is pending, and finish releases it for either
    // outcome.
    _gameEffects->blockInput(true, false);
    _model->saveChanges(bind(this, &BattlePreparePresenter::finish),
                        bind(this, &BattlePreparePresenter::onTeamRefused));
    // The model is disposed only after saveChanges has read the team from it. The presenter keeps
    // its pointer, so the object still exists when the answer comes.
    _model->Dispose();
}

void BattlePreparePresenter::finish() {
    _gameEffects->unblockInput();
    // The tactics window goes before the owner hears the outcome, so it never stands over the battle or the preview.
    if (const Ptr<TacticWindowPresenter> tactics = std::exchange(_tacticsPresenter, nullptr)) {
        // The member is already empty at this point, so a lockMe or unlockMe during the shutdown
        // does not reach the window that is going away.
        tactics->shutdown();
    }
    // Exactly one event follows. Without an attack it is onClose. AutoDebug gives onAutoBattle
    // with true, and another automatic start gives it with false. A manual start raises onNext, as
    // does an automatic one when nobody listens to onAutoBattle.
    if (!_isAttacking) {
        _eventDispatcher->executeEventImmediately(GlobalEventsName::InteractWithZoomedTargetStop);
        onClose();
    } else if (_start != BattleStart::Manual && onAutoBattle) {
        onAutoBattle(_start == BattleStart::AutoDebug);
    } else {
        onNext();
    }
}

// The server still has the old team, which must not be sent into the battle.
void BattlePreparePresenter::onTeamRefused(const std::string& error) {
    service<ILog>()->LogFormat(LogTag, "the team was not saved: {0}", error);
    // Cleared before finish is called, so that even a pressed attack ends in onClose.
    _isAttacking = false;
    _guiManager->setBlockWindowQueue(false);
    // Runs before the error is shown, so the input is free again when the player has to answer the
    // message.
    finish();
    // An answer that the connection took with it has the dialog of the loss, which offers the way back.
    if (error != ServerErrorDisconnected) {
        MessageBoxWindow::showError(kTeamNotSaved);
    }
}

} // namespace tw
