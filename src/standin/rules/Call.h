#pragma once

#include "standin/Json.h"
#include "standin/Service.h"

#include <stdexcept>

namespace tw::standin {

struct Account;
class Content;
class Rules;

/// Ends a command with a "FAIL" of this type; nothing that the command has changed is kept.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void refuse(const std::string& type);
void require(bool condition, const std::string& refusal);

struct Event {
    std::string name;
    Json diff = Json::object();
    Json members = Json::object();
};

struct Packet {
    Service service = Service::Game;
    std::vector<Event> events;
};

/// One run of a command: its arguments, the player, the catalogues, and the answer that it builds.
/// The document can be changed only by writing into the answer, so client and server cannot drift apart.
/// Paths are dotted ("heroes.by_id." + id + ".level"), and reading sees what the call has written so far.
class Call {
public:
    Call(const Account& account, Content& content, const Rules& rules, std::int64_t now, Service service, Json request);

    // Arguments: looked up in "args", then in the request itself. A missing or mistyped one refuses the command.

    const std::string& name() const { return _name; }
    /// Null when missing.
    const Json& arg(std::string_view key) const;
    std::string textArg(std::string_view key) const;
    /// A text that is safe as one step of a path: not empty, no dot, no leading merge command.
    std::string idArg(std::string_view key) const;
    std::vector<std::string> idsArg(std::string_view key) const;
    /// Also takes a number written as text, and a boolean as 0 or 1.
    std::int64_t numberArg(std::string_view key) const;

    // Surroundings

    const std::string& userId() const { return _userId; }
    std::int64_t now() const { return _now; }
    /// A number from `low` to `high`, both included. Each account has its own repeatable series.
    int random(int low, int high);
    /// The value at `path` in a file of content/data, which the client has too; null when either is missing.
    const Json& data(const std::string& file, std::string_view path = {}) const;
    /// The ids in a catalogue of one file for each entry, such as "quests".
    const std::vector<std::string>& dataIds(const std::string& folder) const;
    /// Like `data`, for a file of content/standin, which only the server knows.
    const Json& serverData(const std::string& file, std::string_view path = {}) const;
    /// What the server remembers about the account without sending it. A profile fills it through "_notes".
    Json& notes() { return _notes; }
    const Json& notes() const { return _notes; }

    // The document

    /// A copy, so that it outlives later changes; null when missing.
    Json get(std::string_view path) const;
    bool has(std::string_view path) const;
    std::int64_t number(std::string_view path, std::int64_t fallback = 0) const;
    std::string text(std::string_view path) const;

    /// Replaces the value. An existing object, and any list, goes out as "=key"; all else under its plain key.
    void set(std::string_view path, const Json& value);
    /// Sets each member of the object by itself, under plain keys, and keeps the members that it does not name.
    void merge(std::string_view path, const Json& object);
    /// "+key": the form in which the client recognises a gain. A loss is a negative gain.
    /// The client does not add to its 32-bit floats, so set() those ("counters" among them).
    void add(std::string_view path, std::int64_t amount);
    /// "+key": one more item at the end of a list.
    void append(std::string_view path, const Json& item);
    /// "-key": drops an entry of a map. For a field of a record use clear().
    void remove(std::string_view path);
    /// "=key": null.
    void clear(std::string_view path);
    /// Any other diff, with its merge commands written out.
    void write(const Json& diff);

    // The answer: it starts as one event named after the command

    /// Sets a member of the current event beside "name" and "users".
    void member(const std::string& key, Json value);
    void renameEvent(const std::string& name);
    /// Drops what has been written into the answer so far, and answers with the whole document instead.
    void sendWholeDocument();
    /// Starts another event in the current packet; changes go there from now on.
    void event(const std::string& name);
    /// Starts a push, a packet of its own that follows the answer, with its first event.
    void push(const std::string& name, Service service = Service::Game);

    // Other features

    /// Runs the listeners of a signal (Rules::on) as part of this call; false when it has none.
    bool signal(const std::string& name, const Json& details = {});
    /// Raises the signal in a call of its own when `seconds` have passed; that pushes an event named after it.
    void later(std::int64_t seconds, const std::string& name, const Json& details = {});

    // The outcome

    const std::vector<Packet>& packets() const { return _packets; }
    /// Hands the changed document and notes over to the account. The call cannot be read afterwards.
    void commitTo(Account& account);

private:
    Event& currentEvent() { return _packets.back().events.back(); }
    void writeAt(std::string_view path, std::string_view command, const Json& value);

    Content& _content;
    const Rules& _rules;
    std::int64_t _now;
    Json _request;
    std::string _name;
    std::string _userId;
    Json _document;
    Json _notes;
    std::vector<Packet> _packets;
};

} // namespace tw::standin
