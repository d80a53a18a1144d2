// The chat's settings, the positions seen in this run of the game, and the texts of service messages.
#pragma once

#include "game/chat/RemoteChatStorage.h"

namespace tw {

class ISimpleDiskStorage;
struct ServiceMessage;

struct ChatSettingParam : Record {
    /// The lengths of a temporary and of a lasting block, in seconds.
    struct BanTime : Record {
        int min = 0;
        int max = 0;

        TW_RECORD(BanTime);
    };

    struct ServiceText : Record {
        List<std::string> parameters; // the names of the values that follow the key
        List<std::string> l10n;       // text keys: for the user concerned, then for everybody else

        TW_RECORD(ServiceText);
    };

    int limit_private_room = 0;
    int req_level = 0;
    int limit_order = 0; // reports a day
    Ptr<BanTime> ban_time = make<BanTime>();
    StringMap<Ptr<ServiceText>> service_messages;

    TW_RECORD(ChatSettingParam);
};

/// Reads the settings when it is built.
class ChatSettings : public virtual Object {
public:
    static constexpr char FilePath[] = "chat.json";

    explicit ChatSettings(Ptr<ISimpleDiskStorage> storage);

    Ptr<ChatSettingParam> chatSettings;
};

/// The container's holder of `ChatHelper::lastSeenMessages`.
struct SeenMessages : virtual Object {
    StringMap<MessageID> byRoom;
};

namespace ChatHelper {

Ptr<ChatSettingParam> chatData();

/// By room id. The badges fill it anew at every game start.
StringMap<MessageID>& lastSeenMessages();
/// Moves the room's seen position forward, never back, and gives it.
MessageID updateSeenMessages(const std::string& roomId, int chunk, int chunkIdent);

/// Reads "key&value%value"; blank for an unknown key. The name of a banned user is filled in once it has been loaded.
Ptr<ServiceMessage> getServiceMessage(const std::string& text);

} // namespace ChatHelper
} // namespace tw
