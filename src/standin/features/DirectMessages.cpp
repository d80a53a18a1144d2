/*
 * Lets the player open a stored direct message once: viewing it grants its rewards and turns its
 * status from "open" to "viewed", which refuses a second view.
 */
#include "standin/features/Rewards.h"
#include "standin/rules/Rules.h"

namespace tw::standin {
namespace {

void view(Call& call) {
    const std::string path = "direct_messages." + call.idArg("message_id");
    const Json message = call.get(path);
    require(message.is_object(), "unknown_message");
    require(textAt(message, "status") == "open", "already_viewed");
    grant(call, valueAt(message, "rewards"));
    call.set(path + ".status", "viewed");
}

} // namespace

void addDirectMessagesRules(Rules& rules) {
    rules.command("view_direct_message", view);
}

} // namespace tw::standin
