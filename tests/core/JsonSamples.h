#pragma once

#include "base/Json.h"
#include "base/Record.h"
#include "game/core/json/IUpdateTimeHolder.h"

/// Records with a field of every kind, for the tests and the fuzzer of the merge.
namespace tw::samples {

enum class Metal { Tin, Silver, Gold };
TW_ENUM(Metal);

struct Hero : Record {
    int level = 1;
    std::optional<std::string> name;
    Ptr<Hero> mate;
    TW_RECORD(Hero);
};

/// Its parser counts the items of an array; its list parser reads one for each number.
struct Loot : Record {
    int size = 0;
    TW_RECORD(Loot);
};

struct Mine : Record, IUpdateTimeHolder {
    int ore = 0;
    int time_left = 0;
    std::optional<std::string> triggerFieldName() const override { return "time_left"; }
    TW_RECORD(Mine);
};

struct Player : Record {
    int gold = 50;
    std::int64_t exp = 0;
    float luck = 1;
    double rating = 1;
    bool banned = false;
    std::string title;
    Metal medal = Metal::Silver;
    std::optional<int> rank;
    List<int> items = {7};
    std::optional<List<std::string>> tags;
    Ptr<Hero> hero;
    List<Ptr<Hero>> team;
    StringMap<Ptr<Hero>> heroes;
    StringMap<int> counts;
    StringMap<List<int>> lists;
    Ptr<Loot> loot;
    std::optional<List<Ptr<Loot>>> loots;
    StringMap<Ptr<Loot>> stash;
    StringMap<List<Ptr<Loot>>> hoards;
    Ptr<Mine> mine;
    Json raw;
    TW_RECORD(Player);
};

} // namespace tw::samples
