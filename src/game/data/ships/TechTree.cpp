/*
 * Lists the catalogue records' fields and answers questions about a buff: the duration and price
 * of a step, its text keys and its icon. Steps are read from loosely typed JSON pairs through one
 * checked accessor, and text keys come from a small table with a fallback.
 */
#include "game/data/ships/TechTree.h"

#include "base/Fields.h"
#include "engine/ui/Sprite.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/resources/IResourceManager.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/rewards/RecompenseParser.h"

namespace tw {

TW_FIELDS(Buff, type, levels, card_levels);
TW_FIELDS(TechTreeBuff, reqs, min_level, max_level, hide_reqs, levels);
TW_FIELDS(TechTree, ship_name, unlock_time, ship_price, buffs);
TW_FIELDS(TechTreeUpgradeSettings, time_skip_minute_price_prem, refund_coef);

namespace {

// Positions within a step's [seconds, price] pair.
constexpr int kStepDuration = 0;
constexpr int kStepPrice = 1;

constexpr char kIconFolder[] = "GUI/Sprites/buff_icons";
constexpr char kStatFolder[] = "hero/stat";
constexpr char kHoverFolder[] = "dialog/hover";

struct BuffTexts {
    std::string_view type;
    std::string_view id;
    std::string_view folder;
};

constexpr BuffTexts kBuffTexts[] = {
    {"hero_crit", "BaseCritChance", kStatFolder}, {"hero_hp", "BaseMaxHealth", kStatFolder},
    {"hero_dmg", "BaseDamage", kStatFolder},      {"battle_point", "battle_points", kHoverFolder},
    {"gold", "cashback_silver", kHoverFolder},    {"prem", "cashback_gold", kHoverFolder},
    {"cards", "cards_bonus", kHoverFolder},
};

// A listed type gets its own id and folder, so "gold" gives "cashback_silver" in the hover folder.
// Any other type serves as its own id there. In that case the views point into `buff`, which must
// outlive the result; the callers below copy at once.
BuffTexts textsOf(const Buff& buff) {
    for (const BuffTexts& texts : kBuffTexts) {
        if (texts.type == buff.type) {
            return texts;
        }
    }
    return {buff.type, buff.type, kHoverFolder};
}

// Both indexes are checked before use, and a gap gives an empty value. With two steps listed,
// level 2 is outside the list and its duration becomes 0.
Json stepPart(const TechTreeBuff& buff, int level, int part) {
    return buff.levels.hasIndex(level) && buff.levels[level].hasIndex(part) ? buff.levels[level][part] : Json();
}

} // namespace

int TechTreeBuff::stepDuration(int level) const {
    return stepPart(*this, level, kStepDuration).intOr(0);
}

Ptr<RecompenseHelper> TechTreeBuff::stepPrice(int level) const {
    return RecompenseParser::parse(stepPart(*this, level, kStepPrice));
}

std::string BuffExtentions::getBuffLocalizationID(const Buff& buff) {
    return std::string(textsOf(buff).id);
}

std::string BuffExtentions::getBuffLocalizationFolderID(const Buff& buff) {
    return std::string(textsOf(buff).folder);
}

// The asset index reads the folder's sprites on first use and shares them for the rest of the process, so the helper
// keeps no list of its own.
Ptr<Sprite> BuffIconHelper::getSprite(const std::string& buffName) {
    const List<Ptr<Sprite>> icons = service<IResourceManager>()->getResourceAll<Sprite>(kIconFolder);
    // The sprite's name must equal the buff's name exactly.
    return icons.find([&](const Ptr<Sprite>& icon) { return icon->name() == buffName; });
}

} // namespace tw
