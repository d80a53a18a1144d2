#pragma once

#include "game/gui/core/views/GUIScreen.h"

namespace tw {

class Button;
class CheatCategoryLayout;
class Dropdown;
class InputField;

/// The developers' service panel: one page of fields per category, chosen in `cheatCategories`. The fields start
/// from the player's state as it stands (amounts, level, heroes, regions, the server configurations), so that a
/// developer reads there what a change would start from.
class ServiceScene : public GUIScreen {
    TW_CLASS(ServiceScene, GUIScreen);

public:
    enum class CheatCategory {
        Regions = 0,
        Resources = 1,
        Heroes = 2,
        Inventory = 3,
        Quests = 4,
        Events = 5,
        Clans = 6,
        Offers = 7,
        Pushes = 8,
        Mercs = 9,
        Other = 10,
        Server = 11,
        Premium = 12,
        Tournament = 13,
    };

    static constexpr char LogTag[] = "ServiceScene";
    /// The first choice of the regions list, standing for every region at once.
    static constexpr char AllRegions[] = "all_regions";

    UIMode uiMode() const override { return UIMode::None; }

    /// Shows the page of `category` and hides the others.
    void showCategory(CheatCategory category);
    CheatCategory shownCategory() const { return _shown; }

protected:
    void whenStarted() override;

private:
    void fillCategories();
    void fillResources();
    void fillLists();

    Ref<Dropdown> cheatCategories;
    List<Ref<CheatCategoryLayout>> categoryLayouts;
    Ref<Button> backButton;

    // Resources, in the order of the wealth record.
    Ref<InputField> premiumAmount;
    Ref<InputField> goldAmount;
    Ref<InputField> vipPointsAmount;
    Ref<InputField> battlePointsAmount;
    Ref<InputField> autobattlePointsAmount;
    Ref<InputField> clanPointsAmount;
    Ref<InputField> techPointsAmount;
    Ref<InputField> battlePassPointsAmount;
    Ref<Dropdown> regionsList;
    Ref<Dropdown> heroesList;
    Ref<InputField> heroLevel;
    Ref<InputField> inventoryItemId;
    Ref<InputField> inventoryCount;
    Ref<InputField> questId;
    Ref<InputField> eventId;
    Ref<InputField> offerId;
    Ref<InputField> pushText;
    Ref<InputField> pushDelay;
    Ref<InputField> clanId;
    Ref<InputField> mercHeroId;
    Ref<InputField> playerLevel;
    Ref<InputField> premiumDays;
    Ref<InputField> tournamentId;
    Ref<Dropdown> serverNames;

    CheatCategory _shown = CheatCategory::Regions;
};

TW_ENUM(ServiceScene::CheatCategory);

/// Marks one page of the service panel with the category it belongs to.
class CheatCategoryLayout : public Component {
    TW_CLASS(CheatCategoryLayout, Component);

    ServiceScene::CheatCategory Category = ServiceScene::CheatCategory::Regions;
};

} // namespace tw
