#pragma once

#include "base/Delegate.h"
#include "engine/ui/UiComponent.h"
#include "game/data/chat/Message.h"
#include "game/gui/controls/carousel/ICarouselItem.h"

namespace tw {

struct RecompenseHelper;

/// What a message item needs of its list. A position is a chunk and the index within it.
struct ChatMessageEnvironment {
    using RewardReceiver = Action<const Ptr<RecompenseHelper>&>;

    std::int64_t selfUserId = 0;
    RoomType roomType = RoomType::global;
    /// Both take a request's id.
    Action<const std::string&> onShowInfo;
    Action<const std::string&, const RewardReceiver&> onDonateHero;
    Action<int, int> onMessageReport;
    /// The item has opened its menu; (-1, -1) when it has closed it.
    Action<int, int> onActivateContext;
    /// Takes the room's id and the position.
    Action<const std::string&, int, int> onSeen;
    Action<int, int> onPinned;
    Delegate<bool(const Ptr<Message>&)> isMyReport;
    /// The list's visible area.
    Ref<RectTransform> scrollRect;
};

/// The view of one message in a `ChatView`.
class ChatMessage : public UiComponent, public ICarouselItem<Ptr<Message>> {
    TW_CLASS(ChatMessage, UiComponent);

    void SetEnvironment(ChatMessageEnvironment environment) { _environment = std::move(environment); }
    const ChatMessageEnvironment& environment() const { return _environment; }

    void Init(const Ptr<Message>& message) override;
    void updateReport(bool canReport);
    /// The room's seen position has moved.
    void updateSeenStatus();
    void closeSubMenu();

private:
    ChatMessageEnvironment _environment;
};

} // namespace tw
