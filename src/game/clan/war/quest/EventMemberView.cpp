/*
 * Builds, ranks and draws the members' ranking of a clan event. eventMemberRows makes the rows,
 * the caller adds the rewards, and sortEventMembers puts them in order and numbers them;
 * EventMemberItem then draws one row. Public data may arrive later: attachLoadedMembers puts it
 * into the same row objects and changes neither order nor places.
 */
#include "game/clan/war/quest/EventMemberView.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/clan/ClanGOHelper.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/clan/GOClan.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/PositionFormatter.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

#include <algorithm>

namespace tw {
TW_FIELDS(EventMemberInfo, userId, isClanMember, member, position, points, reward, pointsLoc);
TW_FIELDS(EventMemberItem, _position, _points, _reward);
TW_FIELDS(EventMemberView, isMyClan, _row);

void EventMemberItem::Init(const Ptr<EventMemberInfo>& info) {
    setData(info);
    recycle();
    bindRow();
    id = info->userId;
    // A new row starts with an empty member, so the user behind it, and that user's data, can
    // still be missing here.
    const Ptr<GOUserInfoWrapper> loaded = info->member ? info->member->user : nullptr;
    const std::string ownClan = ClanGOHelper::playerClan()->id;
    // The loaded card is used only when it names the player's own clan. Data not yet loaded, or of
    // someone now elsewhere, falls back to the id alone.
    if (loaded && loaded->data && loaded->data->clan && loaded->data->clan->id == ownClan) {
        setUserInfo(loaded);
    } else {
        // A former member who scored keeps his card: an empty one beside his points would credit them to nobody.
        setUserInfo(info->userId, info->isClanMember || info->points != 0);
    }
    setCustomback();
    _position->setText(PositionFormatter::FormatPosition(info->position));
    const std::string points = GUIUtils::formatNumber(info->points);
    _points->setText(
        info->pointsLoc.empty()
            ? points
            : format("{0} {1}", points, service<ILocalization>()->countWord(info->pointsLoc, info->points)));
    const auto reward = make<RecompenseHelper>();
    reward->clan_points = info->reward;
    // A share of 0 is still drawn, so rows without a reward do not show an empty slot.
    _reward->showZero = true;
    _reward->showZeroForType = Recompense::clan_points;
    _reward->showedTypes = {Recompense::clan_points};
    _reward->setRewards(reward);
}

// The rows know the viewing player only: they take no taps of their own.
void EventMemberView::rowMade(const Ref<EventMemberItem>& row) {
    row->setIsMyClan(isMyClan);
    row->SetEnvironment(playerId());
    userElements.push_back(row);
}

void sortEventMembers(List<Ptr<EventMemberInfo>>& members) {
    // Gives no name, rather than an empty one, while the data is missing, so the order can tell
    // the two cases apart.
    const auto loadedName = [](const EventMemberInfo& info) -> std::optional<std::string> {
        const Ptr<GOUserInfoWrapper> user = info.member ? info.member->user : nullptr;
        return user && user->data ? std::optional(user->data->name) : std::nullopt;
    };
    // With Bob at 50, a member not yet loaded at 50 and Al at 70, the order is Al, the unloaded
    // one, Bob. Two unloaded members at equal points compare as equal, and the stable sort keeps
    // them in the order they came in.
    std::stable_sort(members.begin(), members.end(), [&](const auto& a, const auto& b) {
        if (a->points != b->points) {
            return a->points > b->points;
        }
        const std::optional<std::string> nameA = loadedName(*a);
        const std::optional<std::string> nameB = loadedName(*b);
        if (nameA.has_value() != nameB.has_value()) {
            return !nameA.has_value();
        }
        return nameA && *nameA < *nameB;
    });
    // Places count from 1 and are not shared: equal points still get consecutive numbers.
    for (std::size_t i = 0; i < members.size(); ++i) {
        members[static_cast<std::ptrdiff_t>(i)]->position = static_cast<int>(i) + 1;
    }
}

List<Ptr<EventMemberInfo>> eventMemberRows(const Ptr<GOClanEvent>& eventData, const std::string& pointsLoc) {
    const Ptr<GOClan> clan = ClanGOHelper::playerClan();
    StringMap<Ptr<ClanEventUserData>> table = eventData ? eventData->data : StringMap<Ptr<ClanEventUserData>>();
    // Members without an entry get a blank one, so that the single loop below covers scorers and
    // idle members alike.
    for (const std::string& id : clan->members.keys()) {
        if (!table.contains(id)) {
            table.set(id, make<ClanEventUserData>());
        }
    }
    List<Ptr<EventMemberInfo>> rows;
    for (const auto& [userId, entry] : table) {
        const bool isMember = clan->members.contains(userId);
        const int points = entry ? entry->diff : 0;
        // A null entry counts as 0 points. Someone no longer in the clan is dropped at 0 but kept
        // at 30, while a current member stays at either.
        if (points == 0 && !isMember) {
            continue;
        }
        const auto info = make<EventMemberInfo>();
        info->userId = userId;
        info->isClanMember = isMember;
        info->points = points;
        info->pointsLoc = pointsLoc;
        rows.push_back(info);
    }
    return rows;
}

// Rows are matched to members by user id. A row with no match keeps the member it had, so a
// partial load takes nothing away.
void attachLoadedMembers(const List<Ptr<EventMemberInfo>>& rows, const List<Ptr<GOClanMember>>& loaded) {
    for (const Ptr<EventMemberInfo>& row : rows) {
        if (const Ptr<GOClanMember> member = loaded.find(
                [&](const Ptr<GOClanMember>& each) { return each->user && each->user->id == row->userId; })) {
            row->member = member;
        }
    }
}

} // namespace tw
