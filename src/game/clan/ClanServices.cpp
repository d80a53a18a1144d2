/*
 * Binds the clan interfaces to the classes that implement them and lists the clan component
 * classes with the engine. Both functions only register types: neither builds a model or opens a
 * window. The settings, images and countries go in under their own class, and everything else
 * under the interface that callers ask for. The models and windows of the feature therefore meet
 * here, while the rest of the clan code can depend on the interfaces alone.
 */
#include "game/clan/ClanServices.h"

#include "engine/scene/ComponentClasses.h"

#include "game/clan/ClanModel.h"
#include "game/clan/ClansLibrary.h"
#include "game/clan/PlayersSearchModel.h"
#include "game/clan/catalogue/ClanHelper.h"
#include "game/clan/catalogue/ClanImages.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/clan/events/ClanEventLibrary.h"
#include "game/clan/events/ClanEventsModel.h"
#include "game/clan/log/ClanLogModel.h"
#include "game/clan/requests/RequestHeroModel.h"
#include "game/clan/stash/ClanStashModel.h"
#include "game/clan/war/ClanWarModel.h"
#include "game/clan/war/LadderModel.h"
#include "game/clan/war/LeagueModel.h"
#include "game/clan/widgets/ClanFlagList.h"
#include "game/clan/widgets/ClanIconItem.h"
#include "game/clan/widgets/ClanInfoView.h"
#include "game/clan/windows/ClanActivityView.h"
#include "game/clan/windows/ClanShopWindow.h"
#include "game/clan/windows/ClanWindow.h"
#include "game/clan/windows/EnemyStashView.h"
#include "game/clan/windows/create/ChangeNameWindow.h"
#include "game/clan/windows/create/ClanCreateWindow.h"
#include "game/clan/windows/invites/ClanInvitesWindow.h"
#include "game/clan/windows/log/ClanLogWindow.h"
#include "game/clan/windows/members/CandidatesView.h"
#include "game/clan/windows/members/MemberView.h"
#include "game/clan/windows/members/RequestView.h"
#include "game/clan/windows/requests/DonatorView.h"
#include "game/clan/windows/requests/RequestHeroCompleteWindow.h"
#include "game/clan/windows/search/ClanListSearchView.h"
#include "game/clan/windows/search/ClanListWindow.h"
#include "game/clan/windows/search/ClanSearchWindow.h"
#include "game/clan/windows/search/PlayerListView.h"
#include "game/clan/windows/stash/ClanStashWindow.h"

namespace tw {

void ClanServices::registerServices(IIoC& ioc) {
    // The container keeps the one reading of each clan file, which the helper and the model share; each file is still
    // read once, on first use, and never again.
    ioc.registerClass<ClanSettings>();
    // This class and the next have no interface, so whoever needs them names the class itself in
    // its constructor.
    ioc.registerClass<ClanImages>();
    ioc.registerClass<ClanCountries>();
    // The first type is the one asked for, the second the one built. Here the key is the library
    // template for `ClanEventTemplate`, so a request for `ClanEventLibrary` by name is not what
    // this line answers.
    ioc.registerClass<ISimpleLibrary<ClanEventTemplate>, ClanEventLibrary>();
    // The cache lives inside the object. A second instance would start with an empty cache and
    // with message handlers of its own.
    ioc.registerClass<IClansLibrary, ClansLibrary>();
    ioc.registerClass<IClanModel, ClanModel>();
    // The helper takes the clan model through a lazy injection and not as a constructor argument,
    // so building the helper does not itself demand the model.
    ioc.registerClass<IClanHelper, ClanHelper>();
    // This model subscribes to its server message in its constructor, so it hears pages only from
    // the moment it is built.
    ioc.registerClass<IPlayersSearchModel, PlayersSearchModel>();
    ioc.registerClass<IRequestHeroModel, RequestHeroModel>();
    ioc.registerClass<IClanStashModel, ClanStashModel>();
    ioc.registerClass<IClanLogModel, ClanLogModel>();
    ioc.registerClass<IClanEventsModel, ClanEventsModel>();
    ioc.registerClass<IClanWarModel, ClanWarModel>();
    ioc.registerClass<ILeagueModel, LeagueModel>();
    ioc.registerClass<ILadderModel, LadderModel>();
}

// Takes the classes as template arguments and creates no component. The rows of a list, such as
// `MemberElement`, are listed beside the view that shows them, because they are component classes
// in their own right.
void installClanComponents() {
    ComponentClasses::add<ClanIconItem, ClanFlagList, ClanInfoView>();
    ComponentClasses::add<MemberElement, MemberView, RequestElement, RequestView, CandidateElement, CandidatesView>();
    ComponentClasses::add<ClanWindow, ClanActivityView, EnemyStashView>();
    ComponentClasses::add<ClanCreateWindow, ChangeNameWindow>();
    ComponentClasses::add<ClanInvitesWindow, ClanInvitesView, ClanInvitesElement>();
    ComponentClasses::add<ClanLogWindow, ClanLogView, ClanLogElement>();
    ComponentClasses::add<StashDataView, ManageStashView, ClanStashItem, ClanShopWindow>();
    ComponentClasses::add<RequestHeroCompleteWindow, DonatorView, DonatorsElement>();
    ComponentClasses::add<ClanListWindow, ClanSearchWindow, ClanSearchElement, ClanListSearchView, PlayerSearchElement,
                          PlayerListView>();
}

} // namespace tw
