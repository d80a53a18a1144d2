/*
 * Builds the fields that report a battle: describe gives the line-up and conditions, outcome the
 * result and what the player did. The counters are filled in elsewhere and only read here, and
 * describe, being static, does not touch them. Both return a flat list of named, typed fields, in
 * which repeated items such as heroes or tactics carry a number in the name. Data that may be
 * absent is either reported as a neutral value or left out, depending on the field.
 */
#include "game/battle/engine/controller/BattleStatistics.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "game/battle/engine/BattleUtility.h"
#include "game/battle/engine/generator/IBattleGenerator.h"
#include "game/battle/engine/model/IBattleModel.h"
#include "game/battle/engine/result/BattleResult.h"
#include "game/battle/engine/tactics/BattleTactic.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/platform/stat/StatEvent.h"

namespace tw {
namespace {

using enum EventFieldType;

// A report must never stop a battle: a balance that cannot be worked out is reported as 0.
int ratioPercent(const IBattleModel& model) {
    try {
        const double percent = BattleUtility::getBattleDifficulty(model.getHeroesForWeight()).weightRatio * 100;
        // The range is tested on the double, before the conversion to int. A ratio of 0.85 is
        // reported as 85; a ratio of 400 gives 40000, which is above 32767, and becomes 0. A NaN
        // fails both comparisons and also becomes 0.
        return percent >= 0 && percent <= INT16_MAX ? roundToInt(percent) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// Cuts the fraction off instead of rounding, so 2 of 3 gives 66. An empty whole gives 0, which
// covers gestures and selections that were not shown.
int percentOf(int part, int whole) {
    return whole == 0 ? 0 : truncateToInt(static_cast<float>(part) / static_cast<float>(whole) * 100);
}

// Name patterns for one side; addHeroes puts the hero's number in place of {0}.
struct HeroFieldNames {
    const char* id;
    const char* level;
    const char* enhanced;
};

constexpr HeroFieldNames kPlayerHeroFields{"player_hero_id_{0}", "player_hero_level_{0}", "player_hero_enhanced_{0}"};
constexpr HeroFieldNames kEnemyHeroFields{"enemy_hero_id_{0}", "enemy_hero_level_{0}", "enemy_hero_enhanced_{0}"};
// The order must follow heroesAbilityCount, because outcome pairs the two by index.
constexpr const char* kAbilityCountFields[] = {"player_ability_1_count", "player_ability_2_count",
                                               "player_ability_3_count"};

// The start of a battle and a quit in its preparation are reported before the first wave takes the field: the enemies
// then named are those of the wave that the player was to face.
List<Ptr<GOHero>> reportedHeroes(const IBattleModel& model, HeroSide side) {
    // The fallback applies to enemies alone; a player side without heroes stays empty and adds no
    // fields.
    List<Ptr<GOHero>> heroes = model.getHeroes(side);
    if (heroes.empty() && side == HeroSide::Enemy) {
        heroes =
            model.getHeroesForWeight().filter([](const Ptr<GOHero>& hero) { return hero->Side == HeroSide::Enemy; });
    }
    return heroes;
}

void addHeroes(List<EventField>& fields, const IBattleModel& model, HeroSide side) {
    const HeroFieldNames& names = side == HeroSide::Player ? kPlayerHeroFields : kEnemyHeroFields;
    // Numbers start at 1 and are counted separately for each side, so the first enemy is
    // enemy_hero_id_1 whatever the size of the player's team.
    int number = 0;
    for (const Ptr<GOHero>& hero : reportedHeroes(model, side)) {
        ++number;
        fields.emplace_back(format(names.id, number), pd16, hero->HeroName);
        fields.emplace_back(format(names.level, number), ui16, hero->Level);
        fields.emplace_back(format(names.enhanced, number), ui16, hero->EnhanceLevel);
        if (side == HeroSide::Player) {
            // The type is 1 for a hero with an empty MercId and 2 for one that has it; enemies get
            // no such field.
            fields.emplace_back(format("player_hero_type_{0}", number), ui8, hero->MercId.empty() ? 1 : 2);
        }
    }
}

} // namespace

List<EventField> BattleStatistics::describe(const std::string& battleId, const IBattleModel& model,
                                            const GOPlayer& player) {
    // A player whose hero collection is not there counts as having no resting heroes.
    const int resting = player.heroes ? player.heroes->by_id.values().countIf(PlayerHeroExtension::isRecovering) : 0;
    List<EventField> fields;
    fields.emplace_back("battle_id", s, battleId);
    fields.emplace_back("ratio", ui16, ratioPercent(model));
    fields.emplace_back("resting_heroes_in_party", ui8, resting);
    fields.emplace_back("dynamic_difficulty", ui16, model.battleGenerator()->attackProbability());
    int number = 0;
    for (const Ptr<BattleTacticExtension>& tactic : model.getTactics()) {
        // Raised before use, so the tactics are named from player_tactic_1 on.
        fields.emplace_back(format("player_tactic_{0}", ++number), pd, tactic->TacticName);
    }
    addHeroes(fields, model, HeroSide::Player);
    addHeroes(fields, model, HeroSide::Enemy);
    fields.emplace_back("battle_modifier", pd, model.modifier().empty() ? "none" : model.modifier());
    return fields;
}

List<EventField> BattleStatistics::outcome(const IBattleModel& model, const BattleResult& result, DateTime now) const {
    List<EventField> fields;
    // Without rewards both fields are left out, which keeps a missing reward distinct from a
    // reward of 0.
    if (result.rewards) {
        fields.emplace_back("player_exp", ui16, result.rewards->exp);
        fields.emplace_back("gold_reward", ui16, result.rewards->gold);
    }
    if (startTime) {
        // The length is left out when no start was recorded. Halves go to the even second, so 90.5
        // becomes 90; a value too large for int is capped, and a clock that was set back gives 0
        // instead of a negative length.
        const double seconds = roundHalfEven((now - *startTime).totalSeconds());
        fields.emplace_back("battle_length", ui32, std::max(saturateToInt(seconds), 0));
    }
    // Stops the build when a slot is added to the counters without a field name, as the loop below
    // would then read past the names.
    static_assert(std::size(kAbilityCountFields) == std::tuple_size_v<decltype(heroesAbilityCount)>);
    for (std::size_t slot = 0; slot < heroesAbilityCount.size(); ++slot) {
        fields.emplace_back(kAbilityCountFields[slot], ui8, heroesAbilityCount[slot]);
    }
    for (std::size_t choice = 0; choice < playerTacticsSelected.size(); ++choice) {
        // Numbered from 0, unlike the tactics in describe: player_tactic_0_count holds the choices
        // that ran out of time.
        fields.emplace_back(format("player_tactic_{0}_count", choice), ui8, playerTacticsSelected[choice]);
    }
    fields.emplace_back("is_autobattle", ui8, model.isAutoBattle() ? 1 : 0);
    fields.emplace_back("is_surrender", ui8, isSurrender ? 1 : 0);
    for (const auto& [gesture, grades] : qteComplete) {
        int sum = 0;
        for (const QTEResult grade : grades) {
            sum += static_cast<int>(grade);
        }
        // The percentage is the average of the grades' enum values times 100, so a sum of 1 over
        // two grades gives 50. Changing the values of QTEResult would change what is reported.
        fields.emplace_back(format("QTE_{0}", gesture), ui8, percentOf(sum, grades.count()));
        fields.emplace_back(format("QTE_{0}_showed", gesture), ui8, grades.count());
    }
    fields.emplace_back("targetselect_done_percentage", ui8, percentOf(qteSelectedDone, qteSelectedShowed));
    fields.emplace_back("suspend_time", ui8, suspendTime);
    fields.emplace_back("suspend_count", ui8, suspendCount);
    return fields;
}

} // namespace tw
