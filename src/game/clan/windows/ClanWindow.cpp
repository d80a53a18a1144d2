/*
 * Fills the clan dialog and works out which of its tabs and buttons the player gets. Data comes in
 * through the setters, which pass it on to the views; tab changes and button clicks go out as
 * events. Tab visibility is kept in _shownTabs, which the tab panel queries through isTabShown, so
 * a change made by showTab needs a refresh of the panel afterwards. The enum Tab, the captions,
 * _tabsContent and _shownTabs share one index order and have to be changed together.
 */
#include "game/clan/windows/ClanWindow.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/clan/widgets/ClanInfoView.h"
#include "game/clan/windows/ClanActivityView.h"
#include "game/clan/windows/EnemyStashView.h"
#include "game/clan/windows/members/CandidatesView.h"
#include "game/clan/windows/members/MemberView.h"
#include "game/clan/windows/members/RequestView.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/tabs/TabPanel.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(ClanWindow, _tabPanel, _tabsContent, _content, _memberView, _requestView, _candidatesView, _clanActivity,
          _stashView, _clanInfo, _clanSettingsBtn, _clanSettingsBtnImg, _refreshCandidatesBtn, _featureBar);

namespace {

std::string lastUserId(const Ptr<GOClanMember>& member) {
    return member->user->id;
}
std::string lastUserId(const Ptr<GOClanRequest>& request) {
    return request->user->id;
}
std::string lastUserId(const Ptr<GOClanCandidates>& candidate) {
    return candidate->user->id;
}

// The overload of lastUserId that fits the row type supplies the id. It has to be read before the
// rows are moved into the view. An empty list leaves lastElementUserId as it was, because back()
// needs at least one row.
template <class View, class Data>
void fillList(const Ref<View>& list, List<Data> rows) {
    if (!rows.empty()) {
        list->lastElementUserId = lastUserId(rows.back());
    }
    list->setDataSource(std::move(rows));
}

} // namespace

void ClanWindow::whenCreated() {
    GUIDialog::whenCreated();
    const Ptr<ILocalization> localization = service<ILocalization>();
    List<std::string> captions;
    // The keys stand in the order of the enum Tab, since the panel's index is cast straight to a
    // Tab.
    for (const char* key :
         {MemberTabLocPath, RequestTabLocPath, CandidateTabLocPath, ActivityTabLocPath, StashTabLocPath}) {
        captions.push_back(localization->localizedOrKey(key));
    }
    _tabPanel->init(captions, bind(this, &ClanWindow::isTabShown));
    _tabPanel->onSelected += bind(this, &ClanWindow::ChangeTab);
    NotificationUtils::notifyMeAbout(_tabPanel->tabButton(static_cast<int>(Tab::Request))->object(),
                                     {NotificationType::ClanJoin});
    _tabPanel->refresh();

    // Cleared first, so that settingsClicked, with its war check, is the sole handler of the
    // button.
    _clanSettingsBtn->onClick.clear();
    _clanSettingsBtn->onClick += bind(this, &ClanWindow::settingsClicked);
    _refreshCandidatesBtn->onClick += bind(this, [this] { onCandidateRefreshClick(); });
}

void ClanWindow::settingsClicked() {
    if (isClanInWar) {
        Tooltip::show("clan_in_war", _clanSettingsBtn);
        return;
    }
    onClanSettingsClick();
}

// The panel can report FakeStartTab, which is no index of the enum; it counts as the members tab.
ClanWindow::Tab ClanWindow::currentTab() const {
    const int current = _tabPanel->current();
    return current == TabPanel::FakeStartTab ? Tab::Members : static_cast<Tab>(current);
}

