/*
 * Gives several marker types one visibility rule: `display` takes the data in, and
 * `PlainLabel::visibleElements` shows the container only while there is content and the object is
 * in range. Ships can lose their content, while chests, regions and weekly points leave that flag
 * at its default.
 */
#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/map/labels/Label.h"

// The labels that simply leave the screen with their objects. Each keeps all its parts in `_enablingContainer`.

namespace tw {

class AutobotVictimView;
class AvatarView;
class IDisposable;
class IUsersLibrary;
class Payload;
class ProfileViewVIPStatus;
class Sprite;
class TauntMessenger;
class Text;
struct GOUserInfo;
struct GOUserInfoWrapper;

namespace Labels {

class PvPBuildingMini;

class PlainLabel : public Label {
    TW_CLASS(PlainLabel, Label);

protected:
    // Both conditions must hold: a ship without content stays hidden even in the middle of the
    // screen.
    bool visibleElements() override { return setShown(_enablingContainer, _hasContent && isInScreenRange()); }

    // Starts true, so a type whose `display` never writes it depends on the range alone.
    bool _hasContent = true;

private:
    Ref<SceneObject> _enablingContainer;
};

class Chest : public PlainLabel {
    TW_CLASS(Chest, PlainLabel);
};

class Region : public PlainLabel {
    TW_CLASS(Region, PlainLabel);

    void init(const Ref<MapSceneObject>& target) override;

private:
    std::optional<NotificationType> notificationType() const override;
    void display(const Ptr<MapObject>& data) override;

    Ref<IconMaterialWrapper> _iconMaterialWrapper;
    Ref<Image> _labelBackground;
    Ref<Image> _iconBackground;
    Ref<Image> _regionIcon;
    Ref<SceneObject> _hardMode;
    Ref<Text> _regionName;
    Ref<PvPBuildingMini> buildingLabel1;
    Ref<PvPBuildingMini> buildingLabel2;
    Ptr<Sprite> _lockedSprite;
    // The ids that the badge's filter lets through. Empty until the first visible data, so until
    // then the filter passes no id.
    List<std::string> _extras;
};

class Weekly : public PlainLabel {
    TW_CLASS(Weekly, PlainLabel);

    static constexpr Color ActiveColor = Color::rgb(0x2E5AAB);

private:
    std::optional<NotificationType> notificationType() const override;
    void display(const Ptr<MapObject>& data) override;

    Ref<IconMaterialWrapper> _iconMaterialWrapper;
    Ref<Image> _labelBackground;
    Ref<Image> _iconBackground;
    Ref<SceneObject> _completedTick;
    Ref<Text> _weeklyDay;
};

/// Of a mission's ship.
class Ship : public PlainLabel {
    TW_CLASS(Ship, PlainLabel);

    bool moves() const override { return true; }

private:
    void display(const Ptr<MapObject>& data) override;

    Ref<AvatarView> _avatarView;
    /// Its name tells quests what kind of ship this is.
    Ref<SceneObject> shipTierObj;
};

class PvPShip : public PlainLabel, public IAutobotVictim {
    TW_CLASS(PvPShip, PlainLabel);

    // Shown with an empty avatar id until the player's own portrait is known.
    static constexpr char DefaultPortrait[] = "ava_missing_1";

    bool moves() const override { return true; }
    bool isVictim() const override { return _isVictim; }
    Ref<SceneObject> victimAnchor() const override;
    void pushCurrentVictim(const Ptr<IAutoBotModel>& autobotModel) override;

protected:
    void whenStarted() override;
    void whenDestroyed() override;
    Ref<TauntMessenger> messenger() const override { return _messenger; }

private:
    void display(const Ptr<MapObject>& data) override;
    bool visibleElements() override;
    void showUser(const Ptr<GOUserInfoWrapper>& user);
    void profileUpdated(const Payload& userId);
    void refreshDecor();
    void showVipStatus(const GOUserInfo& user);

    Ref<AvatarView> _avatarView;
    Ref<Image> _decor;
    Ref<SceneObject> _vipPlace;
    Ref<AutobotVictimView> _autobotLockView;
    Ref<SceneObject> shipTierObj;

    LazyInjection<IUsersLibrary> _users;
    // Null until a user with `show_vip` set arrives; kept from then on.
    Ref<ProfileViewVIPStatus> _vipStatus;
    // Null until `whenStarted`, so `messenger` can return null and `visibleElements` tests it.
    Ref<TauntMessenger> _messenger;
    // Held so that `whenDestroyed` can end the subscription.
    Ptr<IDisposable> _profileSubscription;
    // The user's number as decimal text, the form in which the users library and the ladder are
    // asked. Empty means that no ship data has come yet: it bars taunts and leaves no request to
    // withdraw.
    std::string _userId;
    // The last answer sent to the lock view. It has to match what that view shows, since an
    // unchanged answer is not sent again.
    bool _isVictim = false;
};

} // namespace Labels
} // namespace tw
