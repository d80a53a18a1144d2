/*
 * Fills the hero panel with texts, stat rows and ability icons, and then brings the window up.
 * Both hero overloads of `show` set or clear `_playerHero` and go through `showCommon`, which
 * stores `_goHero`; the later steps read the hero from there. An earlier state of the hero travels
 * down as `before` and makes the stat rows count from old to new instead of standing on a range.
 * `whenCreated` has to run before the first show, because it builds the rows in `_heroStats`. The
 * window itself appears one frame later, from a coroutine.
 */
#include "game/heroes/roster/info/HeroInfoWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/Raycaster.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/scene/SceneUtils.h"
#include "game/core/scheduling/ITimer.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/events/GOFactionEvent.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GOHeroAbility.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/gear/IGearModel.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/events/faction/IFactionEventModel.h"
#include "game/gui/controls/buttons/ButtonExtraImg.h"
#include "game/gui/controls/buttons/LockableButton.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/info/HeroAbility.h"
#include "game/heroes/roster/info/HeroStat.h"
#include "game/heroes/roster/info/paint/HeroCustomizationWindow.h"
#include "game/platform/stat/IStat.h"
#include "game/platform/stat/StatEvent.h"

namespace tw {
namespace {

// Keys into the modifiers of the faction event's tier, read by `factionModifier`.
constexpr char kDamageBonus[] = "faction_hero_dmg";
constexpr char kHealthBonus[] = "faction_hero_hp";
constexpr char kCritBonus[] = "faction_hero_crit";
// Matched as a part of the opener's name, and also sent as the window id.
constexpr char kPrepareWindow[] = "BattlePrepareWindow";

/// A stat that is shown on the range of all heroes.
struct RangedStat {
    // Also the row's key in `_heroStats`, so it must be unique within the table.
    const char* name;
    // A member pointer, so one table entry reads the stat from the hero before, after or next to a
    // change.
    double GOHero::*value;
    // Picks the same stat from template parameters; it is applied to both the lowest and the
    // highest ones.
    double (*limit)(const GOHeroTemplateParams&);
    const char* factionBonus;

