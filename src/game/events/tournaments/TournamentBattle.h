#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Image;
class ProfileView;
class Sprite;
class Text;
struct TournamentBattleInfo;
struct UserWrapper;

/// One duel of the player's tournament log: the player on the left, the rival on the right, whether the player
/// attacked or defended, and how it went.
class TournamentBattle : public GUIView {
    TW_CLASS(TournamentBattle, GUIView);

    /// `other` is the rival's row of the standings, when the rival is still listed.
    void update(const Ptr<TournamentBattleInfo>& data, const std::string& activityId, const Ptr<UserWrapper>& self,
                const Ptr<UserWrapper>& other);

private:
    Ref<RectTransform> _backgrounds;
    Ref<Image> _leftBackground;
    Ref<Image> _rightBackground;
    Ref<Image> _typeImage;
    Ptr<Sprite> _attackSprite;
    Ptr<Sprite> _defendSprite;
    Ref<Text> _result;
    Ref<ProfileView> _leftProfile;
    Ref<ProfileView> _rightProfile;
};

} // namespace tw
