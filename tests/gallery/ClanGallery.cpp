#include "gallery/Gallery.h"
#include "game/clan/requests/IRequestHeroModel.h"
#include "game/clan/windows/ClanInvitesPresenter.h"
#include "game/clan/windows/ClanListPresenter.h"
#include "game/clan/windows/ClanLogPresenter.h"
#include "game/clan/windows/ClanPresenter.h"
#include "game/clan/windows/ClanShopPresenter.h"
#include "game/clan/windows/ClanShopWindow.h"
#include "game/clan/windows/ClanStashPresenter.h"
#include "game/clan/windows/ClanWindow.h"
#include "game/clan/windows/CreateClanPresenter.h"
#include "game/clan/windows/create/ChangeNameWindow.h"
#include "game/clan/windows/requests/DonatorView.h"
#include "game/clan/windows/requests/RequestHeroPresenter.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/clan/ClanEnums.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "standin/rules/Call.h"

namespace tw {
GALLERY(ClanWindow) {
    IoCHelper::instantiate<ClanPresenter>()->showClan();
}

// The longest name of the invented clans, with a full crew.
GALLERY_VARIANT(ClanWindow, Rival) {
    IoCHelper::instantiate<ClanPresenter>()->showClanLobby("400");
    runSeconds(1);
}

GALLERY_VARIANT(ClanWindow, RivalStash) {
    IoCHelper::instantiate<ClanPresenter>()->showClanLobby("400");
    waitForInterface();
    // The tab is picked by its localisation path rather than its caption, so the case does not
    // depend on the words shown.
    tap(tabOf("ClanWindow", ClanWindow::StashTabLocPath));
}

GALLERY_VARIANT(ClanWindow, Activity) {
    IoCHelper::instantiate<ClanPresenter>()->showClan();
    waitForInterface();
    tap(tabOf("ClanWindow", ClanWindow::ActivityTabLocPath));
    runSeconds(1);
}

namespace {

void leaveTheClan(standin::StandIn& standin) {
    standin.act("left", [](standin::Call& call) { call.set("clan", {{"id", ""}, {"info", standin::Json::object()}}); });
}

} // namespace

GALLERY(ClanCreateWindow) {
    leaveTheClan(standin());
    runSeconds(0.5f);
    IoCHelper::instantiate<CreateClanPresenter>();
}

GALLERY_VARIANT(ClanCreateWindow, Emblem) {
    leaveTheClan(standin());
    runSeconds(0.5f);
    IoCHelper::instantiate<CreateClanPresenter>();
    waitForInterface();
    tap(tabOf("ClanCreateWindow", "dialog/clan_create/emblem_select"));
}

GALLERY_VARIANT(ClanCreateWindow, Settings) {
    // Unlike the two cases above, this one keeps the player's clan and switches the presenter's
    // mode before the tab is tapped.
    IoCHelper::instantiate<CreateClanPresenter>()->ChangeWindowMode(false);
    waitForInterface();
    tap(tabOf("ClanCreateWindow", "dialog/clan_create/tab/other"));
}

GALLERY(ClanListWindow) {
    leaveTheClan(standin());
    runSeconds(0.5f);
    const Ptr<ClanListPresenter> presenter = IoCHelper::instantiate<ClanListPresenter>();
    // Polls the presenter instead of waiting a fixed time, so the case ends with the search over
    // however long it took.
    runUntil([&] { return !presenter->isSearching(); });
}

GALLERY_VARIANT(ClanListWindow, Players) {
    const Ptr<ClanListPresenter> presenter = IoCHelper::instantiate<ClanListPresenter>();
    runUntil([&] { return !presenter->isSearching(); });
    waitForInterface();
    tap("ClanListWindow/_tabPanel/Players");
    // A second wait, because the first covered only the search running when the window opened; a
    // search begun by the tab must end too.
    runUntil([&] { return !presenter->isSearching(); });
}

// The search window is reached through the list window's own button, so the list has to be up
// before the tap.
GALLERY(ClanSearchWindow) {
    IoCHelper::instantiate<ClanListPresenter>();
    waitForInterface();
    tap("ClanListWindow/advancedSearchButton");
}

GALLERY(ClanInvitesWindow) {
    standin().act("invited", [](standin::Call& call) {
        // The invites are keyed by clan id, here 400 and 301, and go in with the emptied clan in a
        // single call, so the client never sees one without the other.
        call.set("clan", {{"id", ""},
                          {"info", standin::Json::object()},
                          {"invites", {{"400", {{"status", "open"}}}, {"301", {{"status", "open"}}}}}});
    });
    runSeconds(0.5f);
    IoCHelper::instantiate<ClanInvitesPresenter>();
    runSeconds(1);
}

GALLERY(ClanLogWindow) {
    // The filter is set before any time runs, so the second that follows is spent on the filtered
    // log.
    IoCHelper::instantiate<ClanLogPresenter>()->setFilter(ClanLogFilter::clan_event_log);
    runSeconds(1);
}

GALLERY_VARIANT(ClanLogWindow, Crew) {
    IoCHelper::instantiate<ClanLogPresenter>()->setFilter(ClanLogFilter::clan_member);
    runSeconds(1);
}

GALLERY(StashDataView) {
    IoCHelper::instantiate<ClanStashPresenter>();
}

// The clan store of the running period, with its countdown.
GALLERY_VARIANT(ShopWindow, ClanPeriod) {
    IoCHelper::instantiate<ClanShopPresenter>();
}

GALLERY_VARIANT(StashDataView, Salary) {
    standin().act("paid", [](standin::Call& call) {
        // Parsing text keeps the salary an array of pairs. The same value in nested braces would
        // be read as an object with the key clan_points.
        call.set("clan.stash.salary", standin::Json::parse(R"([["clan_points", 240]])"));
    });
    runSeconds(0.5f);
    IoCHelper::instantiate<ClanStashPresenter>();
}

GALLERY(ClanShopWindow) {
    // Loaded and shown without a presenter, so the window holds only what it sets up by itself.
    gui()->loadWindow<ClanShopWindow>()->show();
}

GALLERY(ManageStashView) {
    IoCHelper::instantiate<ClanStashPresenter>();
    waitForInterface();
    tap("StashDataView/manage");
}

GALLERY(RequestHeroCompleteWindow) {
    standin().act("filled", [](standin::Call& call) {
        // The two donors' shares add up to the count, 12 + 8 = 20, which equals the goal, so the
        // request is complete. The last part of the key, 21, is the request id and must match the
        // one passed to showRequestCompleteWindow below.
        call.set("clan.requests_finalize.21",
                 {{"hero", "bram"}, {"count", 20}, {"goal", 20}, {"info", {{"2004", 12}, {"2005", 8}}}});
    });
    runSeconds(0.5f);
    IoCHelper::instantiate<RequestHeroPresenter>()->showRequestCompleteWindow("21");
}

GALLERY(DonatorView) {
    putPanelsAway();
    const Ref<SceneObject> sheet = spawn(R"(
fill: true
children:
  - {use: Kit/WoodPanel, anchor: center, size: [1700, 900], children: [{use: GUI/Widgets/DonatorView, fill: 32}]}
)",
                                         GUICanvasGlobalContainer::windowsContainer());
    const Ref<DonatorView> donators = sheet->getComponentInChildren<DonatorView>();
    donators->setDataSource(service<IRequestHeroModel>()->getMyDonators("11"));
    runSeconds(1);
}

GALLERY(ChangeNameWindow) {
    const Ref<ChangeNameWindow> window = gui()->loadWindow<ChangeNameWindow>();
    // The name and the state are set before show, so the window already has both when it appears.
    window->setCurrentName("Salt and Powder");
    window->setStateLoc("clan");
    window->show();
}

} // namespace tw
