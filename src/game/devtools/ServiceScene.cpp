/*
 * Fills a developer's panel from the player's state, the hero library and the server settings, and
 * shows the page of one category at a time. whenStarted() gathers the pages first, then fills the
 * fields and lists, and last calls showCategory(), which later choices in the dropdown go through
 * too. Values are written through the WithoutNotify setters or offer(), so that filling the panel
 * does not set off its own handlers.
 */
#include "game/devtools/ServiceScene.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "game/core/settings/ISettings.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/player/PlayerWealth.h"
#include "game/devtools/TestBattleRows.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {

// The dropdown's index is used both as a position among these values and as the enum's number, so
// the list has to keep the header's order, from Regions at 0 to Tournament at 13.
TW_ENUM_VALUES(ServiceScene::CheatCategory, Regions, Resources, Heroes, Inventory, Quests, Events, Clans, Offers,
               Pushes, Mercs, Other, Server, Premium, Tournament);

TW_FIELDS(ServiceScene, cheatCategories, categoryLayouts, backButton, premiumAmount, goldAmount, vipPointsAmount,
          battlePointsAmount, autobattlePointsAmount, clanPointsAmount, techPointsAmount, battlePassPointsAmount,
          regionsList, heroesList, heroLevel, inventoryItemId, inventoryCount, questId, eventId, offerId, pushText,
          pushDelay, clanId, mercHeroId, playerLevel, premiumDays, tournamentId, serverNames);

TW_FIELDS(CheatCategoryLayout, Category);

// Our stand-in takes no cheat commands, so the panel sends nothing: its fields show what the player has, which is
// where a developer's change would start.
void ServiceScene::whenStarted() {
    GUIScreen::whenStarted();
    categoryLayouts = getComponentsInChildren<CheatCategoryLayout>(true);
    fillCategories();
    fillResources();
    fillLists();
    backButton->onClick += bind(this, [] { service<IGUIManager>()->openPreviousScreen(); });
    showCategory(_shown);
}

void ServiceScene::fillCategories() {
    cheatCategories->setOptions(enumValues<CheatCategory>().map(enumName<CheatCategory>));
    cheatCategories->setValueWithoutNotify(static_cast<int>(_shown));
    cheatCategories->onValueChanged +=
        bind(this, [this](int index) { showCategory(enumValues<CheatCategory>()[index]); });
}

void ServiceScene::showCategory(CheatCategory category) {
    _shown = category;
    // Callers other than the dropdown can change the page, so the dropdown is moved to match. It
    // is moved without notice because its handler calls this method.
    cheatCategories->setValueWithoutNotify(static_cast<int>(category));
    for (const Ref<CheatCategoryLayout>& layout : categoryLayouts) {
        layout->object()->setActive(layout->Category == category);
    }
}

void ServiceScene::fillResources() {
    const Ptr<GOPlayer> player = service<IPlayerState>()->state();
    // Without a player, or without a wealth record, a default record stands in, so the loop below
    // needs no null checks.
    const Ptr<PlayerWealth> wealth = player && player->wealth ? player->wealth : make<PlayerWealth>();
    const std::pair<Ref<InputField>, int> amounts[] = {
        {premiumAmount, wealth->premium},
        {goldAmount, wealth->gold},
        {vipPointsAmount, wealth->vip_points},
        {battlePointsAmount, wealth->battle_points},
        {autobattlePointsAmount, wealth->autobattle_points},
        {clanPointsAmount, wealth->clan_points},
        {techPointsAmount, wealth->tech_points},
        {battlePassPointsAmount, wealth->battle_pass_points},
    };
    for (const auto& [field, amount] : amounts) {
        field->setTextWithoutNotify(toString(amount));
    }
    playerLevel->setTextWithoutNotify(toString(player ? player->level : 0));
}

void ServiceScene::fillLists() {
    const Ptr<GOPlayer> player = service<IPlayerState>()->state();
    // AllRegions goes in first and is also the choice, so the list has an entry even when no
    // player is loaded.
    List<std::string> regions{AllRegions};
    if (player && player->regions) {
        regions.append(player->regions->opened.keys());
    }
    offer(*regionsList, regions, AllRegions);

    const List<std::string> heroes = service<IHeroesLibrary>()->heroKeys;
    offer(*heroesList, heroes, heroes.empty() ? std::string() : heroes.front());

    // Without server settings the list is empty. Otherwise the current configuration is selected,
    // or the first one if the current name is not among the keys.
    const Ptr<TidewellServerSettings> servers = service<ISettings>()->serverConfigurations();
    const List<std::string> names = servers ? servers->configurations.keys() : List<std::string>();
    offer(*serverNames, names, servers ? servers->current : std::string());
}

} // namespace tw
