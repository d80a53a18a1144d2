#include "game/chat/ChatServices.h"

#include "engine/scene/ComponentClasses.h"
#include "game/chat/ChatHelper.h"
#include "game/chat/ChatModel.h"
#include "game/chat/ChatView.h"
#include "game/chat/taunts/TauntMessageModel.h"

namespace tw {

void ChatServices::registerServices(IIoC& ioc) {
    ioc.registerClass<ChatSettings>();
    ioc.registerClass<SeenMessages>();
    ioc.registerClass<IChatModel, ChatModel>();
    ioc.registerClass<ISimpleLibrary<TauntMessageTemplate>, TauntMessageLibrary>();
    ioc.registerClass<ITauntMessageModel, TauntMessageModel>();
}

void installChatComponents() {
    ComponentClasses::add<ChatMessage, ChatView>();
}

} // namespace tw
