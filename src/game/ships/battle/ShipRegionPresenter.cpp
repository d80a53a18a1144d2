/*
 * Keeps two sets of labels over the sea and switches between them as battles come and go.
 * `_labels` holds one card for each player id, `_matchLabels` one entry for each pairing, which
 * findMatch looks up by either player's id. changeStateOnMatch adds a pairing, activateMatchLabel
 * hides the two ships' cards in its favour, and afterShipBattleFinished or afterShipBattleCancel
 * drops the entry and brings cards back. init must come before the statistics button is used, as
 * openStatistics calls the `_getTimeLeft` stored there.
 */
#include "game/ships/battle/ShipRegionPresenter.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "game/chat/IChatModel.h"
#include "game/chat/windows/ChatButton.h"
#include "game/clan/war/windows/ClanWarStatPresenter.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/model/IPlayerState.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/map/scene/MapSceneObject.h"
#include "game/server/IServer.h"
#include "game/ships/battle/ShipBattleLabel.h"
#include "game/ships/battle/ShipBattlePanel.h"
#include "game/ships/battle/ShipBattlePointerLabel.h"

namespace tw {
namespace {

/// Until the label places itself.
constexpr Vec3 kOffScreen{-20000, 0, 0};
/// Seconds for one turn of the wait spinner.
constexpr float kSpinnerTurn = 2;

} // namespace

TW_TABLE(ShipRegionPresenter) {
    TW_MEMBERS(_labelTemplate, _shipBattlePanel, _openStat, _chatButton, _myShipPointer, _waitSpinner);
}

// The chat of the map, which opens over the sea too, through the chat's one way in (which makes its presenter).
void ShipRegionPresenter::whenStarted() {
    // Ignoring the time scale keeps the spinner turning while the game's time is slowed or
    // stopped.
    Tweens::rotateBy(_waitSpinner, {0, 0, -360},
                     {.time = kSpinnerTurn, .loop = TweenLoopType::loop, .ignoreTimeScale = true});
    _chatButton->onChatClick += [] { service<IFeatureEntries>()->open("chat"); };
    NotificationUtils::notifyMeAbout(_chatButton, {NotificationType::Chat});
    // Bound to `this`, the owner by which whenDestroyed removes it again. When the chat's
    // connection closes, the button is updated as if there were no rooms; other servers do not
    // matter to it.
    service<IServer>()->onConnectionClose += bind(this, [this](ServerType server) {
        if (server == ServerType::Chat) {
            updateChatButtonState(false);
        }
    });
    IEventDispatcher& bus = *service<IEventDispatcher>();
    const auto roomsChanged = bind(this, [this](const Payload& visible) { updateChatButtonState(visible.as<bool>()); });
    _subscriptions.push_back(bus.addEventListener(GlobalEventsName::ChangeChatRooms, roomsChanged));
    _subscriptions.push_back(
        bus.addEventListener(GlobalEventsName::ChatEnabled, bind(this, &ShipRegionPresenter::chatButtonEnabled)));
    // Switches the button on at once, without waiting for the event. It also sets `_isChatActive`,
    // without which updateChatButtonState does nothing.
    chatButtonEnabled();
}

void ShipRegionPresenter::whenDestroyed() {
    // The two kinds of subscription end in two ways: the bus listeners through the disposables
    // kept in whenStarted, the server's delegate by its owner.
    for (const Ptr<IDisposable>& subscription : _subscriptions) {
        subscription->Dispose();
    }
    service<IServer>()->onConnectionClose.removeAll(this);
}

void ShipRegionPresenter::chatButtonEnabled() {
    _isChatActive = true;
    _chatButton->object()->setActive(true);
    updateChatButtonState(service<IChatModel>()->isAnyRooms());
}

void ShipRegionPresenter::updateChatButtonState(bool roomsVisible) {
    // While the chat is inactive the button is not even asked to change. The event goes out only
    // when tryChangeChatState returns true.
    if (_isChatActive &&
        _chatButton->tryChangeChatState(roomsVisible, service<IServer>()->isServerActive(ServerType::Chat))) {
        service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::InterfaceUIChange, true);
    }
}

