/*
 * Tells the service container and the scene engine which classes the chat and the taunts consist
 * of, in two separate steps.
 */
#include "game/chat/ChatServices.h"

#include "engine/scene/ComponentClasses.h"
#include "game/chat/ChatHelper.h"
#include "game/chat/ChatModel.h"
#include "game/chat/ChatView.h"
#include "game/chat/taunts/TauntBubble.h"
#include "game/chat/taunts/TauntMessageModel.h"
#include "game/chat/taunts/TauntMessageSubWindow.h"
#include "game/chat/taunts/TauntMessagerGroup.h"
#include "game/chat/taunts/TauntMessenger.h"
#include "game/chat/windows/ChatToggle.h"
#include "game/chat/windows/ChatWindow.h"
#include "game/chat/windows/DonatorsWindow.h"
#include "game/chat/windows/PinnedMessage.h"
#include "game/chat/windows/RequestHeroWindow.h"

namespace tw {

// Services bound to an interface, such as ChatModel to IChatModel, can be asked for without naming
// the implementation; ChatSettings and SeenMessages are registered under their own types.
void ChatServices::registerServices(IIoC& ioc) {
    ioc.registerClass<ChatSettings>();
    ioc.registerClass<SeenMessages>();
    ioc.registerClass<IChatModel, ChatModel>();
    ioc.registerClass<ISimpleLibrary<TauntMessageTemplate>, TauntMessageLibrary>();
    ioc.registerClass<ITauntMessageModel, TauntMessageModel>();
    ioc.registerClass<ITauntMessagerGroup, TauntMessagerGroup>();
}

// Takes no container, as these classes go to the engine's registry; ChatView, for one, fetches its
// services through service<>() while it runs.
void installChatComponents() {
    ComponentClasses::add<ChatMessage, ChatView, ChatWindow, ChatToggle, PinnedMessage>();
    ComponentClasses::add<RequestHeroWindow, DonatorsWindow>();
    ComponentClasses::add<TauntBubble, TauntMessagePicker, TauntMessageSubWindow, TauntMessenger>();
}

} // namespace tw
