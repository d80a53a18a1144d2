/*
 * Shows found clans as rows with a join button that is open, locked with a reason, or replaced by
 * a text. SetData derives that state from joinState and the member count. A tap runs join(), which
 * either explains the lock or raises onJoinClick and locks the row while the request is pending. A
 * refusal comes back through the view's joinRefused(), which finds the clan's row and lets it
 * replace the pending lock. The view passes the rows' events on under its own names.
 */
#include "game/clan/windows/search/ClanListSearchView.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/clan/ClanRows.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"

namespace tw {

// These names are more than labels: lock() stores them as tooltip keys and joinRefused() matches
// the server's reason against them. Renaming one changes both, so the spelling must stay.
TW_ENUM_VALUES(ClanSearchElement::lockReason, clan_request_sended, clan_requirements, clan_requirements_power,
               clan_requirements_rating, clan_in_war);

TW_TABLE(ClanSearchElement) {
    TW_MEMBERS(joinElements, joinButton, joinSprite, buttonText, clanReject);
    TW_OPTIONAL(_infoButton);
}

TW_FIELDS(ClanListSearchView, _row);

void ClanSearchElement::whenCreated() {
    ClanElement::whenCreated();
    if (_infoButton) {
        // Data() is read at the tap, so the id is that of the clan the row shows then.
        _infoButton->onClick += bind(this, [this] { onItemClick(Data()->clanInfo->id); });
    }
}

void ClanSearchElement::SetData(const Ptr<GOClanMeta>& data) {
    ClanElement::SetData(data);
    joinElements->setActive(true);
    joinSprite->setSprite(GUIConstant::ButtonAction());
    // Clears the lock of the clan shown before; the canjoin and reject cases below rely on it, as
    // they set nothing.
    _joinFailedReason.clear();
    _lockedJoin = false;
    clanReject->setColor(Color::white());
    switch (data->joinState) {
    case JoinReason::onclan:
        joinElements->setActive(false);
        break;
    case JoinReason::cooldown:
        lock(lockReason::clan_request_sended);
        break;
    case JoinReason::ratingfailed:
        lock(lockReason::clan_requirements_rating);
        break;
    case JoinReason::powerfailed:
        lock(lockReason::clan_requirements_power);
        break;
    case JoinReason::ratingpowerfailed:
        lock(lockReason::clan_requirements);
        break;
    case JoinReason::clanInWar:
        lock(lockReason::clan_in_war);
        break;
    case JoinReason::canjoin:
    case JoinReason::reject:
        break;
    }
    clanReject->object()->setActive(false);
    joinButton->object()->setActive(true);
    if (data->joinState != JoinReason::onclan) {
        // A clan with 30 members of at most 30 counts as full. The reject text is set after this
        // one and wins when both apply.
        if (data->clanInfo->size >= data->memberMaxSize) {
            showRejectText("clan_full", GUIConstant::DifficultyColors[1]);
        }
        if (data->joinState == JoinReason::reject) {
            showRejectText("reject", GUIConstant::ColorWarningAdditional);
        }
    }
    // SetData may run again on the same row; without the clear, each run would add another join
    // handler and one tap would call join() several times.
    joinButton->onClick.clear();
    joinButton->onClick += bind(this, &ClanSearchElement::join);
    localization()->translate(data->clanInfo->type == ClanType::tpublic ? "join" : "request", buttonText);
}

void ClanSearchElement::showRejectText(const char* state, const Color& colour) {
    localization()->translate(state, clanReject);
    clanReject->setColor(colour);
    clanReject->object()->setActive(true);
    joinButton->object()->setActive(false);
}

bool ClanSearchElement::joinRefused(const std::string& reason) {
    // Undoes the pending lock that join() set. For a reason unknown to the row, it stays unlocked
    // and false tells the caller to report the refusal.
    joinSprite->setSprite(GUIConstant::ButtonAction());
    _joinFailedReason.clear();
    _lockedJoin = false;
    if (reason == "clan_full") {
        showRejectText("clan_full", GUIConstant::DifficultyColors[1]);
        return true;
    }
    // The server's reason may be one the row locks for; then the lock explains itself, now and on a later tap.
    if (const std::optional<lockReason> known = enumFromName<lockReason>(reason)) {
        lock(*known);
        showLockTooltip();
        return true;
    }
    return false;
}

void ClanSearchElement::lock(lockReason reason) {
    joinSprite->setSprite(GUIConstant::ButtonLocked());
    _joinFailedReason = enumName(reason);
    _lockedJoin = true;
}

void ClanSearchElement::join() {
    const GOClanInfo& clan = *Data()->clanInfo;
    if (_lockedJoin) {
        showLockTooltip();
        return;
    }
    if (onJoinClick) {
        onJoinClick(clan.id);
        // From here a further tap shows the tooltip instead of raising onJoinClick again.
        lock(lockReason::clan_request_sended);
    }
}

void ClanSearchElement::showLockTooltip() {
    const GOClanInfo& clan = *Data()->clanInfo;
    // A clan without a minimum power shows "0".
    const std::string power = clan.min_power ? std::to_string(*clan.min_power) : std::string("0");
    const std::string rating = std::to_string(clan.min_rating);
    // The power lock (a row found short of power, or a join refused for it) names the power first.
    const bool powerFirst = _joinFailedReason == enumName(lockReason::clan_requirements_power);
    // The order must match the placeholders of the text. With power 500 and rating 1200, the power
    // lock passes 500, 1200 and the other locks pass 1200, 500.
    FormatArgs values = powerFirst ? FormatArgs{power, rating} : FormatArgs{rating, power};
    Tooltip::show(Tooltip::Settings(joinButton, _joinFailedReason, {}, std::move(values)), joinButton);
}

bool ClanListSearchView::joinRefused(const std::string& clanId, const std::string& reason) {
    for (const Ref<Component>& item : _items) {
        const Ref<ClanSearchElement> row = item.as<ClanSearchElement>();
        // Inactive rows are skipped, since they may still hold the data of a clan no longer on
        // show.
        if (row && row->object()->activeInHierarchy() && row->Data() && row->Data()->clanInfo->id == clanId) {
            return row->joinRefused(reason);
        }
    }
    return false;
}

void ClanListSearchView::initElement(const Ref<ClanSearchElement>& row) {
    row->onItemClick += bind(this, [this](const std::string& clanId) { onClanShowInfo(clanId); });
    row->onJoinClick += bind(this, [this](const std::string& clanId) { onClanJoin(clanId); });
}

} // namespace tw
