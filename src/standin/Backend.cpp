/*
 * Runs requests against the players' accounts and queues the packets to be sent. ruleFor picks the
 * rule or a planned refusal, and perform runs the rule on a Call, saves and commits. The first
 * packet becomes the answer and the others go to the outbox, from which takeDuePackets takes them
 * as they fall due. The methods that end in "Next" plan a refusal, fault, delay or change for a
 * command's coming answer, which ruleFor or serve then uses up.
 */
#include "standin/Backend.h"

#include "standin/features/Features.h"
#include "standin/features/Restart.h"

#include <cstdio>
#include <ctime>

namespace tw::standin {
namespace {

std::filesystem::path playersFolder(const Options& options) {
    return options.dataDir.empty() ? std::filesystem::path() : options.dataDir / "players";
}

/// The same refusal as the one event of an answer, as a server sends it whose work failed after the answer had begun.
Json refusalAsEvent(const Json& refusal) {
    const Json event{{"name", "FAIL"}, {"type", refusal["type"]}};
    return {{"srv_time", refusal["srv_time"]}, {"cmd_id", refusal["cmd_id"]}, {"events", Json::array({event})}};
}

} // namespace

void reportError(const std::string& where, const std::exception& error) {
    std::fprintf(stderr, "stand-in: %s: %s\n", where.c_str(), error.what());
}

Backend::Backend(Options options)
    : _options(std::move(options)),
      _content(_options.contentRoots),
      _accounts(playersFolder(_options), _content, _options.profile),
      _stoppedAt(_options.time) {
    addAllFeatures(_rules);
    if (_options.restartIn) {
        // Worked out once and captured by value, so each game start announces the same moment,
        // however late it comes.
        const std::int64_t at = now() + *_options.restartIn;
        _rules.on(signals::kGameStart, [at](Call& call, const Json&) { announceRestart(call, at); });
    }
}

std::int64_t Backend::now() const {
    // A time from the options or from setTime stops the clock; from then on it moves only through
    // setTime.
    return _stoppedAt.value_or(std::time(nullptr));
}

Json Backend::run(Account& account, Service service, const Json& request) {
    Request entry{service, textAt(request, "name"), request, {}};
    Json answer;
    try {
        const std::vector<Packet> packets = perform(account, service, request, ruleFor(service, entry.name));
        answer = encode(account, packets.front());
        post(account, packets, 1);
        // Must follow perform, whose commit assigns the whole account. The flag then holds through
        // other requests until a game login clears it.
        account.isPlaying |= entry.name == "game_start";
    } catch (const Refusal& refusal) {
        // A refusal is an expected outcome and its reason goes to the client. Any other exception
        // is reported here, and the client learns only "internal_error".
        entry.error = refusal.what();
    } catch (const std::exception& error) {
        reportError(entry.name, error);
        entry.error = "internal_error";
    }
    if (!entry.error.empty())
        answer = {{"name", "FAIL"}, {"type", entry.error}, {"srv_time", now()}};
    // Set after both outcomes have met, so that a refusal carries the request's number as well.
    answer["cmd_id"] = numberAt(request, "cmd_id");
    record(std::move(entry));
    return answer;
}

void Backend::serve(Account& account, Service service, const Json& request) {
    // Taken before the run: what run pushes lands behind this position, so the answer inserted
    // here goes out ahead of it. An index is kept because an iterator would not survive the growth
    // of the outbox.
    const auto position = static_cast<std::ptrdiff_t>(_outbox.size());
    Json answer = run(account, service, request);
    const auto fault = _answerFaults.extract(textAt(request, "name"));
    // The request has run all the same, and its pushes stay queued. Planned rewrites and a delay
    // are not taken yet, so they wait for the command's next answer.
    if (fault && fault.mapped() == AnswerFault::Lost)
        return;
    const bool isMisdirected = fault && fault.mapped() == AnswerFault::Misdirected;
    const bool isWithheld = fault && fault.mapped() == AnswerFault::Withheld;
    if (fault && fault.mapped() == AnswerFault::Stripped && answer.contains("events")) {
        for (Json& event : answer["events"])
            event["users"] = Json::object();
    }
    // Only a refusal has a "type" at its top level, so a successful answer passes unchanged.
    if (fault && fault.mapped() == AnswerFault::RefusalAmongEvents && answer.contains("type"))
        answer = refusalAsEvent(answer);
    // The plan is taken out even when there are no events, so a plain refusal uses it up without
    // being changed.
    if (const auto rewrite = _rewrites.extract(textAt(request, "name")); rewrite && answer.contains("events"))
        rewrite.mapped()(answer["events"][0]["users"][account.userId]);
    // Comes last, so it sees the events as the fault and the other rewrite have left them.
    if (const auto rewrite = _eventRewrites.extract(textAt(request, "name"))) {
        if (!answer.contains("events"))
            answer = refusalAsEvent(answer);
        rewrite.mapped()(answer["events"], account.userId);
    }
    _outbox.insert(_outbox.begin() + position,
                   {account.userId, service, std::move(answer), 0, isMisdirected, isWithheld});
    // Covers the answer and all that stands behind it, so its pushes cannot overtake it. With now
    // at 1000 and a delay of 5, they all fall due at 1005.
    if (const auto delay = _delays.extract(textAt(request, "name"))) {
        for (auto outgoing = _outbox.begin() + position; outgoing != _outbox.end(); ++outgoing)
            outgoing->dueAt = now() + delay.mapped();
    }
}

Json Backend::runWebRule(Account& account, const std::string& path, const Json& fields) {
    const Json request{{"name", path}, {"args", fields}};
    const std::vector<Packet> packets = perform(account, Service::Web, request, ruleFor(Service::Web, path));
    post(account, packets, 1);
    // The rule must have built at least one event. Its diff is neither returned nor posted; only
    // later packets are pushed.
    return packets.front().events.front().members;
}

void Backend::act(Account& account, Service service, const std::string& event, const Rules::Command& build) {
    post(account, perform(account, service, {{"name", event}}, build), 0);
}

void Backend::loggedIn(Account& account, Service service) {
    if (service == Service::Game)
        account.isPlaying = false;
    // Answers that were held back belong to the old session, whose request numbers the new one uses again.
    std::erase_if(_outbox, [&](const Outgoing& old) { return old.userId == account.userId && old.service == service; });
    // An exception from a login handler is reported and goes no further; commitTo and post are
    // then skipped.
    try {
        Call call(account, _content, _rules, now(), service, {{"name", signals::kLogin}});
        call.signal(signals::kLogin, {{"service", nameOf(service)}});
        call.commitTo(account);
        post(account, call.packets(), 1);
    } catch (const std::exception& error) {
        reportError(signals::kLogin, error);
    }
}

std::vector<Outgoing> Backend::takeDuePackets() {
    // Jobs run before the outbox is sorted, so what they push, with its dueAt of 0, leaves in this
    // same call.
    for (Account& account : _accounts.all())
        runDueJobs(account);
    std::vector<Outgoing> due;
    std::vector<Outgoing> held;
    // Both lists keep the order of the outbox, so packets that are due together leave in the order
    // in which they were queued.
    for (Outgoing& outgoing : _outbox)
        (outgoing.dueAt <= now() ? due : held).push_back(std::move(outgoing));
    _outbox = std::move(held);
    return due;
}

void Backend::refuseNext(const std::string& command, const std::string& type, int times) {
    for (int i = 0; i < times; ++i)
        _refusals.emplace(command, type);
}

void Backend::delayNext(const std::string& command, std::int64_t seconds) {
    _delays[command] = seconds;
}

// There is one plan per command: a second call before the answer replaces the first. Refusals
// differ, as they add up.
void Backend::misanswerNext(const std::string& command, AnswerFault fault) {
    _answerFaults[command] = fault;
}

void Backend::rewriteEventsNext(const std::string& command, EventsRewrite rewrite) {
    _eventRewrites[command] = std::move(rewrite);
}

void Backend::rewriteNext(const std::string& command, std::function<void(Json& diff)> rewrite) {
    _rewrites[command] = std::move(rewrite);
}

void Backend::record(TrafficEntry entry) {
    if (_options.recordTraffic)
        _traffic.push_back(std::move(entry));
}

void Backend::record(Request request) {
    if (_options.recordTraffic)
        _requests.push_back(std::move(request));
}

void Backend::clearTraffic() {
    _traffic.clear();
    _requests.clear();
}

/// Saves before it commits: a change that could not be saved is refused, and the client never hears of it.
std::vector<Packet> Backend::perform(Account& account, Service service, const Json& request,
                                     const Rules::Command& rule) {
    Call call(account, _content, _rules, now(), service, request);
    rule(call);
    // A call of another service sends this signal too if its last packet is meant for the game
    // service.
    if (service == Service::Game || call.packets().back().service == Service::Game)
        call.signal(signals::kCallDone);

    // The commit goes to a copy, so the caller's account stays as it was if the commit or the save
    // throws.
    Account changed = account;
    call.commitTo(changed);
    _accounts.save(changed);
    account = std::move(changed);
    return call.packets();
}

const Rules::Command& Backend::ruleFor(Service service, const std::string& name) {
    // A multimap keeps equal keys in the order they were added, so refusals are used up one per
    // request, oldest first. They come before the lookup and so work for a command without a rule
    // too.
    if (const auto [first, end] = _refusals.equal_range(name); first != end)
        refuse(_refusals.extract(first).mapped());
    const Rules::Command* rule = _rules.find(service, name);
    require(rule != nullptr, "unknown_command");
    return *rule;
}

Json Backend::encode(const Account& account, const Packet& packet) const {
    Json events = Json::array();
    for (const Event& event : packet.events) {
        Json encoded{{"name", event.name}};
        encoded["users"][account.userId] = event.diff;
        // Added last, so a member called "name" or "users" would replace the value set above.
        encoded.update(event.members);
        events.push_back(std::move(encoded));
    }
    return {{"srv_time", now()}, {"events", std::move(events)}};
}

void Backend::post(const Account& account, const std::vector<Packet>& packets, std::size_t from) {
    for (std::size_t i = from; i < packets.size(); ++i)
        _outbox.push_back({account.userId, packets[i].service, encode(account, packets[i])});
}

void Backend::runDueJobs(Account& account) {
    while (account.isPlaying && account.notes.contains("jobs")) {
        Json& jobs = account.notes["jobs"];
        // The list is not sorted. With jobs at 1010 and 1005 and now at 1007, the second runs
        // first, and the next turn ends the loop because the earliest job left is not due.
        const auto next = std::min_element(jobs.begin(), jobs.end(), [](const Json& a, const Json& b) {
            return numberAt(a, "at") < numberAt(b, "at");
        });
        if (next == jobs.end() || numberAt(*next, "at") > now())
            return;
        // Copied and erased before it runs: act replaces the whole account, after which a
        // reference into its notes would dangle. A job that throws is thus not tried again by this
        // loop.
        const Json job = *next;
        jobs.erase(next);

        const std::string signal = textAt(job, "signal");
        const auto service = static_cast<Service>(numberAt(job, "service"));
        try {
            act(account, service, signal, [&](Call& call) { call.signal(signal, valueAt(job, "details")); });
        } catch (const Refusal&) {
            // The job has found that it is no longer needed.
        } catch (const std::exception& error) {
            reportError(signal, error);
        }
    }
}

} // namespace tw::standin