    float of(const Ptr<GOHero>& hero) const { return static_cast<float>((*hero).*value); }
};

// In the order of `_statSprites`.
constexpr RangedStat kRangedStats[] = {
    {HeroStat::DamageName, &GOHero::BaseDamage, [](const GOHeroTemplateParams& p) { return p.d; }, kDamageBonus},
    {HeroStat::HealthName, &GOHero::BaseMaxHealth, [](const GOHeroTemplateParams& p) { return p.hp; }, kHealthBonus},
    {HeroStat::CritName, &GOHero::BaseCritChance, [](const GOHeroTemplateParams& p) { return p.crit; }, kCritBonus},
    {HeroStat::InitiativeName, &GOHero::BaseInitiative, [](const GOHeroTemplateParams& p) -> double { return p.pr; },
     ""},
};

// The extra flag is tested first, so an extra ability that is also active gets the extra colour.
Color colorOf(const GOHeroAbility& ability) {
    const AbilityColors colors = GUIConstant::settings()->abilityColors;
    if (ability.IsExtraAbility) {
        return colors.extraSpecialColor;
    }
    return ability.AbilityType == AbilityType::Active ? colors.activeSpecialColor : colors.passiveSpecialColor;
}

} // namespace

TW_TABLE(HeroInfoWindow) {
    TW_MEMBERS(_title, _description, _descriptionGO, _heroInfoGO, faction, _heroRarity, _heroWeight, _statTemplate,
               _statSprites, _abilityTemplate);
    TW_MEMBERS(_heroLayout, _gearLayout, _gemsLayout, _booksLayout, _heroTab, _gearTab, _gemsTab, _bookTab, _heroBtns,
               _gearBtns);
    TW_MEMBERS(_buttonsActiveZone, _buttonsHeroFirstContainer, _buttonsGearFirstContainer, _buttonsHeroSecondContainer,
               _buttonsGearSecondContainer, _upgradePreviewButton, _enhancePreviewButton, _upgradeGearPreviewButton,
               _enhanceLockedButton);
    TW_MEMBERS(_upgradePayElement, _enhancePayElement, _enhanceBattlePointsPayElement, _skipRecoverPayElement,
               _upgradeGearPayElement, _enhanceText, _enhanceBattlePointsText, _enhancePreviewText);
    // A window of a kind that offers no recolouring leaves it out.
    TW_OPTIONAL(_recolorButton);
}

HeroInfoWindow::HeroInfoWindow() = default;
HeroInfoWindow::~HeroInfoWindow() = default;

// The description panel, the row and ability templates and the recolour button start hidden in the template; the
// first `show` selects the hero tab and its layout.
void HeroInfoWindow::whenCreated() {
    GameplayWindow::whenCreated();
    _raycasters = SceneObject::findAllOfType<Raycaster>();
    // A click on the title or on the description itself toggles the panel, so the open text can be
    // closed from either.
    for (const Ref<SceneObject>& target : {_title->object(), _descriptionGO}) {
        target->getOrAddComponent<Button>()->onClick += bind(this, &HeroInfoWindow::toggleDescription);
    }
    // Drops the handlers the button already carries, so that a click only raises `onCloseButton`
    // and its listener decides what happens.
    _closeButton->onClick = {};
    _closeButton->onClick += bind(this, [this] { onCloseButton(); });
    createStats();
    wireTabs();
    wireButtons();
    // An event without a value counts as unlocked.
    _lockSubscription = service<IEventDispatcher>()->addEventListener(
        GlobalEventsName::OneElementInteractiveLock,
        bind(this, [this](const Payload& locked) { _isOnlyElementInteractive = locked.valueOr(false); }));
    _gearModel->onGearInventoryChanged += bind(this, &HeroInfoWindow::refreshEquipment);
}

// The gear model, the timer and the dispatcher are reached as shared services, so what was
// registered with them is taken back here. The gear handler must be bound exactly as in
// `whenCreated` to be found again.
void HeroInfoWindow::whenDestroyed() {
    _gearModel->onGearInventoryChanged -= bind(this, &HeroInfoWindow::refreshEquipment);
    service<ITimer>()->remove(_refreshSkipPriceTask);
    _lockSubscription->Dispose();
    GameplayWindow::whenDestroyed();
}

// The weight row is part of the template and is used as it is; the other rows are copies of
// `_statTemplate`. The copies come from a hidden object, hence the activation.
void HeroInfoWindow::createStats() {
    const auto add = [this](const Ref<HeroStat>& row, const std::string& name, Color color, const Ptr<Sprite>& icon) {
        row->init(color, GUIConstant::ColorAction(), GUIConstant::ColorTextInfo(), color, icon,
                  name == HeroStat::CritName);
        row->hideCompare();
        row->attachPopup(name);
        row->object()->setName(format("{0}_{1}", row->object()->name(), name));
        row->object()->setActive(true);
        _heroStats.set(name, row);
    };
    add(_heroWeight, HeroStat::WeightName, GUIConstant::ColorAttention(), nullptr);
    int index = 0;
    // Sprites are paired with stats by position, so a new entry in `kRangedStats` needs a sprite
    // at the same place in `_statSprites`.
    for (const RangedStat& stat : kRangedStats) {
        add(GUIUtils::dupe(_statTemplate), stat.name, Color::white(), _statSprites[index++]);
    }
}

// `updateButtons` comes last, when both `_playerHero` and `_goHero` already belong to the new
// state.
void HeroInfoWindow::show(const Ptr<PlayerHero>& after, const Ptr<PlayerHero>& before) {
    _playerHero = after;
    showCommon(after->goHero, before ? before->goHero : nullptr);
    updateButtons();
}

void HeroInfoWindow::show(const Ptr<GOHero>& hero) {
    _playerHero = nullptr;
    // Without a player hero the layout shows neither first button container (`showPreviewButtons`).
    showCommon(hero, nullptr);
    showRecolorButton(false);
}

void HeroInfoWindow::showCommon(Hero after, Hero before) {
    // Stored first, since the header, the faction modifiers and the abilities below all read it.
    _goHero = after;
    showHeader(before);
    showStats(before);
    // The hero together with its event bonuses, built once and shared by the popups of both
    // ability lists.
    const auto figures = make<GOHeroWrapper>(*after, factionModifier(kDamageBonus), factionModifier(kHealthBonus),
                                             factionModifier(kCritBonus));
    showAbilities(AbilityType::Active, _activeAbility, figures);
    showAbilities(AbilityType::Passive, _passiveAbility, figures);
    loadEquipment(before);
    sendOpeningStat();
    service<IHomeThreadHelper>()->executeCoroutine(showRoutine());
}

// The contents are filled before this routine starts, so the window does not appear with the
// previous hero's figures.
Routine HeroInfoWindow::showRoutine() {
    co_await nextFrame;
    // The recolour window closes first, so that this window is the top dialog when it is shown.
    if (_customizationWindow && _customizationWindow->isActive()) {
        _customizationWindow->close(true, true);
    }
    // Under another window it stays hidden; the manager shows it when that one closes.
    if (GUIUtils::checkActiveDialog(this)) {
        // The inherited `show` without arguments, which only displays the window; the overloads
        // that take a hero would start this routine again.
        show();
        TryReady();
    }
}

void HeroInfoWindow::showHeader(Hero before) {
    const Ptr<ILocalization> texts = service<ILocalization>();
    _title->setText(texts->localizedOrKey(LocPath::Hero::Name(_goHero->HeroName)));
    _description->setText(texts->localizedOrKey(LocPath::Hero::Description(_goHero->HeroName)));
    // During a change the rarity text stays on the old rarity, while the other texts come from the
    // new hero.
    _heroRarity->setText(texts->localizedOrKey(LocPath::Hero::Rarity((before ? before : _goHero)->Rarity)));
    faction->setText(texts->localizedOrKey(LocPath::Hero::Faction(_goHero->Faction)));
    faction->setColor(GUIConstant::factionColor(_goHero->Faction));

    const Ptr<GOHeroAbility> bonus = _goHero->HeroAbilities.find(
        [](const Ptr<GOHeroAbility>& ability) { return ability->AbilityName == AbilityName::FactionDamageBonus; });
    // The component is added on the first show and reused later; only its popup data changes.
    faction->object()->getOrAddComponent<widgets::HeroAbility>()->attachPopup(bonus, _goHero);
}

// The description's own active flag is the only state kept. The info panel gets the opposite
// value, so one of the two is on after each toggle.
void HeroInfoWindow::toggleDescription() {
    const bool showsDescription = !_descriptionGO->activeSelf();
    _descriptionGO->setActive(showsDescription);
    _heroInfoGO->setActive(!showsDescription);
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::OtherUIRefreshed, "");
}

