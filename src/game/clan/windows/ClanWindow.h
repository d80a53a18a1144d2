#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class CandidatesView;
class ClanActivityView;
class ClanInfoView;
class EnemyStashView;
class Image;
class MemberView;
class RequestView;
class TabPanel;
struct Chart;
struct GOClanCandidates;
struct GOClanMember;
struct GOClanRequest;
struct GOInnerClanInfo;

/// One clan: its card, and the tabs of its members, join requests, candidates, activity and (for another clan) the
/// stash that a war would capture. The player's rank in the clan decides which tabs and buttons show. Other features
/// put their entries into the row of `featureBar`, beside the settings button.
class ClanWindow : public GUIDialog {
    TW_CLASS(ClanWindow, GUIDialog);

    enum class Tab { Members, Request, Candidates, Activity, Stash };

    static constexpr char MemberTabLocPath[] = "clans/clan_window/tab/members";
    static constexpr char RequestTabLocPath[] = "clans/clan_window/tab/requests";
    static constexpr char CandidateTabLocPath[] = "clans/clan_window/tab/candidates";
    static constexpr char ActivityTabLocPath[] = "dialog/clan_profile/tab/activities";
    static constexpr char StashTabLocPath[] = "clans/clan_stash/title";

    Event<int> onTabChange;
    Event<> onClanSettingsClick;
    Event<> onCandidateRefreshClick;

    /// Set for the player's own clan; locks the settings.
    bool isClanInWar = false;

    /// An `online` of -1 keeps the count shown.
    void setClanData(const std::string& clanId, const Ptr<GOInnerClanInfo>& clanDataInfo, int clanMembers, int online,
                     bool isMyClan);
    void updateClanMembersCount(int membersCount, int membersOnline);
    void setMemberDataSource(List<Ptr<GOClanMember>> members);
    void setRequestDataSource(List<Ptr<GOClanRequest>> requests);
    void setCandidatesDataSource(List<Ptr<GOClanCandidates>> candidates);
    /// Shows what the player's rank in this clan allows.
    void updateRankSpecific();
    void setActivity(List<Ptr<Chart>> parts);

    Tab currentTab() const;
    const Ref<MemberView>& memberView() const { return _memberView; }
    const Ref<RequestView>& requestView() const { return _requestView; }
    const Ref<CandidatesView>& candidatesView() const { return _candidatesView; }
    const Ref<ClanActivityView>& activityView() const { return _clanActivity; }
    const Ref<EnemyStashView>& stashView() const { return _stashView; }
    /// The row of buttons that lead to the clan's other features.
    const Ref<SceneObject>& featureBar() const { return _featureBar; }

protected:
    void whenCreated() override;

private:
    void ChangeTab(int index);
    bool isTabShown(int index) const;
    void showTab(Tab tab, bool shown);
    void settingsClicked();
    void fitMemberList(bool settingsShown);

    Ref<TabPanel> _tabPanel;
    List<Ref<SceneObject>> _tabsContent;
    Ref<RectTransform> _content;
    Ref<MemberView> _memberView;
    Ref<RequestView> _requestView;
    Ref<CandidatesView> _candidatesView;
    Ref<ClanActivityView> _clanActivity;
    Ref<EnemyStashView> _stashView;
    Ref<ClanInfoView> _clanInfo;
    Ref<Button> _clanSettingsBtn;
    Ref<Image> _clanSettingsBtnImg;
    Ref<Button> _refreshCandidatesBtn;
    Ref<SceneObject> _featureBar;
    std::string _clanId;
    List<bool> _shownTabs{true, false, false, true, false};
};

} // namespace tw
