/*
 * Shows the paint worn in each of a hero's slots and opens the palette for the slot that is
 * tapped. `init` stores the hero and the units that a recolouring takes, then `refreshPoints`
 * reads the worn paints from the player state, as it does again when the gear inventory changes.
 * `showRecolorWindow` remembers the slot, and `fillRecolorWindow` hands that slot's palette, worn
 * paint and point to the recolour window. `_items` and `_colorPoints` share their index, which is
 * the slot number.
 */
#include "game/heroes/roster/info/paint/HeroCustomizationWindow.h"

#include "base/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GOHeroCustomization.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroes.h"
#include "game/data/heroes/gear/IGearModel.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/heroes/roster/info/paint/ColorItem.h"
#include "game/heroes/roster/info/paint/HeroRecolorWindow.h"

namespace tw {
namespace {

/// Owned and metal, so that it sorts first.
Ptr<GearWrapper> defaultColor() {
    const auto entry = make<GearWrapper>("", 2);
    entry->count = 100;
    entry->template_ = make<GearTemplate>();
    entry->template_->isMetall = true;
    return entry;
}

} // namespace

TW_FIELDS(HeroCustomizationWindow, _title, faction, _colorPoints);

HeroCustomizationWindow::HeroCustomizationWindow() = default;
HeroCustomizationWindow::~HeroCustomizationWindow() = default;

void HeroCustomizationWindow::whenCreated() {
    GameplayWindow::whenCreated();
    for (int slot = 0; slot < _colorPoints.count(); ++slot) {
        _items.push_back(ColorItem::create(_colorPoints[slot]));
        _items.back()->buttonClick = bind(this, [this, slot] { showRecolorWindow(slot); });
    }
    _gearModel->onGearInventoryChanged += bind(this, &HeroCustomizationWindow::refreshPoints);
}

void HeroCustomizationWindow::whenEnabled() {
    GameplayWindow::whenEnabled();
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::OnHeroOpenCustomization);
}

void HeroCustomizationWindow::whenDestroyed() {
    _gearModel->onGearInventoryChanged -= bind(this, &HeroCustomizationWindow::refreshPoints);
    GameplayWindow::whenDestroyed();
}

void HeroCustomizationWindow::init(const Ptr<GOHero>& hero, int needRecolor) {
    _hero = hero;
    _needRecolor = needRecolor;
    _title->setText(service<ILocalization>()->localizedOrKey(LocPath::Hero::Name(hero->HeroName)));
    faction->setText(service<ILocalization>()->localizedOrKey(LocPath::Hero::Faction(hero->Faction)));
    faction->setColor(GUIConstant::factionColor(hero->Faction));
    if (hero->Customization) {
        _colorPoints[0]->setAnchoredPosition(hero->Customization->slot1Customization());
        _colorPoints[1]->setAnchoredPosition(hero->Customization->slot2Customization());
    }
    // A recolour window left open shows the palette and paint of this hero's slot anew.
    if (_recolorWindow && _recolorWindow->isActive()) {
        fillRecolorWindow();
    }
    refreshPoints();
}

Ptr<GearData> HeroCustomizationWindow::wornPaint(int slotNum) const {
    // A slot beyond the list and a paint not marked as equipped both give a fresh `GearData`, so
    // callers can read the fields without a null test; `refreshPoints` tells such a slot by
    // `equipped`.
    const auto& paints = service<IPlayerState>()->state()->heroes->by_id.at(_hero->HeroName)->paint;
    return paints.hasIndex(slotNum) && paints[slotNum]->equipped == 1 ? paints[slotNum] : make<GearData>();
}

// Built afresh for each fill, so that the owned counts are current.
List<Ptr<GearWrapper>> HeroCustomizationWindow::palette() const {
    List<Ptr<GearWrapper>> paints = _gearModel->gearDict(GOInventoryType::gear_paint);
    for (const Ptr<GearWrapper>& paint : paints) {
        paint->required = _needRecolor;
    }
    // Inserted after the loop, so the default colour keeps its own `required` instead of getting
    // `_needRecolor`.
    paints.insertAt(0, defaultColor());
    return paints;
}

void HeroCustomizationWindow::refreshPoints() {
    // The inventory event is subscribed in `whenCreated`, before `init` gives a hero, so without
    // one the loop ends at once.
    for (int slot = 0; _hero && slot < _items.count(); ++slot) {
        const Ref<ColorItem>& point = _items[slot];
        const Ptr<GearData> paint = wornPaint(slot);
        if (paint->equipped != 1) {
            point->showEmptyColor();
            continue;
        }
        // This has to come before `showExistColor`, which replaces `Data()`. The trigger is set
        // when a point goes from one id to another, also from the empty id of an unpainted point,
        // but not when the point is filled for the first time.
        if (point->Data() && point->Data()->id != paint->item_id) {
            point->setApplyColor();
        }
        point->showExistColor(make<GearWrapper>(paint));
        // These points get no `defaultColorId` in this window, so `showExistColor` takes a paint
        // with an id for a new one and turns the figure on.
        point->enableNeedCount(false);
    }
}

void HeroCustomizationWindow::showRecolorWindow(int slotNum) {
    _slotNum = slotNum;
    _recolorWindow = guiManager->loadWindow<HeroRecolorWindow>();
    fillRecolorWindow();
    _recolorWindow->show();
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::OnHeroOpenRecolor);
}

void HeroCustomizationWindow::fillRecolorWindow() {
    Vec2 point = _colorPoints[_slotNum]->anchoredPosition();
    if (const Ptr<GOHeroCustomization>& positions = _hero->Customization) {
        // Slot 0 takes the first position and every other slot the second; a hero without
        // positions uses the place of the tapped colour point.
        point = _slotNum == 0 ? positions->slot1Recolor() : positions->slot2Recolor();
    }
    _recolorWindow->update(palette(), wornPaint(_slotNum), point, _slotNum);
}

} // namespace tw
