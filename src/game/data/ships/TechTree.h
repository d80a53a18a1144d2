#pragma once

// The catalogues of the player's ships and their buffs: `ISimpleLibrary<TechTree>` and `ISimpleLibrary<Buff>`.

#include "base/Json.h"
#include "base/List.h"
#include "base/OrderedMap.h"
#include "base/Ptr.h"
#include "base/Record.h"

namespace tw {

class Sprite;
struct RecompenseHelper;
struct Requirement;

/// What a buff does. Its values are fractions, by level.
struct Buff : Record {
    std::string type;
    List<float> levels;
    List<float> card_levels;

    /// The card bonus at a level; 0 outside the list.
    float getHeroExp(int index) const { return card_levels.hasIndex(index) ? card_levels[index] : 0; }
    /// Such a buff is shown with its card bonus instead of its `levels`.
    bool hasCardBonus() const { return !card_levels.empty(); }

    TW_RECORD(Buff);
};

/// One buff on one ship.
struct TechTreeBuff : Record {
    List<Ptr<Requirement>> reqs;
    int min_level = 0;
    int max_level = 0;
    int hide_reqs = 0;
    List<List<Json>> levels; ///< [seconds, price] of the step that reaches each level; the first unlocks

    /// Zero and empty for a level that the list lacks.
    int stepDuration(int level) const;
    Ptr<RecompenseHelper> stepPrice(int level) const;

    TW_RECORD(TechTreeBuff);
};

/// One ship.
struct TechTree : Record {
    static constexpr char FilePath[] = "tech_tree.json";

    std::string ship_name;
    int unlock_time = 0;
    Ptr<RecompenseHelper> ship_price;
    StringMap<Ptr<TechTreeBuff>> buffs;

    TW_RECORD(TechTree);
};

struct TechTreeUpgradeSettings : Record {
    float time_skip_minute_price_prem = 0;
    float refund_coef = 0; ///< the share of the spent tech points that buying another ship pays back

    TW_RECORD(TechTreeUpgradeSettings);
};

/// A buff's texts have the keys "<folder>/<id>/name" and "<folder>/<id>/description".
namespace BuffExtentions {

/// Empty for a buff without a type: the record holds no absent type apart from an empty one.
std::string getBuffLocalizationID(const Buff& buff);
std::string getBuffLocalizationFolderID(const Buff& buff);

} // namespace BuffExtentions

namespace BuffIconHelper {

/// Empty for a buff without an icon.
Ptr<Sprite> getSprite(const std::string& buffName);

} // namespace BuffIconHelper

} // namespace tw
