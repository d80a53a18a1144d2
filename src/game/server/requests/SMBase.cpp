#include "game/server/requests/SMBase.h"

namespace tw {

SMBase::SMBase(std::string command, ServerType serverType) : name(std::move(command)), _serverType(serverType) {}

Json SMBase::toJson() const {
    Json request = Json::object();
    // The order of members is part of the wire format: a record that decides "answerByName" itself leads with it.
    if (_answerByName)
        request.set("answerByName", answerByName());
    request.set("serverType", static_cast<int>(_serverType));
    request.set("answerByName", answerByName());
    for (const auto& [key, value] : _arguments.members())
        request.set(key, value);
    request.set("name", name);
    request.set("cmd_id", cmd_id);
    return request;
}

void SMBase::set(std::string_view key, Json value) {
    _arguments.set(key, std::move(value));
}

void SMBase::setArg(std::string_view key, Json value) {
    if (!_arguments.contains("args"))
        _arguments.set("args", Json::object());
    _arguments.find("args")->set(key, std::move(value));
}

} // namespace tw
