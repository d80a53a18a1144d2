#pragma once

#include "base/Delegate.h"
#include "engine/math/Color.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class GUILocalized;
class Image;
class ProfileView;
class Text;
class Transform;
struct GOUserInfoWrapper;

/// The row of one player in every list of players: the card, power and rating, and a menu that its button opens. The
/// list that makes the row gives it the viewing player's id, so that the player's own row stands out. Rows of a data
/// type derive from it and from `ICarouselItem`; a template may leave out every part but the card.
class PersonElement : public GUIView {
    TW_CLASS(PersonElement, GUIView);

    static constexpr char Collection_power[] = "collection_power";
    static constexpr char Player_rating[] = "player_rating";

    void SetEnvironment(Action<const std::string&> onItemClick, Action<> onItemsUnfocus, std::string playerID);
    void SetEnvironment(std::string playerID) { playerId = std::move(playerID); }

    /// Without a user the card is emptied.
    void setUserInfo(const Ptr<GOUserInfoWrapper>& userInfo);
    void setUserInfo(const std::string& userId, bool isClanMember);
    void closeSubMenu();
    bool isSubMenuOpen() const;
    /// The colours of a row, and of the viewing player's own.
    void setCustomback();
    void setCustomProfileBorder(Color colour);
    void setOrgPositionColor();
    /// Shows the menu's button and line.
    void setContextVisible(bool isAnyButtonActive);
    void changeLineColor(Color colour);
    void unfocusContext() { _onItemsUnfocus.callIfSet(); }
    void updateProfileView();

    const Ref<ProfileView>& card() const { return profileView; }
    /// Whose data the row shows; the lists find rows by it.
    const std::string& userId() const { return user_id; }
    const std::string& rowId() const { return id; }

    /// False makes the menu's button close the open menu instead.
    bool contextClickable = true;
    std::string playerId;

protected:
    void whenCreated() override;
    void whenStarted() override;
    void whenDestroyed() override;

    /// The texts of the row's template, by state.
    const Ref<GUILocalized>& texts();
    /// Every binding starts here: it wires the menu's button and the two icons.
    void bindRow();
    /// Puts the menu away and restores the colours of the previous binding, before the row shows another.
    void recycle();

    Ref<GUILocalized> guiLocalized;
    Ref<Image> backImg;
    Ref<Image> backPositionImg;
    Ref<ProfileView> profileView;
    Ref<SceneObject> _profileViewGO;
    Ref<Text> power;
    Ref<Text> score;
    Ref<Button> clickElement;
    Ref<Image> clickElementImg;
    Ref<Transform> clickElementArrow;
    Ref<Image> line;
    Ref<SceneObject> context;
    Ref<Button> _ratingIcon;
    Ref<Button> _powerIcon;
    /// The player shown, and the id that the row's events carry.
    std::string id;
    std::string user_id;

private:
    void toggleContext();
    void turnArrow(bool open);

    Color _backPositionImgOrgColor = Color::white();
    Action<const std::string&> _onItemClick;
    Action<> _onItemsUnfocus;
};

/// A player of a clan's list: the card shows when an offline member was last seen, and rows of another clan open no
/// menu.
class ClanPersonElement : public PersonElement {
    TW_CLASS(ClanPersonElement, PersonElement);

    bool isMyClan() const { return _isMyClan; }
    void setIsMyClan(bool isMyClan);

protected:
    void whenCreated() override;
    /// Call after `bindRow`.
    void applyClanOwnership();

private:
    bool _isMyClan = true;
};

} // namespace tw