// Switches all pages off before the chosen one goes on, so no record of the previous tab is
// needed. The event comes last, so listeners find the new page already active. The index must lie
// within _tabsContent.
void ClanWindow::ChangeTab(int index) {
    for (const Ref<SceneObject>& content : _tabsContent) {
        content->setActive(false);
    }
    _tabsContent[index]->setActive(true);
    _requestView->deactivateLastContext();
    _candidatesView->deactivateLastContext();
    _clanActivity->unFocus();
    onTabChange(index);
}

bool ClanWindow::isTabShown(int index) const {
    return _shownTabs[index];
}

void ClanWindow::showTab(Tab tab, bool shown) {
    _shownTabs[static_cast<int>(tab)] = shown;
}

// Needs isClanInWar set beforehand, because the locked look of the settings button is chosen here,
// while settingsClicked reads the flag at each click. The clan id is stored first, since
// updateRankSpecific looks up the player's rank with it.
void ClanWindow::setClanData(const std::string& clanId, const Ptr<GOInnerClanInfo>& clanDataInfo, int clanMembers,
                             int online, bool isMyClan) {
    _clanId = clanId;
    _clanInfo->update(clanId, clanDataInfo->name, clanDataInfo->avatar, -1, false);
    _clanInfo->updateMembersCount(clanMembers, online);
    _clanInfo->setLeagueInfo(clanDataInfo->league);
    _clanActivity->setExtraClanData(clanDataInfo);
    _clanActivity->setLogActive(isMyClan);
    showTab(Tab::Stash, !isMyClan);
    if (isClanInWar) {
        _clanSettingsBtnImg->setSprite(GUIConstant::ButtonLocked());
    }
    // The tab bar shows the stash tab's change at once, and with it the tabs of the player's rank.
    updateRankSpecific();
}

void ClanWindow::updateClanMembersCount(int membersCount, int membersOnline) {
    _clanInfo->updateMembersCount(membersCount, membersOnline);
}

void ClanWindow::setMemberDataSource(List<Ptr<GOClanMember>> members) {
    fillList(_memberView, std::move(members));
    updateRankSpecific();
    _memberView->deactivateLastContext();
}

void ClanWindow::setRequestDataSource(List<Ptr<GOClanRequest>> requests) {
    fillList(_requestView, std::move(requests));
    _requestView->deactivateLastContext();
}

void ClanWindow::setCandidatesDataSource(List<Ptr<GOClanCandidates>> candidates) {
    fillList(_candidatesView, std::move(candidates));
    _candidatesView->deactivateLastContext();
}

// Any rank other than none and clan_member opens the request and candidate tabs. A visitor with
// rank none gets neither, and a plain member sees the same two tabs hidden. The refresh comes
// after both showTab calls, so the panel is rebuilt once from the final flags.
void ClanWindow::updateRankSpecific() {
    const ClanMemberRank rank = ClanGOHelper::getUserClanRole(_clanId);
    const bool inThisClan = rank != ClanMemberRank::none;
    const bool settingsShown = ClanGOHelper::PlayerRights::canChangeClanSettings() && inThisClan;
    _clanSettingsBtn->object()->parent()->setActive(settingsShown);
    fitMemberList(ClanGOHelper::PlayerRights::canChangeClanSettings());
    const bool leads = inThisClan && rank != ClanMemberRank::clan_member;
    showTab(Tab::Request, leads);
    showTab(Tab::Candidates, leads);
    _tabPanel->refresh();
}

// Without the settings row the list reaches down over the room that the row would take.
void ClanWindow::fitMemberList(bool settingsShown) {
    const Ref<RectTransform> list = _memberView->rectTransform();
    // With the content's lower offset at 80, a hidden row gives the list a lower offset of -80,
    // while a shown row gives 0.
    const float bottom = settingsShown ? 0.0f : -_content->offsetMin().y;
    list->setOffsetMin({list->offsetMin().x, bottom});
    GUIUtils::updateLayout(_memberView->object(), true);
}

void ClanWindow::setActivity(List<Ptr<Chart>> parts) {
    _clanActivity->showChart(std::move(parts));
}

} // namespace tw
