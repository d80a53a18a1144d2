/*
 * Draws a player's card with portrait, names, status, VIP and ladder marks, and opens the profile
 * on a tap. Finished records, the placeholder, answers from the users library and profile events
 * all pass through update. request shows the placeholder, remembers the awaited id and fills the
 * card when the answer comes. A repeating task asks again for the player on cards that keep their
 * status in step. Destruction must undo the task, the request and the subscription, since each
 * holds a callback to the card.
 */
#include "game/gui/controls/players/ProfileView.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/core/Utils.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/clan/GOLadder.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/data/store/GOVIPStatus.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/gui/controls/images/AvatarView.h"
#include "game/gui/controls/players/ProfileViewVIPStatus.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/server/IServerTime.h"

namespace tw {

namespace {

constexpr char statusLoc[] = "dialog/player/status/{0}";
constexpr char statusLastTime[] = "time_ago";
constexpr char kMissingAvatar[] = "ava_missing_1";

std::string statusText(const FormatArg& status) {
    return service<ILocalization>()->localizedOrKey(format(statusLoc, status));
}

Color statusColor(ProfileStatus status) {
    if (status == ProfileStatus::banned) {
        return GUIConstant::ColorWarningAdditional;
    }
    return status == ProfileStatus::offline ? GUIConstant::ColorPaltry() : Color::white();
}

// Turns a user record into what the card needs. The name colour depends on whether this is the
// viewing player; the rank is filled only when the user's clan lists them as a member, and VIP
// levels are set only from a VIP record.
ProfileViewData dataOf(const std::string& userId, const GOUserInfo& user) {
    const ProfileColors colors = GUIConstant::settings()->profileColors;
    const AvatarViewData avatar = AvatarViewData::of(user.avatar);
    ProfileViewData data;
    data.userId = text::parseLong(userId);
    data.avatarId = avatar.avatarId;
    data.avatar = avatar.image;
    data.dynamicTemplate = avatar.dynamicTemplate;
    data.nickName = user.name;
    data.status = service<IUsersLibrary>()->getUserOnlineStatus(userId);
    data.last_online = user.last_online;
    data.nickNameColor = userId == service<IPlayerState>()->id() ? colors.myProfileNameColor : colors.profileNameColor;
    data.locked = user.locked;
    data.showClan_tag = user.show_clan_tag;
    data.showVIP = user.show_vip;
    data.power = user.power;
    if (user.clan) {
        data.clanId = user.clan->id;
        data.clanName = user.clan->name;
        if (const Ptr<GOClanMemberInfo> member = user.clan->members.get(userId)) {
            data.rank = member->rank;
        }
    }
    if (user.vip_status) {
        data.vipStatusLevels = {user.vip_status->payments};
    }
    return data;
}

} // namespace

TW_STRUCT_FIELDS(ProfileShowSettings, isShowClan, ignoreUserClanSettings);

TW_TABLE(ProfileView) {
    TW_MEMBERS(isInteractiveElement, width, isBattleMatchIcon, isStatusSync, profileShowSettings, _dontCutNickName);
    TW_OPTIONAL(avatar, decorAvatar, rank, _avatarBackImg, _nickName, _clanName, _status, _statusIcon, _lockedIcon,
                _empty, _power, _infoBtn, _vipStatus);
}

Ref<ProfileView> ProfileView::load(ObjectArg parent) {
    return service<IGUILoader>()->loadWidget<ProfileView>(parent);
}

void ProfileView::whenCreated() {
    GUIView::whenCreated();
    for (const ObjectArg part : std::initializer_list<ObjectArg>{avatar, _nickName, _infoBtn}) {
        if (part && isInteractiveElement) {
            part->getOrAddComponent<Button>()->onClick += bind(this, &ProfileView::onTap);
        }
    }
    // A card keeps the place that its template gives it: the cards that code places are loaded at the origin.
    updateWidth();
    // One listener: the full refresh writes the status too, from the same cached record.
    _subscriptions.add(service<IEventDispatcher>()->addEventListener(GlobalEventsName::ProfileUpdate,
                                                                     bind(this, &ProfileView::onUserUpdated)));
    // isShowClan stays as the owner set it: a template without a clan label has nothing it could hide.
    if (!_filled) {
        // Data written before creation is kept; only a card that has none yet gets the
        // placeholder.
        setEmpty();
    }
    scheduleRefresh();
}

void ProfileView::whenDestroyed() {
    service<IScheduler>()->remove(_currentUpdateTask);
    cancelRequest();
    _subscriptions.Dispose();
    GUIView::whenDestroyed();
    onDestroyed();
}

// The frame around the portrait takes the size, not the portrait itself. isMap only matters from
// the next update on, where it stops the name colour from being applied.
void ProfileView::init(float avatarSize, const Action<const Ref<LayoutElement>&>& adjustLayout, bool isMap) {
    if (avatar) {
        const Ref<LayoutElement> frame = avatar->object()->parent()->getOrAddComponent<LayoutElement>();
        frame->setMinWidth(avatarSize);
        frame->setPreferredWidth(avatarSize);
        frame->setPreferredHeight(avatarSize);
    }
    if (adjustLayout) {
        adjustLayout(object()->getOrAddComponent<LayoutElement>());
    }
    _mapIcon = isMap;
}

void ProfileView::updateWidth() {
    if (width > 0) {
        GUIUtils::setWidth(rectTransform(), width);
    }
}

// The id -1 keeps the periodic refresh from asking for anyone, and the lock keeps a tap from
// opening a profile.
void ProfileView::setEmpty() {
    ProfileViewData data;
    data.userId = -1;
    data.avatarId = kMissingAvatar;
    data.avatar = GUIConstant::getAvatar(kMissingAvatar);
    data.nickName = "...";
    data.status = ProfileStatus::offline;
    data.nickNameColor = GUIConstant::settings()->profileColors.profileNameColor;
    data.locked = true;
    update(data);
    // Must follow update, which has just marked the card as filled.
    _filled = false;
}

void ProfileView::update(const ProfileViewData& data) {
    _filled = true;
    _userInfoLoad = true;
    _userId = data.userId;
    _profileStatus = data.status;
    _locked = data.locked;
    // Worked out at each update: a card that a list reuses for another player must not keep opening a locked profile.
    _isUserProfile = data.userId == service<IPlayerState>()->playerId();

    if (avatar) {
        avatar->setAvatarData(AvatarViewData{data.avatarId, data.avatar, data.dynamicTemplate});
        // The portrait's button keeps its own graphic rather than the portrait: the VIP ribbons lie over the portrait,
        // and would then lie over the face of a control.
    }
    showNames(data);
    updateStatus(_isUserProfile ? ProfileStatus::online : data.status, data.last_online, _showFullStatus);
    // A colour set by hand outlives updates: once _customColor is set, the record's name colour is
    // no longer applied.
    if (!_mapIcon && !_customColor && !isBattleMatchIcon) {
        colorize(data.nickNameColor);
    }
    if (_lockedIcon) {
        _lockedIcon->object()->setActive(_locked);
        if (_empty) {
            _empty->setActive(!_locked);
        }
    }
    // Follows colorize, which finds the square frame when the template does not name it; placed
    // earlier, the first update could miss the frame.
    showLadderDecor(decorAvatar, toString(_userId), avatar, _avatarBackImg);
    showVip(data);
    if (_power) {
        _power->setText(GUIUtils::formatNumber(data.power));
    }
}

// The name and clan labels shorten themselves to the room their row gives them, ending in an ellipsis, whenever
// they are laid out; so no fitting steps are scheduled, the texts still follow later changes of the width, and
// writing the same texts again on each update costs nothing. Written every time, a clan that the player joined or left
// under the same nickname is shown at once.
void ProfileView::showNames(const ProfileViewData& data) {
    if (_nickName) {
        _nickName->setText(data.nickName);
        _nickName->setEllipsis(!_dontCutNickName);
    }
    if (_clanName) {
        // A user who hides the tag stays hidden unless ignoreUserClanSettings is set; isShowClan
        // being false or an empty clan name hides the label in any case.
        const bool allowed = data.showClan_tag || profileShowSettings.ignoreUserClanSettings;
        _clanName->setText(data.clanName);
        _clanName->object()->setActive(profileShowSettings.isShowClan && allowed && !data.clanName.empty());
    }
}

void ProfileView::showVip(const ProfileViewData& data) {
    // The ribbon is loaded only when first needed and then kept. A later player who shows no VIP
    // passes it an empty list in place of the levels of the one before.
    if (data.showVIP && !_vipStatus && (_avatarBackImg || avatar)) {
        _vipStatus = ProfileViewVIPStatus::load(_avatarBackImg ? _avatarBackImg->object() : avatar->object());
    }
    if (_vipStatus) {
        _vipStatus->update(data.showVIP ? data.vipStatusLevels : List<int>());
    }
}

void ProfileView::colorize(Color color) {
    if (!_avatarBackImg && avatar) {
        _avatarBackImg = avatar->object()->parent()->getComponent<Image>();
    }
    if (_avatarBackImg) {
        _avatarBackImg->setColor(color);
    }
    if (_nickName) {
        _nickName->setColor(color);
    }
}

void ProfileView::updateCustomBorder(Color color) {
    colorize(color);
    // Counts as custom only if a frame was found to colour; otherwise the next update may still
    // apply the record's colour.
    _customColor = _customColor || _avatarBackImg;
}

void ProfileView::updateNickColor(Color color) {
    if (_nickName) {
        _nickName->setColor(color);
        _customColor = true;
    }
}

void ProfileView::setRank(ClanMemberRank memberRank) {
    if (!rank) {
        return;
    }
    const ClanColors colors = GUIConstant::settings()->clanColors;
    const auto write = [this](const char* state, Color color) {
        localization()->translate(state, rank);
        rank->setColor(color);
    };
    rank->object()->setActive(true);
    switch (memberRank) {
    case ClanMemberRank::clan_leader:
        return write("leader", colors.LeaderRankColor);
    case ClanMemberRank::clan_first_assistant:
        return write("first_assistant", colors.AssistantRankColor);
    case ClanMemberRank::clan_officer:
        return write("officer", GUIConstant::DifficultyColors[1]);
    case ClanMemberRank::clan_member:
        return write("member", colors.MemberRankColor);
    default:
        // A rank not listed above empties the label, so a reused card does not keep the last
        // player's rank.
        return rank->setText({});
    }
}

void ProfileView::updateStatus(ProfileStatus status, std::int64_t last_online, bool showFullStatus) {
    if (_statusIcon) {
        _statusIcon->setColor(status == ProfileStatus::online ? GUIConstant::ColorAction()
                                                              : GUIConstant::ColorWarningAdditional);
    }
    // An answer that only says "offline" must not replace the time that the label shows. The placeholder always writes
    // its own: the last-seen time of the player shown before must not run on under it.
    const bool offline = status == ProfileStatus::offline;
    if (!_status || (offline && last_online == 0 && _currentProfileStatus == status && _userId > 0)) {
        return;
    }
    _currentProfileStatus = status;
    _status->setColor(statusColor(status));

    const Ptr<IGUITimer> timers = service<IGUITimer>();
    // The running time needs a moment in the past: last seen at 1,000 with server time 4,600 gives
    // an absence of 3,600 seconds. An unknown time (0), or one not yet past, falls through to the
    // plain status word.
    if (offline && showFullStatus && last_online > 0 && last_online < service<IServerTime>()->nowTimestamp()) {
        const auto describe = [pattern = statusText(statusLastTime)](TimeSpan away) {
            return Utils::firstToUpper(format(pattern, TimeFormatter::formatTimeOneWord(away)),
                                       service<ILocalization>()->currentLocale());
        };
        const DateTime since = DateTime::fromUnixSeconds(last_online);
        timers->createUpdateTimer(GUITimerSettings::timeFromStartInfinite(_status, since).apply(describe));
    } else {
        // A timer left running would overwrite the fixed text with a last-seen time, so it goes
        // first.
        timers->tryRemoveTimer(_status);
        _status->setText(Utils::firstToUpper(statusText(status), service<ILocalization>()->currentLocale()));
    }
}

// The old request is withdrawn while its id is still known, then the placeholder hides the former
// player. The new id is stored before asking, so an answer that comes at once is accepted too.
void ProfileView::request(const std::string& userId, const std::string& activityId, bool strongUpdate) {
    cancelRequest();
    setEmpty();
    _waitedUserId = userId;
    service<IUsersLibrary>()->getUsers(bind(this, &ProfileView::onUserArrived), activityId, false, strongUpdate,
                                       {userId});
}

// Taking the id out of _waitedUserId ends the wait: a second answer finds it empty and is ignored.
// A null answer leaves it in place, so a later one can still fill the card.
void ProfileView::onUserArrived(const Ptr<GOUserInfoWrapper>& user) {
    if (user && !_waitedUserId.empty()) {
        ProfileViewExtension::updateView(this, std::exchange(_waitedUserId, {}), user->data);
    }
}

// Withdraws by the same bound method and id that request passed; with no id waiting it does
// nothing, so it can be called without checking first.
void ProfileView::cancelRequest() {
    if (!_waitedUserId.empty()) {
        service<IUsersLibrary>()->removeRequest(bind(this, &ProfileView::onUserArrived),
                                                {std::exchange(_waitedUserId, {})});
    }
}

// Only an event with this card's id as a string matters; a payload without a string becomes an
// empty text and matches nothing. If the library has no record, updateView leaves the card
// unchanged.
void ProfileView::onUserUpdated(const Payload& userId) {
    const std::string id = toString(_userId);
    if (userId.valueOr<std::string>({}) == id) {
        ProfileViewExtension::updateView(this, id, service<IUsersLibrary>()->users->users_info.get(id));
    }
}

// Each run schedules the next one and stores its task, so whenDestroyed has just the latest to
// remove. The flag and the id are tested at each run, not when scheduling, so a card filled later
// joins in by itself.
void ProfileView::scheduleRefresh() {
    const auto refresh = bind(this, [this] {
        if (isStatusSync && _userId > 0) {
            service<IUsersLibrary>()->getUsers(true, true, {toString(_userId)});
        }
        scheduleRefresh();
    });
    _currentUpdateTask = service<IScheduler>()->schedule(SecToReload * 1000, refresh);
}

// A locked profile of someone else shakes its lock and reports failure; the player's own opens
// even when locked. onProfileClick fires in both cases, so a row that listens to drop its focus
// hears of refused taps too.
void ProfileView::onTap() {
    if (_locked && !_isUserProfile) {
        if (_lockedIcon) {
            GUIUtils::shakeLock(_lockedIcon);
        }
        onProfileClickFailed();
    } else {
        // The profile's named entry makes its presenter with this id.
        service<IFeatureEntries>()->open("profile", {.id = toString(_userId)});
    }
    onProfileClick();
}

void ProfileViewExtension::update(const Ref<ProfileView>& view, const std::string& userId,
                                  const std::string& activityId, bool strongUpdate) {
    if (view) {
        view->request(userId, activityId, strongUpdate);
    }
}

// Draws at once from a record in hand, without requesting the user; a null record changes nothing,
// so the card keeps what it showed.
void ProfileViewExtension::updateView(const Ref<ProfileView>& view, const std::string& userId,
                                      const Ptr<GOUserInfo>& user) {
    if (view && user) {
        view->update(dataOf(userId, *user));
    }
}

// The place counts from 0, and a negative one means no ladder place: the first in the ladder gets
// decoration 0, a round portrait and no square frame. Others get the square frame back, which a
// reused card needs.
void showLadderDecor(const Ref<Image>& decor, const std::string& userId, const Ref<AvatarView>& avatar,
                     const Ref<Image>& squareFrame) {
    if (!decor) {
        return;
    }
    const Ptr<GOLadder> ladders = service<IUsersLibrary>()->users->ladders;
    const int place = ladders ? ladders->user_ladder.indexOf(userId) : -1;
    decor->object()->setActive(place >= 0);
    if (place >= 0) {
        decor->setSprite(GUIConstant::getAvatarDecor(place));
    }
    if (avatar) {
        avatar->setRound(place >= 0);
    }
    if (squareFrame) {
        squareFrame->setEnabled(place < 0);
    }
}

} // namespace tw
