/*
 * Lists the clan's log under one filter at a time and draws each line to suit that filter. The
 * window keeps the full list; a new list or a new filter leads to changeLogsData, which picks the
 * matching lines, stamps the filter on them and hands them to the view. A row then reads the stamp
 * to choose between the stash and the rating layout, while joinings, departures and changes of
 * rank get the member layout whatever the stamp. Since rows are reused, each layout also switches
 * off what another may have left on.
 */
#include "game/clan/windows/log/ClanLogWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/clan/ClanRows.h"
#include "game/clan/widgets/ClanIconItem.h"
#include "game/clan/widgets/ClanInfoView.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/rewards/RewardItem.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(ClanLogElement, userInfo, eventInfo, info, eventName, additional_description, up, down, clanRating, stashData,
          eventLogo, bossLogo, seasonLogo, stashLogo, clanLogo);
TW_FIELDS(ClanLogView, _row);
TW_FIELDS(ClanLogWindow, _clanInfo, _logs, _mainBtn, _mainTxt, _filterItems, _filterBtns, _emptyText);

namespace {

using LogKind = ClanLogType;

// Indexed by the numeric value of the filter, so the order must follow the enum: value 1 gives
// "log_rating". The filter buttons rely on the same numbering.
const List<std::string> FilterNames{"log_stash", "log_rating", "log_members"};

bool isMemberKind(LogKind type) {
    return type == LogKind::join || type == LogKind::leave || type == LogKind::kick || type == LogKind::promote ||
           type == LogKind::reduce;
}

// An event, boss, war_finish or season_finish line is listed under both the stash and the rating
// filter, so its type alone can't tell a row which figures to show. The types war_start and salary
// belong to the stash only.
bool listedUnder(ClanLogFilter filter, LogKind type) {
    switch (filter) {
    case ClanLogFilter::clan_stash_log:
        return type == LogKind::event || type == LogKind::boss || type == LogKind::war_finish ||
               type == LogKind::war_start || type == LogKind::salary || type == LogKind::season_finish;
    case ClanLogFilter::clan_event_log:
        return type == LogKind::event || type == LogKind::boss || type == LogKind::war_finish ||
               type == LogKind::season_finish;
    case ClanLogFilter::clan_member:
        return isMemberKind(type);
    }
    return false;
}

// Expects a line of a member kind with its member and rank filled in, as the rank is read even for
// a joining. The rank is taken as the one reached by the change: a promote line with
// clan_first_assistant gives "promote_to_assistant", a reduce line with clan_officer gives
// "demote_to_officer".
const char* sentenceOf(const GOClanLog& line) {
    const ClanMemberRank rank = line.memberInfo->memberInfo->rank;
    switch (line.type) {
    case LogKind::join:
        // Every joining reads alike, the founder's too: the log tells who came aboard, and the rank of each member
        // shows on the card beside the line.
        return "join";
    case LogKind::leave:
        return "leave";
    case LogKind::kick:
        return "kick";
    case LogKind::promote:
        return rank == ClanMemberRank::clan_leader            ? "promote_to_leader"
               : rank == ClanMemberRank::clan_first_assistant ? "promote_to_assistant"
                                                              : "promote_to_officer";
    default:
        return rank == ClanMemberRank::clan_first_assistant ? "demote_to_assistant"
               : rank == ClanMemberRank::clan_officer       ? "demote_to_officer"
                                                            : "demote_to_member";
    }
}

// Wraps a bare amount as a reward, the form in which the stash's reward panel takes it.
Ptr<RecompenseHelper> clanPoints(int amount) {
    const auto reward = make<RecompenseHelper>();
    reward->clan_points = amount;
    return reward;
}

} // namespace

void ClanLogElement::Init(const Ptr<GOClanLog>& line) {
    setData(line);
    recycle();
    bindRow();
    // Must come before the title is made: titleOf hides the clan logo again when a war's rival is
    // unknown, and a later showIcon would bring it back.
    showIcon(line->type);
    const ClanLogFilter filter = line->logFilter.value_or(ClanLogFilter::clan_stash_log);
    userInfo->setActive(false);
    eventInfo->setActive(false);
    if (isMemberKind(line->type)) {
        showMemberPart(*line);
    } else if (filter == ClanLogFilter::clan_stash_log) {
        showStashPart(*line);
    } else {
        showRatingPart(*line);
    }
}

// Sets all five logos on each call, so a reused row keeps none from its former line. The member
// kinds match no test and leave the row without a logo.
void ClanLogElement::showIcon(ClanLogType type) {
    eventLogo->setActive(type == LogKind::event);
    bossLogo->setActive(type == LogKind::boss);
    clanLogo->object()->setActive(type == LogKind::war_finish);
    stashLogo->setActive(type == LogKind::war_start || type == LogKind::salary);
    seasonLogo->setActive(type == LogKind::season_finish);
}

// The sign is shown by the choice of text, not in the number: -250 hides up and puts 250 into
// down. Zero hides both.
void ClanLogElement::showChange(int change) {
    up->object()->setActive(change > 0);
    down->object()->setActive(change < 0);
    if (change > 0) {
        up->setText(GUIUtils::formatNumber(change));
    } else if (change < 0) {
        down->setText(GUIUtils::formatNumber(-change));
    }
}

void ClanLogElement::showStashPart(const GOClanLog& line) {
    clanRating->object()->setActive(false);
    stashData->object()->setActive(true);
    stashData->setRewards(clanPoints(line.stash), [](const Ref<RewardItem>& item) {
        item->setAdditionalTextColor(GUIConstant::ColorAction());
    });
    eventInfo->setActive(true);
    showChange(line.stash_change);
    eventName->setText(titleOf(line));
}

