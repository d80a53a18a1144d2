#pragma once

#include "base/Delegate.h"
#include "base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace tw {

class Button;
class ChatButton;
class IDisposable;
class Payload;
class ShipBattleLabel;
class ShipBattlePanel;
class ShipBattlePointerLabel;
struct GOClanInfo;

/// The cards over the ships of a clan war's sea and the labels of its pairings, with the scene's side panel and its
/// statistics button. The scene's controller says what happened; this never talks to the server.
class ShipRegionPresenter : public Component {
    TW_CLASS(ShipRegionPresenter, Component);

    using Fleet = StringMap<Ref<SceneObject>>;

    void init(bool isAttacker, Delegate<int()> getTimeLeft);
    void updateClanInfo(bool isAttacker, const Ptr<GOClanInfo>& friendClan, const Ptr<GOClanInfo>& foeClan);
    void updateUsersCount(int friendCount, int foeCount);
    void initLables(const Fleet& fleet, bool isEnemy);
    /// The pairing's label is made hidden; it shows once a ship reaches the battle point.
    void changeStateOnMatch(const std::string& friendId, const Ref<SceneObject>& friendNode, const std::string& foeId,
                            const Ref<SceneObject>& foeNode, const std::string& attackerId,
                            const Ref<SceneObject>& battlePoint, Action<> onClick);
    /// Times of -1 show no timer.
    void activateMatchLabel(const std::string& playerId, int secondsLeft, int duration);
    void afterShipBattleFinished(const std::string& loserId);
    void afterShipBattleCancel(const std::string& attackerId, const std::string& defenderId);

    /// The label of a player's ship, or of the pairing that a player is in.
    Ref<ShipBattleLabel> shipLabel(const std::string& playerId) const;
    Ref<ShipBattleLabel> matchLabel(const std::string& playerId) const;

protected:
    void whenStarted() override;
    void whenDestroyed() override;

private:
    struct MatchLabel {
        std::string friendId;
        std::string foeId;
        Ref<ShipBattleLabel> label;
    };

    Ref<ShipBattleLabel> createLabel(const Ref<SceneObject>& anchor, bool isMatch);
    void createShipLabel(const std::string& playerId, const Ref<SceneObject>& ship, bool isEnemy);
    std::optional<std::size_t> findMatch(const std::string& playerId) const;
    void setSimpleShown(const std::string& playerId, bool shown);
    void openStatistics(bool isAttacker, const Ptr<GOClanInfo>& friendClan, const Ptr<GOClanInfo>& foeClan);
    void chatButtonEnabled();
    void updateChatButtonState(bool roomsVisible);

    Ref<ShipBattleLabel> _labelTemplate;
    Ref<ShipBattlePanel> _shipBattlePanel;
    Ref<Button> _openStat;
    /// Leads a player without a ship of his own to his fleet.
    Ref<ShipBattlePointerLabel> _myShipPointer;
    Ref<ChatButton> _chatButton;
    /// Turns for ever; the state strip shows it while the player waits for the server.
    Ref<SceneObject> _waitSpinner;

    StringMap<Ref<ShipBattleLabel>> _labels;
    List<MatchLabel> _matchLabels;
    int _currentFriendCount = 0;
    int _currentFoeCount = 0;
    Delegate<int()> _getTimeLeft;
    List<Ptr<IDisposable>> _subscriptions;
    bool _isChatActive = false;
};

} // namespace tw
