/*
 * Exports the weights of the player's heroes through a real game start and reads the tab-separated
 * result back. One test goes through the storage service and compares the file with the heroes in
 * the player state. The other skips storage and hands the exporter a single hero whose numbers are
 * picked so that the weight lands exactly halfway between two integers.
 */
#include "base/Text.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/heroes/GearData.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/devtools/HeroWeightsParametersExporter.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

using WeightExporter::HeroWeightsParametersExporter;

class HeroWeightExport : public ScreenTest {
protected:
    void SetUp() override { startGame(); }

    Ptr<HeroWeightsParametersExporter> _exporter = make<HeroWeightsParametersExporter>();
};

TEST_F(HeroWeightExport, EveryOwnedHeroHasALineByRarityThenLevel) {
    const std::string path = _exporter->ExportWeightParams("dev");
    EXPECT_EQ(path, "dev/export_stuff/heroes/hero_weight.csv");
    const List<std::string> lines = text::split(service<IWritableStorage>()->readText(path).value_or(""), '\n');
    // Stops the test here, because front() below needs at least one line.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), HeroWeightsParametersExporter::CreateTitle());
    EXPECT_EQ(text::split(lines.front(), '\t').size(), 26u);

    List<Ptr<PlayerHero>> owned;
    for (const auto& [id, hero] : service<IPlayerState>()->state()->heroes->by_id) {
        // An entry without a goHero gets no line in the file, so it must not be counted either.
        if (hero->goHero) {
            owned.push_back(hero);
        }
    }
    // The title, a line for each hero, and the empty rest after the last line break.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(owned.count()) + 2);
    // Starts after the title and stops before the empty rest. A hero's line has 28 cells, two more
    // than the title names.
    for (int line = 1; line + 1 < lines.count(); ++line) {
        EXPECT_EQ(text::split(lines[line], '\t').size(), 28u);
    }
}

TEST_F(HeroWeightExport, AWeightOfTwoAndAHalfRoundsUpAndToEven) {
    GOHero hero;
    hero.HeroName = "test";
    hero.Level = 3;
    const double wConst = service<IHeroesLibrary>()->defaultParams->w_const;
    // Scaling the health by w_const cancels it out of the weight, which leaves 2.5 whatever the
    // library holds. A constant of zero or less is replaced by 1, so that the health stays
    // positive.
    hero.BaseMaxHealth = 2.5 * (wConst > 0 ? wConst : 1);
    hero.BaseDamage = 1;
    hero.BaseInitiative = 1;
    hero.BaseCritChance = 0;
    hero.BaseCritDamage = 1.5;
    GOHeroTemplate heroFromLib;
    heroFromLib.parameters = make<GOHeroTemplateParams>();
    heroFromLib.parameters->w_coef_hp = 1;
    heroFromLib.parameters->w_coef_d = 1;
    heroFromLib.parameters->w_coef_crit = 1;
    heroFromLib.parameters->w_coef_a = 0;
    // A book that is not worn leaves the coefficients alone.
    const auto book = make<GearData>();
    book->item_id = "no_such_book";
    book->equipped = 0;
    const List<std::string> cells = text::split(_exporter->CreateHeroLine(hero, heroFromLib, {book}), '\t');
    ASSERT_EQ(cells.size(), 28u);
    EXPECT_EQ(cells[0], "test");
    EXPECT_EQ(cells[1], "3");
    EXPECT_EQ(cells[19], "1") << "w_coef_a of 0 counts as 1";
    EXPECT_EQ(cells[24], "2.5");
    // The weight 2.5 appears twice, each time followed by its rounding: half up gives 3, half to
    // even gives 2. A weight of 3.5 would give 4 both ways and could not tell the two apart.
    EXPECT_EQ(cells[25], "3");
    EXPECT_EQ(cells[26], "2.5");
    EXPECT_EQ(cells[27], "2");
}

} // namespace
} // namespace tw
