#pragma once

#include "standin/rules/Call.h"

#include <functional>
#include <map>

namespace tw::standin {

/// Signals that the stand-in itself raises. Features are free to raise and listen to others.
namespace signals {
/// A connection has logged in; the details hold "service". Listeners push() what the server says unasked.
inline constexpr const char* kLogin = "login";
/// Before "game_start" reads the document: the place to bring it up to date.
inline constexpr const char* kGameStart = "game_start";
/// After every call on the game server that was not refused. Listeners start their own push() before they write.
inline constexpr const char* kCallDone = "call_done";
/// Followed by the "type" of a "check" request: the client believes that a timer of that kind has run out.
inline constexpr const char* kCheck = "check/";
/// A battle of any kind has ended in the player's victory; the details hold its "type".
inline constexpr const char* kBattleWon = "battle_won";
/// A battle of any kind has ended, won or lost; the details hold its "type". The call's arguments hold the result.
inline constexpr const char* kBattleFinished = "battle_finished";
} // namespace signals

/// The table of everything that the stand-in can answer; each file of features/ adds its rows.
class Rules {
public:
    using Command = std::function<void(Call&)>;
    using Listener = std::function<void(Call&, const Json& details)>;

    /// A later rule of the same name replaces the earlier one.
    void command(const std::string& name, Command rule, Service service = Service::Game);
    /// An HTTPS path. The fields are the call's arguments, the members of its first event are the JSON answer, and
    /// what it push()es goes to the player whom the field `userField` names by user id or device id.
    void web(const std::string& path, const std::string& userField, Command rule);
    void on(const std::string& signal, Listener listener);

    /// Null when there is no such rule.
    const Command* find(Service service, const std::string& name) const;
    const std::string& userField(const std::string& path) const { return _userFields.at(path); }
    /// False when nobody listens.
    bool raise(const std::string& signal, Call& call, const Json& details) const;

private:
    std::map<std::pair<Service, std::string>, Command> _commands;
    std::map<std::string, std::string> _userFields;
    std::multimap<std::string, Listener> _listeners;
};

} // namespace tw::standin
