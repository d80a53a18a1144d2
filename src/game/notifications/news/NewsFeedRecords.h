#pragma once

// The news feed's settings file, its save on the device, and one listed news.

#include "base/OrderedMap.h"
#include "base/Ptr.h"
#include "base/Record.h"

namespace tw {

class IJsonToDictionary;
class ILog;
class IWritableStorage;
struct GONewsFeedEvent;

/// How one kind of news is shown.
struct NewsFeedDataSubtype : Record {
    std::string title_l10n;
    std::string short_message_l10n; ///< a text key, or a pattern of one with "{0}"
    int lifetime = 0;
    std::string default_img; ///< the packaged icon of a news without a picture

    TW_RECORD(NewsFeedDataSubtype);
};

struct NewsFeedDataType : Record {
    StringMap<Ptr<NewsFeedDataSubtype>> subtypes;

    TW_RECORD(NewsFeedDataType);
};

struct NewsFeedDataSettings : Record {
    StringMap<Ptr<NewsFeedDataType>> types;

    TW_RECORD(NewsFeedDataSettings);
};

struct NewsFeedData : Record {
    Ptr<NewsFeedDataSettings> settings;

    TW_RECORD(NewsFeedData);
};

/// Reads the file once.
class NewsFeedSettings : public virtual Object {
public:
    static constexpr char FilePath[] = "news_feed.json";

    NewsFeedSettings(const Ptr<ILog>& log, const Ptr<IWritableStorage>& storage, const Ptr<IJsonToDictionary>& json);

    /// Empty when the file has no entry for the news' type and subtype.
    Ptr<NewsFeedDataSubtype> forNews(const GONewsFeedEvent& news) const;

    /// Empty when the file is missing or damaged, which is logged.
    Ptr<NewsFeedData> Data;
};

struct NewsFeedInfoWrapper : Record {
    std::string ident;
    Ptr<GONewsFeedEvent> info;
    Ptr<NewsFeedDataSubtype> settings; ///< may be empty
};

enum class NewsFeedFilter { All, Reward, NonReward };
TW_ENUM(NewsFeedFilter);

/// What the feed window remembers on the device, whoever plays.
struct NewsFeedStoreInfo : Record {
    static constexpr char SavePath[] = "news_feed_store.json";

    std::int64_t lastSeen = 0; ///< server time of the last opening
    NewsFeedFilter filter = NewsFeedFilter::All;

    /// A fresh record when there is no readable save.
    static Ptr<NewsFeedStoreInfo> load();
    void save();

    TW_RECORD(NewsFeedStoreInfo);
};

} // namespace tw
