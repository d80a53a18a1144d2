/*
 * Brings up message boxes, purchase and warning windows, the top and bottom bars, the store panels
 * and a sheet of small widgets, each filled with made-up data. The full windows are shown through
 * their own static calls or the window loader, while loose widgets are laid out from a YAML
 * description on a sheet and then looked up and filled by type or name. The helper functions at
 * the top build the amounts, the player profile and the layout that the entries share. Where an
 * entry opens a list or a hint, it does so with a tap on a path of object names.
 */
#include "base/Format.h"
#include "engine/ui/Text.h"
#include "gallery/Gallery.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/ships/TechTree.h"
#include "game/data/store/PlayerOffers.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/locks/AutobotVictimView.h"
#include "game/gui/controls/offers/OfferSplash.h"
#include "game/gui/controls/offers/OfferSubCategoryInfo.h"
#include "game/gui/controls/offers/ShipSubCategoryInfo.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/progress/ProgressPanelEncounter.h"
#include "game/gui/controls/progress/ProgressPanelSimple.h"
#include "game/gui/controls/progress/RatingChange.h"
#include "game/gui/controls/rewards/CardBonuses.h"
#include "game/gui/controls/rewards/RewardPanel.h"
#include "game/gui/controls/timers/TimerHint.h"
#include "game/gui/controls/timers/TimerRound.h"
#include "game/gui/controls/topbar/FreeBoosterIcon.h"
#include "game/gui/controls/topbar/StatsPanel.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/store/battlepass/SimpleBuyWindow.h"

