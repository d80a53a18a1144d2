/*
 * Runs the profile window of one player, from opening it and loading the data to cleaning up when
 * it closes. The constructor shows the window in its loading state and asks the model for the
 * profile; `fill` then either refuses it or sets up the header, the buttons, the statistics and
 * the first tab. From there the window's events drive the avatar, clan, ship and private chat
 * actions, all of which read `_showingProfile`. Events of the models and of clan wars refresh
 * parts of the window until `Dispose` takes the listeners off and cancels the loads still waiting.
 */
#include "game/profile/ProfilePresenter.h"

#include "base/Format.h"
#include "base/Text.h"
#include "game/chat/IChatModel.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/IClanModel.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/json/JsonMapper.h"
#include "game/data/chat/ChatRoom.h"
#include "game/data/clan/ClanEnums.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/localization/ProfanityFilter.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/player/GlobalFlags.h"
#include "game/data/profile/IProfileModel.h"
#include "game/data/profile/ProfileDetailed.h"
#include "game/data/profile/ProfileStatistics.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/settings/IGameSettingsServer.h"
#include "game/data/ships/GOTechTree.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/profile/ProfileModel.h"
#include "game/profile/window/ProfileAvatarWindow.h"
#include "game/profile/window/ProfileChart.h"
#include "game/profile/window/ProfileWindow.h"
#include "game/server/IServer.h"
#include "game/ships/TechTreeScreen.h"

