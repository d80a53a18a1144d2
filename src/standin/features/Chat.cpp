// The chat server: the player's rooms, their histories in chunks of a hundred, sending, pins, reports, blocks and
// private rooms. The rooms live in the server's notes; what the invented players say is in content/standin/chat.json.
#include "standin/Accounts.h"
#include "standin/features/Users.h"
#include "standin/rules/Rules.h"

#include <algorithm>

namespace tw::standin {
namespace {

constexpr std::int64_t kChunkSize = 100;
constexpr std::int64_t kChatterEvery = 150; // seconds between two lines of the invented players
constexpr std::int64_t kChatterSpacing = 600;
constexpr char kChatterDue[] = "chat_chatter";
constexpr char kGlobalRoom[] = "global";
/// Raised by the clan's requests for hero cards, with the request's "id" and the asker's "user_id".
constexpr char kHeroRequestPosted[] = "clan_hero_request_posted";

std::string clanRoomOf(const Call& call) {
    const std::string clanId = call.text("clan.id");
    return clanId.empty() ? std::string() : "clan_" + clanId;
}

/// The rooms that every player has, by id, with their types.
Json standingRooms(const Call& call) {
    Json rooms = {{kGlobalRoom, "global"}, {"region_WW", "region"}};
    if (const std::string clanRoom = clanRoomOf(call); !clanRoom.empty())
        rooms[clanRoom] = "clan";
    return rooms;
}

/// An id as the client sends it: in text or as a number.
std::string idFrom(const Json& value) {
    if (value.is_number_integer())
        return std::to_string(value.get<std::int64_t>());
    return value.is_string() ? value.get<std::string>() : std::string();
}

/// What has been said in a room of that type before the player came: older chatter first, then the file's own lines.
Json seededMessages(const Call& call, const std::string& type) {
    const Json& chatter = call.serverData("chat.json", "chatter");
    const Json& lines = valueAt(chatter, "lines");
    const Json& writers = valueAt(chatter, "writers");
    const std::int64_t count = numberAt(chatter, "count." + type);
    Json messages = Json::array();
    for (std::int64_t index = 0; index < count && !lines.empty() && !writers.empty(); ++index) {
        const std::size_t line = std::size_t(index) % lines.size();
        const std::size_t writer = std::size_t(index * 7 + 3) % writers.size();
        messages.push_back({{"user_id", writers[writer]},
                            {"date", call.now() - (count - index) * kChatterSpacing - 86400},
                            {"message", lines[line]}});
    }
    for (const Json& message : fillPlaceholders(call.serverData("chat.json", type), call.userId(), call.now()))
        messages.push_back(message);
    return messages;
}

/// A clan that the player has just founded has nobody else aboard to have said anything before.
bool hasCrewmates(const Call& call) {
    const Json members = call.get("clan.members");
    return members.is_object() && members.size() > (members.contains(call.userId()) ? 1U : 0U);
}

/// The standing rooms, each made on first sight; the room of a clan that the player has left goes.
Json& roomsOf(Call& call) {
    Json& rooms = call.notes()["chat"]["rooms"];
    if (!rooms.is_object())
        rooms = Json::object();
    const Json standing = standingRooms(call);
    for (auto room = rooms.begin(); room != rooms.end();) {
        const bool leftClan = textAt(room.value(), "type") == "clan" && !standing.contains(room.key());
        room = leftClan ? rooms.erase(room) : std::next(room);
    }
    for (const auto& [id, type] : standing.items()) {
        if (!rooms.contains(id)) {
            const bool quiet = type == "clan" && !hasCrewmates(call);
            rooms[id] = {{"type", type},
                         {"created_at", call.now()},
                         {"members", Json::array()},
                         {"bans", Json::object()},
                         {"pinned", nullptr},
                         {"messages", quiet ? Json::array() : seededMessages(call, type)}};
        }
    }
    return rooms;
}

Json& roomOf(Call& call, const std::string& roomId) {
    Json& rooms = roomsOf(call);
    require(rooms.contains(roomId), "unknown_room");
    return rooms[roomId];
}

/// The message at that index of the room's history, as the client sees it.
Json positioned(const Json& message, const std::string& roomId, std::int64_t index) {
    Json placed = message;
    placed.update({{"room_id", roomId}, {"chunk", index / kChunkSize + 1}, {"chunk_ident", index % kChunkSize}});
    if (!placed.contains("status"))
        placed["status"] = "sent";
    return placed;
}

/// The room as "meta" describes it: everything but the history.
Json metaOf(const Json& room) {
    const Json& messages = valueAt(room, "messages");
    const std::int64_t last = std::int64_t(messages.size()) - 1;
    return {{"type", valueAt(room, "type")},
            {"created_at", valueAt(room, "created_at")},
            {"members", valueAt(room, "members")},
            {"=bans", valueAt(room, "bans")}, // whole, so that a lifted ban goes
            {"pinned", valueAt(room, "pinned")},
            {"last_history_chunk", last < 0 ? 1 : last / kChunkSize + 1},
            {"last_history_chunk_ident", last < 0 ? -1 : last % kChunkSize}};
}

/// `rooms` maps ids to their meta; "-<id>" takes a room away.
void pushMeta(Call& call, const Json& rooms) {
    call.push("meta", Service::Chat);
    call.member("meta", {{"rooms", rooms}});
}

void pushWholeMeta(Call& call) {
    Json rooms = Json::object();
    for (const auto& [id, room] : roomsOf(call).items())
        rooms[id] = metaOf(room);
    pushMeta(call, rooms);
}

/// Appends a message to the room's history and hands it to the player. A request for hero cards is a message of its
/// own type, whose text names the request.
void say(Call& call, const std::string& roomId, const std::string& writer, const std::string& text, bool asPush,
         const std::string& type = {}) {
    Json& room = roomOf(call, roomId);
    Json& messages = room["messages"];
    messages.push_back({{"user_id", std::stoll(writer)}, {"date", call.now()}, {"message", text}});
    if (!type.empty())
        messages.back()["type"] = type;
    const Json message = positioned(messages.back(), roomId, std::int64_t(messages.size()) - 1);
    if (asPush)
        call.push("new_message", Service::Chat);
    else
        call.renameEvent("new_message");
    call.member("rooms", {{roomId, {{"message", Json::array({message})}}}});
}

void getHistory(Call& call) {
    const std::string roomId = call.idArg("room_id");
    const Json& room = roomOf(call, roomId);
    const std::int64_t wanted = call.numberArg("chunk_id");
    Json chunk = Json::array();
    std::int64_t index = 0;
    for (const Json& message : valueAt(room, "messages")) {
        if (index / kChunkSize + 1 == wanted)
            chunk.push_back(positioned(message, roomId, index));
        ++index;
    }
    call.renameEvent("history");
    call.member("rooms", {{roomId, {{"history", Json::array({chunk})}}}});
}

void sendMessage(Call& call) {
    const std::string roomId = call.idArg("room_id");
    const std::string text = call.textArg("message");
    require(!text.empty(), "empty_message");
    const Json& room = roomOf(call, roomId);
    require(!valueAt(room, "bans").contains(call.userId()), "user_banned");
    say(call, roomId, call.userId(), text, false);
}

std::string privateRoomId(const std::string& one, const std::string& other) {
    return "private_" + std::min(one, other) + "_" + std::max(one, other);
}

void createPrivateRoom(Call& call) {
    const std::string target = idFrom(call.arg("target_id"));
    require(!target.empty() && target != call.userId() && userInfo(call, target).is_object(), "unknown_user");
    const std::string roomId = privateRoomId(call.userId(), target);
    Json& rooms = roomsOf(call);
    if (!rooms.contains(roomId)) {
        rooms[roomId] = {{"type", "private"},      {"created_at", call.now()}, {"members", {call.userId(), target}},
                         {"bans", Json::object()}, {"pinned", nullptr},        {"messages", Json::array()}};
    }
    pushMeta(call, {{roomId, metaOf(rooms[roomId])}});
}

void leavePrivateRoom(Call& call) {
    const std::string roomId = call.idArg("room_id");
    require(textAt(roomOf(call, roomId), "type") == "private", "not_private");
    roomsOf(call).erase(roomId);
    pushMeta(call, {{"-" + roomId, nullptr}});
}

void reportMessage(Call& call) {
    const std::string roomId = call.idArg("room_id");
    const std::int64_t index = (call.numberArg("chunk") - 1) * kChunkSize + call.numberArg("chunk_ident");
    // Made first: adding the list to the chat's notes moves their other parts, the message among them.
    Json& reports = call.notes()["chat"]["reports"];
    Json& messages = roomOf(call, roomId)["messages"];
    require(index >= 0 && index < std::int64_t(messages.size()), "unknown_message");
    Json& message = messages[std::size_t(index)];
    require(idFrom(valueAt(message, "user_id")) != call.userId(), "own_message");

    const std::string key = roomId + "/" + std::to_string(index);
    for (const Json& done : reports)
        require(done != key, "already_reported");
    reports.push_back(key);
    message["status"] = "reported";
    message["reports_cnt"] = numberAt(message, "reports_cnt") + 1;

    call.push("change_message", Service::Chat);
    call.member("parameters", {{"status", "reported"}, {"reports_cnt", message["reports_cnt"]}});
    call.member(
        "req",
        {{"room_id", roomId}, {"chunk", call.numberArg("chunk")}, {"chunk_ident", call.numberArg("chunk_ident")}});
}

/// Blocks and unblocks apply to the private partner, and the room's meta follows.
void changeBan(Call& call, bool ban) {
    const std::string roomId = call.idArg("room_id");
    const std::string target = idFrom(call.arg("target_id"));
    Json& room = roomOf(call, roomId);
    const Json& members = valueAt(room, "members");
    require(std::find(members.begin(), members.end(), target) != members.end(), "unknown_user");
    if (ban)
        room["bans"][target] = {{"expired_at", call.now() + call.numberArg("duration")}, {"reason", "blocked"}};
    else
        room["bans"].erase(target);
    pushMeta(call, {{roomId, metaOf(room)}});
}

/// The leader and the first assistant pin one of the clan room's messages for everyone.
void pinMessage(Call& call, bool pin) {
    const std::string rank = call.text("clan.members." + call.userId() + ".rank");
    require(rank == "clan_leader" || rank == "clan_first_assistant", "not_enough_rights");
    const std::string roomId = clanRoomOf(call);
    require(!roomId.empty(), "not_in_clan");
    Json& room = roomOf(call, roomId);
    if (pin) {
        const std::int64_t index = (call.numberArg("chunk") - 1) * kChunkSize + call.numberArg("chunk_ident");
        const Json& messages = valueAt(room, "messages");
        require(index >= 0 && index < std::int64_t(messages.size()), "unknown_message");
        room["pinned"] = {{"message", valueAt(messages[std::size_t(index)], "message")}};
    } else {
        room["pinned"] = nullptr;
    }
    call.push("update_pinned_message", Service::Chat);
    call.member(
        "meta",
        {{"rooms", {{roomId, {{"pinned", room["pinned"].is_null() ? Json{{"message", ""}} : room["pinned"]}}}}}});
}

/// One of the invented players says something in the global room, and again later.
void chatter(Call& call) {
    const Json& chatter = call.serverData("chat.json", "chatter");
    const Json& lines = valueAt(chatter, "lines");
    const Json& writers = valueAt(chatter, "writers");
    if (!lines.empty() && !writers.empty()) {
        const std::int64_t said = numberAt(call.notes(), "chat.chatter_said");
        call.notes()["chat"]["chatter_said"] = said + 1;
        const std::string writer = idFrom(writers[std::size_t(said * 5 + 1) % writers.size()]);
        say(call, kGlobalRoom, writer, lines[std::size_t(said * 3) % lines.size()].get<std::string>(), true);
    }
    call.later(kChatterEvery, kChatterDue);
}

/// A member asked the clan for hero cards: the clan room tells everyone.
void heroRequestPosted(Call& call, const Json& details) {
    if (const std::string roomId = clanRoomOf(call); !roomId.empty())
        say(call, roomId, textAt(details, "user_id"), "request_id:" + textAt(details, "id"), true, "request");
}

/// The chat follows the player's clan at once: leaving takes the clan's room away, and joining or founding a clan
/// brings its room, without waiting for the next login to the chat.
void followClan(Call& call, const Json&) {
    Json& rooms = call.notes()["chat"]["rooms"];
    if (!rooms.is_object())
        return; // no chat yet: its login tells the rooms as they are then
    std::vector<std::string> before;
    for (const auto& [id, room] : rooms.items())
        before.push_back(id);
    Json& after = roomsOf(call);
    Json changes = Json::object();
    for (const std::string& id : before) {
        if (!after.contains(id))
            changes["-" + id] = nullptr;
    }
    for (const auto& [id, room] : after.items()) {
        if (std::find(before.begin(), before.end(), id) == before.end())
            changes[id] = metaOf(room);
    }
    if (!changes.empty())
        pushMeta(call, changes);
}

void loggedIn(Call& call, const Json& details) {
    if (textAt(details, "service") != nameOf(Service::Chat))
        return;
    pushWholeMeta(call);
    if (!call.notes()["chat"].value("chatter_planned", false)) {
        call.notes()["chat"]["chatter_planned"] = true;
        call.later(kChatterEvery, kChatterDue);
    }
}

} // namespace

void addChatRules(Rules& rules) {
    rules.command("get_history", getHistory, Service::Chat);
    rules.command("send_message", sendMessage, Service::Chat);
    rules.command("create_private_room", createPrivateRoom, Service::Chat);
    rules.command("leave_private_room", leavePrivateRoom, Service::Chat);
    rules.command("report_chat_message", reportMessage, Service::Chat);
    rules.command(
        "ban_user_on_chat", [](Call& call) { changeBan(call, true); }, Service::Chat);
    rules.command(
        "unban_user_on_chat", [](Call& call) { changeBan(call, false); }, Service::Chat);
    rules.command("clan_pin_message", [](Call& call) { pinMessage(call, true); });
    rules.command("clan_unpin_message", [](Call& call) { pinMessage(call, false); });
    rules.on(kChatterDue, [](Call& call, const Json&) { chatter(call); });
    rules.on(signals::kLogin, loggedIn);
    rules.on(signals::kCallDone, followClan);
    rules.on(kHeroRequestPosted, heroRequestPosted);
}

} // namespace tw::standin