// Gives 0 when no event is available, when the event is for another faction, or when its tier
// lacks the key. If the tier holds 15 under the damage key, a hero of the event's faction gets 15
// and any other hero 0. Needs `_goHero`.
float HeroInfoWindow::factionModifier(const char* key) const {
    const Ptr<IFactionEventModel> event = service<IFactionEventModel>();
    if (!event->isEventAvalible() || event->faction_event()->getFaction() != _goHero->Faction) {
        return 0;
    }
    const float* modifier = event->faction_event()->tier->modifiers.find(key);
    return modifier ? *modifier : 0;
}

void HeroInfoWindow::showStats(Hero before) {
    // Without a change to play, a count-up still running from the previous show must not write
    // over the new figures.
    if (!before) {
        for (const auto& [name, row] : _heroStats) {
            row->stopAnimation();
        }
    }
    // Set before any figure is shown, so that the rows do not display with the previous hero's
    // bonus.
    for (const RangedStat& stat : kRangedStats) {
        _heroStats.at(stat.name)->factionPercent = factionModifier(stat.factionBonus);
    }
    hideCompare();
    if (!before) {
        showStatRanges();
        return;
    }
    _heroWeight->showChange(static_cast<float>(before->Weight), static_cast<float>(_goHero->Weight));
    for (const RangedStat& stat : kRangedStats) {
        const Ref<HeroStat> row = _heroStats.at(stat.name);
        // Damage is the one stat with a scatter, so its row counts up together with the spread.
        if (stat.value == &GOHero::BaseDamage) {
            row->showChangeWithDispersion(stat.of(before), stat.of(_goHero), _goHero->DamageScatter);
        } else {
            row->showChange(stat.of(before), stat.of(_goHero));
        }
    }
}

