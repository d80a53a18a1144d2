/*
 * Loads the hero templates, enhancement levels, factions, stamina settings and prices from JSON
 * files, and answers price and level questions from them. `update` reads the main catalogue first
 * and hands its sections to the loaders, which fill the tables that the lookups use. Single
 * entries that fail are logged and skipped, so one bad file does not stop the rest. The lookups
 * need a completed `update` to have something to answer from.
 */
#include "game/data/libraries/HeroesLibrary.h"

#include "base/Text.h"
#include "game/core/log/ILog.h"
#include "game/core/storage/FileUtility.h"
#include "game/data/libraries/HeroesCatalogue.h"
#include "game/data/requirements/Requirement.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/rewards/RecompenseParser.h"

namespace tw {

namespace {

// These stand in for stamina settings that the catalogue gives as 0.
constexpr int kDefaultMinRestorePrice = 3;
constexpr int kDefaultMaxRestorePrice = 100;
constexpr int kDefaultBattleCost = 25;
constexpr float kDefaultMinWeight = 145;
constexpr float kDefaultShrinkCoef = 4306;
constexpr float kDefaultIncreasesCoef = 82;

/// A file can clear a section with an explicit null; that counts as an empty one.
template <class T>
Ptr<T> orEmpty(const Ptr<T>& section) {
    return section ? section : make<T>();
}

float unlessZero(float value, float fallback) {
    return value != 0 ? value : fallback;
}

std::string templatePath(const std::string& folder, const std::string& name) {
    return folder.empty() ? name + ".json" : FileUtility::combinePath(folder, name + ".json");
}

// Levels are looked up by their number, so a `max_level` of 10 needs an entry at index 10. Null
// means that the hero has no parameters or too few levels.
Ptr<GOHeroTemplateGradeLevel> lastLevelOf(const GOHeroTemplate& hero) {
    const bool known = hero.parameters && hero.levels.hasIndex(hero.parameters->max_level);
    return known ? hero.levels[hero.parameters->max_level] : nullptr;
}

// Takes the first hero-level requirement found; without one the answer is 0, which demands
// nothing.
int requiredHeroLevel(const Enhance& enhance) {
    const Ptr<Requirement> requirement = enhance.reqs.find(
        [](const Ptr<Requirement>& each) { return each && each->entity == Requirement::Entity::hero_level; });
    return requirement ? requirement->value : 0;
}

// The rarity's numeric value is the index into the key's price list, so the order of the enum must
// match the order in the data.
Ptr<RecompenseHelper> priceFor(const Ptr<Price>& table, std::string_view key, GOHeroRarity rarity) {
    const List<Json>* byRarity = table ? table->data.find(key) : nullptr;
    if (!byRarity || !byRarity->hasIndex(static_cast<int>(rarity))) {
        return nullptr;
    }
    try {
        return RecompenseParser::parse((*byRarity)[static_cast<int>(rarity)]);
    } catch (const Error&) {
        return nullptr; // to its users, a price that does not read is no price
    }
}

} // namespace

HeroesLibrary::HeroesLibrary(Ptr<ILog> log, Ptr<IWritableStorage> storage, Ptr<IJsonToDictionary> json)
    : _log(log), _reader(log, storage, json, LogTag) {}

Ptr<RecompenseHelper> HeroesLibrary::getFusePrice(int gearLevel, GOHeroRarity rarity) const {
    return priceFor(_fusePrice, toString(gearLevel), rarity);
}

// The price of a step is stored with the level it leads to: going from level 2 to 3 reads table 3.
// Battle points are offered only beside a premium price, so without the latter both are null.
EnhancePrice HeroesLibrary::getEnhancePrice(int enhanceLevel, GOHeroRarity rarity) const {
    const Ptr<Price> table = _enhancePrice.get(enhanceLevel + 1);
    const Ptr<RecompenseHelper> premium = priceFor(table, "premium", rarity);
    return {premium, premium ? priceFor(table, "battle_points", rarity) : nullptr};
}

// Spends `exp` on level-ups and leaves the remainder in it. With totals of 0, 100 and 250 at
// levels 1, 2 and 3, level 1 with 120 becomes level 2 with 20, as the next step costs 150. The
// hero must be known and the starting level must exist in its table.
void HeroesLibrary::calculateLevel(std::string_view heroName, int& level, int& exp, int maximumLevel) const {
    const GOHeroTemplate& hero = *_heroes.at(heroName);
    // A maximum below 1 means the hero's own limit.
    const int lastLevel = maximumLevel < 1 ? hero.parameters->max_level : maximumLevel;
    // The index test matters when the caller's maximum lies beyond the hero's table.
    while (level < lastLevel && hero.levels.hasIndex(level + 1)) {
        // The table stores running totals, so the cost of one step is the difference between
        // neighbours.
        const int cost = hero.levels[level + 1]->exp - hero.levels[level]->exp;
        if (exp < cost) {
            return;
        }
        ++level;
        exp -= cost;
    }
}

// The tables are refilled in place. Readers keep templates, never the tables, and an update builds new templates
// rather than changing those that a reader may hold.
void HeroesLibrary::update() {
    // Unlike a single hero file, a damaged catalogue is reported: without it nothing loads, and the old data stays.
    const Ptr<HeroesCatalogue> catalogue = _reader.readFile<HeroesCatalogue>(HeroesFileName);
    if (!catalogue) {
        return;
    }
    loadHeroes(*catalogue);
    loadEnhancement(*catalogue);
    loadFactions();
    defaultParams = orEmpty(catalogue->default_params);
    devour = orEmpty(catalogue->devour);
    loadStamina(*orEmpty(catalogue->stamina));
    const Ptr<GearConfig> gear = orEmpty(catalogue->gear);
    paint = orEmpty(gear->paint);
    loadFusePrices(orEmpty(gear->price));
    loadClientScale();
}

void HeroesLibrary::loadHeroes(const HeroesCatalogue& catalogue) {
    _heroes.clear();
    // A new object rather than a reset, so a holder of the former maxima keeps its values. The
    // record's default values are the floor for the new ones.
    maximumParams = make<GOHeroTemplateParams>();
    for (const std::string& id : catalogue.list) {
        const std::string path = templatePath(catalogue.dir, id);
        // Silent, because the failure is logged below in the library's own words.
        const Ptr<GOHeroTemplate> hero = _reader.readFile<GOHeroTemplate>(path, DataFileReader::OnDamage::Silent);
        if (!hero) {
            _log->LogErrorFormat(LogTag, "Can't read hero from file {0}", path);
        } else if (!lastLevelOf(*hero)) {
            // Such a hero must stay out of the table: raising the maxima reads its last level
            // without a test.
            _log->LogErrorFormat(LogTag, "The hero of file {0} lacks levels up to its max_level", path);
        } else if (!_heroes.tryAdd(hero->ident, hero)) {
            // The key is the `ident` inside the file, not the file's name; the first hero with an
            // ident stays.
            _log->LogErrorFormat(LogTag, "The file {0} repeats the hero '{1}'", path, hero->ident);
        } else {
            // Reached only for accepted heroes, so rejected and repeated files do not affect the
            // maxima.
            raiseMaximumParams(*hero);
        }
    }
    // Taken after the loop, so it names the accepted heroes and not the whole catalogue list.
    heroKeys = _heroes.keys();
}

void HeroesLibrary::raiseMaximumParams(const GOHeroTemplate& hero) {
    const Ptr<GOHeroTemplateGradeLevel> last = lastLevelOf(hero);
    GOHeroTemplateParams& maximum = *maximumParams;
    // The stated type gives both arguments of `max` one type; the inner cast first rounds the
    // value to single precision.
    maximum.d = std::max<double>(maximum.d, static_cast<float>(last->d));
    maximum.hp = std::max<double>(maximum.hp, static_cast<float>(last->hp));
    maximum.crit = std::max(maximum.crit, last->crit);
    maximum.pr = std::max(maximum.pr, hero.parameters->pr);
}

void HeroesLibrary::loadEnhancement(const HeroesCatalogue& catalogue) {
    enhanceBonuses.clear();
    enhanceLevelRequirement.clear();
    _enhancePrice.clear();
    // The number of entries sets the highest level. A level missing among them is a content error: it is logged and
    // has no tables, so its lookups answer none, while the levels after it load as usual.
    maxEnhanceLevel = catalogue.enhance.count() - 1;
    // Four entries stand for the base and levels 1 to 3. An empty section makes the maximum -1,
    // and the loop does not run.
    for (int level = 0; level <= maxEnhanceLevel; ++level) {
        const std::string name = level == 0 ? BaseEnhanceName : format(EnhanceLevelTemplate, level);
        const Ptr<Enhance> enhance = catalogue.enhance.get(name);
        if (!enhance) {
            _log->LogErrorFormat(LogTag, "{0} lacks the enhancement level '{1}'", HeroesFileName, name);
            continue;
        }
        _enhancePrice.set(level, enhance->price);
        enhanceBonuses.set(level, enhance->coef_by_level);
        enhanceLevelRequirement.set(level, requiredHeroLevel(*enhance));
    }
}

void HeroesLibrary::loadFactions() {
    const Ptr<FactionsCatalogue> catalogue = _reader.readFile<FactionsCatalogue>(FactionsFileName);
    // Leaves before the clear below, so an unreadable faction catalogue keeps the factions loaded
    // earlier, even though the heroes have already been replaced.
    if (!catalogue) {
        return;
    }
    factionsParams.clear();
    for (const std::string& name : catalogue->list) {
        const std::string path = templatePath(catalogue->dir, name);
        const Ptr<GOHeroTemplate> faction = _reader.readFile<GOHeroTemplate>(path, DataFileReader::OnDamage::Silent);
        if (!faction) {
            _log->LogErrorFormat(LogTag, "Can't read faction from file {0}", path);
        } else if (!factionsParams.tryAdd(toString(faction->faction), faction)) {
            _log->LogErrorFormat(LogTag, "The file {0} repeats the faction '{1}'", path, faction->faction);
        }
    }
}

// The maximum and the two restore times are taken as they are, even when 0. The prices and the
// battle cost fall back with a log entry, the weight settings without one.
void HeroesLibrary::loadStamina(const Stamina& stamina) {
    maxStamina = stamina.maximum;
    staminaPartRestoreTime = stamina.restore_time;
    staminaFreeRestoreTime = stamina.free_time_left;
    minRestorePrice = getValueOrDefault("min_price", stamina.min_price, kDefaultMinRestorePrice);
    maxRestorePrice = getValueOrDefault("max_price", stamina.max_price, kDefaultMaxRestorePrice);
    battleStaminaCost = getValueOrDefault("battle_cost", stamina.battle_cost, kDefaultBattleCost);
    hero_min_weight = unlessZero(static_cast<float>(stamina.hero_min_weight), kDefaultMinWeight);
    hero_w_shrink_coef = unlessZero(static_cast<float>(stamina.hero_w_shrink_coef), kDefaultShrinkCoef);
    hero_w_increases_coef = unlessZero(stamina.hero_w_increases_coef, kDefaultIncreasesCoef);
}

void HeroesLibrary::loadFusePrices(const Ptr<Price>& prices) {
    _fusePrice = prices;
    std::optional<int> largest;
    for (const std::string& key : prices->data.keys()) {
        // A key that is no number parses to an empty optional, which compares less than any number
        // and so never wins.
        largest = std::max(largest, text::tryParseInt(key));
    }
    // The highest gear level is one below the largest key: keys up to "5" give 4. Without numeric
    // keys it is 0.
    maxGearLevel = largest ? *largest - 1 : 0;
}

void HeroesLibrary::loadClientScale() {
    // A file that does not read becomes an empty record whose `client` is null, so both cases end
    // in the range 0 to 1.
    const Ptr<ClientConfig> client = orEmpty(_reader.readFile<HeroesClient>(HeroesClientFileName))->client;
    clientMinCoef = client ? client->minCoef : 0;
    clientMaxCoef = client ? client->maxCoef : 1;
}

int HeroesLibrary::getValueOrDefault(std::string_view name, int value, int fallback) const {
    if (value == 0) {
        _log->LogErrorFormat(LogTag, "{0} is 0", name);
        return fallback;
    }
    return value;
}

} // namespace tw