namespace tw {
namespace {

// The entry that shows this sheet finds its widgets by name, by type or by position in the list,
// so names and order matter here. "RewardPanel" and "Loot" are looked up by name, and the three
// ButtonPrice entries are filled by index. A lookup by type yields a single widget, which is why
// only one of the two ProfileView entries receives data and the other stays as it was loaded.
constexpr char kWidgets[] = R"(  - {use: GUI/Widgets/RewardTiles, anchor: topLeft, size: [1100, 248]}
  - {use: GUI/Widgets/ProfileView, anchor: topRight, size: [640, 152], ProfileView: {width: 640}}
  - {use: GUI/Widgets/ProfileView, name: Placeholder, anchor: topRight, position: [0, -176], size: [640, 152], ProfileView: {width: 640}}
  - {use: GUI/Widgets/RewardPanel, RewardPanel: {_backgrounds: true}, anchor: topLeft, position: [0, -264], size: [1100, 112]}
  - {use: GUI/ButtonPrice, name: Affordable, anchor: left, position: [0, 32]}
  - {use: GUI/ButtonPrice, name: Dear, anchor: left, position: [472, 32], width: 560}
  - {use: GUI/ButtonPrice, name: Discount, anchor: left, position: [1064, 32]}
  - {use: GUI/Widgets/TimerRound, anchor: right, position: [-48, 32], size: 152}
  - {use: GUI/Panels/ProgressPanelEncounter, anchor: bottomLeft, position: [0, 320]}
  - {use: GUI/Panels/ProgressPanelSimple, anchor: bottomLeft, position: [0, 136]}
  - {use: GUI/Widgets/CardBonuses, anchor: bottomRight, position: [-400, 330]}
  - {use: GUI/Widgets/CheckBox, CheckBox: {defaultValue: true}, anchor: bottomRight, position: [-220, 330]}
  - {use: GUI/Widgets/FlagItem, anchor: bottomRight, position: [-32, 320]}
  - {use: GUI/Widgets/AutobotVictimView, anchor: bottomRight, position: [-500, 140]}
  - {use: GUI/Widgets/OfferSplash, anchor: bottomRight}
  - {use: GUI/Widgets/RewardPanel, name: Loot, anchor: bottom, width: 1700}
)";

// Each store panel on a sheet of its own, at the size that the store's cards give it: two side by side had to be
// shown smaller than a player ever sees them.
std::string panelOf(const std::string& widget) {
    // Doubled braces come out of format as single ones, so "OfferSubCategoryInfo" gives an entry
    // that reads {use: GUI/Widgets/OfferSubCategoryInfo, anchor: center}. The two leading spaces
    // and the line break make it a list item of the same form as those in kWidgets.
    return format("  - {{use: GUI/Widgets/{0}, anchor: center}}\n", widget);
}

// Makes a new object on each call, so a caller may add experience or inventory to its result
// without changing the amounts of another.
Ptr<RecompenseHelper> goods(int gold, int premium) {
    const auto amounts = make<RecompenseHelper>();
    amounts->gold = gold;
    amounts->premium = premium;
    return amounts;
}

// Fills the optional parts of the profile, clan tag and VIP level included, and uses a long
// nickname so that the view has to cope with a crowded line.
ProfileViewData captain() {
    ProfileViewData data;
    data.userId = 7;
    data.avatar = GUIConstant::getAvatar("ava_parrot");
    data.nickName = "Captain Featherstonehaugh";
    data.nickNameColor = GUIConstant::ColorAttention();
    data.clanName = "Salt Gulls";
    data.showClan_tag = true;
    data.showVIP = true;
    data.vipStatusLevels = {5};
    data.power = 12480;
    return data;
}

GALLERY(MessageBoxWindow) {
    MessageBoxWindow::showError("connection_error");
}

// The longest of the store's notices, which tells where to turn.
GALLERY_VARIANT(MessageBoxWindow, LongNotice) {
    MessageBoxWindow::showError("error/purchase/records_unopened");
}

GALLERY_VARIANT(MessageBoxWindow, Purchase) {
    MessageBoxWindow::Params parameters;
    parameters.descriptionLocales = {"dialog/hover/gold/description", "dialog/hover/exp/description"};
    parameters.buttonType = MessageBoxWindow::ButtonsType::OkCancelClose;
    // The price and the goods are two separate objects, so the experience added below belongs to
    // the goods alone: 25 premium against 12500 gold and 40 experience.
    parameters.price = goods(0, 25);
    parameters.recompense = goods(12500, 0);
    parameters.recompense->exp = 40;
    MessageBoxWindow::showWith(parameters);
}

GALLERY(SimpleWarningWindow) {
    SimpleWarningWindow::show(SimpleWarningWindow::ResourceType::LockUserChat);
}

GALLERY(SimpleBuyWindow) {
    const Ref<SimpleBuyWindow> window = gui()->loadWindow<SimpleBuyWindow>();
    window->show(true);
    // Only the formatted price of the product is set, so the window has to get by with the
    // defaults for the rest.
    ProductWrapper pass;
    pass.product.formatedPrice = "$4.99";
    window->init(pass);
    window->formateDescription(30);
}

GALLERY(StatsPanel) {
    // The panel is not loaded here but found, so it must already be in the scene when the entry
    // starts.
    const Ref<StatsPanel> panel = SceneObject::findOfType<StatsPanel>();
    panel->setOffersVisible(true);
    // The icon is loaded into the panel's offers container, which was made visible just before; in
    // a hidden container it would not be seen.
    service<IGUILoader>()->loadWidget<FreeBoosterIcon>(panel->offers())->showReady();
    service<IGUILoader>()->loadWidget<widgets::RatingChange>()->init(1200, 1225);
    service<IGUILoader>()->loadWidget<TimerHint>()->show(TimerHint::Position::Center, 90, TimerHint::Reconnect);
    // The path names the button under the panel, so renaming either object breaks the tap.
    tap("StatsPanel/_experienceButton");
}

// None of the entries for this bar loads it: the tap finds it by path, so the bar has to be in the
// scene from the start.
GALLERY(TransitionPanel) {
    tap("TransitionPanel/quest");
}

// Each list of the bar opened, so that every caption of it is seen in each locale.
GALLERY_VARIANT(TransitionPanel, Rivals) {
    tap("TransitionPanel/pvp");
}

GALLERY_VARIANT(TransitionPanel, Clan) {
    tap("TransitionPanel/clan");
}

GALLERY_VARIANT(TransitionPanel, FirstMate) {
    tap("TransitionPanel/autobot");
}

GALLERY_VARIANT(TransitionPanel, More) {
    tap("TransitionPanel/extras");
}

GALLERY(ShipSubCategoryInfo) {
    const Ref<SceneObject> sheet = showSheet("Ship panel", 1400, 1200, panelOf("ShipSubCategoryInfo"));
    const auto ship = sheet->getComponentInChildren<ShipSubCategoryInfo>();
    // The same panel is filled twice to check that init replaces its rows. After the frigate it
    // must hold exactly as many ShipBuffItem components as the frigate has cabins; rows left over
    // from the brig would raise the count. No frame runs between init and the check, so the old
    // rows must be gone at once.
    for (const char* id : {"ship_brig", "ship_frigate"}) {
        const auto& cabins = service<ISimpleLibrary<TechTree>>()->itemById(id)->buffs;
        ship->init(cabins, id);
        EXPECT_EQ(ship->object()->getComponentsInChildren<ShipBuffItem>().size(), cabins.size());
    }
    runSeconds(1);
}

GALLERY(OfferSubCategoryInfo) {
    const Ref<SceneObject> sheet = showSheet("Offer panel", 1400, 1200, panelOf("OfferSubCategoryInfo"));
    sheet->getComponentInChildren<OfferSubCategoryInfo>()->init("chest_brass", "", "regatta", goods(5000, 40));
    runSeconds(1);
}

// Fills the sheet laid out by kWidgets, one widget after another, and then lets three seconds pass
// so that animated widgets have moved on from their first frame.
GALLERY_VARIANT(RewardPanel, Widgets) {
    const Ref<SceneObject> sheet = showSheet("Widgets", 1920, 1360, kWidgets);
    const Ptr<RecompenseHelper> reward = goods(12500, 15);
    reward->exp = 120;
    sheet->findDescendant("RewardPanel")->getComponent<RewardPanel>()->setRewards(reward, goods(250, 0), {}, true);
    // These fields are added to the object that the panel above has already been given, and the
    // fuller reward then goes to the first RewardPanel that a search by type meets, which need not
    // be the one found by name.
    reward->hero_exp = {{"bram", 30}};
    reward->inventory = {{"stamina_free_skip", 2}};
    sheet->getComponentInChildren<RewardPanel>()->setRewards(reward);

    // Gold and premium are zero, so the row is made of the nine inventory entries alone, on the
    // panel that the layout makes 1700 wide.
    const Ptr<RecompenseHelper> loot = goods(0, 0);
    loot->inventory = {{"eng_blade:2", 1},     {"native_coat:1", 1}, {"skeleton_boots:4", 2},
                       {"spanish_charm:3", 1}, {"gem_ruby:2", 3},    {"skill_book_poison:1", 1},
                       {"paint_lagoon:1", 1},  {"chest_brass", 1},   {"bag_sailor", 2}};
    sheet->findDescendant("Loot")->getComponent<RewardPanel>()->setRewards(loot);

    // Indices 0, 1 and 2 stand for Affordable, Dear and Discount, in the order of kWidgets.
    // Another widget with a PayElement placed before them would shift the indices and put the
    // prices on the wrong buttons.
    const List<Ref<PayElement>> buttons = sheet->getComponentsInChildren<PayElement>();
    buttons[0]->setRequired(goods(150, 0));
    // This button carries two currencies and a six-digit amount, and the layout gives it a width
    // of its own, 560.
    buttons[1]->setRequired(goods(1500, 999999));
    buttons[2]->setDiscountPrice(goods(0, 20), goods(0, 50));
    for (const Ref<PayElement>& button : buttons) {
        button->buyText()->setText("Upgrade");
    }
    Ref<NotificationWidget> badge;
    // The badge is placed in the container inside the first button, with its text passed as a
    // string rather than a number.
    NotificationUtils::updatedWidget(badge, true, buttons[0]->object()->findDescendant("NotificationContainer"), "12");

    const auto splash = make<SplashData>();
    splash->image = "discount";
    splash->text = "-30%";
    splash->anchor = {-64, 150};
    splash->color = SplashColorSet::Bonus;
    sheet->getComponentInChildren<OfferSplash>()->init(splash);
    sheet->getComponentInChildren<ProfileView>()->update(captain());
    sheet->getComponentInChildren<TimerRound>()->showRemaining(1500, 3600);
    sheet->getComponentInChildren<ProgressPanelEncounter>()->show(5, 2);
    sheet->getComponentInChildren<ProgressPanelSimple>()->setBossProgress(30, 25, 100);
    sheet->getComponentInChildren<CardBonuses>()->updateBonuses(0.15f);
    sheet->getComponentInChildren<AutobotVictimView>()->Lock();
    runSeconds(3);
}

} // namespace
} // namespace tw
