/*
 * Turns map object data into the colours, sprites, texts and portraits of the simple markers. Data
 * enters through each type's `display`; for the two ship types it also sets `_hasContent`, which
 * `PlainLabel::visibleElements` combines with the screen range to switch the marker. A region also
 * switches its own object by its state. A player's ship gets further data from a user request and
 * a profile event, so it withdraws both when it is destroyed.
 */
#include "game/map/labels/PlainLabels.h"

#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/chat/taunts/TauntMessage.h"
#include "game/chat/taunts/TauntMessenger.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/data/clan/GOLadder.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/missions/GOMissionTemplate.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/data/pvp/IAutoBotModel.h"
#include "game/data/pvp/PvPShips.h"
#include "game/data/pvp/PvPShipsTemplate.h"
#include "game/data/store/GOVIPStatus.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/gui/controls/badges/Notifiable.h"
#include "game/gui/controls/images/AvatarView.h"
#include "game/gui/controls/locks/AutobotVictimView.h"
#include "game/gui/controls/players/ProfileViewVIPStatus.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/map/labels/PointerLabels.h"
#include "game/map/missions/IMissionHelper.h"
#include "game/map/missions/MissionWrapper.h"
#include "game/map/objects/PvPShipWrapper.h"

namespace tw::Labels {
namespace {

// States without a case of their own, Locked among them, take the paltry colour, so a state added
// to the enum reads as unavailable until it gets a case here.
Color regionColor(MapObjectRegion::State state) {
    switch (state) {
    case MapObjectRegion::State::HasMainQuest:
        return GUIConstant::ColorAction();
    case MapObjectRegion::State::HasHardMode:
        return GUIConstant::ColorHardMode;
    case MapObjectRegion::State::HasSideQuest:
        return GUIConstant::ColorActionExtra();
    case MapObjectRegion::State::Finished:
        return GUIConstant::ColorCooldown();
    default:
        return GUIConstant::ColorPaltry();
    }
}

// Any state other than Locked and Active, such as Finished, takes the cooldown colour.
Color weeklyColor(MapObjectWeekly::State state) {
    if (state == MapObjectWeekly::State::Locked) {
        return GUIConstant::ColorPaltry();
    }
    return state == MapObjectWeekly::State::Active ? Weekly::ActiveColor : GUIConstant::ColorCooldown();
}

// A portrait with no sprite gets the default avatar's picture but keeps the `name` it was asked
// for as its id, so the data still tells which avatar was meant.
AvatarViewData plainAvatar(const std::string& name) {
    const Ptr<Sprite> image = Assets::find<Sprite>("GUI/Sprites/avatars/" + name);
    return {name, image ? image : GUIUtils::getResourcedSprite("avatars", GUIConstant::DefaultAvatarName), {}};
}

} // namespace

TW_FIELDS(PlainLabel, _enablingContainer);

TW_TABLE(Chest) {}

TW_FIELDS(Region, _iconMaterialWrapper, _labelBackground, _iconBackground, _regionIcon, _hardMode, _regionName,
          buildingLabel1, buildingLabel2, _lockedSprite);

// The material and the badge's filter are in place before `Label::init` runs, so whatever the base
// does with the target already finds them.
void Region::init(const Ref<MapSceneObject>& target) {
    _iconMaterialWrapper->setMaterialTo({_labelBackground, _iconBackground});
    const Ref<NotifiableFiltering> badge = object()->addComponent<NotifiableFiltering>();
    badge->init(Notifiable::NotificationContainerName, true,
                {NotificationType::RegionExtraEncounter, NotificationType::RegionBoss});
    // The filter reads `_extras` each time it runs, so ids replaced by a later `display` count
    // without setting it again. With pending ids {a, b} and extras {b}, only b is kept; a type
    // left with no ids stays in the map with an empty list.
    badge->filter = bind(this, [this](const NotificationMap& pending) {
        NotificationMap own;
        for (const auto& [type, ids] : pending) {
            own.set(type, ids.filter([&](const std::string& id) { return _extras.contains(id); }));
        }
        return own;
    });
    Label::init(target);
}

std::optional<NotificationType> Region::notificationType() const {
    return NotificationType::RegionNew;
}

// A region that shows again after it was hidden is shown again at once. Its emblem is named for its region exactly:
// a name that only holds the id would give region_1 the emblem of region_10.
void Region::display(const Ptr<MapObject>& data) {
    const MapObjectRegion& region = *data.as<MapObjectRegion>();
    // An invisible region stops here and keeps its old texts, sprites and `_extras`; the next
    // visible data overwrites them.
    if (!setShown(object(), region.state != MapObjectRegion::State::Invisible)) {
        return;
    }
    _extras = region.extras;
    _iconMaterialWrapper->colorize(regionColor(region.state));
    _hardMode->setActive(region.state == MapObjectRegion::State::HasHardMode);
    _regionName->setText(service<ILocalization>()->localizedOrKey("dialog/region_info", region.id, "name"));
    // The emblem goes by `regionId` while the name above goes by `id`: these are separate fields
    // and must not be swapped. A `regionId` of region_1 asks for the sprite complete_region_1.
    _regionIcon->setSprite(region.state == MapObjectRegion::State::Locked
                               ? _lockedSprite
                               : Assets::find<Sprite>(format("{0}#complete_{1}", EmblemsPath, region.regionId)));
    // Either building may be null, and its small label then hides; a locked region hides both.
    buildingLabel1->update(region.buildingData1, region.state);
    buildingLabel2->update(region.buildingData2, region.state);
}

TW_FIELDS(Weekly, _iconMaterialWrapper, _labelBackground, _iconBackground, _completedTick, _weeklyDay);

std::optional<NotificationType> Weekly::notificationType() const {
    return NotificationType::Weekly;
}

void Weekly::display(const Ptr<MapObject>& data) {
    const MapObjectWeekly& weekly = *data.as<MapObjectWeekly>();
    // Weekly has no `init` of its own, so the material is handed over on each display, ahead of
    // the colour.
    _iconMaterialWrapper->setMaterialTo({_labelBackground, _iconBackground});
    _iconMaterialWrapper->colorize(weeklyColor(weekly.state));
    _weeklyDay->setText(weekly.currentDay);
    // A week that is still locked has no day to name.
    _weeklyDay->object()->parent()->setActive(!weekly.currentDay.empty());
    _completedTick->setActive(weekly.state == MapObjectWeekly::State::Finished);
}

TW_FIELDS(Ship, _avatarView, shipTierObj);

void Ship::display(const Ptr<MapObject>& data) {
    // The items of a pool do not name their mission.
    const Ptr<IMissionHelper> missions = service<IMissionHelper>();
    // With an empty `parentId` the mission is found through the episode's id; otherwise `parentId`
    // is the mission's own id. In both cases `data->id` is the key of the episode in the mission's
    // template.
    const Ptr<MissionWrapper> mission = data->parentId.empty() ? missions->getActiveMissionWithEpisode(data->id)
                                                               : missions->getActiveMission(data->parentId);
    // A missing mission and a finished one both end as a null episode, so the single test below
    // covers them along with an unknown episode.
    const Ptr<GOLevelObject> episode =
        mission && !mission->finished ? mission->missionTemplate->episodes.get(data->id) : nullptr;
    // When this turns false the portrait and the tier name keep their last values; the marker
    // hides as a whole instead.
    _hasContent = episode && !episode->finished;
    if (_hasContent) {
        _avatarView->setAvatarData(plainAvatar(episode->player_avatar));
        shipTierObj->setName("pve_ship");
    }
}

TW_FIELDS(PvPShip, _avatarView, _decor, _vipPlace, _autobotLockView, shipTierObj);

void PvPShip::whenStarted() {
    _messenger = TauntMessenger::append(_avatarView, MessageSource::PvPShip, _userId);
    _profileSubscription = service<IEventDispatcher>()->addEventListener(GlobalEventsName::ProfileUpdate,
                                                                         bind(this, &PvPShip::profileUpdated));
    if (!_avatarView->avatarData()) {
        AvatarViewData missing = plainAvatar(DefaultPortrait);
        missing.avatarId.clear();
        _avatarView->setAvatarData(missing);
    }
}

// The subscription is null if the label never started, and the id is empty if no ship data ever
// came, so each is tested before it is withdrawn.
void PvPShip::whenDestroyed() {
    if (_profileSubscription) {
        _profileSubscription->Dispose();
    }
    if (!_userId.empty()) {
        _users->removeRequest(bind(this, &PvPShip::showUser), {_userId});
    }
}

void PvPShip::display(const Ptr<MapObject>& data) {
    const MapObjectPvPShip& ship = *data.as<MapObjectPvPShip>();
    // Set before the early return below, so a marker without ship data still follows the ship's
    // state.
    _hasContent = ship.state == MapObjectShip::State::Active;
    if (!ship.shipData->shipData) {
        return;
    }
    _userId = std::to_string(ship.shipData->shipData->user_id);
    // The answer goes to `showUser`. `refreshDecor` does not wait for it and works with what the
    // users library holds by then.
    _users->getUsers(bind(this, &PvPShip::showUser), "", false, false, {_userId});
    refreshDecor();
    if (ship.shipData->template_) {
        // The prefix keeps these names apart from the fixed `pve_ship` of a mission's ship.
        shipTierObj->setName("ship_" + ship.shipData->template_->ship_type);
    }
}

// The leave to taunt is renewed on each visibility pass, before the marker itself is switched.
// Without a user id there is nobody to speak for, so no taunt may show.
bool PvPShip::visibleElements() {
    if (_messenger) {
        _messenger->setCanShow(!_userId.empty() && isInScreenRange());
    }
    return PlainLabel::visibleElements();
}

void PvPShip::showUser(const Ptr<GOUserInfoWrapper>& user) {
    if (!user || !user->data) {
        return;
    }
    // The portrait is set before the VIP status, so a failure in the latter still leaves the new
    // portrait. If the avatar data itself throws, the old portrait stays; either way the failure
    // is logged and goes no further.
    try {
        _avatarView->setAvatarData(AvatarViewData::of(user->data->avatar));
        showVipStatus(*user->data);
    } catch (const std::exception& failure) {
        service<ILog>()->LogError("PvPShip", failure.what());
    }
}

// An empty id, or a payload that holds no string, counts as a change to anyone. For `_userId`
// "42", both "" and "42" refresh the decor, while "7" does nothing.
void PvPShip::profileUpdated(const Payload& userId) {
    if (const std::string id = userId.valueOr<std::string>({}); id.empty() || id == _userId) {
        refreshDecor();
    }
}

void PvPShip::refreshDecor() {
    const GOUsers& users = *_users->users;
    // The place counts from zero, so the first on the ladder has place 0 and still gets a decor.
    // Without a ladder the place is -1, which clears the sprite and hides the image.
    const int place = users.ladders ? users.ladders->user_ladder.indexOf(_userId) : -1;
    _decor->setSprite(place >= 0 ? GUIConstant::getAvatarDecor(place) : nullptr);
    setShown(_decor, static_cast<bool>(_decor->sprite()));
    if (const Ptr<GOUserInfo> user = users.users_info.get(_userId)) {
        showVipStatus(*user);
    }
}

// The view is loaded only once a user wants the status shown, and is then kept. If `show_vip`
// later turns false it gets an empty list instead of being unloaded: payments of 3 give {3}, and a
// hidden or missing status gives {}.
void PvPShip::showVipStatus(const GOUserInfo& user) {
    if (user.show_vip && !_vipStatus) {
        _vipStatus = ProfileViewVIPStatus::load(_vipPlace);
    }
    if (_vipStatus) {
        _vipStatus->update(user.show_vip && user.vip_status ? List<int>{user.vip_status->payments} : List<int>());
    }
}

Ref<SceneObject> PvPShip::victimAnchor() const {
    return _avatarView->object();
}

void PvPShip::pushCurrentVictim(const Ptr<IAutoBotModel>& autobotModel) {
    const bool victim = autobotModel && autobotModel->isCurrebtPvpShipVictim(_userId);
    // The exchange stores the new answer and compares it with the old, so the lock view is touched
    // only when the answer changes. No model means no victim.
    if (std::exchange(_isVictim, victim) != victim) {
        _autobotLockView->setIsLocked(victim);
    }
}

} // namespace tw::Labels