void HeroInfoWindow::showStatRanges() {
    const Ptr<IHeroesLibrary> library = service<IHeroesLibrary>();
    const Ptr<GOHeroTemplateParams> lowest = _collectionModel->minimumParams();
    const Ptr<GOHeroTemplateParams> highest = _collectionModel->maximumParams();
    _heroWeight->showStat(static_cast<float>(_goHero->Weight));
    for (const RangedStat& stat : kRangedStats) {
        const float value = stat.of(_goHero);
        // The hero's own value takes part in both limits, as it may lie outside those of the
        // templates. With a value of 120, template limits of 50 and 100 and coefficients of 0.8
        // and 1.2, the range runs from 0.8 * 50 = 40 to 1.2 * 120 = 144.
        const float minimum = library->clientMinCoef * std::min(value, static_cast<float>(stat.limit(*lowest)));
        const float maximum = library->clientMaxCoef * std::max(value, static_cast<float>(stat.limit(*highest)));
        _heroStats.at(stat.name)->showStat(value, minimum, maximum);
    }
    const Ref<HeroStat> damage = _heroStats.at(HeroStat::DamageName);
    damage->dispersion = _goHero->DamageScatter;
    damage->showDispersion();
}

// Puts the figures of a previewed hero beside the current ones. `_goHero` stays unchanged, so
// `hideCompare` is enough to take the preview back.
void HeroInfoWindow::showCompare(Hero next) {
    _heroWeight->showCompare(static_cast<float>(next->Weight));
    for (const RangedStat& stat : kRangedStats) {
        _heroStats.at(stat.name)->showCompare(stat.of(next));
    }
}

void HeroInfoWindow::hideCompare() {
    for (const auto& [name, row] : _heroStats) {
        row->hideCompare();
    }
}

// Reuses the widgets of the previous hero: three widgets for two abilities lose the last one, one
// widget for two abilities gains a copy, and then each is filled anew. With no abilities of this
// type the list ends up empty.
void HeroInfoWindow::showAbilities(AbilityType type, List<Ref<widgets::HeroAbility>>& widgets,
                                   const Ptr<GOHeroWrapper>& figures) {
    const auto abilities = _goHero->HeroAbilities.filter(
        [type](const Ptr<GOHeroAbility>& ability) { return ability->AbilityType == type; });
    while (widgets.count() > abilities.count()) {
        SceneUtils::disableDestroy(widgets.takeLast());
    }
    while (widgets.count() < abilities.count()) {
        widgets.push_back(GUIUtils::dupe(_abilityTemplate));
    }
    for (int i = 0; i < abilities.count(); ++i) {
        const Ptr<GOHeroAbility>& ability = abilities[i];
        widgets[i]->showAbility(GUIUtils::getResourcedSprite("SpecialIcons", "icon_" + ability->AbilityName),
                                ability->AbilityName, colorOf(*ability), ability->IsExtraAbility);
        widgets[i]->attachPopup(ability, _goHero, figures);
        widgets[i]->object()->setName(format("Ability(Clone)_{0}", type));
        // Moving each widget to the end in turn gives the order of the hero's list. As
        // `showCommon` handles the active abilities first, the passive ones come after them, even
        // when an active widget was only just added.
        widgets[i]->object()->setAsLastSibling();
        widgets[i]->object()->setActive(true);
    }
}

// Reports only an opening from the battle preparation; with no previous dialog nothing is sent. It
// runs before the routine shows this window.
void HeroInfoWindow::sendOpeningStat() {
    const Ref<IGUIView> opener = guiManager->prevDialog();
    if (opener && opener->name().find(kPrepareWindow) != std::string::npos) {
        const List<EventField> fields = {{"reason", EventFieldType::td16, "hero_info"},
                                         {"window_id", EventFieldType::pd, kPrepareWindow}};
        service<IStat>()->sendEvent({StatEventType::client_ui, fields}, {});
    }
}

} // namespace tw
