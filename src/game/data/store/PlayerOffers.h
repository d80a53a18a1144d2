#pragma once

// The store's offers to the player, and how they look.

#include "base/Record.h"
#include "game/data/store/SplashColorSet.h"

namespace tw {

struct RecompenseHelper;

/// A label drawn over an offer.
struct SplashData : Record {
    std::string image;
    std::string text; // or a text key
    List<float> textOffset;
    List<float> size;
    List<float> anchor;
    std::optional<SplashColorSet> color;
    std::string outline_color;
    float scale = 1;

    TW_RECORD(SplashData);
};

struct OptionStateClient : Record {
    std::string title_loc;
    std::string description_loc;
    std::string picture;
    int discount_rate = 0; // percent
    List<Ptr<SplashData>> splashes;

    TW_RECORD(OptionStateClient);
};

struct OfferDataClient : Record {
    std::string icon;
    std::string picture;
    int discount_rate = 0; // percent
    std::string title_loc;
    std::string description_loc;
    List<Ptr<SplashData>> splashes;
    StringMap<Ptr<OptionStateClient>> options;

    TW_RECORD(OfferDataClient);
};

/// One choice of a pack offer.
struct OptionState : Record {
    int is_buyed = 0;
    std::string product_id;
    Ptr<RecompenseHelper> rewards;

    TW_RECORD(OptionState);
};

struct OfferData : Record {
    std::string id;
    std::string ident;
    std::string product_id; // in the device's store
    Ptr<RecompenseHelper> rewards;
    int duration = 0;
    int no_timer_duration = 0;
    std::int64_t started_at = 0;
    bool is_buyed = false;
    std::string type;
    std::optional<StringMap<Ptr<OptionState>>> options;
    int is_last_chance = 0;
    Ptr<OfferDataClient> client;

    std::int64_t ends_at() const { return started_at + duration; }
    bool is_pack() const { return options.has_value(); }

    TW_RECORD(OfferData);
};

struct PlayerOffers : Record {
    StringMap<Ptr<OfferData>> current;
    StringMap<Ptr<OfferData>> on_coldown; // the server's spelling
    StringMap<Ptr<OfferData>> chest;
    StringMap<Ptr<OfferData>> power_up;
    int action_id = 0;
    int group_id = 0;

    TW_RECORD(PlayerOffers);
};

} // namespace tw
