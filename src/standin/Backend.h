#pragma once

#include "standin/Accounts.h"
#include "standin/Content.h"
#include "standin/Options.h"
#include "standin/Traffic.h"
#include "standin/rules/Rules.h"

#include <mutex>

namespace tw::standin {

/// A packet on its way to a player.
struct Outgoing {
    std::string userId;
    Service service = Service::Game;
    Json packet;
    std::int64_t dueAt = 0;
    /// Written to the socket that the request came on just as that breaks, and not kept for the resume.
    bool isMisdirected = false;
    /// Numbered and kept for the resume as a hole: neither this socket nor a resume ever brings it.
    bool isWithheld = false;
};

/// Changes the events of an answer on their way out, as (events, user id).
using EventsRewrite = std::function<void(Json& events, const std::string& userId)>;

/// What becomes of the answer to a request that is run.
enum class AnswerFault { Lost, Misdirected, Withheld, Stripped, RefusalAmongEvents };

/// The stand-in without its sockets: accounts, rules and the clock. It runs requests and leaves what must be sent in
/// its outbox. One lock guards it and the servers in front of it; every method expects the caller to hold that lock.
class Backend {
public:
    explicit Backend(Options options);

    [[nodiscard]] std::unique_lock<std::mutex> lock() const { return std::unique_lock(_mutex); }

    const Options& options() const { return _options; }
    Content& content() { return _content; }
    Accounts& accounts() { return _accounts; }
    Rules& rules() { return _rules; }
    Account& player() { return _accounts.first(now()); }

    std::int64_t now() const;
    void setTime(std::int64_t time) { _stoppedAt = time; }

    /// Runs a request and returns its answer or "FAIL" packet; the pushes that follow it go to the outbox.
    Json run(Account& account, Service service, const Json& request);
    /// Runs a request and puts its answer into the outbox too, ahead of those pushes.
    void serve(Account& account, Service service, const Json& request);
    /// Runs the rule of an HTTPS path and returns the members of its first event. A Refusal reaches the caller.
    Json runWebRule(Account& account, const std::string& path, const Json& fields);
    /// Runs a call that no request asked for. Everything that it builds is pushed.
    void act(Account& account, Service service, const std::string& event, const Rules::Command& build);
    void loggedIn(Account& account, Service service);
    /// Runs the jobs that are due, then takes the packets that are due out of the outbox.
    std::vector<Outgoing> takeDuePackets();

    void refuseNext(const std::string& command, const std::string& type, int times);
    void delayNext(const std::string& command, std::int64_t seconds);
    void misanswerNext(const std::string& command, AnswerFault fault);
    /// The next answer of a command goes out with its first event's diff changed by `rewrite`, and the document keeps
    /// what the command really did.
    void rewriteNext(const std::string& command, std::function<void(Json& diff)> rewrite);
    /// The next answer of a command goes out with its list of events changed by `rewrite`, which is given the user id;
    /// a refusal comes to it as the one event of the list.
    void rewriteEventsNext(const std::string& command, EventsRewrite rewrite);

    void record(TrafficEntry entry);
    void record(Request request);
    const std::vector<TrafficEntry>& traffic() const { return _traffic; }
    const std::vector<Request>& requests() const { return _requests; }
    void clearTraffic();

private:
    std::vector<Packet> perform(Account& account, Service service, const Json& request, const Rules::Command& rule);
    const Rules::Command& ruleFor(Service service, const std::string& name);
    Json encode(const Account& account, const Packet& packet) const;
    void post(const Account& account, const std::vector<Packet>& packets, std::size_t from);
    void runDueJobs(Account& account);

    mutable std::mutex _mutex;
    Options _options;
    Content _content;
    Accounts _accounts;
    Rules _rules;
    std::optional<std::int64_t> _stoppedAt;
    std::vector<Outgoing> _outbox;
    std::multimap<std::string, std::string> _refusals;
    std::map<std::string, std::int64_t> _delays;
    std::map<std::string, AnswerFault> _answerFaults;
    std::map<std::string, std::function<void(Json& diff)>> _rewrites;
    std::map<std::string, EventsRewrite> _eventRewrites;
    std::vector<TrafficEntry> _traffic;
    std::vector<Request> _requests;
};

/// Tells whoever runs the stand-in about a fault in its own rules or content.
void reportError(const std::string& where, const std::exception& error);

} // namespace tw::standin
