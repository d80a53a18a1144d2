/*
 * Loads players' profiles into a cache and sends the player's own profile changes to the server. A
 * request made by `get` goes out through `sendId`; the answer arrives in `updateUserStatus`, which
 * replaces the cached copies and then completes the waiting requests, for which `getInfoData`
 * reads the cache. Nickname and avatar changes share `sendChange`, which blocks the UI until the
 * answer. Apart from this, changes to the own entry of the game's profile table raise
 * `onProfileUpdated`.
 */
#include "game/profile/ProfileModel.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/json/MergeObject.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/data/libraries/AvatarTemplate.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/profile/ProfileDetailed.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/server/IClientWithUI.h"
#include "game/server/requests/ProfileRequests.h"

namespace tw {

TW_FIELDS(GOProfiles, user_game_profile);

bool ProfileModel::isChatBlockReasonRoomCountLimit(std::string_view reason) {
    // True for either side's limit on private rooms, the player's own or the other user's.
    return reason == ChatLimitYourBlockedReason || reason == ChatLimitPlayerBlockedReason;
}

bool ProfileModel::isChatBlockReasonLevelReason(std::string_view reason) {
    // An inactive chat server is counted here with the two level reasons.
    return reason == ChatLimitYourLevelReason || reason == ChatLimitPlayerLevelReason ||
           reason == ChatServerInActiveReason;
}

ProfileModel::ProfileModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IClientWithUI> clientWithUI,
                           Ptr<IPlayerState> playerState, Ptr<ISimpleLibrary<AvatarTemplate>> avatarLibrary,
                           Ptr<IScheduler> scheduler)
    : UserInfoLoader(std::move(log), std::move(server), std::move(scheduler)),
      _clientWithUI(std::move(clientWithUI)),
      _playerState(std::move(playerState)),
      _avatarLibrary(std::move(avatarLibrary)) {
    handleMessage<&ProfileModel::updateUserStatus>(SMGetGameProfile::CommandName);
    // The whole table, with the own entry picked at each change: the model may be made before the game start has
    // told the own id, and it then still follows the right entry.
    stateChangeTrack("game_profile", bindWeak(this, &ProfileModel::profilesChanged));
}

StringMap<List<AvatarWrapper>> ProfileModel::avatars() {
    const Ptr<Available> avatar = _playerState->state()->avatar;
    // Without an avatar record in the player state nothing counts as owned, and the groups are
    // still filled.
    const List<std::string> owned = avatar ? avatar->available.keys() : List<std::string>();
    _log->LogFormat(LogTag, "available avatars: {0}", text::join(owned, ", "));

    StringMap<List<AvatarWrapper>> groups;
    for (const std::string& id : _avatarLibrary->keys()) {
        const Ptr<AvatarTemplate> description = _avatarLibrary->itemById(id);
        // Goes over the whole library, so avatars that the player lacks are listed too, with false
        // as their second value.
        groups[description->group].push_back({id, owned.contains(id), description});
    }
    return groups;
}

void ProfileModel::get(const std::string& userId, const ProfileReceiver& onReady) {
    _log->LogFormat(LogTag, "asking profile info for '{0}'", userId);
    getData(onReady, {RequestingInfoData::RequestingInfoTypes::UserProfile, {}}, true, {userId});
}

void ProfileModel::removeProfileRequest(const std::string& userId, const ProfileReceiver& onReady) {
    // `onReady` has to equal the receiver given to `get`, as the waiting request is looked up by
    // it.
    removeRequest(onReady, {userId});
}

void ProfileModel::setNickname(const std::string& nickname, Action<> onDone, OnError onError) {
    sendChange(SMChangeName(nickname), std::move(onDone), std::move(onError));
}

void ProfileModel::setAvatar(const std::string& avatarId, Action<> onDone, OnError onError) {
    // For an id that the library does not know nothing is sent, and neither callback is called.
    if (_avatarLibrary->itemById(avatarId)) {
        sendChange(SMChangeAvatar(avatarId), std::move(onDone), std::move(onError));
    }
}

void ProfileModel::setProfileSettings(bool profileVisible, bool searchLocked, bool showClanTag, bool showVIP,
                                      const std::optional<std::string>& locale) {
    // The own card is loaded again after the answer, because users' cards are held in a library
    // apart from this model.
    _server->sendMessage(SMChangeProfileSettings(profileVisible, searchLocked, showClanTag, showVIP, locale),
                         bind(this, &ProfileModel::refreshOwnCard));
}

void ProfileModel::setPushSettings(bool nightBlock, bool disable) {
    // Only a request with a receiver is watched for a slow connection.
    _server->sendMessage(SMPushNotificationEditSettings(nightBlock, disable), [] {});
}

std::string ProfileModel::avatarIdToImageId(const std::string& avatarId) {
    const Ptr<AvatarTemplate> avatar = _avatarLibrary->itemById(avatarId);
    // An unknown avatar gives an empty id, so callers need no null check but must accept an empty
    // string.
    return avatar ? avatar->image_id : std::string();
}

std::string ProfileModel::avatarIdToDynamicTemplate(const std::string& avatarId) {
    const Ptr<AvatarTemplate> avatar = _avatarLibrary->itemById(avatarId);
    return avatar ? avatar->dynamic_prefab : std::string();
}

void ProfileModel::sendId(const RequestingInfoData& wanted, const List<std::string>& ids) {
    sendBatch(SMGetGameProfile(ids), wanted, ids, true);
}

Ptr<ProfileDetailed> ProfileModel::getInfoData(const List<std::string>& ids) {
    // Reads just the first id, which fits `get`, as it asks for one user at a time; the list must
    // not be empty.
    return _profiles->user_game_profile.get(ids.front());
}

void ProfileModel::updateUserStatus(const Json& serverEvent) {
    // No field of an older copy may survive the merge.
    for (const JsonMember& profile : ObjectUtils::firstByPath(serverEvent, "user_game_profile").members()) {
        // The message's key is first turned into the field name under which the cache holds the
        // profile.
        _profiles->user_game_profile.erase(MergeObject::getFieldName(profile.key));
    }
    // The merge comes before the completion, so that the receivers are given the new profile and
    // not the erased one.
    completeRequests(mergeData(*_profiles, serverEvent));
}

/// The own id is read each time: the model may be built before the login, and outlives a change of account.
void ProfileModel::profilesChanged(const std::string&, const Json& diff) {
    // The diff may concern other players' entries; the path of the own id lets through just the
    // changes that matter to `onProfileUpdated`.
    ObjectUtils::forAllByPath(
        diff, [this](const Json&) { onProfileUpdated(); }, toString(_playerState->playerId()));
}

void ProfileModel::sendChange(const SMBase& request, Action<> onDone, OnError onError) {
    // The callbacks are captured by copy, since the answer comes after this call has returned. An
    // error goes to `onError` alone and leaves the card as it was.
    _clientWithUI->sendWithUIBlock(request, bind(this, [this, onDone, onError](const ServerAnswer& answer) {
                                       if (answer.error) {
                                           onError.callIfSet(answer.errorType);
                                           return;
                                       }
                                       // Called before the card is reloaded, so `onDone` must not
                                       // count on the users library having the new name or avatar.
                                       onDone.callIfSet();
                                       refreshOwnCard();
                                   }));
}

void ProfileModel::refreshOwnCard() {
    service<IUsersLibrary>()->getUsers(false, true, {_playerState->id()});
}

} // namespace tw