void ClanLogElement::showRatingPart(const GOClanLog& line) {
    stashData->object()->setActive(false);
    clanRating->setText(GUIUtils::formatNumber(line.clanRating));
    clanRating->object()->setActive(true);
    eventInfo->setActive(true);
    showChange(line.rating_change);
    // The end of a season has no figures under the rating filter. This has to follow showChange,
    // which may just have switched one of the two texts on.
    if (line.type == LogKind::season_finish) {
        up->object()->setActive(false);
        down->object()->setActive(false);
        clanRating->object()->setActive(false);
    }
    eventName->setText(titleOf(line));
}

void ClanLogElement::showMemberPart(const GOClanLog& line) {
    clanRating->object()->setActive(false);
    stashData->object()->setActive(false);
    up->object()->setActive(false);
    down->object()->setActive(false);
    userInfo->setActive(true);
    id = line.memberInfo->user->id;
    setUserInfo(line.memberInfo->user);
    texts()->translate(sentenceOf(line), info);
    const bool good = line.type == LogKind::join || line.type == LogKind::promote;
    info->setColor(good ? GUIConstant::ColorAction() : GUIConstant::ColorWarningAdditional);
}

// A war's rival is named as it is; every other title is a text of the template, with the line's figures in it.
std::string ClanLogElement::titleOf(const GOClanLog& line) {
    // Hidden first because a reused row may still show it; only the ends of wars and seasons
    // switch it on again.
    additional_description->object()->setActive(false);
    switch (line.type) {
    case LogKind::war_finish:
        additional_description->object()->setActive(true);
        texts()->translate(line.isVictory ? "looser" : "win", additional_description);
        // Without a rival there is no avatar to draw, so the logo that showIcon switched on goes
        // off and a general text stands in for the name.
        if (!line.enemyClan) {
            clanLogo->object()->setActive(false);
            return texts()->translate("unknown_rival", eventName)->text();
        }
        clanLogo->updateAvatar(line.enemyClan->avatar);
        return line.enemyClan->name;
    case LogKind::event:
        // The translation is written into eventName and read back as a template; the caller then
        // puts the finished title over it. A range of 0 picks "event_defeat", a range of 3
        // "event_victory" with the 3 passed in.
        return format(texts()->translate(line.range < 1 ? "event_defeat" : "event_victory", eventName)->text(),
                      line.eventName, line.range);
    case LogKind::boss:
        return format(texts()->translate(line.range < 1 ? "boss_defeat" : "boss_victory", eventName)->text(),
                      line.eventName);
    case LogKind::season_finish: {
        additional_description->object()->setActive(true);
        additional_description->setText({});
        // The same line has two titles, chosen by the stamp of the current filter; only the stash
        // one is filled with the place.
        const bool stash = line.logFilter == ClanLogFilter::clan_stash_log;
        const std::string title =
            texts()->translate(stash ? "log_stash_season_end" : "log_rating_season_end", eventName)->text();
        return stash ? format(title, line.place) : title;
    }
    // Salary and the start of a war arrive here; member lines never ask for a title.
    default:
        return format(texts()->translate(line.type == LogKind::salary ? "salary_up" : "war_start", eventName)->text(),
                      line.eventName);
    }
}

void ClanLogWindow::whenCreated() {
    GUIDialog::whenCreated();
    _filterItems->setActive(false);
    _mainBtn->onClick += bind(this, [this] { _filterItems->setActive(!_filterItems->activeSelf()); });
    // The filters are the kit's brass buttons: they rest in one look, so there is no selection to clear here, and they
    // answer a press with the kit's own press effect rather than a grey one of their own.
    for (int index = 0; index < _filterBtns.count(); ++index) {
        // The index is captured by value, so each button keeps its own position, which
        // filterChange turns into the filter.
        _filterBtns[index]->onClick += bind(this, [this, index] { filterChange(index); });
    }
}

void ClanLogWindow::onPointerClick(PointerEventData&) {
    _filterItems->setActive(false);
}

void ClanLogWindow::setLogFilter(ClanLogFilter filter) {
    localization()->translate(FilterNames[static_cast<int>(filter)], _mainTxt);
    _logFilter = filter;
    changeLogsData();
}

void ClanLogWindow::filterChange(int index) {
    setLogFilter(static_cast<ClanLogFilter>(index));
    _filterItems->setActive(false);
}

void ClanLogWindow::setClanData(const std::string& clanId, const Ptr<GOInnerClanInfo>& clanDataInfo, int clanMembers,
                                int online) {
    _clanInfo->update(clanId, clanDataInfo->name, clanDataInfo->avatar, -1, false);
    _clanInfo->updateMembersCount(clanMembers, online);
}

// Keeps the whole list, unfiltered, so that a change of filter needs only another pass over it.
void ClanLogWindow::setLogs(List<Ptr<GOClanLog>> list) {
    clanLogList = std::move(list);
    changeLogsData();
}

void ClanLogWindow::setEmptyTextVisible(bool visible) {
    _emptyText->setActive(visible);
}

void ClanLogWindow::changeLogsData() {
    List<Ptr<GOClanLog>> shown;
    for (const Ptr<GOClanLog>& line : clanLogList) {
        if (listedUnder(_logFilter, line->type)) {
            // The stamp goes on the shared line itself, not on a copy, so each pass overwrites the
            // one before. Rows depend on it to draw a war_finish line with stash or with rating
            // figures.
            line->logFilter = _logFilter;
            shown.push_back(line);
        }
    }
    _logs->setDataSource(std::move(shown));
    // While loading shows, the empty text must not; otherwise its state is left to
    // setEmptyTextVisible.
    if (_loading && _loading->activeSelf()) {
        _emptyText->setActive(false);
    }
}

} // namespace tw
