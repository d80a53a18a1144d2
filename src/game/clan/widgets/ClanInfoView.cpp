/*
 * Shows a clan's card: name, emblem, member counts, league badge and a decoration for its place in
 * the ladder. Until update supplies a clan, the card hides its emblem, badge and member count. The
 * league is set separately and after update, because update switches the badge on without knowing
 * the league. A tap on the card's button opens the clan through a new ClanPresenter.
 */
#include "game/clan/widgets/ClanInfoView.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/IClansLibrary.h"
#include "game/clan/widgets/ClanIconItem.h"
#include "game/clan/windows/ClanPresenter.h"
#include "game/data/clan/GOLadder.h"
#include "game/data/clan/LeagueRecords.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_TABLE(ClanInfoView) {
    TW_MEMBERS(clanName, initEmptyClanName);
    TW_OPTIONAL(decorAvatar, clanLogoGO, clanLogo, clanInfoBtn, memberCount, onlineCount, _leagueLogoGO, _leagueNum,
                _leagueLogo);
}

// The card takes its size from the template that embeds it, so it needs no width of its own; and its name is cut to
// its room by the label's own ellipsis, each time the label is laid out.
void ClanInfoView::whenCreated() {
    GUIView::whenCreated();
    // The card can be filled before this runs; resetting it then would wipe the clan already
    // shown.
    if (_isDataSet) {
        return;
    }
    for (const Ref<SceneObject>& part : {clanLogoGO, _leagueLogoGO}) {
        if (part) {
            part->setActive(false);
        }
    }
    if (memberCount) {
        memberCount->object()->setActive(false);
    }
    if (initEmptyClanName) {
        clanName->setText("...");
    }
}

void ClanInfoView::update(const std::string& clanId, const std::string& name, const std::string& avatar, int user_count,
                          bool isShortMembersCount) {
    _clanId = clanId;
    _shortMemberCount = isShortMembersCount;
    // This also shows the league badge, whatever the league, so setLeagueInfo must run afterwards
    // to fill or hide it.
    for (const Ref<SceneObject>& part : {clanLogoGO, _leagueLogoGO}) {
        if (part) {
            part->setActive(true);
        }
    }
    clanName->setText(name);
    if (clanLogo) {
        clanLogo->updateAvatar(avatar);
    }
    if (memberCount) {
        memberCount->object()->setActive(true);
        // A negative count shows the label but leaves its text alone.
        if (user_count >= 0) {
            memberCount->setText(localized(_shortMemberCount ? ShortMemberLocPath : MemberLocPath, user_count));
        }
    }
    if (clanInfoBtn && !clanId.empty()) {
        // Clearing first leaves one handler however often the card is filled. It reads _clanId at
        // the tap, so it opens the clan shown at that moment.
        clanInfoBtn->onClick.clear();
        clanInfoBtn->onClick += bind(this, [this] { showClan(_clanId); });
    }
    // Looks up the ladder by _clanId, so it has to come after the new id is stored.
    updateDecor();
    _isDataSet = true;
}

// Changes texts without showing labels: a member count hidden in whenCreated stays hidden until
// update. Either count can be skipped by passing a negative number, while 0 is written.
void ClanInfoView::updateMembersCount(int user_count, int user_count_online) {
    // The clan window, its log and the profile pass -1 while the clan's record has not come yet: the label keeps
    // the count it shows rather than read "-1 members".
    if (memberCount && user_count >= 0) {
        memberCount->setText(localized(_shortMemberCount ? ShortMemberLocPath : MemberLocPath, user_count));
    }
    if (onlineCount && user_count_online >= 0) {
        onlineCount->setText(localized(MemberOnlineLocPath, user_count_online));
    }
}

void ClanInfoView::setLeagueInfo(const std::string& league) {
    if (!_leagueLogoGO) {
        return;
    }
    // An empty league passes no ribbon, which hides the badge.
    showLeagueBadge(_leagueLogoGO, _leagueNum, _leagueLogo,
                    league.empty() ? nullptr : ClanGOHelper::getLeagueInfo(league));
}

void showLeagueBadge(const Ref<SceneObject>& badge, const Ref<Text>& number, const Ref<Image>& logo,
                     const Ptr<LeagueRibbonInfo>& ribbon) {
    badge->setActive(static_cast<bool>(ribbon));
    if (!ribbon) {
        return;
    }
    if (number) {
        // The ribbon's index counts from 0 and the badge from 1, so index 0 reads "1".
        number->setText(std::to_string(ribbon->ind + 1));
    }
    if (logo) {
        logo->setColor(GUIUtils::hexToColor(ribbon->color));
    }
}

// Lasts until the next update, which may show the emblem and the decoration again.
void ClanInfoView::setLogoVisible(bool visible) {
    if (decorAvatar) {
        decorAvatar->object()->setActive(visible);
    }
    if (clanLogo) {
        clanLogo->object()->setActive(visible);
    }
}

void ClanInfoView::showClan(const std::string& clanId) {
    IoCHelper::instantiate<ClanPresenter>()->showClanLobby(clanId);
}

void ClanInfoView::updateDecor() {
    if (!decorAvatar) {
        return;
    }
    const Ptr<GOLadder>& ladders = service<IClansLibrary>()->clans->ladders;
    const int place = ladders ? ladders->clan_ladder.indexOf(_clanId) : -1;
    // A place of -1 stands for a clan outside the ladder, or for a ladder not loaded, and hides
    // the decoration. Place 0 is the first entry and does get one.
    decorAvatar->object()->setActive(place >= 0);
    if (place >= 0) {
        decorAvatar->setSprite(GUIConstant::getClanDecor(place));
    }
}

std::string ClanInfoView::localized(const char* key, int count) {
    return format(_localization->localizedOrKey(key), count);
}

} // namespace tw
