/*
 * Exercises the libraries that turn JSON files into game data: when a file is read, what is logged
 * when it is missing or malformed, and which values stand in for it. The tests write files into
 * the writable storage, then look something up or call an update, because a write alone does not
 * change data that is already loaded. Errors are collected with takeErrors(), which empties the
 * list, so a later exact match sees just the errors logged since.
 */
#include "game/core/log/ILog.h"
#include "game/data/libraries/DirectoryLibrary.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/libraries/ItemLibraries.h"
#include "game/data/libraries/LevelsSettings.h"
#include "game/data/model/IGameModel.h"
#include "game/data/random/IPseudorandomTable.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/settings/IGameSettingsServer.h"
#include "support/game/GameTest.h"
#include "support/game/SampleData.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Fixes the catalogue name in the constructor, which leaves only services as parameters, so
// ioc().instantiate() can build the library without further arguments.
class FolderOfAvatars : public DirectoryLibrary<AvatarTemplate> {
public:
    FolderOfAvatars(Ptr<ILog> log, Ptr<ISimpleDiskStorage> disk, Ptr<IWritableStorage> storage)
        : DirectoryLibrary(log, disk, storage, "catalogue.json") {}
};

class Libraries : public GameTest {
protected:
    static void write(const std::string& path, std::string_view text) {
        service<IWritableStorage>()->writeText(path, text);
    }

    // Loads a catalogue of four heroes of which one survives: 'lost' has no file, 'torn' is cut
    // off, and 'short' claims max_level 5 with a single level entry. The survivor is known by its
    // ident 'ann', not by the file name 'ann_file'.
    static Ptr<IHeroesLibrary> loadSmallHeroes() {
        write("heroes.json", R"({
            'dir': 'h', 'list': ['ann_file', 'lost', 'torn', 'short'],
            'stamina': {'min_price': 1, 'max_price': 9, 'battle_cost': 0},
            'enhance': {'base': {}, 'level_1': {'reqs': [['level', '>=', 2], ['hero_level', '>=', 10]],
                                                'price.data.premium': [[['premium', 5]], [['premium', 7]]]}},
            'gear.price.data': {'2': [[['gold', 20]]], '10': []}})");
        write("h/ann_file.json", "{'ident': 'ann', 'params': {'max_level': 3, 'pr': 4},"
                                 " 'levels': [{}, {'exp': 100}, {'exp': 300}, {'exp': 600, 'hp': 90}]}");
        write("h/torn.json", "{'ident': ");
        write("h/short.json", "{'ident': 'short', 'params.max_level': 5, 'levels': [{'hp': 999}]}");
        write("factions.json", "{}");
        write("heroes_client.json", "{}");
        service<IHeroesLibrary>()->update();
        return service<IHeroesLibrary>();
    }
};

TEST_F(Libraries, AFileIsReadOnFirstUseAndAgainOnlyAfterAnUpdate) {
    const auto gear = service<ISimpleLibrary<GearTemplate>>();
    write("gear.json", "{'items': {'=cutlass': {}, 'ruby': {'type': 'gear_gem'}, 'opal': {'type': 2}}}");
    std::string key;
    EXPECT_TRUE(
        gear->find([](const Ptr<GearTemplate>& item) { return item->type == GOInventoryType::gear_gem; }, &key));
    // The "=" before cutlass is not part of its key, as the next key list shows.
    EXPECT_EQ(key, "ruby");

    write("gear.json", "{'items': {'hook': {'tier.1.craft.recipe': [['ruby', 2, '3']]}}}");
    EXPECT_THAT(gear->keys(), ElementsAre("cutlass", "ruby", "opal"));
    // Until this call the keys come from the first read, although the file has changed. Going
    // through the common base reaches the libraries whatever their item type.
    ioc().forAll<ISimpleLibrary<>>([](const Ptr<ISimpleLibrary<>>& library) { library->update(); });
    EXPECT_FALSE(gear->itemById("ruby"));
    // The dotted name 'tier.1.craft.recipe' unfolds into nested objects, and the count, the third
    // element, may be a string: '3' is read as 3.
    EXPECT_EQ(gear->itemById("hook")->tier.at("1")->craft->reciped().front()->count, 3);
}

