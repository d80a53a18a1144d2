/*
 * Gives access to the chat settings and seen positions held by the container's services, and turns
 * the coded text of a service message into a notice. The settings name the parameters and texts
 * for each message key, so parsing depends on them. A banned player's name is requested from the
 * users library and written into the notice afterwards.
 */
#include "game/chat/ChatHelper.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/storage/ISimpleStorage.h"
#include "game/data/chat/Message.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/users/IUsersLibrary.h"

namespace tw {

TW_FIELDS(ChatSettingParam::BanTime, min, max);
TW_FIELDS(ChatSettingParam::ServiceText, parameters, l10n);
TW_FIELDS(ChatSettingParam, limit_private_room, req_level, limit_order, ban_time, service_messages);

namespace {

void setBannedUser(const Ptr<ServiceMessage>& notice, const std::string& userId) {
    notice->banUserId = userId;
    notice->banUserName = "...";
    // The callback holds the notice itself, so the name can still arrive after getServiceMessage
    // has returned; if no user comes, the dots remain.
    const auto setName = [notice](const Ptr<GOUserInfoWrapper>& user) {
        if (user && user->data) {
            notice->banUserName = user->data->name;
        }
    };
    service<IUsersLibrary>()->getUsers(setName, "", false, false, {userId});
}

} // namespace

ChatSettings::ChatSettings(Ptr<ISimpleDiskStorage> storage) : chatSettings(make<ChatSettingParam>()) {
    // The stored JSON is laid over a record built with its default values.
    MergeObjectUtility::mergeTo(storage->readJson(FilePath), chatSettings);
}

Ptr<ChatSettingParam> ChatHelper::chatData() {
    return service<ChatSettings>()->chatSettings;
}

StringMap<MessageID>& ChatHelper::lastSeenMessages() {
    return service<SeenMessages>()->byRoom;
}

MessageID ChatHelper::updateSeenMessages(const std::string& roomId, int chunk, int chunkIdent) {
    return advancePosition(lastSeenMessages(), roomId, {chunk, chunkIdent});
}

Ptr<ServiceMessage> ChatHelper::getServiceMessage(const std::string& text) {
    const auto notice = make<ServiceMessage>();
    const List<std::string> parts = text::split(text, '&');
    const Ptr<ChatSettingParam::ServiceText> entry = chatData()->service_messages.get(parts.front());
    if (!entry) {
        return notice;
    }

    const List<std::string> values = text::split(parts.hasIndex(1) ? parts[1] : "", '%');
    // Values are matched to names by position, and a surplus on either side is ignored. For
    // "ban&42%3600" with the parameters user_id and duration, banUserId becomes "42" and banTime
    // the short form of 3600 seconds.
    for (int i = 0; i < entry->parameters.count() && i < values.count(); ++i) {
        const std::string& name = entry->parameters[i];
        // A blank user id names nobody: there is no one to ask the users cache for, and the notice reads as general.
        if (name == "user_id" && !values[i].empty()) {
            // A duration that is not a number leaves banTime unset instead of failing the whole
            // notice.
            setBannedUser(notice, values[i]);
        } else if (const auto seconds = text::tryParseLong(values[i]); seconds && name == "duration") {
            notice->banTime = TimeFormatter::formatTimeShort(seconds.value());
        }
    }

    if (!entry->l10n.empty()) {
        // With a single text everybody gets that one; the second is used only if it exists and the
        // notice concerns someone other than this player.
        const bool isAboutAnother = entry->l10n.hasIndex(1) && notice->banUserId != service<IPlayerState>()->id();
        notice->locReason = entry->l10n[isAboutAnother ? 1 : 0];
    }
    return notice;
}

} // namespace tw
