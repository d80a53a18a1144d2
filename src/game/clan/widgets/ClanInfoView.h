#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class ClanIconItem;
class ILocalization;
class Image;
class Text;
struct LeagueRibbonInfo;

/// A league's badge: shown with the league's number and colour, or hidden without a league. The number and the logo
/// may be absent.
void showLeagueBadge(const Ref<SceneObject>& badge, const Ref<Text>& number, const Ref<Image>& logo,
                     const Ptr<LeagueRibbonInfo>& ribbon);

/// The card of a clan, wherever one is named ("GUI/Widgets/ClanInfoView"): emblem, name, members, league ribbon, the
/// frame of a clan in the ladder, and a button that opens the clan's window. A template may leave out all but the name.
class ClanInfoView : public GUIView {
    TW_CLASS(ClanInfoView, GUIView);

    static constexpr char MemberLocPath[] = "clans/clans_ladder/members_count";
    static constexpr char ShortMemberLocPath[] = "clans/clan_war/statistics/members";
    static constexpr char MemberOnlineLocPath[] = "clans/clan_window/online_count";

    /// A negative `user_count` keeps the member label as it is; an empty id keeps the button as it is.
    void update(const std::string& clanId, const std::string& name, const std::string& avatar, int user_count,
                bool isShortMembersCount);
    /// A negative count keeps its label.
    void updateMembersCount(int user_count, int user_count_online);
    void setLeagueInfo(const std::string& league);
    void setLogoVisible(bool visible);
    /// Whether the name reads "..." until the card is filled.
    bool initEmptyClanName = true;

    static void showClan(const std::string& clanId);

    const std::string& clanId() const { return _clanId; }

protected:
    void whenCreated() override;

private:
    void updateDecor();
    std::string localized(const char* key, int count);

    Ref<Text> clanName;
    Ref<Image> decorAvatar;
    Ref<SceneObject> clanLogoGO;
    Ref<ClanIconItem> clanLogo;
    Ref<Button> clanInfoBtn;
    Ref<Text> memberCount;
    Ref<Text> onlineCount;
    Ref<SceneObject> _leagueLogoGO;
    Ref<Text> _leagueNum;
    Ref<Image> _leagueLogo;
    LazyInjection<ILocalization> _localization;
    std::string _clanId;
    bool _shortMemberCount = false;
    bool _isDataSet = false;
};

} // namespace tw
