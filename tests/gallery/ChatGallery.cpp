#include "gallery/Gallery.h"
#include "game/chat/IChatModel.h"
#include "game/chat/taunts/TauntBubble.h"
#include "game/chat/taunts/TauntMessageSubWindow.h"
#include "game/chat/windows/ChatPresenter.h"
#include "game/chat/windows/ChatWindow.h"
#include "game/clan/windows/requests/RequestHeroPresenter.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/server/IServerTime.h"
#include "support/game/TauntChooserSheet.h"

namespace tw {

namespace {

/// Opens the chat once the rooms are known, and waits until its messages show; the caller keeps the presenter.
Ptr<ChatPresenter> openChat(Gallery& gallery) {
    gallery.runUntil([] { return service<IChatModel>()->isAnyRooms(); });
    const Ptr<ChatPresenter> presenter = IoCHelper::instantiate<ChatPresenter>();
    presenter->showChat();
    gallery.runUntil(
        [&] { return presenter->window() && presenter->window()->chatView()->object()->activeInHierarchy(); });
    return presenter;
}

/// Opens the chat on the clan's room.
Ptr<ChatPresenter> openClanRoom(Gallery& gallery) {
    const Ptr<ChatPresenter> presenter = openChat(gallery);
    gallery.waitForInterface();
    gallery.tap("ChatWindow/Room_clan_302");
    return presenter;
}

} // namespace

// The veteran's global room holds two chunks of chatter, so the list opens on a long history.
GALLERY(ChatWindow) {
    const Ptr<ChatPresenter> presenter = openChat(*this);
    runSeconds(2);
}

// The clan room, with a mate's request for cards among the messages.
GALLERY_VARIANT(ChatWindow, ClanRoom) {
    const Ptr<ChatPresenter> presenter = openClanRoom(*this);
    runSeconds(2);
}

// Just after asking for cards: the ring beside the request button counts the minutes to the next time, which every
// language writes in its own short way.
GALLERY_VARIANT(ChatWindow, RequestCooldown) {
    constexpr std::int64_t kCooldownSeconds = 25 * 60 + 30;
    const Ptr<ChatPresenter> presenter = openClanRoom(*this);
    runSeconds(1);
    presenter->window()->lockBtnOnCooldown(service<IServerTime>()->nowTimestamp() + kCooldownSeconds);
    runSeconds(1);
}

// Writing: the keyboard's entry bar over the bottom of the window.
GALLERY_VARIANT(ChatWindow, Writing) {
    const Ptr<ChatPresenter> presenter = openClanRoom(*this);
    runSeconds(1);
    tap("ChatWindow/_writeMessageBtn");
    runSeconds(0.5f);
}

GALLERY(RequestHeroWindow) {
    IoCHelper::instantiate<RequestHeroPresenter>()->showRequestWindow();
    runSeconds(1);
}

GALLERY_VARIANT(RequestHeroWindow, Confirm) {
    IoCHelper::instantiate<RequestHeroPresenter>()->showRequestWindow();
    runSeconds(1);
    waitForInterface();
    tap("RequestHeroWindow/_scrollRect/_viewport/_content/_requestCard(Clone)");
    runSeconds(0.5f);
}

GALLERY(DonatorsWindow) {
    IoCHelper::instantiate<RequestHeroPresenter>()->showDonatorWindow("11", false);
    runSeconds(1);
}

// Bubbles on each quarter of the screen: those on the left open mirrored, and those high up hang below.
GALLERY(TauntBubble) {
    putPanelsAway();
    const Ref<SceneObject> sheet = spawn(R"(
fill: true
children:
  - {name: Left, anchor: [0.2, 0.4, 0.2, 0.4], size: 160, Image: {sprite: "GUI/Sprites/kit#rounded"}, children: [{use: GUI/Widgets/TauntBubble}]}
  - {name: Right, anchor: [0.8, 0.6, 0.8, 0.6], size: 160, Image: {sprite: "GUI/Sprites/kit#rounded"}, children: [{use: GUI/Widgets/TauntBubble}]}
  - {name: LowLeft, anchor: [0.3, 0.15, 0.3, 0.15], size: 160, Image: {sprite: "GUI/Sprites/kit#rounded"}, children: [{use: GUI/Widgets/TauntBubble}]}
  - {name: HighRight, anchor: [0.7, 0.9, 0.7, 0.9], size: 160, Image: {sprite: "GUI/Sprites/kit#rounded"}, children: [{use: GUI/Widgets/TauntBubble}]}
)",
                                         GUICanvasGlobalContainer::windowsContainer());
    const List<std::string> taunts{"ahoy", "toll"};
    std::size_t index = 0;
    for (const Ref<TauntBubble>& bubble : sheet->getComponentsInChildren<TauntBubble>(true)) {
        bubble->show(taunts[index++ % taunts.size()]);
    }
    runSeconds(1);
}

// A captain whose middle lies on the left but whose right edge nears the screen's: the bubble, opening to the right,
// slides back onto the screen.
GALLERY_VARIANT(TauntBubble, NearTheEdge) {
    putPanelsAway();
    const Ref<SceneObject> sheet = spawn(R"(
fill: true
children:
  - {name: Wide, anchor: [0.05, 0.5, 0.85, 0.5], height: 160, Image: {sprite: "GUI/Sprites/kit#rounded"}, children: [{use: GUI/Widgets/TauntBubble}]}
)",
                                         GUICanvasGlobalContainer::windowsContainer());
    sheet->getComponentInChildren<TauntBubble>(true)->show("toll");
    runSeconds(1);
}

GALLERY(TauntMessageSubWindow) {
    putPanelsAway();
    spawnTauntChooser(*this)->initDefenders();
    runSeconds(1);
}

} // namespace tw
