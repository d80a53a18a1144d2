/*
 * Declares the profile model: a loader of other players' and the own profile, joined with the
 * requests that edit the own one. Loading rests on the base class, which calls back into `sendId`
 * and `getInfoData`, while the cache it reads is owned here. The chat refusal reasons are kept
 * here as well, with two tests that sort them for the chat button of the profile window.
 */
#pragma once

#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/profile/IProfileModel.h"
#include "game/data/users/UserInfoLoader.h"

namespace tw {

class IClientWithUI;
class IPlayerState;
class SMBase;

/// The cache of loaded profiles.
struct GOProfiles : Record {
    StringMap<Ptr<ProfileDetailed>> user_game_profile; ///< by user id

    TW_RECORD(GOProfiles);
};

class ProfileModel final : public UserInfoLoader<ProfileDetailed>, public IProfileModel {
public:
    static constexpr char LogTag[] = "ProfileModel";

    // Why a private chat cannot be opened, in the servers' words.
    static constexpr char ChatUnavalibleBlockedReason[] = "in_your_blacklist";
    // The opposite of the reason above: here the other user has blocked the player.
    static constexpr char ChatUnavalibleYouBlockedReason[] = "you_on_blacklist";
    static constexpr char ChatLimitYourBlockedReason[] = "your_limit_private_room";
    static constexpr char ChatLimitPlayerBlockedReason[] = "limit_private_room";
    static constexpr char ChatLimitYourLevelReason[] = "your_level";
    static constexpr char ChatLimitPlayerLevelReason[] = "level";
    static constexpr char ChatServerInActiveReason[] = "chat_unavailable";

    static bool isChatBlockReasonRoomCountLimit(std::string_view reason);
    // Also true for `ChatServerInActiveReason`, which has nothing to do with levels.
    static bool isChatBlockReasonLevelReason(std::string_view reason);

    ProfileModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IClientWithUI> clientWithUI, Ptr<IPlayerState> playerState,
                 Ptr<ISimpleLibrary<AvatarTemplate>> avatarLibrary, Ptr<IScheduler> scheduler);

    StringMap<List<AvatarWrapper>> avatars() override;
    void get(const std::string& userId, const ProfileReceiver& onReady) override;
    // Takes back a `get` whose answer has not come yet; a receiver that goes away before the
    // answer should call it.
    void removeProfileRequest(const std::string& userId, const ProfileReceiver& onReady) override;
    void setNickname(const std::string& nickname, Action<> onDone, OnError onError) override;
    void setAvatar(const std::string& avatarId, Action<> onDone, OnError onError) override;
    // Unlike the nickname and the avatar, these settings are sent without blocking the UI and
    // without reporting an error.
    void setProfileSettings(bool profileVisible, bool searchLocked, bool showClanTag, bool showVIP,
                            const std::optional<std::string>& locale) override;
    void setPushSettings(bool nightBlock, bool disable) override;
    std::string avatarIdToImageId(const std::string& avatarId) override;
    std::string avatarIdToDynamicTemplate(const std::string& avatarId) override;

private:
    void sendId(const RequestingInfoData& wanted, const List<std::string>& ids) override;
    Ptr<ProfileDetailed> getInfoData(const List<std::string>& ids) override;

    // Handles the server's profile answer.
    void updateUserStatus(const Json& serverEvent);
    // Handles changes of the game's own profile table, which is separate from `_profiles`.
    void profilesChanged(const std::string& command, const Json& diff);
    void sendChange(const SMBase& request, Action<> onDone, OnError onError);
    void refreshOwnCard();

    // Sends the nickname and avatar changes, which hold the UI until they are answered.
    Ptr<IClientWithUI> _clientWithUI;
    Ptr<IPlayerState> _playerState;
    Ptr<ISimpleLibrary<AvatarTemplate>> _avatarLibrary;
    // Exists from the start, so the handlers can use it without a null check.
    Ptr<GOProfiles> _profiles = make<GOProfiles>();
};

} // namespace tw
