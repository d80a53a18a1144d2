#include "gallery/Gallery.h"
#include "game/chat/IChatModel.h"
#include "game/chat/windows/ChatPresenter.h"
#include "game/chat/windows/ChatWindow.h"

namespace tw {

// The veteran's global room holds two chunks of chatter, so the list opens on a long history.
GALLERY(ChatWindow) {
    runUntil([] { return service<IChatModel>()->isAnyRooms(); });
    const Ptr<ChatPresenter> presenter = IoCHelper::instantiate<ChatPresenter>();
    presenter->showChat();
    runUntil([&] { return presenter->window() && presenter->window()->chatView()->object()->activeInHierarchy(); });
    runSeconds(2);
}

} // namespace tw
