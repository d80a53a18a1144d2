#pragma once

#include "standin/Options.h"
#include "standin/Traffic.h"

#include <functional>
#include <memory>

namespace tw::standin {

class Call;

/// The whole local back end, listening on loopback from construction to destruction. Besides its addresses it offers
/// what tests need: the player's document, a record of the traffic, scripted answers, a clock and faults.
/// Every method may be called from any thread. "The player" is the first account: the first device to register gets it.
class StandIn {
public:
    /// Throws std::exception when the port is taken, the profile is unknown or the data folder is unusable.
    explicit StandIn(Options options = {});
    ~StandIn();

    // Where to find it

    /// "https://127.0.0.1:<port>": the router, and the lobby and the file server too.
    std::string url() const;
    int port(Service service) const;
    /// The certificate that a client must trust.
    std::filesystem::path caFile() const;

    // The player

    /// Changes what new accounts start with. Throws once the player exists.
    void setProfile(const std::string& profile);
    /// Makes the player an account that was played on another device and is bound to this games sign-in, so that
    /// a device that logs in without the sign-in gets an account of its own. Throws once the player exists.
    void bindPlayerToGamesAccount(const std::string& gamesId, const std::string& gamesToken);
    std::string userId();
    /// The token that the web login hands out.
    std::string authToken();
    /// A copy of the document, or of the value at a dotted path in it (null when missing).
    Json player(std::string_view path = {});
    /// Applies a diff without telling the client: for arranging a test before "game_start".
    void editPlayer(const Json& diff);
    /// Runs a request ({"name": ..., arguments}) with no socket and returns the answer packet, or the "FAIL".
    Json run(const Json& request, Service service = Service::Game);

    // Scripts

    /// Applies the diff and pushes it as one event, with any further `members` beside "name" and "users".
    void push(const std::string& event, const Json& diff, const Json& members = {}, Service service = Service::Game);
    /// Pushes whatever the function builds (see rules/Call.h). It must not call back into this class.
    void act(const std::string& event, const std::function<void(Call&)>& build, Service service = Service::Game);
    /// Replaces a command's rule, or adds one. The rule runs on a server thread and must not call back into this class.
    void script(const std::string& command, std::function<void(Call&)> rule, Service service = Service::Game);
    /// Answers a command with one event of its own name from now on.
    void reply(const std::string& command, const Json& diff, const Json& members = {}, Service service = Service::Game);
    /// Plans a restart of the game server `seconds` from now and announces it to the player at once.
    void planRestart(std::int64_t seconds);
    /// Sends the body as the next numbered packet.
    void sendPacket(Service service, const std::string& body);
    /// Sends the text as one frame, exactly as given.
    void sendFrame(Service service, const std::string& text);
    /// Merges the patch into every JSON answer of an HTTPS path, such as a ban into "/social/application".
    void patchWebAnswer(const std::string& path, const Json& patch);
    /// Adds or replaces a file of the game data, such as "gear.json"; its revision follows.
    void setDataFile(const std::string& name, const std::string& bytes);

    // The clock

    std::int64_t now() const;
    /// Stops the clock at a Unix time. Delayed answers and jobs that have become due go out before this returns.
    void setTime(std::int64_t time);
    void advance(std::int64_t seconds);

    // What crossed the wire

    std::vector<TrafficEntry> traffic() const;
    /// The requests that were run, oldest first: all of them, or those of one command or HTTPS path.
    std::vector<Request> requests(std::string_view name = {}) const;
    /// The commands that were answered with a "FAIL".
    std::vector<Request> refusals() const;
    void clearTraffic();
    /// Whether a logged-in connection is open.
    bool isConnected(Service service) const;
    /// Whether the stand-in has work left: a connection to accept, bytes to read or write, an HTTPS request to finish.
    /// What a fault holds back does not count, and neither do bytes that already wait in the client's own socket.
    bool inFlight() const;
    /// Does all that the packet servers can do right now: accepts, reads, runs the requests and writes the answers.
    void settle();
    /// The HTTPS requests that stallWeb() is holding.
    int heldWebRequests() const;
    /// The frames that have passed on all packet servers, to compare with the client's own count.
    std::size_t frameCount(Direction direction) const;

