/*
 * Shows a small menu over a tapped hero card and opens the hero screen on the list that the card
 * belongs to. One menu serves many cards: append ties a card's click to show, which moves the menu
 * onto that card and records it in portrait. A press on the button fires onInfo, whose handler
 * from load reads portrait and its list view, turns battle heroes into player heroes if asked, and
 * hands the result to HeroInfoScreen. A press elsewhere hides the menu. The menu has to be shown
 * on a card before onInfo fires, since openHeroInfo works from portrait.
 */
#include "game/heroes/roster/cards/HeroPortraitInfoMenu.h"

#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/log/ILog.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/info/HeroInfoScreen.h"
#include "game/platform/stat/IStat.h"

namespace tw {
namespace {

constexpr float kButtonAlpha = 0.65f;

// A mercenary is known by its MercId and any other hero by its name: MercId "m7" gives "m7", while
// an empty one with HeroName "Arlo" gives "Arlo". The reference points into the given hero and
// lives no longer than it.
const std::string& idOf(const GOHero& hero) {
    return hero.MercId.empty() ? hero.HeroName : hero.MercId;
}

/// The player's own hero, or a stand-in for a mercenary that has left.
Ptr<PlayerHero> toPlayerHero(const GOHero& hero) {
    const auto isSame = [&](const Ptr<PlayerHero>& owned) { return owned->id == idOf(hero); };
    if (const Ptr<PlayerHero> owned = service<IHeroCollectionModel>()->allHeroes().find(isSame)) {
        return owned;
    }
    const Ptr<PlayerHero> made = make<PlayerHero>();
    made->id = hero.MercId;
    made->merc_id = hero.MercId;
    made->gear = hero.Gear;
    made->gems = hero.Gems;
    made->skillbooks = hero.Skillbooks;
    made->paint = hero.Paint;
    made->expired_at = hero.Expired_at;
    made->enhancement = hero.EnhanceLevel;
    made->gear_level = hero.GearLevel;
    made->l = hero.Level;
    // Comes after the gear fields are filled, because gearInfo() is called on this same record.
    made->goHero = service<IGOHeroFactory>()->getHero(hero.HeroName, hero.Level, hero.EnhanceLevel, hero.GearLevel,
                                                      made->gearInfo());
    return made;
}

/// False, and an error in the log, when there is nothing to show.
bool convertToPlayerHeroes(HeroInfoScreen::Heroes& heroes, Ptr<Object>& current) {
    const Ptr<GOHero> tapped = current.as<GOHero>();
    current = nullptr;
    // Entries are replaced in place, so a failure part way leaves a mixed list; openHeroInfo then
    // drops it and opens nothing.
    for (Ptr<Object>& listed : heroes) {
        const Ptr<GOHero> hero = listed.as<GOHero>();
        if (!hero) {
            service<ILog>()->LogError(HeroPortraitInfoMenu::LogTag, "goHeroList == null");
            return false;
        }
        listed = toPlayerHero(*hero);
        // The tapped card is one of the list's, so its hero, owned or made, is found among the converted ones.
        if (!current && tapped && idOf(*hero) == idOf(*tapped)) {
            // With two entries of the same id the first one wins, since current is no longer null
            // at the second.
            current = listed;
        }
    }
    if (!current) {
        service<ILog>()->LogError(HeroPortraitInfoMenu::LogTag, "portraitHero == null");
    }
    return static_cast<bool>(current);
}

} // namespace

TW_FIELDS(HeroPortraitInfoMenu, _infoButton);

Ref<HeroPortraitInfoMenu> HeroPortraitInfoMenu::load(const Ref<HeroPortrait>& target,
                                                     Delegate<bool()> convertFromGOHeroesToPlayerHeroes) {
    const Ref<HeroPortraitInfoMenu> menu = service<IGUILoader>()->loadWidget<HeroPortraitInfoMenu>(target);
    menu->hide();
    // The delegate is asked at each press, not once at load, and an empty one counts as false, so
    // the list then opens unconverted.
    menu->onInfo += bind(menu.get(), [menu, convert = std::move(convertFromGOHeroesToPlayerHeroes)] {
        menu->openHeroInfo(convert && convert());
    });
    return menu;
}

void HeroPortraitInfoMenu::append(const Ref<HeroPortrait>& target, const Ref<HeroPortraitInfoMenu>& reference) {
    // A list may fill the same card again.
    target->button()->onClickSingle.removeAll(reference.get());
    target->button()->onClickSingle += bind(reference.get(), [target, reference] { reference->show(target); });
}

void HeroPortraitInfoMenu::whenCreated() {
    GUIView::whenCreated();
    _infoButton->onClick += bind(this, &HeroPortraitInfoMenu::onInfoClicked);
    initTransitionColor({_infoButton});
}

void HeroPortraitInfoMenu::initTransitionColor(const List<Ref<ButtonExtended>>& targets) {
    for (const Ref<ButtonExtended>& button : targets) {
        // A button hidden in its template is not made until it is first active, so it is activated before it is
        // coloured.
        button->object()->setActive(true);
        // The reduced alpha goes to the button's background only; the icon and texts found below
        // get 1, and a name that the button lacks is skipped.
        button->setColors(GUIConstant::colorBlockBackground(kButtonAlpha, kButtonAlpha));
        for (const char* name : {"Icon", "Text", "Text2", "PriceText"}) {
            if (const Ref<SceneObject> part = button->object()->findDescendant(name)) {
                button->addTargetGraphic(part->getComponent<Graphic>(), GUIConstant::colorBlockContent(1, 1));
            }
        }
    }
}

void HeroPortraitInfoMenu::setShown(const Ref<ButtonExtended>& button, bool shown) {
    button->getComponent<Animator>()->setBool("Shown", shown);
}

void HeroPortraitInfoMenu::show(const Ref<HeroPortrait>& target) {
    init(target);
    GUIView::show();
    setShown(_infoButton, true);
}

void HeroPortraitInfoMenu::init(const Ref<HeroPortrait>& target) {
    GUIUtils::placeAtOrigin(this, target);
    rectTransform()->fillParent();
    // openHeroInfo later reads the card from here, so an override of init has to keep setting it.
    portrait = target;
}

// The wheel stands for a pinch, which begins with a press as well.
void HeroPortraitInfoMenu::frameUpdate() {
    if (Input::pointerDownOrWheel() && !GUIUtils::isPointerOver(rectTransform())) {
        hide();
    }
}

void HeroPortraitInfoMenu::onInfoClicked() {
    // The argument is empty unless a subclass overrides infoArgument; the handler from load
    // ignores it and works from portrait.
    onInfo(infoArgument());
    hide();
}

void HeroPortraitInfoMenu::openHeroInfo(bool asPlayerHeroes) {
    HeroInfoScreen::Heroes heroes;
    for (const Payload& item : portrait->getComponentInParent<ItemsListView>()->viewModel()->currentList()) {
        heroes.push_back(item.object<Object>());
    }
    // When heroTo is set, it takes precedence over hero as the one to open on.
    Ptr<Object> current = portrait->heroTo ? portrait->heroTo : portrait->hero;
    if (asPlayerHeroes && !convertToPlayerHeroes(heroes, current)) {
        // No screen is opened and no event is sent; the menu still hides, as onInfoClicked does
        // that after the handlers.
        return;
    }
    HeroInfoScreen::onHeroInfo(std::move(heroes), current);
    const List<EventField> fields = {{"reason", EventFieldType::td16, "hero_info"},
                                     {"window_id", EventFieldType::pd, "HeroCollectionWindow"}};
    service<IStat>()->sendEvent({StatEventType::client_ui, fields}, {});
}

} // namespace tw
