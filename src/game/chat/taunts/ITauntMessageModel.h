#pragma once

#include "base/Event.h"
#include "game/chat/taunts/TauntMessage.h"
#include "game/server/models/IServerModel.h"

namespace tw {

/// Finds the taunts in the player document, decides when each may appear, and sends the player's own choice.
/// All times are in seconds.
class ITauntMessageModel : public virtual IServerModel {
public:
    /// The messages of that kind have changed, or its wait is over.
    Event<MessageSource> onMessagesUpdated;

    /// How long a bubble stays.
    virtual int showTime() const = 0;
    /// Until the next bubble of that kind may appear; 0 or less for now.
    virtual int typeTimeout(MessageSource type) = 0;
    /// The message to show after `showDelay`, or nothing. The caller stamps its `shownTime`.
    virtual Ptr<TauntMessageData> nextMessage(MessageSource type, const std::string& sourceId, int& showDelay) = 0;

    /// Empty for none.
    virtual std::string currentDefendersMessage() const = 0;
    virtual List<Ptr<TauntMessageTemplate>> getSettableMessages(TauntMessageTemplate::Category category) = 0;
    /// `type` is the building's id.
    virtual void setBuildingMessage(const std::string& type, const std::string& messageId) = 0;
    virtual void setDefendersMessage(const std::string& messageId) = 0;
};

} // namespace tw