namespace tw {
namespace {

constexpr char UnavailableKey[] = "dialog/message/description/game_profile_unavailable";
constexpr char ErrorKeyPrefix[] = "dialog/message/description/";
constexpr char Disconnected[] = "disconnected";
constexpr char ChatUnavailable[] = "chat_unavailable";
constexpr char InYourBlacklist[] = "in_your_blacklist";
constexpr char YouOnBlacklist[] = "you_on_blacklist";
constexpr char RenameCounter[] = "user_change_name";
constexpr char ChatWindowName[] = "ChatWindow";
constexpr char DonatorsWindowName[] = "DonatorsWindow";

// What one slice of a tab's pie is made from, before `getChart` turns it into a `Chart`.
struct ChartSource {
    std::string name;
    float value;
    Json info;
    Color color;
};

// A missing item still yields a slice, with the value 0 and an empty object, so that a tab keeps
// its full set of slices.
template <class Item>
ChartSource source(const char* name, const Ptr<Item>& item, Color color) {
    return {name, item ? item->value : 0.0f, item ? toJson(*item->info) : Json::object(), color};
}

List<ChartSource> chartSources(const ProfileDetailed& profile, ProfileTab tab) {
    using namespace GUIConstant;
    switch (tab) {
    case ProfileTab::General: {
        // The general part is read without a check, here and in `fillStatistics`, so a profile
        // that gets this far must have it.
        const Ptr<ProfileGeneral::Pie> pie = profile.general->pie;
        return {source("general_pve", pie->pve, ColorAction()), source("general_tour", pie->tour, ColorAttention()),
                source("general_pvpbuilding", pie->pvp_building, ColorInfo()),
                source("general_pvpship", pie->pvp_ship, ColorWarning())};
    }
    case ProfileTab::PvE: {
        if (!profile.pve) {
            // An empty list is a valid result for a tab without data: `getChart` shows the
            // placeholder for it.
            return {};
        }
        const Ptr<ProfilePvE::Pie> pie = profile.pve->pie;
        return {source("pve_encounters", pie->encounters, ColorInfo()),
                source("pve_special", pie->special, ColorAction())};
    }
    case ProfileTab::PvP: {
        if (!profile.pvp) {
            return {};
        }
        const Ptr<ProfilePvP::Pie> pie = profile.pvp->pie;
        return {source("pvp_pvpbuilding", pie->pvp_building, ColorInfo()), source("pvp_tour", pie->tour, ColorAction()),
                source("pvp_pvpship", pie->pvp_ship, ColorWarning()),
                source("pvp_clan_wars", pie->clan_wars, ColorActionExtra())};
    }
    case ProfileTab::Clan: {
        if (!profile.clan_info) {
            return {};
        }
        const Ptr<ProfileClan::Pie> pie = profile.clan_info->pie;
        return {source("clan_event", pie->event, ColorInfo()), source("clan_boss", pie->boss, ColorBoss),
                source("clan_wars", pie->war, ColorActionExtra())};
    }
    case ProfileTab::Defenders_Ship: {
        if (!profile.defenders) {
            return {};
        }
        const Ptr<ProfileDefenders::Pie> pie = profile.defenders->pie;
        return {source("defenders_tour", pie->tour, DefendersTournamentInfo),
                source("defenders_ship", pie->ship, DefendersShipsInfo),
                source("defenders_clan_wars", pie->clan_wars, DefendersClanInfo)};
    }
    }
    // Reached just for a value outside the enumerators handled above, since each case returns.
    throw std::out_of_range(format("no profile tab {0}", static_cast<int>(tab)));
}

// Fills the pie when there is nothing to show; `dummy` tells it from a chart with real data.
Ptr<Chart> placeholderChart() {
    const Ptr<Chart> chart = make<Chart>(GUIConstant::ColorPaltry(), 1.0f, std::string(), List<Chart::ChartDetail>());
    chart->dummy = true;
    return chart;
}

} // namespace

ProfilePresenter::ProfilePresenter(Ptr<IProfileModel> profileModel, Ptr<IGUIManager> gui, Ptr<IPlayerState> playerState,
                                   Ptr<IClanModel> clanModel, Ptr<IGameSettingsServer> serverSettings,
                                   Ptr<IGameModel> gameModel, Ptr<IEventDispatcher> events, const std::string& userId)
    : _profileModel(std::move(profileModel)),
      _gui(std::move(gui)),
      _playerState(std::move(playerState)),
      _clanModel(std::move(clanModel)),
      _serverSettings(std::move(serverSettings)),
      _gameModel(std::move(gameModel)),
      _events(std::move(events)),
      _userId(userId) {
    _profileModel->onProfileUpdated += bind(this, &ProfilePresenter::updatePlayerProfile);
    // Asked for before the profile window is loaded, while the current window is still the one the
    // player came from.
    if (const Ref<IGUIDialog> opener = _gui->currentWindow()) {
        // The profile outlives the window it was opened from; only the war listeners end with that window.
        opener->onClosed += bind(this, [this](const Ref<IGUIView>&) { shutDown(); });
    }
    _profileView = _gui->loadWindow<ProfileWindow>();
    _profileView->onTabChanged += bind(this, &ProfilePresenter::showTab);
    _profileView->onOpenPortraits += bind(this, &ProfilePresenter::openPortraits);
    _profileView->onClanLeave += bind(this, &ProfilePresenter::leaveClan);
    _clanModel->onPlayerClanUpdate += bind(this, &ProfilePresenter::ownClanChanged);
    _profileView->onClosed += bind(this, [this](const Ref<IGUIView>&) { Dispose(); });
    _profileView->onInviteToClan += bind(this, &ProfilePresenter::inviteToClan);
    _profileView->onLookAtShip += bind(this, &ProfilePresenter::lookAtShip);
    _profileView->onOpenPrivateChat += bind(this, &ProfilePresenter::openPrivateChat);
    _profileView->onUnblockPrivateChat += bind(this, &ProfilePresenter::unblockPrivateChat);
    _profileView->show();
    _profileView->setLoadingActive(true);
    // Comes last, since `fill` writes to the window and ends its loading state, so the window must
    // exist and be shown by then.
    _profileModel->get(_userId, bind(this, &ProfilePresenter::fill));
}

bool ProfilePresenter::isMe() const {
    // False until a profile has arrived, so handlers that test it first may then use
    // `_showingProfile` without a null check.
    return _showingProfile && _showingProfile->id == _playerState->playerId();
}

// Button handlers ask this first, so that a press does nothing when the window is gone or is not
// the active dialog.
bool ProfilePresenter::isCurrent() const {
    return _profileView && GUIUtils::checkActiveDialog(_profileView);
}

// Filling

void ProfilePresenter::fill(const Ptr<ProfileDetailed>& profile) {
    // The answer may come after the window was closed, when there is no view left to fill.
    if (_closed) {
        return;
    }
    _profileView->setLoadingActive(false);
    _profileView->dataReceived();
    // Registered before the profile is checked, so a clan war event can find `_showingProfile`
    // null; `revisibleClanItems` allows for that.
    _busListeners.push_back(_events->addEventListener(GlobalEventsName::ClanWarPrepare,
                                                      bind(this, [this](const Payload&) { clanWarChanged(true); })));
    _busListeners.push_back(_events->addEventListener(GlobalEventsName::ClanWarEnd,
                                                      bind(this, [this](const Payload&) { clanWarChanged(false); })));
    // Has to be stored before the check below, because `isMe` reads it: otherwise the player's own
    // locked profile would be refused like a stranger's.
    _showingProfile = profile;
    // No profile at all is one that the server refused or never sent: the captain's log is not private for that.
    if (!profile || (profile->locked && !isMe())) {
        _profileView->close(true, false);
        MessageBoxWindow::showError(profile ? UnavailableKey : MessageBoxWindow::RequestRefusedLocale);
        return;
    }
    _profileView->setLevel(profile->level);
    _profileView->setProfileName(profile->name);
    _profileView->setProfileAvatarImage(_profileModel->avatarIdToImageId(profile->avatar));
    _profileView->setPlayerScore(profile->rating);
    List<float> regions;
    if (profile->pve) {
        for (const Ptr<ProfilePvE::MainProgress::Region>& region : profile->pve->main_progress->regions) {
            regions.push_back(region->value);
        }
        _profileView->setMainProgress(profile->pve->main_progress->value, regions);
    } else {
        // Without a PvE part the progress is 0 and the list of regions is empty.
        _profileView->setMainProgress(0, regions);
    }
    _profileView->setEditButton(isMe());

    // Hidden without a tech tree. With one, the button is available, except on the player's own
    // profile while the tech tree is locked, where it is shown as unavailable.
    ProfileButtonState ship = ProfileButtonState::Invisible;
    if (profile->tech_tree) {
        const bool locked =
            isMe() && GOPlayerExtension::getGlobalFlag(_playerState->state(), GlobalFlags::tech_tree_lock);
        ship = locked ? ProfileButtonState::Unavalible : ProfileButtonState::Avalible;
    }
    _profileView->setOpenShipButtonState(ship);
    updatePrivateMessageButtonState();
    revisibleClanItems();
    // A clan without a name counts as no clan, by the same test as in `revisibleClanItems`.
    if (profile->clan && !profile->clan->name.empty()) {
        _profileView->setClanData(profile->clan->id, profile->clan->name, profile->clan->avatar, profile->clan->region,
                                  ClanGOHelper::isClanInWar(), profile->clan->league);
    }
    // The tab depends on the clan statistics and not on `clan`, so the header can show a clan
    // whose tab is disabled.
    if (!profile->clan_info) {
        _profileView->disableTabButton(ProfileTab::Clan);
    }
    // The lock flag belongs to the player's own progress, so it does not close this tab on other
    // players' profiles.
    if (!profile->defenders ||
        (isMe() && GOPlayerExtension::getGlobalFlag(_playerState->state(), GlobalFlags::defenders_screen_lock))) {
        _profileView->disableTabButton(ProfileTab::Defenders_Ship);
    }
    fillStatistics();
    _profileView->setBunStatus(profile->status == ProfileStatus::banned, profile->ban);
    // Opens the first tab once the window is filled; later tabs come through `onTabChanged`.
    showTab(ProfileTab::General);
}

void ProfilePresenter::fillStatistics() {
    const ProfileDetailed& profile = *_showingProfile;
    const Ptr<ProfileGeneral> general = profile.general;
    // Each call starts a new panel on the given tab, and the stats after it go to that panel, so
    // the order of these lines is the layout.
    Ref<RectTransform> panel = _profileView->createStatsPanel(ProfileTab::General);
    _profileView->addStat(panel, "heroes_collected")
        ->update({toString(general->heroes->collected->value), toString(general->heroes->collected->total)});
    // The cast drops a fraction, so that a power of 1234.7 reads "1234".
    _profileView->addStat(panel, "heroes_power")->update({toString(static_cast<std::int64_t>(general->heroes->power))});
    panel = _profileView->createStatsPanel(ProfileTab::General);
    _profileView->addStat(panel, "achievements")
        ->update({toString(general->activity->achievements->value), toString(general->activity->achievements->total)});
    _profileView->addStat(panel, "hero_task_completed")->update({toString(general->activity->hero_task_completed)});

    // A profile without this part gets no panels on the PvP tab, and its chart falls back to the
    // placeholder.
    if (const Ptr<ProfilePvP> pvp = profile.pvp) {
        panel = _profileView->createStatsPanel(ProfileTab::PvP);
        _profileView->addStat(panel, "ownership_time")
            ->update({TimeFormatter::formatTimeShort(pvp->pvp_building->total_owned_time, true)});
        _profileView->addStat(panel, "holding")
            ->update({toString(pvp->pvp_building->holding->value), toString(pvp->pvp_building->holding->total)});
        panel = _profileView->createStatsPanel(ProfileTab::PvP);
        _profileView->addStat(panel, "tour_attacks")->update({toString(pvp->tour->successful_attacks)});
        _profileView->addStat(panel, "tour_defends")->update({toString(pvp->tour->successful_defends)});
    }
    if (const Ptr<ProfileDefenders> defenders = profile.defenders) {
        panel = _profileView->createStatsPanel(ProfileTab::Defenders_Ship);
        _profileView->addStat(panel, "clan_wars_defenses_total")->update({toString(defenders->battles->all)});
        _profileView->addStat(panel, "defenders_defends_succesesful")->update({toString(defenders->battles->victory)});
        panel = _profileView->createStatsPanel(ProfileTab::Defenders_Ship);
        _profileView->addStat(panel, "defenders_power", "DefendersStat")
            ->update({toString(defenders->defenders->weight)});
    }
}

// Needs a stored profile, since the chart is built from it at the first visit to a tab.
void ProfilePresenter::showTab(ProfileTab tab) {
    _profileView->showTab(tab);
    _profileView->showChart(getChart(tab));
}

List<Ptr<Chart>>& ProfilePresenter::getChart(ProfileTab tab) {
    // Each tab's charts are built once and kept for the life of the presenter, so coming back to a
    // tab does not convert the data again.
    if (const auto found = _charts.find(tab); found != _charts.end()) {
        return found->second;
    }
    List<Ptr<Chart>> charts;
    for (const ChartSource& item : chartSources(*_showingProfile, tab)) {
        charts.push_back(ProfileChartExtension::toChart(item.value, item.info, item.color, item.name));
    }
    // True for an empty list as well as for all zeros. Values of 0, 0, 3 and 0 keep all four
    // slices; 0, 0, 0 and 0 are replaced by the single placeholder.
    if (!charts.any([](const Ptr<Chart>& chart) { return chart->value != 0; })) {
        charts = {placeholderChart()};
    }
    // Returns the entry in the map and not the local list, so the reference stays good after the
    // call.
    return _charts[tab] = std::move(charts);
}

void ProfilePresenter::updatePrivateMessageButtonState() {
    const Ptr<ProfileChatInfo> chat = _showingProfile->private_chat;
    const Ptr<IChatModel> chatModel = service<IChatModel>();
    // User ids are 64-bit everywhere, and the chat keys its rooms by the whole id; a narrower one could name another.
    const Ptr<RoomInfo> room = chatModel->getRoomInfoByUserID(_showingProfile->id);
    std::string reason = chat ? chat->reason : std::string();
    std::int64_t timeStamp = chat ? chat->expired_at : 0;
    ProfileButtonState state = ProfileButtonState::Invisible;
    // On the player's own profile, or without chat data, the button stays invisible, whatever the
    // state of the chat server.
    if (!isMe() && chat) {
        // The order of these tests is the priority: the server's word that the chat is available
        // comes before a lock or a ban known from the local room.
        if (chat->available) {
            state = ProfileButtonState::Avalible;
        } else if ((room && room->isFriendLock) || reason == InYourBlacklist) {
            state = ProfileButtonState::Blocked;
        } else if (room && room->banInfo && room->banInfo->reason == YouOnBlacklist) {
            // The room's ban supplies both the reason and the expiry time here, in place of those
            // that came with the profile.
            state = ProfileButtonState::Unavalible;
            reason = YouOnBlacklist;
            timeStamp = room->banInfo->expired_at;
        } else if (ProfileModel::isChatBlockReasonRoomCountLimit(reason) && room) {
            // A limit on the number of rooms does not matter for a room that exists:
            // "limit_private_room" leaves the button available with a room and unavailable without
            // one.
            state = ProfileButtonState::Avalible;
        } else {
            state = ProfileButtonState::Unavalible;
        }
        // Tested last, so that an inactive chat server overrides even an available chat, and its
        // reason replaces the one found above.
        if (!service<IServer>()->isServerActive(ServerType::Chat)) {
            state = ProfileButtonState::Unavalible;
            reason = ChatUnavailable;
        }
    }
    _profileView->setPrivateChatButtonState(state, reason, timeStamp);
}

void ProfilePresenter::revisibleClanItems() {
    // A clan war event can arrive after the profile was refused, with nothing to show.
    if (!_showingProfile) {
        return;
    }
    const bool personInClan = _showingProfile->clan && !_showingProfile->clan->name.empty();
    _profileView->revisibleClanItems(isMe(), personInClan);
    InviteReason reason = InviteReason::none;
    const std::string shownId = toString(_showingProfile->id);
    // The clan model is asked just for another player, and when the viewer has the right to
    // invite; in other cases the reason stays `none`.
    if (shownId != _playerState->id() && ClanGOHelper::PlayerRights::canInviteToClan()) {
        reason = _clanModel->getInviteReason(shownId);
    }
    _profileView->setInviteClan(reason);
}

void ProfilePresenter::updatePlayerProfile() {
    // The event concerns the player's own profile, so a window that shows somebody else ignores
    // it.
    if (!isMe() || !_profileView) {
        return;
    }
    const Ptr<ProfileBase> own = _playerState->profile();
    _showingProfile->name = own->name;
    _showingProfile->avatar = own->avatar;
    _profileView->setProfileName(_showingProfile->name);
    _profileView->setProfileAvatarImage(_profileModel->avatarIdToImageId(_showingProfile->avatar));
    // The score is still the one loaded with the profile, as only the name and the avatar are
    // taken from the player state.
    _profileView->setPlayerScore(_showingProfile->rating);
}

/// The player's own profile can stay open under the windows from which the player leaves the clan: it drops the clan
/// with them, so that it offers no second leave.
void ProfilePresenter::ownClanChanged(const Ptr<GOClan>&) {
    // `isMe` stands first because it also rules out a null profile before `clan` is read.
    if (!isMe() || ClanGOHelper::isPlayerInClan() || !_showingProfile->clan) {
        return;
    }
    // Cleared before the refresh, which decides by this field whether the shown person is in a
    // clan.
    _showingProfile->clan = nullptr;
    revisibleClanItems();
}

void ProfilePresenter::clanWarChanged(bool inWar) {
    revisibleClanItems();
    _profileView->refreshLeaveBtn(inWar);
    // A warning that is already open when the war begins gets its OK button locked, and unlocked
    // again when the war ends.
    if (_deleteWarning) {
        _deleteWarning->setLockedOkBtn(inWar);
    }
}

// Avatar and name

Ptr<RecompenseHelper> ProfilePresenter::renamePrice() const {
    const Ptr<GOPlayer> player = _playerState->state();
    // A player without the counter has not renamed yet and counts as 0.
    const float renames = player->counters.contains(RenameCounter) ? player->counters.at(RenameCounter) : 0.0f;
    const Ptr<GameSettingsServer> settings = _serverSettings->settings();
    // With a free limit of 1, the first rename (counter 0) is free and the second (counter 1)
    // costs the price from the settings.
    if (renames < static_cast<float>(settings->user_nickname_change_free_limit)) {
        const Ptr<RecompenseHelper> free = make<RecompenseHelper>();
        free->premium = 0;
        return free;
    }
    return settings->user_nickname_change_price;
}

void ProfilePresenter::openPortraits() {
    if (!isCurrent()) {
        return;
    }
    _editView = _gui->loadWindow<ProfileAvatarWindow>();
    _editView->changeNamePrice = renamePrice();
    _editView->onApply += bind(this, &ProfilePresenter::changeAvatar);
    _editView->onNameEdit += bind(this, &ProfilePresenter::changeName);
    // Worked out again each time the rename window is shown, because a rename made from this same
    // avatar window raises the counter and can use up the free ones.
    _editView->onShowChangeName += bind(this, [this] { _editView->changeNamePrice = renamePrice(); });
    _editView->show(_profileModel->avatars(), _gameModel->getGlobalFlag(GlobalFlags::tutorial_finished));
    _editView->setProfileName(_showingProfile->name);
    _editView->setProfileAvatar(_showingProfile->avatar);
}

void ProfilePresenter::changeAvatar() {
    const std::string chosen = _editView->profileAvatar();
    // Nothing chosen, or the avatar already worn: the window closes without a request.
    if (chosen.empty() || chosen == _showingProfile->avatar) {
        closeEditView();
        return;
    }
    // The window closes when the server accepts the avatar; after a refusal it stays open, so the
    // player can choose another.
    _profileModel->setAvatar(chosen, bind(this, &ProfilePresenter::closeEditView),
                             bind(this, &ProfilePresenter::showChangeError));
}

void ProfilePresenter::closeEditView() {
    // Also runs as the server's answer, by which time the window may be gone.
    if (_editView) {
        _editView->close();
    }
}

// The rename window stays over the avatars until the server has answered, and goes either way; a refusal is then
// read over the avatar window.
void ProfilePresenter::changeName(const std::string& name) {
    const auto renamed = bind(this, [this, name] {
        // The avatar window may have been closed while the request was under way, so it is tested
        // when the answer comes and not when the request is sent.
        if (_editView) {
            _editView->closeChangeName();
            _editView->setProfileName(name);
        }
    });
    const auto refused = bind(this, [this](const std::string& error) {
        if (_editView) {
            _editView->closeChangeName();
        }
        showChangeError(error);
    });
    _profileModel->setNickname(name, renamed, refused);
}

void ProfilePresenter::showChangeError(const std::string& error) {
    // A lost connection gets no message from here. Any other error is appended to the key prefix:
    // "bad_name" gives "dialog/message/description/bad_name".
    if (error != Disconnected) {
        MessageBoxWindow::showError(ErrorKeyPrefix + error);
    }
}

// The clan

void ProfilePresenter::leaveClan() {
    // The window blocked the input before it asked; with no warning to end the block, end it here.
    if (!isCurrent()) {
        _profileView->setBlockInput(false);
        return;
    }
    SimpleWarningWindow::Params question =
        SimpleWarningWindow::kindParameters(SimpleWarningWindow::ResourceType::DeleteClanLead);
    question.descriptionLocale = ClanGOHelper::leaveWarningKey();
    // Kept in a field so that `clanWarChanged` can lock its button while the question is open.
    _deleteWarning = SimpleWarningWindow::show(SimpleWarningWindow::ResourceType::DeleteClanLead, question);
    _profileView->setChartActive(false);
    _deleteWarning->onOk += bind(this, [this] {
        _clanModel->leaveClan(_playerState->id());
        // The button and the clan items go at once, without waiting for the server;
        // `ownClanChanged` clears the profile's data when the clan update arrives.
        _profileView->setLeaveButton(false);
        _profileView->revisibleClanItems(isMe(), false);
    });
    _deleteWarning->onClosing += bind(this, [this](const Ref<IGUIDialog>&) {
        // Dropped on closing, whichever way the player answered, so that a later clan war event
        // does not touch a closed window.
        _deleteWarning = nullptr;
        // The profile window can be closed before its warning, and then there is no input or chart
        // to restore.
        if (_profileView) {
            _profileView->setBlockInput(false);
            _profileView->setChartActive(true);
        }
    });
}

void ProfilePresenter::inviteToClan() {
    _clanModel->inviteUser(toString(_showingProfile->id));
}

void ProfilePresenter::lookAtShip() {
    if (!isCurrent()) {
        return;
    }
    // The ship carries the player's defence team.
    List<Ptr<IHero>> heroes;
    if (const Ptr<ProfileDefenders> defenders = _showingProfile->defenders) {
        for (const Ptr<GOMissionHero>& hero : defenders->defenders->team) {
            heroes.push_back(hero);
        }
    }
    // Used without a check: `fill` leaves the ship button invisible for a profile that has no tech
    // tree.
    const Ptr<GOTechTree> techTree = _showingProfile->tech_tree;
    const bool readOnly = !isMe();
    // The callback captures what it needs by value and not the presenter, so it does not depend on
    // the profile still being open when the screen is ready.
    _gui->openScreen<TechTreeScreen>(techTree->ident, [techTree, heroes, readOnly](Ref<TechTreeScreen> screen) {
        screen->setShipInfo(techTree, heroes, readOnly);
    });
}

// Private chat

void ProfilePresenter::openPrivateChat() {
    if (!isCurrent()) {
        return;
    }
    // Closing leads to `Dispose`, which leaves `_showingProfile` in place, so its id can still be
    // read at the end.
    _profileView->close(true, true);
    // The private room takes the place of a chat or a list of donors that the profile was opened from.
    for (const Ref<IGUIDialog>& window : _gui->openWindows()) {
        if (window && (window->name() == ChatWindowName || window->name() == DonatorsWindowName)) {
            window->close(true, true);
        }
    }
    // The chat is entered by its named entry, which makes its presenter and opens the private room with this id.
    service<IFeatureEntries>()->open("chat", {.id = std::to_string(_showingProfile->id)});
}

void ProfilePresenter::unblockPrivateChat() {
    // The whole 64-bit id, as the chat keys its bans and rooms by it.
    service<IChatModel>()->unbanUserById(_showingProfile->id);
    // The profile is loaded again because the button's state rests on the server's chat data. The
    // receiver is not `fill`, which would add the listeners and the statistics panels a second
    // time.
    _profileModel->get(_userId, bind(this, &ProfilePresenter::unblocked));
}

void ProfilePresenter::unblocked(const Ptr<ProfileDetailed>& profile) {
    // If the reload fails, the profile shown so far is kept.
    if (_closed || !profile) {
        return;
    }
    _showingProfile = profile;
    updatePrivateMessageButtonState();
}

// Closing

void ProfilePresenter::shutDown() {
    for (const Ptr<IDisposable>& listener : _busListeners) {
        listener->Dispose();
    }
    // Emptied because this runs both when the opener closes and from `Dispose`, and a listener
    // should be disposed of once.
    _busListeners.clear();
}

void ProfilePresenter::Dispose() {
    if (_closed) {
        return;
    }
    // Set before the cleanup, so that a repeated call returns at once and a late answer is ignored
    // by `fill` and `unblocked`.
    _closed = true;
    // The models live on after this window, so their events must let go of the presenter here.
    _profileModel->onProfileUpdated.removeAll(this);
    _clanModel->onPlayerClanUpdate.removeAll(this);
    shutDown();
    // The rename's word list is large and rarely wanted; it is read again when next needed.
    ProfanityFilter::Dispose();
    // Both the first load and the one after an unblock may still be on their way.
    _profileModel->removeProfileRequest(_userId, bind(this, &ProfilePresenter::fill));
    // The receiver is bound anew from the same object and method, and must compare equal to the
    // one given to `get` for the request to be found.
    _profileModel->removeProfileRequest(_userId, bind(this, &ProfilePresenter::unblocked));
}

} // namespace tw