TEST_F(Libraries, ABadFileIsLoggedByNameAndTriedAgain) {
    const auto gear = service<ISimpleLibrary<GearTemplate>>();
    EXPECT_THAT(gear->keys(), IsEmpty());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Can't read file 'gear.json'!")));

    const std::pair<const char*, const char*> cases[] = {
        {"{'items': ", "Can't parse file 'gear.json'!"},
        {"{'objects': {}}", "library from gear.json doesn't contain required root object 'items'!"},
        {"{'items': []}", "Can't parse library from gear.json!"},
    };
    // A failed read is not kept as an empty library: each keys() call reads the file again without
    // an update(), so every new text gives its own error.
    for (const auto& [text, error] : cases) {
        write("gear.json", text);
        EXPECT_THAT(gear->keys(), IsEmpty());
        EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr(error)));
    }

    // A bad item costs only itself: 'odd' is dropped and logged for its unknown faction, while
    // cutlass loads.
    write("gear.json", "{'items': {'odd': {'faction': 'martian'}, 'cutlass': {}}}");
    EXPECT_THAT(gear->keys(), ElementsAre("cutlass"));
    EXPECT_FALSE(gear->itemById(""));
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("gear.json, 'odd': faction"), HasSubstr("[GearLibrary] trying to get empty id")));
}

TEST_F(Libraries, AFolderLibrarySkipsWhatItCannotRead) {
    write("catalogue.json", "{'dir': 'faces'}");
    write("faces/gull.json", "{'default': true}");
    write("faces/torn.json", "{");
    write("faces/whale.json", "{}");
    const auto library = ioc().instantiate<FolderOfAvatars>();
    // Keys are the file names without extension, taken from the folder that 'dir' names. The
    // cut-off file is logged and does not stop the ones after it.
    EXPECT_THAT(library->keys(), ElementsAre("gull", "whale"));
    EXPECT_TRUE(library->itemById("gull")->default_);
    EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr("Can't read data from file faces/torn.json")));
}

TEST_F(Libraries, BadHeroesAreLeftOutAndABadCatalogueKeepsTheOldData) {
    const auto heroes = loadSmallHeroes();
    for (const char* error :
         {"hero from file h/lost.json", "hero from file h/torn.json", "h/short.json lacks levels"}) {
        EXPECT_THAT(logText(), HasSubstr(error));
    }
    // A damaged hero file is named once, by the library, not again by the reader.
    EXPECT_THAT(logText(), Not(HasSubstr("Can't parse file h/torn.json")));
    EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr("battle_cost is 0")));

    // The second update() meets a cut-off catalogue and logs one error, and the values checked
    // below are still those of the first load.
    write("heroes.json", "{'list': ");
    heroes->update();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("heroes.json")));
    EXPECT_THAT(heroes->heroKeys, ElementsAre("ann"));
    // The 90 is ann's last level. The 999 of the rejected 'short' hero must not leak into the
    // maximum.
    EXPECT_EQ(heroes->maximumParams->hp, 90);
    // The catalogue said 0, which was logged as an error and replaced by 25.
    EXPECT_EQ(heroes->battleStaminaCost, 25);
    EXPECT_EQ(heroes->hero_min_weight, 145);
}

TEST_F(Libraries, HeroPricesAndLevels) {
    const auto heroes = loadSmallHeroes();
    takeErrors();
    EXPECT_EQ(heroes->maxEnhanceLevel, 1);
    // Of the two requirements only 'hero_level' counts here, not 'level'.
    EXPECT_EQ(heroes->enhanceLevelRequirement.at(1), 10);
    // The price for leaving level 0 is stored under 'level_1', and the rarity picks the entry:
    // uncommon is the second, hence 7. There is no 'level_2', so level 1 has no price. A currency
    // the entry doesn't name stays null.
    EXPECT_EQ(heroes->getEnhancePrice(0, GOHeroRarity::uncommon).premium->premium, 7);
    EXPECT_FALSE(heroes->getEnhancePrice(0, GOHeroRarity::uncommon).battlePoints);
    EXPECT_FALSE(heroes->getEnhancePrice(1, GOHeroRarity::common).premium);
    // One below the highest price key, 10.
    EXPECT_EQ(heroes->maxGearLevel, 9);
    EXPECT_EQ(heroes->getFusePrice(2, GOHeroRarity::common)->gold, 20);
    EXPECT_FALSE(heroes->getFusePrice(2, GOHeroRarity::epic));

    // calculateLevel() changes level and exp in place, so the lambda returns its own altered
    // parameters.
    const auto advance = [&](int level, int exp, int maximum) {
        heroes->calculateLevel("ann", level, exp, maximum);
        return std::pair(level, exp);
    };
    // Ann's exp entries are running totals, so the steps cost 100, 200 and 300. From level 1, 250
    // - 200 leaves 50. From level 0, a maximum of 2 stops after 300 and leaves 700. A maximum of
    // 99 is cut to her max_level 3, which leaves 1000 - 600 = 400.
    EXPECT_EQ(advance(1, 250, 0), std::pair(2, 50));
    EXPECT_EQ(advance(0, 1000, 2), std::pair(2, 700));
    EXPECT_EQ(advance(0, 1000, 99), std::pair(3, 400));

    // A level missing among the entries has no tables; the levels after it load all the same.
    write("heroes.json", R"({'list': [], 'enhance': {'base': {}, 'level_2': {'reqs': [['hero_level', '>=', 30]]},
                                                    'level_1x': {}, 'level_3': {}}})");
    heroes->update();
    EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr("lacks the enhancement level 'level_1'")));
    // The highest number counts, not how many entries there are, and 'level_1x' does not pass for
    // level 1.
    EXPECT_EQ(heroes->maxEnhanceLevel, 3);
    EXPECT_FALSE(heroes->enhanceLevelRequirement.contains(1));
    EXPECT_EQ(heroes->enhanceLevelRequirement.at(2), 30);
    EXPECT_TRUE(heroes->enhanceBonuses.contains(3));
}

