#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "base/OrderedMap.h"
#include "base/Ptr.h"
#include "game/server/models/IServerModel.h"

#include <optional>
#include <string>

namespace tw {

struct AvatarTemplate;
struct ProfileDetailed;

struct AvatarWrapper {
    std::string id;
    bool available = false; ///< the player owns it
    Ptr<AvatarTemplate> template_;
};

/// Loads any player's detailed profile, and changes the player's own.
class IProfileModel : public virtual IServerModel {
public:
    using ProfileReceiver = Action<const Ptr<ProfileDetailed>&>;
    using OnError = Action<const std::string&>;

    /// The player's own entry of the document has changed.
    Event<> onProfileUpdated;

    /// By group, in the catalogue's order.
    virtual StringMap<List<AvatarWrapper>> avatars() = 0;
    /// Always asks the server, and waits for as long as that takes.
    virtual void get(const std::string& userId, const ProfileReceiver& onReady) = 0;
    virtual void removeProfileRequest(const std::string& userId, const ProfileReceiver& onReady) = 0;

    /// Both block the input meanwhile. An avatar that the catalogue lacks sends and calls nothing.
    virtual void setNickname(const std::string& nickname, Action<> onDone, OnError onError) = 0;
    virtual void setAvatar(const std::string& avatarId, Action<> onDone, OnError onError) = 0;
    virtual void setProfileSettings(bool profileVisible, bool searchLocked, bool showClanTag, bool showVIP,
                                    const std::optional<std::string>& locale) = 0;
    virtual void setPushSettings(bool nightBlock, bool disable) = 0;

    /// Both are empty for an unknown avatar: no image or animated avatar is named by the empty text.
    virtual std::string avatarIdToImageId(const std::string& avatarId) = 0;
    virtual std::string avatarIdToDynamicTemplate(const std::string& avatarId) = 0;
};

} // namespace tw
