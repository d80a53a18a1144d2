// The chat's rooms and their histories. What has been said in each kind of room is in content/standin/chat.json.
#include "standin/Accounts.h"
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

constexpr std::int64_t kChunkSize = 100;

/// The type of each of the player's rooms, by room id.
Json roomTypes(const Call& call) {
    Json rooms = {{"global", "global"}, {"region_WW", "region"}};
    if (const std::string clanId = call.text("clan.id"); !clanId.empty())
        rooms["clan_" + clanId] = "clan";
    return rooms;
}

/// Oldest first, each with its position.
Json messagesOf(const Call& call, const std::string& roomId, const std::string& type) {
    Json messages = fillPlaceholders(call.serverData("chat.json", type), call.userId(), call.now());
    std::int64_t index = 0;
    for (Json& message : messages) {
        message.update({{"room_id", roomId}, {"chunk", index / kChunkSize + 1}, {"chunk_ident", index % kChunkSize}});
        ++index;
    }
    return messages;
}

void pushMeta(Call& call) {
    const Json types = roomTypes(call);
    Json rooms = Json::object();
    for (const auto& [id, type] : types.items()) {
        const Json messages = messagesOf(call, id, type);
        const Json last = messages.empty() ? Json() : messages.back();
        rooms[id] = {{"type", type},
                     {"last_history_chunk", numberAt(last, "chunk", 1)},
                     {"last_history_chunk_ident", numberAt(last, "chunk_ident", -1)}};
    }
    call.push("meta", Service::Chat);
    call.member("meta", {{"rooms", rooms}});
}

void getHistory(Call& call) {
    const std::string roomId = call.idArg("room_id");
    const std::string type = textAt(roomTypes(call), roomId);
    require(!type.empty(), "unknown_room");

    Json chunk = Json::array();
    for (const Json& message : messagesOf(call, roomId, type)) {
        if (numberAt(message, "chunk") == call.numberArg("chunk_id"))
            chunk.push_back(message);
    }
    call.renameEvent("history");
    call.member("rooms", {{roomId, {{"history", Json::array({chunk})}}}});
}

} // namespace

void addChatRules(Rules& rules) {
    rules.command("get_history", getHistory, Service::Chat);
    rules.on(signals::kLogin, [](Call& call, const Json& details) {
        if (textAt(details, "service") == nameOf(Service::Chat))
            pushMeta(call);
    });
}

} // namespace tw::standin
