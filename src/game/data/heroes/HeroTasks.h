#pragma once

// The errands on which heroes can be sent.

#include "base/Record.h"
#include "game/data/heroes/HeroEnums.h"

namespace tw {

struct PlayerHero;
struct RecompenseHelper;

/// What one slot of a task asks of its hero.
struct HeroRequirement : Record {
    GOHeroRarity hero_rarity = GOHeroRarity::common;
    std::string hero_faction; // empty or ":any" for any faction

    TW_RECORD(HeroRequirement);
};

namespace HeroRequirementExtension {
bool anyFaction(const HeroRequirement& requirement);
bool meets(const PlayerHero& hero, const HeroRequirement& requirement);
} // namespace HeroRequirementExtension

struct HeroTaskData : Record {
    enum class Status { open, run, complete };

    struct Localization : Record {
        std::string title;
        std::string description;

        TW_RECORD(Localization);
    };

    std::string ident;
    Status status = Status::open;
    int duration = 0;
    std::int64_t ending_at = 0;
    int bonus = 0;
    List<Ptr<HeroRequirement>> team;
    List<std::string> run_team; // the heroes that are away on it
    float req_weight = 0;
    Ptr<RecompenseHelper> base_rewards;
    Ptr<RecompenseHelper> bonus_rewards;
    Ptr<Localization> l10n;
    std::string picture;
    GOHeroRarity rarity = GOHeroRarity::common;
    bool is_skippable = false;
    float skip_cost = 0;
    std::string skip_currency;

    TW_RECORD(HeroTaskData);
};
TW_ENUM(HeroTaskData::Status);

struct HeroTasks : Record {
    StringMap<Ptr<HeroTaskData>> active;

    TW_RECORD(HeroTasks);
};

} // namespace tw
