#pragma once

#include "standin/rules/Call.h"

/// A planned restart of the game server, announced in the player's "service_options.reboot_at" so that the client can
/// warn the player. When the time comes the announcement is withdrawn; the sessions themselves are not dropped.
namespace tw::standin {

/// Announces a restart at the Unix time `at`, unless that lies in the past or is announced already.
void announceRestart(Call& call, std::int64_t at);

} // namespace tw::standin
