/*
 * Drives a Backend directly and checks that the diffs it gives out add up to the player's
 * document. A command goes through request; its events, and those of the packets that fell due, go
 * through receive, which patches the mirror and compares it with the document. startAs comes
 * first, because it creates the backend and empties the mirror that the other calls share.
 */
#include "RulesTest.h"

namespace tw::standin {
namespace {

/// A cleared key and a missing one mean the same to the client, and so does any order of keys.
nlohmann::json comparable(const Json& document) {
    nlohmann::json result;
    // Merging into a null value drops object keys whose value is null, at any depth of objects:
    // {"a": null, "b": 1} becomes {"b": 1}.
    result.merge_patch(document);
    return result;
}

} // namespace

void RulesTest::startAs(const std::string& profile, Options options) {
    options.profile = profile;
    options.time = kStartTime;
    _backend = std::make_unique<Backend>(options);
    _mirror = Json::object();
    send("game_start");
}

Json RulesTest::send(const std::string& command, Json arguments, Service service) {
    const Json answer = request(command, std::move(arguments), service);
    EXPECT_EQ(textAt(answer, "type"), "") << command << " was refused";
    return receive(answer.value("events", Json::array()));
}

std::string RulesTest::refusalOf(const std::string& command, Json arguments, Service service) {
    const Json answer = request(command, std::move(arguments), service);
    // A refused command's events are still applied, or the mirror would lag and a later comparison
    // would fail.
    receive(answer.value("events", Json::array()));
    return textAt(answer, "type");
}

Json RulesTest::arrange(const Rules::Command& change) {
    _backend->act(_backend->player(), Service::Game, "arrange", change);
    return receive(Json::array());
}

Json RulesTest::advance(std::int64_t seconds) {
    _backend->setTime(_backend->now() + seconds);
    return receive(Json::array());
}

Json RulesTest::request(const std::string& command, Json arguments, Service service) {
    arguments["name"] = command;
    return _backend->run(_backend->player(), service, arguments);
}

Json RulesTest::receive(Json events) {
    for (const Outgoing& push : _backend->takeDuePackets()) {
        for (const Json& event : push.packet.at("events"))
            events.push_back(event);
    }
    // The answer's own events are applied before the pushed ones; a later diff may build on an
    // earlier one.
    for (const Json& event : events)
        applyDiff(_mirror, diffOf(event));
    const nlohmann::json drift = nlohmann::json::diff(comparable(_mirror), comparable(player()));
    EXPECT_TRUE(drift.empty()) << "the diffs do not add up to the server's document: " << drift;
    return events;
}

} // namespace tw::standin
