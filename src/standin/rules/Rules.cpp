/*
 * Keeps the rules in maps and looks them up by service and name, so one name can have a different
 * rule on each service.
 */
#include "standin/rules/Rules.h"

namespace tw::standin {

void Rules::command(const std::string& name, Command rule, Service service) {
    _commands[{service, name}] = std::move(rule);
}

void Rules::web(const std::string& path, const std::string& userField, Command rule) {
    command(path, std::move(rule), Service::Web);
    _userFields[path] = userField;
}

void Rules::on(const std::string& signal, Listener listener) {
    // Listeners of one signal add up and run in the order they were added.
    _listeners.emplace(signal, std::move(listener));
}

const Rules::Command* Rules::find(Service service, const std::string& name) const {
    const auto found = _commands.find({service, name});
    return found == _commands.end() ? nullptr : &found->second;
}

bool Rules::raise(const std::string& signal, Call& call, const Json& details) const {
    // A listener that throws, as a refusal does, keeps the later ones from running.
    for (auto [listener, end] = _listeners.equal_range(signal); listener != end; ++listener)
        listener->second(call, details);
    return _listeners.contains(signal);
}

} // namespace tw::standin
