/*
 * Names the values and fields of the chat message types and extracts a card request's id from the
 * message text.
 */
#include "game/data/chat/Message.h"

#include "base/Fields.h"
#include "base/Text.h"

namespace tw {

TW_ENUM_VALUES(RoomType, none, global, region, clan, noob, division, private_);
TW_ENUM_VALUES(MessageType, request, none, message, service);
TW_ENUM_VALUES(DonateStatus, possible, cardOnRequest, alldonateLimit, raritydonateLimit, haventCard);
TW_ENUM_VALUES(Status, sent, reported, moderated, not_moderated);
TW_FIELDS(ServerMessage, chunk_ident, chunk, date, user_id, message, type, status, room_id, reports_cnt);
TW_FIELDS(ServiceMessage, locReason, banUserId, banUserName, banTime, isPrivate);
TW_FIELDS(RequestMessage, id, donateStatus, requestStatus, count, goal, limitTime, limitCount, donateLimitTimeEnd,
          cardsHave, ownDonate, isPlayerRequest);
TW_FIELDS(Message, shortMonthTime, isMyNewLabel, messageType, isWriterBanned, canReport, serviceMessage, requestMessage,
          size, roomType);

const std::string& Message::requestId() const {
    // The optional tells "not parsed yet" from "parsed, no id". For "request_id:42:x" the second
    // part, "42", is kept; a bare "request_id" has one part and gives an empty string. Later
    // changes to the message do not alter the kept answer.
    if (!_requestId) {
        const auto parts = text::split(message, ':');
        _requestId = message.starts_with("request_id") && parts.size() > 1 ? parts[1] : "";
    }
    return *_requestId;
}

} // namespace tw
