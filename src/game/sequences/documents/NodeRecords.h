// The small records that node documents hold in lists. A node's copy carries every field of its rows, an enemy's
// `enhance` and a counter's `editType` too, and rows and gems of its own: the client only reads documents, and no copy
// of a node reaches the game but those of sequences and shots.
#pragma once

#include "game/data/heroes/GearData.h"

namespace tw {

struct Loot : Record {
    static constexpr const char* currencyTypes[] = {"gold",          "premium",           "exp",        "vip_points",
                                                    "battle_points", "autobattle_points", "tech_points"};
    static constexpr const char* lootTypes[] = {"gold",
                                                "premium",
                                                "exp",
                                                "vip_points",
                                                "stash",
                                                "stash_apply",
                                                "inventory",
                                                "inventory_start",
                                                "inventory_end",
                                                "battle_points",
                                                "autobattle_points",
                                                "tech_points"};

    std::string itemName;
    int count = 0;
    float chance = 1;
    std::string inventoryName;
    std::string stashName;

    TW_RECORD(Loot);
};

/// A count of one inventory, as a node may name it.
struct InventoryLoot : Record {
    std::string inventoryName;
    int inventoryCount = 0;

    TW_RECORD(InventoryLoot);
};

struct EnemyParameters : Record {
    static constexpr const char* gemTypes[] = {"none", "gem_dmg", "gem_hp"};
    static constexpr const char* bookTypes[] = {"none",          "skill_book_01", "skill_book_02",
                                                "skill_book_03", "skill_book_04", "skill_book_05"};

    std::string name;
    int level = 1;
    bool enhance = false;
    int enhance_int = 0;
    int gearLevel = 0;
    List<Ptr<GearData>> gems;
    Ptr<GearData> skillbook;

    TW_RECORD(EnemyParameters);
};

struct VisualNodeCounter : Record {
    enum class CounterEditType { list, manual };

    CounterEditType editType = CounterEditType::list;
    std::string counterType;
    int value = 0;

    TW_RECORD(VisualNodeCounter);
};
TW_ENUM(VisualNodeCounter::CounterEditType);

/// One row of requirements or goals; `QuestRequirementsHelper` says which fields an entity uses.
struct QuestRequirements : Record {
    std::string entity;
    std::string condition;
    std::string parameter;
    std::string value;
    int count = 0;

    TW_RECORD(QuestRequirements);
};

/// One start time of a periodic quest.
struct QuestStartDateTime : Record {
    enum class QuestType { Timed, Everyday, Weekly, Monthly };

    struct DateTimeMeta {
        bool drawDate = false;
        bool drawTime = true;
        bool drawDay = false;
        bool drawDailyTypes = false;
        bool drawMonthlyTypes = false;
    };

    /// The fields that a type uses.
    static DateTimeMeta dateTimeFields(QuestType type);

    QuestType questType = QuestType::Timed;
    std::string dailyType;
    std::string monthlyType;
    std::string date;
    int day = 0;
    std::string time;

    TW_RECORD(QuestStartDateTime);
};
TW_ENUM(QuestStartDateTime::QuestType);

} // namespace tw