void ShipRegionPresenter::init(bool isAttacker, Delegate<int()> getTimeLeft) {
    // Stored before the panel's timer is set, as that line already calls it, and kept because the
    // time is asked for afresh whenever the statistics open.
    _getTimeLeft = std::move(getTimeLeft);
    _shipBattlePanel->setDefault(isAttacker);
    _shipBattlePanel->updateTimer(_getTimeLeft());
}

void ShipRegionPresenter::updateUsersCount(int friendCount, int foeCount) {
    // Kept as well as shown, so that the statistics window starts with the latest counts.
    _currentFriendCount = friendCount;
    _currentFoeCount = foeCount;
    _shipBattlePanel->updatePlayersCount(friendCount, foeCount);
}

void ShipRegionPresenter::updateClanInfo(bool isAttacker, const Ptr<GOClanInfo>& friendClan,
                                         const Ptr<GOClanInfo>& foeClan) {
    _shipBattlePanel->updateData(isAttacker, friendClan, foeClan);
    // Without this a second update would leave two handlers, and one click would open two windows,
    // the first with the earlier clans. It drops handlers added elsewhere too.
    _openStat->onClick.clear();
    _openStat->onClick +=
        bind(this, [this, isAttacker, friendClan, foeClan] { openStatistics(isAttacker, friendClan, foeClan); });
}

// The clans and the role are those of the last updateClanInfo, while the time left and the counts
// are read at the moment of the click.
void ShipRegionPresenter::openStatistics(bool isAttacker, const Ptr<GOClanInfo>& friendClan,
                                         const Ptr<GOClanInfo>& foeClan) {
    IoCHelper::instantiate<ClanWarStatPresenter>()->init(isAttacker, friendClan, foeClan, _getTimeLeft(),
                                                         _currentFriendCount, _currentFoeCount);
}

Ref<ShipBattleLabel> ShipRegionPresenter::createLabel(const Ref<SceneObject>& anchor, bool isMatch) {
    const Ref<MapSceneObject> target = anchor->getComponent<MapSceneObject>();
    // An anchor without a MapSceneObject gets no label, and both callers then store nothing.
    if (!target) {
        return nullptr;
    }
    (isMatch ? target->isMatchPoint : target->isClanShip) = true;
    const Ref<ShipBattleLabel> label = instantiate(_labelTemplate, SceneObjects::LabelsContainer::instance());
    label->object()->setName(anchor->name());
    label->object()->setActive(true);
    label->transform()->setLocalScale(Vec3::one());
    label->transform()->setLocalPosition(kOffScreen);
    label->init(target);
    label->onVisibleChange += [] { service<IEventDispatcher>()->executeEvent(GlobalEventsName::OtherUIRefreshed); };
    return label;
}

void ShipRegionPresenter::createShipLabel(const std::string& playerId, const Ref<SceneObject>& ship, bool isEnemy) {
    // The first card made for an id stays. changeStateOnMatch asks for both players' cards again,
    // which does nothing for those that initLables has made. An id whose label could not be made
    // is not stored, so a later call tries again.
    if (_labels.contains(playerId)) {
        return;
    }
    if (const Ref<ShipBattleLabel> label = createLabel(ship, false)) {
        label->initSimpleLbl(playerId, isEnemy);
        _labels.set(playerId, label);
    }
}

void ShipRegionPresenter::initLables(const Fleet& fleet, bool isEnemy) {
    const std::string myId = service<IPlayerState>()->id();
    for (const auto& [playerId, ship] : fleet) {
        createShipLabel(playerId, ship, isEnemy);
        if (playerId == myId) {
            _myShipPointer->object()->setActive(false);
        }
    }
}

