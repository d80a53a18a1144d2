/*
 * Computes a weight for each of the player's heroes that has a battle hero, and saves the factors
 * and results as a delimited text table. ExportWeightParams gathers and sorts the heroes,
 * CreateHeroLine works out one line each, and the AddValue overloads append the columns. The whole
 * text is built before it is written, so an error on the way leaves the storage untouched. Apart
 * from this, the end of the code keeps two network delay settings.
 */
#include "game/devtools/HeroWeightsParametersExporter.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "game/core/log/ILog.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/heroes/GearData.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"

#include <charconv>
#include <cmath>

namespace tw {
namespace WeightExporter {
namespace {

// Significant digits, not decimals: 123456.789 is written as 123456.8.
constexpr int kFloatDigits = 7;
constexpr double kInitiativeScale = 0.5 / 14;
constexpr char kLogTag[] = "HeroWeightsParametersExporter";

// Titles and values are matched by position alone, so a column added here needs its value at the
// same place in CreateHeroLine. State and test_coef are filled with a single space there.
constexpr const char* kTitles[] = {
    "Hero",
    "lvl",
    "State",
    "hero.BaseMaxHealth",
    "hero.BaseDamage",
    "hero.BaseCritChance",
    "hero.BaseCritDamage",
    "hero.BaseInitiative",
    "WeightCoefInitiative",
    "WeightCoefHP",
    "WeightCoefDamage",
    "WeightCoefCrit",
    "WeightConst",
    "hp_gear",
    "dmg_gear",
    "crit_gear",
    "gem_hp",
    "gem dmg",
    "test_coef",
    "w_coef_a",
    "RAW_weightHp",
    "RAW_weightDmg",
    "RAW_weightInit",
    "RAW_weightCrit",
    "RAW_WEIGHT",
    "RESULT_WEIGHT",
};

// Adds a slash only where one is missing: "a" and "a/" both give "a/b" with "b". An empty first
// part gives the second alone, so an empty root does not turn into a path from "/".
std::string join(std::string first, const std::string& second) {
    if (first.empty()) {
        return second;
    }
    return first.back() == '/' ? first + second : first + '/' + second;
}

/// The first book's tier, when it is worn; the defaults otherwise.
Ptr<BookParams> bookCoefficients(const List<Ptr<GearData>>& skillbooks, ISimpleLibrary<GearTemplate>& gear) {
    if (skillbooks.empty() || !skillbooks.front() || skillbooks.front()->item_id.empty() ||
        skillbooks.front()->equipped != 1) {
        return make<BookParams>();
    }
    const GearData& book = *skillbooks.front();
    const Ptr<GearTemplate> item = gear.itemById(book.item_id);
    // The tiers are keyed by their number as text.
    const Ptr<TierData>* tier = item ? item->tier.find(std::to_string(book.tier)) : nullptr;
    if (!tier || !*tier) {
        // A worn book without its tier stops the export, as falling back to the defaults would
        // yield a plausible but wrong weight.
        throw Error("No tier " + std::to_string(book.tier) + " of the book " + book.item_id);
    }
    return (*tier)->w_params;
}

} // namespace

namespace StringExtension {

// Each overload puts the delimiter before its value, so a line has to start with its first column
// already in place.
std::string AddValue(const std::string& source, int value) {
    return source + HeroWeightsParametersExporter::DelimeterSymbol + std::to_string(value);
}

std::string AddValue(const std::string& source, const std::string& value) {
    return source + HeroWeightsParametersExporter::DelimeterSymbol + value;
}

std::string AddValue(const std::string& source, double value) {
    std::array<char, 32> buffer{};
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // whatever the locale. That takes 24 characters at most, so the buffer suffices.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return AddValue(source, std::string(buffer.data(), written.ptr));
}

std::string AddValue(const std::string& source, float value) {
    std::array<char, 32> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, kFloatDigits);
    return AddValue(source, std::string(buffer.data(), written.ptr));
}

} // namespace StringExtension

std::string HeroWeightsParametersExporter::CreateTitle() {
    std::string title = kTitles[0];
    for (std::size_t index = 1; index < std::size(kTitles); ++index) {
        title = StringExtension::AddValue(title, std::string(kTitles[index]));
    }
    return title;
}

std::string HeroWeightsParametersExporter::CreateHeroLine(const GOHero& hero, const GOHeroTemplate& heroFromLib,
                                                          const List<Ptr<GearData>>& skillbooksData) {
    using StringExtension::AddValue;
    const Ptr<BookParams> book = bookCoefficients(skillbooksData, *_gearLibrary.instance());
    const GOHeroTemplateParams& params = *heroFromLib.parameters;
    // The book adds to the initiative coefficient but multiplies the other three.
    const double coefPr = params.w_coef_pr + book->w_coef_pr;
    const double coefHp = params.w_coef_hp * book->w_coef_hp;
    const double coefD = params.w_coef_d * book->w_coef_d;
    const double coefCrit = params.w_coef_crit * book->w_coef_crit;
    // The root of this coefficient is a divisor below, so zero is replaced by 1. The constant gets
    // the same treatment when it is not positive.
    const double coefA = params.w_coef_a == 0 ? 1 : params.w_coef_a;
    const double defaultConst = _heroesLibrary->defaultParams->w_const;
    const double wConst = defaultConst > 0 ? defaultConst : 1;

    // The root is applied twice to the hero's own health but once to the gear, so health scales
    // with the full coefficient and gear with its root. With coefHp 4, coefA 1, health 100, gear
    // 10 and gems 0.1 this is 2 * (200 + 10) * 1.1 = 462. Damage follows the same pattern.
    const double rawHp =
        std::sqrt(coefHp) * (hero.BaseMaxHealth * std::sqrt(coefHp) / std::sqrt(coefA) + _hpGearAdd) * (1 + _hpGemsAdd);
    const double rawDmg =
        std::sqrt(coefD) * (hero.BaseDamage * std::sqrt(coefD) / std::sqrt(coefA) + _dmgGearAdd) * (1 + _dmgGemsAdd);
    // A sum of coefficient and initiative of 1 is neutral and gives 1; a sum of 15 gives 14 * 0.5
    // / 14 + 1 = 1.5.
    const double rawInit = (coefPr + hero.BaseInitiative - 1) * kInitiativeScale + 1;
    // The average gain from critical hits: chance 0.2 and damage 1.5 give 0.2 * 0.5 + 1 = 1.1,
    // before the coefficient.
    const double rawCrit = coefCrit * ((hero.BaseCritChance + _critGearAdd) * (hero.BaseCritDamage - 1) + 1);
    const double raw = rawHp * rawDmg * rawCrit * rawInit / wConst;
    const float single = static_cast<float>(raw);

    std::string line = hero.HeroName;
    line = AddValue(line, hero.Level);
    line = AddValue(line, std::string(" "));
    for (const double value :
         {hero.BaseMaxHealth, hero.BaseDamage, hero.BaseCritChance, hero.BaseCritDamage, hero.BaseInitiative, coefPr,
          coefHp, coefD, coefCrit, wConst, _hpGearAdd, _dmgGearAdd, _critGearAdd, _hpGemsAdd, _dmgGemsAdd}) {
        line = AddValue(line, value);
    }
    line = AddValue(line, std::string(" "));
    for (const double value : {coefA, rawHp, rawDmg, rawInit, rawCrit, raw}) {
        line = AddValue(line, value);
    }
    // Three forms of the same weight close the line: rounded up, in single precision, and rounded
    // to the nearest. A weight of 100.5 gives 101, 100.5 and 100, because nearbyint by default
    // takes a half to the even side.
    line = AddValue(line, static_cast<int>(std::ceil(raw)));
    line = AddValue(line, single);
    return AddValue(line, static_cast<double>(std::nearbyint(single)));
}

std::string HeroWeightsParametersExporter::ExportWeightParams(const std::string& rootPath) {
    List<Ptr<PlayerHero>> heroes;
    // A player without a hero collection still gets a file, with the title line alone.
    if (const Ptr<PlayerHeroes>& owned = _playerState->state()->heroes) {
        for (const auto& [id, hero] : owned->by_id) {
            if (hero && hero->goHero) {
                heroes.push_back(hero);
            } else {
                // A hero the player has yet to win has no battle hero, and so no weight.
                service<ILog>()->Log(kLogTag, "No battle hero, so no line, for the hero " + id);
            }
        }
    }
    // Ascending by rarity, then by level within a rarity.
    heroes.sort([](const Ptr<PlayerHero>& a, const Ptr<PlayerHero>& b) {
        if (a->goHero->Rarity != b->goHero->Rarity) {
            return a->goHero->Rarity < b->goHero->Rarity;
        }
        return a->goHero->Level < b->goHero->Level;
    });
    std::string text = CreateTitle() + LineEnd;
    for (const Ptr<PlayerHero>& hero : heroes) {
        const Ptr<GOHeroTemplate> heroFromLib = _heroesLibrary->heroById(hero->id);
        if (!heroFromLib || !heroFromLib->parameters) {
            // Without its template a hero has no coefficients, so the export stops here rather
            // than leave the hero out unnoticed.
            throw Error("No template of the hero " + hero->id);
        }
        text += CreateHeroLine(*hero->goHero, *heroFromLib, hero->goHero->skillbooksData()) + LineEnd;
    }
    const std::string path = join(join(rootPath, FileSubPath), FileName);
    service<ILog>()->Log(kLogTag, "Saving to " + path);
    _storage->writeText(path, text);
    service<ILog>()->Log(kLogTag, "Hero weight export completed");
    return path;
}

} // namespace WeightExporter

namespace NetworkConditioner {
namespace {

// Both delays are shared by the whole program and stay 0 until set. The functions below only store
// and return them; whoever sends or receives has to apply them.
int receiveDelay = 0;
int sendDelay = 0;

} // namespace

int receiveDelayMs() {
    return receiveDelay;
}

void setReceiveDelayMs(int milliseconds) {
    receiveDelay = milliseconds;
}

int sendDelayMs() {
    return sendDelay;
}

void setSendDelayMs(int milliseconds) {
    sendDelay = milliseconds;
}

} // namespace NetworkConditioner

} // namespace tw
