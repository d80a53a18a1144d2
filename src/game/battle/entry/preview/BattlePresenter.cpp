/*
 * Fills the preview window of a battle and turns its closing into one of two outcomes. init loads
 * the window, subscribes to it, sets its contents and shows it; setCaptain then adds to that same
 * window. A press on the fight button only sets a flag and closes the window, and the choice
 * between onNext and onCancel falls in onClosed.
 */
#include "game/battle/entry/preview/BattlePresenter.h"

#include "base/Format.h"
#include "game/battle/engine/result/BattleResult.h"
#include "game/battle/entry/BattleSection.h"
#include "game/battle/entry/preview/BattleWindow.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/pvp/PvPShips.h"
#include "game/data/pvp/PvPShipsTemplate.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/map/objects/PvPShipWrapper.h"

namespace tw {

BattlePresenter::BattlePresenter(Ptr<IEventDispatcher> eventDispatcher, Ptr<IGUIManager> guiManager)
    : _eventDispatcher(std::move(eventDispatcher)), _guiManager(std::move(guiManager)) {}

void BattlePresenter::init(BattleType type, const std::string& battleId, const List<Ptr<GOHero>>& enemies,
                           const Ptr<RecompenseHelper>& rewards) {
    _view = _guiManager->loadWindow<BattleWindow>();
    _view->onAttack += bind(this, &BattlePresenter::onAttack);
    _view->onClosed += bind(this, &BattlePresenter::onClosed);

    _view->battleType(toString(type), battleId);
    _view->setWindowSpecialized(sectionOf(type));
    _view->setTitleColor(type == BattleType::Boss ? GUIConstant::ColorBoss : GUIConstant::ColorHardMode);
    // An empty enemy list still gives a preview, but one without a button to fight.
    _view->setFightButtonActive(!enemies.empty());
    _view->setCaptainVisible(false);
    _view->setEnemies(enemies);
    // Without bonus data there is no copy, and the plain rewards are still what the battle pays.
    const Ptr<RecompenseHelper> withBonuses = BonusesHelper::addBonuses(rewards, false);
    _view->setRewards(withBonuses ? withBonuses : rewards, nullptr);
    // Appends the type to the name the window was loaded with, so previews of different battle
    // types can be told apart by name.
    _view->setName(format("{0} ({1})", _view->name(), type));
    _view->show();
}

void BattlePresenter::init(const Ptr<PvPShipWrapper>& ship, const List<Ptr<GOHero>>& enemies) {
    init(BattleType::PvPShip, ship->template_->ident, enemies, ship->template_->battle_rewards);
    // Has to come last: there is no window before the general init, and that init hides the
    // captain's card.
    setCaptain(ship->shipData->user_id);
}

void BattlePresenter::setCaptain(std::int64_t userId) {
    _view->setCaptainVisible(true);
    _view->setCaptain(userId);
}

void BattlePresenter::setCaptain(std::int64_t userId, const std::string& avatarImage, const std::string& name,
                                 ProfileStatus status, std::int64_t last_online, bool locked) {
    _view->setCaptainVisible(true);
    _view->setCaptain(ProfileViewData{.userId = userId,
                                      .avatar = GUIConstant::getAvatar(avatarImage),
                                      .nickName = name,
                                      .status = status,
                                      .last_online = last_online,
                                      .nickNameColor = GUIConstant::ColorInfo(),
                                      .locked = locked});
}

// Forced, or a tap in the first half second would turn the later closing of the window into a fight.
void BattlePresenter::onAttack() {
    // Set before closing, because onClosed reads it to tell a fight from a cancel.
    _isAttacking = true;
    _view->close(true, true);
}

void BattlePresenter::onClosed() {
    // A fight that nobody listens for falls through to the cancel path, so the event below is
    // still sent.
    if (_isAttacking && onNext) {
        onNext();
        return;
    }
    onCancel();
    // Sent on the cancel path only; when a fight goes on, the interaction with the zoomed target
    // is not stopped here.
    _eventDispatcher->executeEventImmediately(GlobalEventsName::InteractWithZoomedTargetStop);
}

} // namespace tw