void ShipRegionPresenter::changeStateOnMatch(const std::string& friendId, const Ref<SceneObject>& friendNode,
                                             const std::string& foeId, const Ref<SceneObject>& foeNode,
                                             const std::string& attackerId, const Ref<SceneObject>& battlePoint,
                                             Action<> onClick) {
    createShipLabel(friendId, friendNode, false);
    createShipLabel(foeId, foeNode, false);
    if (const Ref<ShipBattleLabel> label = createLabel(battlePoint, true)) {
        _matchLabels.push_back({friendId, foeId, label});
        label->initMatchLbl(friendId, foeId, attackerId, std::move(onClick));
        // A fade time of 0 hides the label at once instead of over the default half second.
        label->chageMatchLblActive(false, 0);
    }
}

// Goes through the pairings in the order they were added, so a player in two of them gets the
// older one. The index holds only until the list changes.
std::optional<std::size_t> ShipRegionPresenter::findMatch(const std::string& playerId) const {
    for (std::size_t i = 0; i < _matchLabels.size(); ++i) {
        if (_matchLabels[i].friendId == playerId || _matchLabels[i].foeId == playerId) {
            return i;
        }
    }
    return std::nullopt;
}

void ShipRegionPresenter::setSimpleShown(const std::string& playerId, bool shown) {
    // A player without a card is passed over.
    if (const Ref<ShipBattleLabel> label = _labels.get(playerId)) {
        label->setSimpleLblActive(shown);
    }
}

void ShipRegionPresenter::activateMatchLabel(const std::string& playerId, int secondsLeft, int duration) {
    const std::optional<std::size_t> found = findMatch(playerId);
    if (!found) {
        return;
    }
    const MatchLabel& match = _matchLabels[*found];
    setSimpleShown(match.friendId, false);
    setSimpleShown(match.foeId, false);
    match.label->chageMatchLblActive(true);
    // One -1 is enough to leave the timer out: with 30 seconds left and a duration of -1 the cards
    // are still swapped, but setTimer is not called.
    if (secondsLeft != -1 && duration != -1) {
        match.label->setTimer(secondsLeft, duration);
    }
}

void ShipRegionPresenter::afterShipBattleFinished(const std::string& loserId) {
    const std::optional<std::size_t> found = findMatch(loserId);
    if (!found) {
        return;
    }
    // A copy, not a reference: removeAt takes the entry out of the list, and its ids and label are
    // still needed below. Once it is out, findMatch no longer finds the pair, even while the label
    // is fading.
    const MatchLabel match = _matchLabels[*found];
    _matchLabels.removeAt(static_cast<std::ptrdiff_t>(*found));
    match.label->chageMatchLblActive(false);
    // activateMatchLabel has already hidden this card if it ran; a battle that ends without it
    // needs the line.
    setSimpleShown(loserId, false);
    // The winner is the id that is not the loser's: with friend "a", foe "b" and loser "a", the
    // card of "b" comes back.
    setSimpleShown(match.friendId == loserId ? match.foeId : match.friendId, true);
    if (loserId == service<IPlayerState>()->id()) {
        _myShipPointer->object()->setActive(false);
    }
}

void ShipRegionPresenter::afterShipBattleCancel(const std::string& attackerId, const std::string& defenderId) {
    // The attacker's id is enough, whichever side of the entry it is on.
    const std::optional<std::size_t> found = findMatch(attackerId);
    if (!found) {
        return;
    }
    const MatchLabel match = _matchLabels[*found];
    _matchLabels.removeAt(static_cast<std::ptrdiff_t>(*found));
    match.label->chageMatchLblActive(false);
    // Unlike after a finished battle, both cards come back.
    setSimpleShown(attackerId, true);
    setSimpleShown(defenderId, true);
}

// A beaten player's card is hidden but stays in `_labels`, so his id still gives a label here.
Ref<ShipBattleLabel> ShipRegionPresenter::shipLabel(const std::string& playerId) const {
    return _labels.get(playerId);
}

Ref<ShipBattleLabel> ShipRegionPresenter::matchLabel(const std::string& playerId) const {
    const std::optional<std::size_t> found = findMatch(playerId);
    // Null once the pairing has finished or been cancelled, as its entry is gone by then.
    return found ? _matchLabels[*found].label : nullptr;
}

} // namespace tw
