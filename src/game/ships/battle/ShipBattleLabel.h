#pragma once

#include "base/Delegate.h"
#include "game/map/labels/Label.h"

namespace tw {

class AvatarView;
class Button;
class IDisposable;
class Image;
class Payload;
class Text;
class TimerRound;

/// The card over a ship of the clan war's sea, or, over a battle point, the two cards of a pairing with an arrow from
/// the attacker to the defender and, for the player's own attack, the time left to start the battle.
class ShipBattleLabel : public Labels::Label {
    TW_CLASS(ShipBattleLabel, Labels::Label);

    static constexpr float FadeDuration = 0.5f;
    static constexpr float ScaleDuration = 1.0f;

    void initSimpleLbl(const std::string& playerId, bool isEnemy);
    /// Kept until the label's object is active, when it is shown.
    void initMatchLbl(const std::string& friendId, const std::string& foeId, const std::string& attackerId,
                      Action<> onClick);
    void chageMatchLblActive(bool shown, float fadeTime = FadeDuration);
    void setSimpleLblActive(bool shown);
    void setTimer(int secondsLeft, int duration);
    bool isMatchShown() const { return _matchLblActivate; }
    bool isSimpleShown() const { return _simpleLblActivate; }

protected:
    void whenEnabled() override;
    void whenDestroyed() override;
    Vec2 visibleOffset() const override { return {1.5f, 1.5f}; }

private:
    struct DataForUpdate {
        std::string friendId;
        std::string foeId;
        std::string attackerId;
        Action<> onClick;
    };

    void frameUpdate() override;
    /// The names show only while the camera is zoomed in, so that a fleet's cards do not crowd each other.
    void changeZoom(float fieldOfView);
    void showMatchLbl();
    void showOtherMatchInfo();
    void showPlayers();
    void profileUpdated(const Payload& userId);
    static void showPlayer(const std::string& playerId, const Ref<AvatarView>& avatar, const Ref<Text>& name);

    Ref<SceneObject> _simpleLabel;
    Ref<AvatarView> _simpleAvatar;
    Ref<Text> _simpleName;
    Ref<SceneObject> _simpleDescription;
    /// At or below this field of view the names show.
    float _fovToDescriptionState = 30;
    Ref<Image> _simpleBorder;
    Ref<SceneObject> _matchLabel;
    Ref<Button> _matchButton;
    Ref<AvatarView> _matchFriendAvatar;
    Ref<AvatarView> _matchEnemyAvatar;
    Ref<Image> _matchFriendBorder;
    Ref<SceneObject> _profileMatchs;
    Ref<SceneObject> _matchIcon;
    Ref<SceneObject> _progressBar;
    Ref<Image> _progressArrow;
    Ref<TimerRound> _timerRound;

    std::string _simpleId;
    std::string _friendId;
    std::string _foeId;
    Ptr<IDisposable> _profileSubscription;
    bool _matchLblActivate = false;
    bool _simpleLblActivate = false;
    std::optional<DataForUpdate> _dataForNextEnabled;
    float _arrowPhase = 0;
    std::optional<bool> _descriptionsShown;
};

} // namespace tw
