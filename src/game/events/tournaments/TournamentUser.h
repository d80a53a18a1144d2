#pragma once

#include "engine/math/Vec.h"
#include "game/gui/core/views/GUIView.h"

#include <array>

namespace tw {

class Button;
class Image;
class ProfileView;
class RectTransform;
class RewardPanel;
class ScrollRect;
class TauntMessenger;
class Text;
struct UserWrapper;

/// One row of the standings: place, how the player's own place moved, the captain with their taunts, and either the
/// attack button on the one row above the player or what the place earns.
class TournamentUser : public GUIView {
    TW_CLASS(TournamentUser, GUIView);

    enum class Tab { Players, Rewards, BattleLog };

    /// Takes the user id.
    Action<const std::string&> onAttack;

    void update(const Ptr<UserWrapper>& data, const std::string& activityId);
    void changeVisibleInfo(Tab tab);
    const Ptr<UserWrapper>& data() const { return _data; }
    /// The row's right part holds neither the attack nor the note of a battle under way, so a taunt may stand there.
    bool rightPartFree() const;

protected:
    void whenCreated() override;
    void frameUpdate() override;

private:
    Ref<RectTransform> bubblePlace() const;

    Ref<Image> _background;
    Ref<Image> _placeImage;
    Ref<Text> _placeText;
    Ref<SceneObject> _upArrow;
    Ref<SceneObject> _downArrow;
    Ref<ProfileView> _profile;
    Ref<Button> _attackButton;
    Ref<SceneObject> _inBattle;
    Ref<RewardPanel> _rewardPanel;
    Ref<RectTransform> _tauntPlace;

    Ptr<UserWrapper> _data;
    Ref<TauntMessenger> _messenger;
    Ref<ScrollRect> _scroll;
    std::array<Vec3, 4> _corners;
    Tab _tab = Tab::Players;
};

} // namespace tw