    // Faults of the packet servers

    /// Answers the next `times` requests of a command with a "FAIL" instead of running them. "@type" is fatal.
    void refuse(const std::string& command, const std::string& type, int times = 1);
    /// Answers the next request of a command with an answer whose one event is a "FAIL", instead of running it: a
    /// server that refuses a part of its answer, and with it all of the work.
    void refuseAmongEvents(const std::string& command, const std::string& type);
    /// Runs the next request of a command but holds its answer until the stand-in's clock has moved on by `seconds`.
    void delay(const std::string& command, std::int64_t seconds);
    /// Runs the next request of a command and never answers it, as a server that has lost it.
    void loseAnswer(const std::string& command);
    /// Runs the next request of a command and numbers its answer, but never sends it, nor in a resume: a server that
    /// keeps losing one packet, so that every later packet shows the gap.
    void withholdAnswer(const std::string& command);
    /// Runs the next request of a command and writes its answer to a socket that breaks under it. The session
    /// counts it as sent, so the client's resume on a new socket does not bring it either.
    void misdirectAnswer(const std::string& command);
    /// Runs the next request of a command, and sends its answer with the events' names but not the player's part of
    /// them: the client is told that it happened, and not what changed.
    void stripAnswer(const std::string& command);
    /// Runs the next request of a command, and changes its answer's first diff on the way out, as a proxy that
    /// rewrites frames would: the client is told something else than what the document now holds.
    void rewriteAnswer(const std::string& command, std::function<void(Json& diff)> rewrite);
    /// The same with the answer's whole list of events, given with the player's user id: a proxy may put events beside
    /// those of the server, or in place of them. A refusal comes as the one event of the list.
    void rewriteEvents(const std::string& command,
                       std::function<void(Json& events, const std::string& userId)> rewrite);
    /// Closes the server's sockets at once. The sessions stay and can be resumed.
    void cut(Service service);
    /// Lets `frames` more frames pass in one direction, then cuts in place of the next one; towards the client its
    /// first `bytes` bytes still go out. Login and resume frames count. Several calls take effect one after the other.
    void cutAfter(Service service, Direction direction, int frames, std::size_t bytes = 0);
    /// Lets `frames` more frames pass towards the client, then loses the next one on the way and keeps the socket up.
    /// The session counts it as sent, so a resume brings it again.
    void loseFrameAfter(Service service, int frames);
    /// While stalled, a server accepts connections but neither reads nor writes.
    void stall(Service service, bool stalled = true);
    /// While muted, a server reads and runs everything and answers the login and every resume, but writes no packet:
    /// no answer, no push, no answer to a keep-alive. It keeps them, and the first resume after brings them.
    void mute(Service service, bool muted = true);
    /// While down, a server's port refuses connections. Going down cuts.
    void setDown(Service service, bool down = true);
    /// Makes every resume end in "ERR", as after a restart of the server.
    void forgetSessions();
    void writeByteByByte(bool enabled = true);

    // Faults of the HTTPS side; each holds for the paths that start with `prefix`, until mendWeb()

    void failWeb(const std::string& prefix, int status, const std::string& body = {});
    /// Sends "200" and half of the body, then nothing more.
    void stallWeb(const std::string& prefix);
    /// Sends "200" and then a chunked body that never ends, at a steady pace, until the client gives up or mendWeb().
    /// Its bytes are in flight all the while: it is no held request.
    void floodWeb(const std::string& prefix);
    /// Serves other bytes than the checksum list promises.
    void damageFile(const std::string& prefix);
    /// Serves what the function makes of each body, as a proxy that rewrites them would. It runs on the server's
    /// thread.
    void rewriteWeb(const std::string& prefix, std::function<std::string(const std::string&)> rewrite);
    void mendWeb();

private:
    struct Servers;
    std::unique_ptr<Servers> _servers;
};

} // namespace tw::standin