TEST_F(Libraries, TheSampleDataLoadsWithoutAnError) {
    installSampleData();
    const auto heroes = service<IHeroesLibrary>();
    heroes->update();
    EXPECT_GE(heroes->heroesCount(), 18);
    EXPECT_EQ(heroes->factionsParams.count(), 6);
    EXPECT_TRUE(heroes->getEnhancePrice(0, GOHeroRarity::epic).battlePoints);
    EXPECT_FALSE(service<ISimpleLibrary<GearTemplate>>()->keys().empty());
    EXPECT_FALSE(service<ISimpleLibrary<HeroGearTemplate>>()->keys().empty());
    EXPECT_FALSE(service<ISimpleLibrary<AvatarTemplate>>()->keys().empty());
    EXPECT_TRUE(service<IGameSettingsServer>()->settings()->user_exp);
    EXPECT_GT(ioc().instantiate<LevelsSettings>()->maxLevel(), 0);
    EXPECT_LT(service<IPseudorandomTable>()->getRandomizer(0)->next(), 1);
}

TEST_F(Libraries, DamagedServerSettingsGiveTheDefaults) {
    // One value of the wrong type discards the whole file: user_exp stays null instead of being
    // half filled.
    write("settings.json", "{'user_exp.base': 'many'}");
    EXPECT_FALSE(service<IGameSettingsServer>()->settings()->user_exp);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("settings.json"), HasSubstr("setting defaults")));
}

TEST_F(Libraries, ServerSettingsFollowEachLoadOfTheGameDataInOneCopy) {
    // Held across both loads on purpose: the same service object has to show the new settings
    // after every loadGameData().
    const Ptr<IGameSettingsServer> getter = service<IGameSettingsServer>();
    EXPECT_FALSE(getter->settings()->user_exp) << "looked up before the first download";
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("settings.json"), HasSubstr("setting defaults")));

    installSampleData();
    const Ptr<IGameModel> model = service<IGameModel>();
    for (const int base : {10, 20}) {
        SCOPED_TRACE(base);
        write("settings.json", "{'user_exp': {'base': " + std::to_string(base) + ", 'step': 5}}");
        model->loadGameData();
        // Ends the test on null, before the next line dereferences it.
        ASSERT_TRUE(getter->settings()->user_exp);
        EXPECT_EQ(getter->settings()->user_exp->base, base);
        EXPECT_EQ(model->gameSettings(), getter->settings());
    }
}

TEST_F(Libraries, ARandomSourceGoesRoundTheFirstTable) {
    write("sequences.json", "{'first': [0.2, 0.7, 1], 'second': [0.5]}");
    const auto source = service<IPseudorandomTable>()->getRandomizer(4);
    // The start wraps round the table: 4 % 3 = 1, so the first value is 0.7. A braced list
    // evaluates its elements from left to right, so the four next() calls run in the order
    // written.
    EXPECT_THAT((List<double>{source->next(), source->next(), source->next(), source->next()}),
                ElementsAre(0.7, 1, 0.2, 0.7));

    // Dropping the service makes the next lookup create a new one, which reads the new file.
    // Without any table the source still yields a number, close to 1.
    ioc().remove<IPseudorandomTable>();
    write("sequences.json", "{}");
    EXPECT_GT(service<IPseudorandomTable>()->getRandomizer(4)->next(), 0.99);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("sequences.json")));
}

} // namespace
} // namespace tw
