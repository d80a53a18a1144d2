/*
 * Fills in a direct message by hand, with a title, a text, its status and two rewards, and has the
 * presenter show it under the key "storm".
 */
#include "gallery/Gallery.h"
#include "game/data/player/PlayerRecords.h"
#include "game/notifications/messages/DirectMessagePresenter.h"

namespace tw {
namespace {

GALLERY(DirectMessageWindow) {
    const Ptr<DirectMessage> message = make<DirectMessage>();
    message->title = "From the harbour master";
    message->message = "The storm kept everyone in port last night. Please accept this for your patience.";
    message->status = DirectMessage::OpenStatus;
    message->rewards = {{"gold", 2500}, {"premium", 30}};
    IoCHelper::instantiate<DirectMessagePresenter>()->show("storm", message);
}

} // namespace
} // namespace tw
