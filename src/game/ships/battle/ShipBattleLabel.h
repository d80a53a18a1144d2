#pragma once

#include "base/Delegate.h"
#include "game/core/ioc/TheGame.h"
#include "game/map/labels/Label.h"

namespace tw {

class Button;
class IGUIAnimation;
class Image;
class ProfileView;
class RawImage;
class TimerRound;

/// The card over a ship of the clan war's sea, or, over a battle point, the two cards of a pairing with a track of
/// chevrons from the attacker to the defender and, for the player's own attack, the time left to start the battle.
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

    // A tap on a card whose profile is hidden shakes the card, but only while the names are hidden too: zoomed in,
    // the name says enough.
    void shakeSimpleAvatar();
    void shakeFriendAvatar();
    void shakeEnemyAvatar();

protected:
    void whenEnabled() override;
    Vec2 visibleOffset() const override { return {1.5f, 1.5f}; }
    /// The cards of the war's sea show whole: the zoom keeps them apart.
    bool sharesTheMap() const override { return false; }

private:
    /// Whether the names under the cards show.
    enum class DescriptionState { max, min, none };

    struct DataForUpdate {
        std::string friendId;
        std::string foeId;
        std::string attackerId;
        Action<> onClick;
    };

    /// What a card kept on the screen depends on: where the label stands, and the card's size.
    struct CardView {
        Vec2 at;
        Vec2 containerSize;
        Vec2 size;
        Vec3 scale;

        bool operator==(const CardView&) const = default;
    };

    void frameUpdate() override;
    void lateUpdate() override;
    /// The pairing's card slides back whole onto the screen, with the names under it and the clock below them, where
    /// its battle point stands too near an edge; a ship's own card stands over its ship.
    void keepCardOnScreen();
    /// The card's box on the screen, with the names under it and the clock below them, in pixels.
    Rect cardOnScreen() const;
    /// The names show only while the camera is zoomed in, so that a fleet's cards do not crowd each other.
    void changeZoom(float fieldOfView);
    void scrollTrack();
    void showMatchLbl();
    void showOtherMatchInfo();
    void fade(const Ref<SceneObject>& part, bool in, float time, Action<> onComplete = {});
    /// Fills a card, which then keeps itself current; a failed tap on it calls `onFailed`.
    void fillCard(const Ref<ProfileView>& card, const std::string& playerId, void (ShipBattleLabel::*onFailed)());
    static void shakeCard(const Ref<ProfileView>& card, const Ref<SceneObject>& description);

    Ref<SceneObject> _simpleLabel;
    Ref<ProfileView> _simpleProfile;
    Ref<SceneObject> _simpleDescription;
    /// At or below this field of view the names show.
    float _fovToDescriptionState = 30;
    Ref<Image> _simpleBorder;
    Ref<Image> _simpleBorderStar;
    Ref<SceneObject> _matchLabel;
    Ref<Button> _matchButton;
    Ref<ProfileView> _matchProfileFriend;
    Ref<ProfileView> _matchProfileEnemy;
    Ref<SceneObject> _matchProfileFriendDescription;
    Ref<SceneObject> _matchProfileEnemyDescription;
    Ref<Image> _matchFriendBorder;
    Ref<Image> _matchFriendBorderStar;
    Ref<SceneObject> _profileMatchs;
    Ref<SceneObject> _matchIcon;
    Ref<SceneObject> _progressBar;
    /// A track of chevrons that scrolls from the attacker towards the defender.
    Ref<RawImage> _progressBarImage;
    /// The mark at the defender's end of the bar.
    Ref<SceneObject> _progressIcon;
    Ref<TimerRound> _timerRound;

    /// Where the template put the pairing's card.
    std::optional<Vec2> _cardHome;
    std::optional<CardView> _lastCardView;
    bool _matchLblActivate = false;
    bool _simpleLblActivate = false;
    std::optional<DataForUpdate> _dataForNextEnabled;
    DescriptionState _descriptionState = DescriptionState::none;
    LazyInjection<IGUIAnimation> _guiAnimation;
};

} // namespace tw
