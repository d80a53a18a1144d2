#include "game/heroes/development/mercenary/MercenaryLibrary.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/mercenary/IMercenaryModel.h"
#include "game/gui/core/utils/MathHelper.h"
#include "support/game/ModelTest.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MercenaryLibraryTest : public ModelTest {
protected:
    static void writeCatalogue(std::string_view text) {
        service<IWritableStorage>()->writeText("mercenary.json", text);
    }
};

TEST_F(MercenaryLibraryTest, TheCatalogueGivesTheMarketsTheirBoundsAndTheRentItsPrice) {
    writeCatalogue("{'markets': {'market_2': {'hero_reqs': [300], 'collection_min': 5000},"
                   "             'market_1': {'hero_reqs': [null, 1200]}},"
                   "'holder_coef_range': [0.5, 1.5], 'reward_coef': 0.85, 'req_level': 12, 'unknown': 1,"
                   "'merc_coefs': {'hire_1': 2, 'hire_2': 0.5, 'hire_3': 10}}");
    ioc().replace<IMercenaryLibrary>(ioc().instantiate<MercenaryLibrary>());
    const Ptr<MercenaryTemplate> settings = service<IMercenaryLibrary>()->mercTemplate();
    ASSERT_TRUE(settings);
    EXPECT_THAT(settings->markets.keys(), ElementsAre("market_2", "market_1"));
    EXPECT_THAT(settings->markets.at("market_1")->hero_reqs, ElementsAre(std::nullopt, 1200));
    EXPECT_EQ(settings->markets.at("market_2")->collection_min, 5000);
    EXPECT_EQ(settings->markets.at("market_1")->collection_min, 0);
    EXPECT_EQ(settings->subscription_time, 0);
    EXPECT_EQ(service<IMercenaryModel>()->minMercWeight(), std::nullopt);

    const MercCoef& coef = *settings->merc_coefs;
    const RentPrice rent = MathHelper::getRentRange(
        400, {coef.hire_1, coef.hire_2, coef.hire_3, settings->holder_coef_range[0], settings->holder_coef_range[1]});
    EXPECT_EQ(rent.fairPrice, 50);
    EXPECT_EQ(rent.rentMin, 25);
    EXPECT_EQ(rent.rentMax, 75);
}

TEST_F(MercenaryLibraryTest, ABrokenCatalogueIsLoggedAndGivesNoSettings) {
    writeCatalogue("{'markets': ");
    EXPECT_FALSE(ioc().instantiate<MercenaryLibrary>()->mercTemplate());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Can't parse file 'mercenary.json'!")));
}

} // namespace
} // namespace tw
