/*
 * Lists the fields of the feed's records, reads the settings file on construction, and loads and
 * saves what the window remembers on the device.
 */
#include "game/notifications/news/NewsFeedRecords.h"

#include "base/Fields.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/libraries/DataFileReader.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GONewsFeed.h"

namespace tw {

TW_FIELDS(NewsFeedDataSubtype, title_l10n, short_message_l10n, lifetime, default_img);
TW_FIELDS(NewsFeedDataType, subtypes);
TW_FIELDS(NewsFeedDataSettings, types);
TW_FIELDS(NewsFeedData, settings);
TW_ENUM_VALUES(NewsFeedFilter, All, Reward, NonReward);
TW_FIELDS(NewsFeedStoreInfo, lastSeen, filter);

NewsFeedSettings::NewsFeedSettings(const Ptr<ILog>& log, const Ptr<IWritableStorage>& storage,
                                   const Ptr<IJsonToDictionary>& json)
    : Data(DataFileReader(log, storage, json, "NewsFeedSettings").readFile<NewsFeedData>(FilePath)) {}

// Looks up the type first and the subtype within it. A gap at either step, or an unread file, ends
// in null, so callers must check the result.
Ptr<NewsFeedDataSubtype> NewsFeedSettings::forNews(const GONewsFeedEvent& news) const {
    const Ptr<NewsFeedDataType> type = Data && Data->settings ? Data->settings->types.get(news.type) : nullptr;
    return type ? type->subtypes.get(news.subtype) : nullptr;
}

Ptr<NewsFeedStoreInfo> NewsFeedStoreInfo::load() {
    const auto saved = service<IGameModel>()->localLoad<NewsFeedStoreInfo>(SavePath);
    return saved ? saved : make<NewsFeedStoreInfo>();
}

// Writes lastSeen and filter together, so change a loaded record rather than a new one.
void NewsFeedStoreInfo::save() {
    service<IGameModel>()->localSave(this, SavePath);
}

} // namespace tw
