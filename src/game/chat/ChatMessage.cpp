/*
 * Draws one chat item, which may be a written message, a clan's card request or a service notice,
 * and is bound to a new message again and again. Binding resets the state of the previous message,
 * chooses the parts to show and places the bubble by its writer. From then on each frame measures
 * how long the item has been in view until it counts as seen, and taps open a small menu. What a
 * tap or a reading leads to is left to the callbacks in the environment, which may be unset.
 */
#include "game/chat/ChatMessage.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/math/Scalar.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/text/RichText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/chat/ChatHelper.h"
#include "game/clan/ClanGOHelper.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"

#include <cmath>

namespace tw {

TW_FIELDS(ChatMessage, _layout, _messageArea, _background, _profile, _time, _mainText, _messageButton, _copyButton,
          _pinButton, _reportButton, _reportText, _reportIcon, _alreadyReported, _reportCount, _reportedIcon, _banIcon,
          _serviceParent, _serviceText, _requestObject, _requestHero, _requestLabel, _requestData, _requestLoading,
          _requestCount, _requestSlider, _ownProgress, _cardsHave, _donateButton, _donateText, _rankLine);

namespace {

constexpr char ReportLoc[] = "chat/button/report";
constexpr char ModeratedLoc[] = "chat/message/moderated";
constexpr char ModeratedColor[] = "06B1E0FF";
constexpr char CutMark[] = "\u2026";
constexpr char ServiceNameColor[] = "06B1E0FF";
constexpr char ReportLimitTooltip[] = "report_limit";
constexpr char DonateLoc[] = "clans/clan_window/chat/button/donate";
constexpr char InfoLoc[] = "clans/clan_window/chat/button/hero_request_donators";
constexpr char CardsHaveLoc[] = "clans/clan_window/chat/user_hero_request_you_count";
constexpr char OwnRequestLoc[] = "clans/clan_window/chat/own_hero_request";
constexpr char OtherRequestLoc[] = "clans/clan_window/chat/hero_request";
/// The message area leaves this much on the writer's side and the other.
constexpr float NearSide = 24;
constexpr float FarSide = 208;

} // namespace

std::string ChatMessage::shownText(const Message& message, const std::string& moderatedNote) {
    // A message far beyond what anyone reads in a bubble would be laid out whole, line by line, in every measure.
    const bool tooLong = text::length(message.message) > LongestShownLength;
    // The text is cut before it is escaped, so the cut cannot fall inside an escape sequence.
    std::string shown = tooLong ? RichText::escape(text::substring(message.message, 0, LongestShownLength)) + CutMark
                                : RichText::escape(message.message);
    if (message.status == Status::moderated) {
        // Joined on after escaping, or the colour markup of the note would be shown as plain
        // characters.
        shown += " " + GUIUtils::colorize(moderatedNote, ModeratedColor);
    }
    return shown;
}

// How long a message must stay in view to count as read. A height of two and a half lines counts
// as three, giving ReadDelay plus twice ReadDelayPerLine, but never more than LongestReadDelay.
// Requests, notices and single lines take the plain ReadDelay.
float ChatMessage::seenDelay(const Message& message) {
    if (message.messageType != MessageType::message || message.size <= LineHeight) {
        return ReadDelay;
    }
    const float lines = std::ceil(message.size / LineHeight);
    return std::min(LongestReadDelay, ReadDelay + ReadDelayPerLine * (lines - 1));
}

void ChatMessage::whenCreated() {
    UiComponent::whenCreated();
    // Subscribed here and not in Init, which runs for every message the item shows and would add
    // the handlers again each time.
    _messageButton->onClick += bind(this, &ChatMessage::messageClicked);
    _reportButton->onClick += bind(this, &ChatMessage::reportClicked);
    _copyButton->onClick += bind(this, &ChatMessage::copyClicked);
    _pinButton->onClick += bind(this, &ChatMessage::pinClicked);
    _donateButton->onClick += bind(this, &ChatMessage::donateClicked);
    _reportText->setText(service<ILocalization>()->localizedOrKey(ReportLoc));
    // The pin button's label comes with the template. Nothing fades an item on its own, so it has no opacity to reset,
    // and a refusal tooltip is made when a tap asks for one.
}

void ChatMessage::Init(const Ptr<Message>& message) {
    // Must come first: the pending request belongs to the message shown until now, and its answer
    // is no longer wanted.
    dropBannedUserRequest();
    setData(message);
    // Cleared before updateSeenStatus, which can only turn the flag on and would otherwise carry
    // over the previous message's state.
    _isSeen = false;
    _seenTimer.reset();
    object()->setName(format("{0} {1}", message->chunk, message->chunk_ident));
    closeSubMenu();

    if (message->messageType == MessageType::service) {
        // The item may have shown a recent message before, whose counter would go on writing to
        // the hidden time text.
        _guiTimer->tryRemoveTimer(_time);
        setServiceMessage();
        return;
    }
    const bool isRequest = message->messageType == MessageType::request;
    // A text message's row follows the height stored in the message itself, whereas a request has
    // a fixed one.
    _layout->setMinHeight(isRequest ? RequestHeight : message->size + TextPadding);
    _serviceParent->setActive(false);
    _background->object()->setActive(true);
    _time->object()->setActive(true);
    _profile->object()->setActive(true);
    _mainText->object()->setActive(!isRequest);
    _requestObject->setActive(isRequest);
    _time->setText(message->shortMonthTime);
    startTimeCounter();

    const bool own = isOurMsg();
    // Everyone in a clan room belongs to the same clan, so its name is shown only elsewhere.
    _profile->profileShowSettings.isShowClan = message->roomType != RoomType::clan;
    ProfileViewExtension::update(_profile, std::to_string(message->user_id));
    showWriterRank(*message);
    if (isRequest) {
        showRequest();
    } else {
        showText();
    }
    placeSide(own);
    updateSeenStatus();
    _banIcon->setActive(message->isWriterBanned);
    showReports();
    // The list's record of an open menu is left alone: re-binding happens as messages arrive, and would otherwise close
    // another message's menu under the player's finger.
    updateReport(message->canReport);
}

void ChatMessage::showWriterRank(const Message& message) {
    const bool inClanRoom = message.roomType == RoomType::clan;
    _rankLine->setActive(inClanRoom);
    const ClanMemberRank rank =
        inClanRoom ? ClanGOHelper::getRankMyClanMember(std::to_string(message.user_id)) : ClanMemberRank::none;
    // A plain member goes without a title, so that the ranks that lead stand out.
    _profile->setRank(rank == ClanMemberRank::clan_member ? ClanMemberRank::none : rank);
}

void ChatMessage::showText() {
    const std::string note = service<ILocalization>()->localizedOrKey(ModeratedLoc);
    _mainText->setText(shownText(*Data(), note));
}

// Shows a request in one of three states: without request data there is just the loading sign;
// with data but no goal yet, the hero, label and button appear beside that sign; with a goal, the
// progress is shown in full.
void ChatMessage::showRequest() {
    const Ptr<RequestMessage>& request = Data()->requestMessage;
    if (!request) {
        _requestData->setActive(false);
        _requestLoading->setActive(true);
        _donateButton->object()->setActive(false);
        return;
    }
    const Ptr<ILocalization> localization = service<ILocalization>();
    _requestHero->setSprite(request->avatar);
    _requestLabel->setText(localization->localizedOrKey(request->isPlayerRequest ? OwnRequestLoc : OtherRequestLoc));
    // This also guards the divisions below against a goal of zero.
    const bool known = request->goal != 0;
    _requestData->setActive(known);
    _requestLoading->setActive(!known);
    _donateButton->object()->setActive(true);
    if (known) {
        _requestCount->setText(
            format("{0}/{1}", GUIUtils::formatNumber(request->count), GUIUtils::formatNumber(request->goal)));
        _cardsHave->object()->setActive(!request->isPlayerRequest);
        _cardsHave->setText(
            format(localization->localizedOrKey(CardsHaveLoc), GUIUtils::formatNumber(request->cardsHave)));
        _requestSlider->setMaxValue(float(request->goal));
        // The slider stands for the others' gifts alone. With a goal of 20, a count of 12 and 4 of
        // them the player's own, it is set to 8, and the own segment runs from 0.4 to 0.6.
        _requestSlider->setValueWithoutNotify(float(request->count - request->ownDonate));
        // The player's own gifts are a segment of their own, after the others'.
        _ownProgress->object()->setActive(request->ownDonate > 0);
        const float share = float(request->ownDonate) / float(request->goal);
        const float start = float(request->count - request->ownDonate) / float(request->goal);
        _ownProgress->setAnchorMin({math::clamp01(start), 0});
        // Gifts may exceed the goal: a count of 12 for a goal of 10, 4 of them own, would end at
        // 1.2 and is held to the bar's end.
        _ownProgress->setAnchorMax({math::clamp01(start + share), 1});
    }
    // Only the look changes when giving is impossible. The button still takes taps, because
    // donateClicked answers them with the reason.
    const bool canGive = request->donateStatus == DonateStatus::possible;
    const Ptr<Sprite> look = request->isPlayerRequest ? GUIConstant::ButtonInfo()
                             : canGive                ? GUIConstant::ButtonAction()
                                                      : GUIConstant::ButtonLocked();
    _donateButton->targetGraphic().as<Image>()->setSprite(look);
    _donateText->setText(localization->localizedOrKey(request->isPlayerRequest ? InfoLoc : DonateLoc));
}

// On the player's own request the button opens information about it; on another's it donates, or
// shows a tooltip for the status that prevents it.
void ChatMessage::donateClicked() {
    const Ptr<RequestMessage>& request = Data() ? Data()->requestMessage : nullptr;
    if (!request) {
        return;
    }
    if (request->isPlayerRequest) {
        _environment.onShowInfo.callIfSet(Data()->requestId());
        return;
    }
    // There is no default, so a status without a case here would make the tap do nothing.
    switch (request->donateStatus) {
    case DonateStatus::possible: {
        _environment.onDonateHero.callIfSet(request->id, bind(this, [this](const Ptr<RecompenseHelper>& reward) {
                                                // The button's position is read when the reward
                                                // arrives, not at the tap, as the list may have
                                                // scrolled in between.
                                                RewardBlender::load()->showUI(_donateButton->transform()->position(),
                                                                              reward);
                                            }));
        return;
    }
    case DonateStatus::cardOnRequest:
        Tooltip::show("hero_donate_unable_you_request", _donateButton);
        return;
    case DonateStatus::alldonateLimit: {
        Tooltip::Settings settings(_donateButton, "hero_donate_unable_limit");
        // This tooltip carries a countdown to the end of the limit, along with the limit itself.
        settings.timeEnd = request->donateLimitTimeEnd;
        settings.preTimerInjection = std::to_string(request->limitCount);
        Tooltip::show(settings, _donateButton);
        return;
    }
    case DonateStatus::raritydonateLimit:
        Tooltip::show(Tooltip::Settings(_donateButton, "hero_donate_rarity_unable_limit", {},
                                        {std::to_string(request->limitCount)}),
                      _donateButton);
        return;
    case DonateStatus::haventCard:
        Tooltip::show("hero_donate_unable_no_cards", _donateButton);
        return;
    }
}

void ChatMessage::showReports() {
    const Message& message = *Data();
    const bool reported = message.status == Status::reported || message.status == Status::not_moderated;
    _alreadyReported->setActive(message.messageType == MessageType::message && reported);
    // A message marked as reported has at least one report, so a count of zero is shown as 1.
    _reportCount->setText(std::to_string(std::max(1, message.reports_cnt)));
    const Color color = isMyReport() ? GUIConstant::ColorMyReportRed : _time->color();
    _reportCount->setColor(color);
    _reportedIcon->setColor(isMyReport() ? GUIConstant::ColorMyReportRed : Color::white());
}

// Our writer's card sits inside the bubble, its frame in the writer's name colour (ProfileView); no avatar holder
// stands beside the bubble to be moved or tinted, so only the bubble changes side, leaving the wide gap opposite.
void ChatMessage::placeSide(bool right) {
    // An own message leaves 208 on the left and 24 on the right, another's the reverse.
    const float left = right ? FarSide : NearSide;
    const float rightGap = right ? NearSide : FarSide;
    // Comparing the left edge is enough, since both edges are always set together, and an exact
    // comparison works because only these two constants are written. An item staying on its side
    // is not laid out again.
    if (_messageArea->offsetMin().x != left) {
        _messageArea->setOffsetMin({left, _messageArea->offsetMin().y});
        // Negative, because the offset is measured from the right anchor and the gap lies inwards.
        _messageArea->setOffsetMax({-rightGap, _messageArea->offsetMax().y});
    }
}

void ChatMessage::updateBackgroundColor() {
    const ChatColors& colors = GUIConstant::settings()->chatColors;
    // The player's own messages have one colour, whether counted as seen or not.
    if (isOurMsg()) {
        _background->setColor(colors.ChatPlayerColor);
    } else {
        _background->setColor(_isSeen ? colors.ChatOtherUserColor : colors.ChatOtherUserUnreadColor);
    }
}

void ChatMessage::frameUpdate() {
    if (_isSeen || !Data() || !_environment.scrollRect) {
        return;
    }
    // A list that the chat has faded out keeps its items but shows them to nobody.
    if (!GUIUtils::include(_environment.scrollRect, rectTransform()) || CanvasGroup::alphaOf(*object()) <= 0) {
        // Time in view must be unbroken: scrolling away before the delay is over starts the
        // reading anew.
        _seenTimer.reset();
        return;
    }
    // The chat pauses the game behind it, so reading goes by the unscaled clock.
    _seenTimer = _seenTimer.value_or(0) + Time::unscaledDeltaTime();
    if (*_seenTimer >= seenDelay(*Data())) {
        _seenTimer.reset();
        // Set before onSeen is called, so the next frame leaves early and the position is reported
        // once for each binding.
        _isSeen = true;
        updateBackgroundColor();
        _environment.onSeen.callIfSet(Data()->room_id, Data()->chunk, Data()->chunk_ident);
    }
}

// Takes over the seen state from the room's last seen position, which covers all messages at or
// before it. It never turns a seen message back to unseen, so it can be repeated when that
// position moves.
void ChatMessage::updateSeenStatus() {
    if (!Data()) {
        return;
    }
    if (!_isSeen) {
        if (const MessageID* seen = ChatHelper::lastSeenMessages().find(Data()->room_id)) {
            _isSeen = MessageID{Data()->chunk, Data()->chunk_ident} <= *seen;
        }
    }
    if (_isSeen) {
        _seenTimer.reset();
    }
    updateBackgroundColor();
}

void ChatMessage::updateReport(bool canReport) {
    // Kept for reportClicked, since the button is only greyed and still answers a tap with the
    // limit's tooltip.
    _canReport = canReport;
    const Color color = canReport ? Color::white() : GUIConstant::ColorPaltry();
    _reportText->setColor(color);
    _reportIcon->setColor(color);
}

void ChatMessage::closeSubMenu() {
    _reportButton->object()->setActive(false);
    _copyButton->object()->setActive(false);
    _pinButton->object()->setActive(false);
}

bool ChatMessage::isOurMsg() const {
    // Without data the message counts as somebody else's.
    return Data() && Data()->user_id == _environment.selfUserId;
}

bool ChatMessage::isMyReport() const {
    return _environment.isMyReport && Data() && _environment.isMyReport(Data());
}

// Tells whether the menu offers a report: not for the player's own messages, not in a private
// room, and only while the message is plainly sent or reported by others. A message the player has
// already reported cannot be reported twice.
bool ChatMessage::canClickReportButton() const {
    if (!Data() || isOurMsg() || _environment.roomType == RoomType::private_) {
        return false;
    }
    switch (Data()->status) {
    case Status::sent:
        return true;
    case Status::reported:
        return !isMyReport();
    default:
        return false;
    }
}

// Needs bound data, which messageClicked has checked before asking. Only the player's own message
// in a clan room can be pinned, and only with the clan right to do so.
bool ChatMessage::canPin() const {
    const Status status = Data()->status;
    return isOurMsg() && (status == Status::sent || status == Status::moderated) &&
           _environment.roomType == RoomType::clan && ClanGOHelper::PlayerRights::canPinnedMessage();
}

void ChatMessage::messageClicked() {
    if (!Data() || Data()->messageType != MessageType::message) {
        return;
    }
    // The copy button is part of every message menu, so its state tells whether this tap opens or
    // closes the menu.
    const bool copyShown = !_copyButton->object()->activeSelf();
    _copyButton->object()->setActive(copyShown);
    // Report and pin exclude each other: the first requires another writer, the second the player
    // as writer.
    if (canClickReportButton()) {
        _reportButton->object()->setActive(!_reportButton->object()->activeSelf());
    } else if (canPin()) {
        _pinButton->object()->setActive(!_pinButton->object()->activeSelf());
    }
    if (copyShown) {
        _environment.onActivateContext.callIfSet(Data()->chunk, Data()->chunk_ident);
    } else {
        // A pair of -1 tells the list that no menu is open.
        _environment.onActivateContext.callIfSet(-1, -1);
    }
}

void ChatMessage::copyClicked() {
    // Takes the message as it was written, neither escaped nor cut nor followed by the moderation
    // note.
    Device::setClipboard(Data()->message);
    _environment.onActivateContext.callIfSet(-1, -1);
    closeSubMenu();
}

void ChatMessage::pinClicked() {
    _environment.onPinned.callIfSet(Data()->chunk, Data()->chunk_ident);
    _environment.onActivateContext.callIfSet(-1, -1);
    closeSubMenu();
}

void ChatMessage::reportClicked() {
    if (!_canReport) {
        Tooltip::show(ReportLimitTooltip, _reportButton);
        return;
    }
    // Asked again at the tap, because the status may have changed since the menu was opened.
    if (canClickReportButton()) {
        _environment.onActivateContext.callIfSet(-1, -1);
        closeSubMenu();
        _environment.onMessageReport.callIfSet(Data()->room_id, Data()->chunk, Data()->chunk_ident);
    }
}

// Init returns straight after this, so every part that an earlier message may have left visible
// has to be hidden here.
void ChatMessage::setServiceMessage() {
    placeSide(true);
    _background->object()->setActive(false);
    _time->object()->setActive(false);
    _profile->object()->setActive(false);
    _alreadyReported->setActive(false);
    _mainText->object()->setActive(false);
    _requestObject->setActive(false);
    _banIcon->setActive(false);

    _serviceParent->setActive(true);
    showServiceText();
    subscribeUserInfo();
}

/// The notice names the banned player, whose name comes from the users cache, maybe after the notice is shown.
void ChatMessage::subscribeUserInfo() {
    const Ptr<ServiceMessage>& notice = Data()->serviceMessage;
    if (!notice || notice->banUserId.empty()) {
        return;
    }
    // The id and the action are both kept, as dropBannedUserRequest needs them to withdraw the
    // request.
    _bannedUserId = notice->banUserId;
    _userUpdateAction = bindWeak(this, [this, notice](const Ptr<GOUserInfoWrapper>& user) {
        // The item may show another message by the time the answer comes, and must not have its
        // text overwritten by this notice.
        if (user && user->data && Data() && Data()->serviceMessage == notice) {
            // Stored in the notice itself, so a later binding of the same message has the name
            // from the start.
            notice->banUserName = user->data->name;
            showServiceText();
        }
    });
    service<IUsersLibrary>()->getUsers(_userUpdateAction, {}, false, false, {_bannedUserId});
}

void ChatMessage::dropBannedUserRequest() {
    if (!_bannedUserId.empty()) {
        // The exchange empties the id as it is passed on, so a second call finds nothing to
        // withdraw.
        service<IUsersLibrary>()->removeRequest(_userUpdateAction, {std::exchange(_bannedUserId, {})});
    }
}

void ChatMessage::showServiceText() {
    const Ptr<ServiceMessage>& notice = Data()->serviceMessage;
    FormatArgs arguments;
    // A private notice leaves the name out, which shifts the numbering: its text finds the ban
    // time at {0}, while other texts have the name at {0} and the time at {1}.
    if (notice && !notice->isPrivate) {
        arguments.push_back(GUIUtils::colorize(RichText::escape(notice->banUserName), ServiceNameColor));
    }
    arguments.push_back(notice ? notice->banTime : std::string());
    const std::string pattern = notice ? service<ILocalization>()->localizedOrKey(notice->locReason) : std::string();
    _serviceText->setText(formatList(pattern, arguments));
    // The notice is centred and wraps within its parent by the template; past the widest line it takes the taller row.
    _layout->setMinHeight(_serviceText->preferredWidth() > WidestServiceText ? WideServiceHeight : ServiceHeight);
}

/// A message of the last hour tells how long ago it came, and keeps its date once the hour is over.
void ChatMessage::startTimeCounter() {
    GUITimerSettings counter = GUITimerSettings::fromIncrementDuration(_time, Data()->serverDateTime, RecentSeconds);
    counter.apply([](TimeSpan since) { return TimeFormatter::formatTimeLeft(since); });
    // The counter is tied to the time text, by which Init removes it when the item turns into a
    // service notice.
    _guiTimer->createUpdateTimer(counter);
}

} // namespace tw
