#include "standin/features/Restart.h"

#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

constexpr char kRebootAt[] = "service_options.reboot_at";
constexpr char kRestartSignal[] = "server_restart";

/// A later plan replaces an earlier one, whose own job then finds another time and leaves it be.
void restartDone(Call& call, const Json& details) {
    if (call.number(kRebootAt) == numberAt(details, "at")) {
        call.set(kRebootAt, 0);
    }
}

} // namespace

void announceRestart(Call& call, std::int64_t at) {
    if (at <= call.now() || call.number(kRebootAt) == at) {
        return;
    }
    call.set(kRebootAt, at);
    call.later(at - call.now(), kRestartSignal, {{"at", at}});
}

void addRestartRules(Rules& rules) {
    rules.on(kRestartSignal, restartDone);
}

} // namespace tw::standin
