// The base of every request. A request is a plain value: a derived record adds nothing but a constructor that fixes
// the command and fills in the arguments, so it can be kept or passed on as an `SMBase` without loss.
//
//     _server->sendMessage(SMSetTeam(heroIds));
#pragma once

#include "base/Json.h"
#include "game/server/ServerType.h"

#include <utility>

namespace tw {

class SMBase {
public:
    explicit SMBase(std::string command) : SMBase(std::move(command), ServerType::Game) {}

    std::string name;
    /// The request's number on its connection, which stamps the copy that it sends.
    int64_t cmd_id = 0;

    ServerType serverType() const { return _serverType; }
    /// Whether the answer is recognised by an event of the command's name rather than by the number.
    bool answerByName() const { return _answerByName.value_or(false); }

    /// The request as it travels.
    Json toJson() const;

protected:
    SMBase(std::string command, ServerType serverType);

    /// Sets a top-level member.
    void set(std::string_view key, Json value);
    /// Sets a member of the object "args".
    void setArg(std::string_view key, Json value);
    void setAnswerByName(bool byName) { _answerByName = byName; }

private:
    ServerType _serverType;
    std::optional<bool> _answerByName;
    Json _arguments = Json::object();
};

class SMChat : public SMBase {
public:
    explicit SMChat(std::string command) : SMBase(std::move(command), ServerType::Chat) {}
};

class SMUserInfo : public SMBase {
public:
    explicit SMUserInfo(std::string command) : SMBase(std::move(command), ServerType::UserInfo) {}
};

} // namespace tw
