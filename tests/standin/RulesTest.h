#pragma once

#include "standin/Backend.h"

#include <gtest/gtest.h>

namespace tw::standin {

/// Runs commands with no sockets, on a stopped clock. Like a client it keeps its own copy of the document from the
/// diffs alone, and fails the test when that copy and the server's disagree.
class RulesTest : public testing::Test {
protected:
    static constexpr std::int64_t kStartTime = 1'800'000'000;

    /// Starts the game as a new player of this profile.
    void startAs(const std::string& profile, Options options = {});

    /// Runs a command that must succeed, and returns the events of its answer and of the pushes that followed.
    Json send(const std::string& command, Json arguments = Json::object(), Service service = Service::Game);
    /// The type of the "FAIL" that answers the command; empty when it succeeded.
    std::string refusalOf(const std::string& command, Json arguments = Json::object(), Service service = Service::Game);
    /// Changes the player as a rule would, and returns the events that this pushes.
    Json arrange(const Rules::Command& change);
    /// Moves the clock on and returns the events of the jobs that became due.
    Json advance(std::int64_t seconds);

    Json player(std::string_view path = {}) { return valueAt(backend().player().document, path); }
    std::int64_t number(std::string_view path) { return numberAt(backend().player().document, path); }
    Backend& backend() { return *_backend; }
    static const Json& diffOf(const Json& event) { return event.at("users").front(); }

private:
    Json request(const std::string& command, Json arguments, Service service);
    Json receive(Json events);

    std::unique_ptr<Backend> _backend;
    Json _mirror;
};

} // namespace tw::standin
