#include "game/heroes/roster/info/HeroInfoWindow.h"

#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/heroes/gear/IGearModel.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/gui/controls/buttons/ButtonExtraImg.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/utils/LifecycleWatcher.h"
#include "game/heroes/development/gear/views/GearItem.h"
#include "game/heroes/development/gear/views/GearWindow.h"

namespace tw {
namespace {

using enum HeroInfoLayout;

constexpr HeroInfoLayout kLayouts[] = {hero, gear, gems, skillbooks};
constexpr int kGearSlots = 4;
constexpr int kFlyingCopyMilliseconds = 5000;
constexpr char kWiggle[] = "wiggle";
constexpr float kWiggleAmount = 7;
constexpr float kWiggleSeconds = 0.5f;

/// Shows the first `count` of the layout's holders, "1", "2" and so on, each with a widget, and hides the rest.
/// The holders get no lifecycle watcher to switch off: ours carry none and nothing of ours would switch one on, so
/// the flying copy shakes its holders from its start instead (`flyGearAway`).
void refreshGear(const Ref<SceneObject>& layout, List<Ref<GearItem>>& items, int count) {
    while (items.count() < count) {
        const Ref<GearItem> item = GearItem::create(layout->find(toString(items.count() + 1)));
        item->initAnimation();
        items.push_back(item);
    }
    for (int i = 0; const Ref<SceneObject> holder = layout->find(toString(i + 1)); ++i) {
        holder->setActive(i < count);
    }
}

constexpr char kEmptyHint[] = "_emptyHint";

bool isAtHand(const Ptr<GearWrapper>& entry) {
    return entry->status == GearStatus::CraftableNow || entry->status == GearStatus::Obtained;
}

void wiggle(ObjectArg holder) {
    Tweens::shakePosition(
        holder, Vec3::one() * kWiggleAmount,
        {.name = kWiggle, .time = kWiggleSeconds, .loop = TweenLoopType::loop, .ignoreTimeScale = true});
}

} // namespace

bool HeroInfoWindow::isJustEquipped(const std::string& itemId, int tier, const List<Ptr<GearData>>* before,
                                    const List<Ptr<GearData>>& after) {
    if (!before) {
        return false;
    }
    const auto same = [&](const Ptr<GearData>& data) { return data && data->item_id == itemId && data->tier == tier; };
    const Ptr<GearData> now = after.find(same);
    const Ptr<GearData> earlier = before->find(same);
    return now && !(earlier && earlier->equipped != 0) && now->equipped == 1;
}

void HeroInfoWindow::wireTabs() {
    for (const HeroInfoLayout layout : kLayouts) {
        tabOf(layout)->onClick += bind(this, [this, layout] {
            if (hasEquipment()) {
                changeTab(layout == _currentLayout ? hero : layout);
            }
        });
    }
}

Ref<ButtonExtraImg> HeroInfoWindow::tabOf(HeroInfoLayout layout) const {
    return List<Ref<ButtonExtraImg>>{_heroTab, _gearTab, _gemsTab, _bookTab}[static_cast<int>(layout)];
}

void HeroInfoWindow::changeTab(HeroInfoLayout layout) {
    _currentLayout = layout;
    for (const HeroInfoLayout other : kLayouts) {
        tabOf(other)->setSelected(other == layout);
    }
    activateLayout();
}

void HeroInfoWindow::activateLayout() {
    _heroLayout->setActive(_currentLayout == hero);
    _gearLayout->setActive(_currentLayout == gear);
    _gemsLayout->setActive(_currentLayout == gems);
    _booksLayout->setActive(_currentLayout == skillbooks);
    _heroBtns->setActive(_currentLayout == hero);
    _gearBtns->setActive(_currentLayout == gear);
    showPreviewButtons();
}

void HeroInfoWindow::hideAllTabs() {
    for (const HeroInfoLayout layout : {gear, gems, skillbooks}) {
        tabOf(layout)->object()->setActive(false);
    }
}

bool HeroInfoWindow::hasEquipment() const {
    return _playerHero && !PlayerHeroExtension::isLocked(_playerHero) && !PlayerHeroExtension::isHire(_playerHero);
}

void HeroInfoWindow::loadEquipment(Hero before) {
    // The announcement of a fuse stays only over the hero who fused, and never over a hire.
    if (!before || before->HeroName != _goHero->HeroName || PlayerHeroExtension::isHire(_playerHero)) {
        SceneUtils::disableDestroyAndReset(_gearLayoutCopy);
    }
    if (hasEquipment()) {
        loadHeroGems(before);
        loadHeroGear(before, true);
        loadHeroBooks(before);
    } else {
        hideAllTabs();
    }
    changeTab(tabOf(_currentLayout)->object()->activeSelf() ? _currentLayout : hero);
    // A hired hero shows no layout: its tabs are hidden, so the current one is the hero's, which is switched off.
    if (PlayerHeroExtension::isHire(_playerHero)) {
        _heroLayout->setActive(false);
    }
}

void HeroInfoWindow::refreshEquipment() {
    if (!hasEquipment()) {
        return;
    }
    loadHeroGems(nullptr);
    loadHeroGear(nullptr, false);
    loadHeroBooks(nullptr);
    if (!tabOf(_currentLayout)->object()->activeSelf()) {
        changeTab(hero);
    }
}

void HeroInfoWindow::loadHeroGear(Hero before, bool fullRefresh) {
    refreshGear(_gearLayout, _gearItems, kGearSlots);
    const bool wasFused = before && before->HeroName == _goHero->HeroName && before->GearLevel < _goHero->GearLevel;
    if (wasFused) {
        flyGearAway(_goHero->GearLevel);
    }
    const Wrappers data = _gearModel->wrapHeroGear(_goHero);
    setGearData(_gearItems, kGearSlots, data, before ? &before->Gear : nullptr, _goHero->Gear);
    if (wasFused) {
        for (const Ref<GearItem>& item : _gearItems) {
            item->play(GearItem::Animation::Appeared);
        }
    }
    if (fullRefresh) {
        _gearTab->object()->setActive(true);
    }
    _gearTab->setNotif(_gearModel->canFuse(_goHero->GearLevel, data) || data.any(isAtHand));
}

void HeroInfoWindow::loadHeroGems(Hero before) {
    loadSpecialTab(gems, _gemsLayout, _gemsItems, _gearModel->wrapHeroGems(_goHero), before ? &before->Gems : nullptr,
                   _goHero->Gems);
}

void HeroInfoWindow::loadHeroBooks(Hero before) {
    loadSpecialTab(skillbooks, _booksLayout, _bookItems, _gearModel->wrapHeroSkillBooks(_goHero),
                   before ? &before->Skillbooks : nullptr, _goHero->Skillbooks);
}

void HeroInfoWindow::loadSpecialTab(HeroInfoLayout layout, const Ref<SceneObject>& holders, Items& items,
                                    const Wrappers& data, const List<Ptr<GearData>>* wornBefore,
                                    const List<Ptr<GearData>>& wornNow) {
    // The gem widgets are kept and refilled like the books', not rebuilt on every full refresh: a widget refreshes
    // its animations whenever it takes another entry, so a rebuilt one would show just the same.
    refreshGear(holders, items, data.count());
    setGearData(items, data.count(), data, wornBefore, wornNow);
    tabOf(layout)->object()->setActive(!data.empty());
    tabOf(layout)->setNotif(data.any(isAtHand));
    // Empty places say how they are filled, or that there is nothing to fill them with yet.
    if (const Ref<SceneObject> hint = holders->find(kEmptyHint)) {
        const bool nothingSet =
            data.all([](const Ptr<GearWrapper>& entry) { return entry->status != GearStatus::Equipped; });
        hint->setActive(nothingSet);
        if (nothingSet) {
            localization()->translate(data.any(isAtHand) ? "at_hand" : "none", hint->getComponent<Text>());
        }
    }
}

void HeroInfoWindow::setGearData(const Items& items, int count, const Wrappers& data,
                                 const List<Ptr<GearData>>* wornBefore, const List<Ptr<GearData>>& wornNow) {
    for (int i = 0; i < count; ++i) {
        if (!data.hasIndex(i)) {
            service<ILog>()->LogErrorFormat(LogTag, "no data for gear slot {0}", i);
            continue;
        }
        const Ptr<GearWrapper> entry = data[i];
        const Ref<GearItem> item = items[i];
        // A place with nothing at hand to fill it leads to the shop, which the hint under it names.
        item->setLeadsWhenOutOfReach(true);
        item->onClick = bind(this, [this, entry, item] {
            if (item && item->isOutOfReach()) {
                service<IFeatureEntries>()->open("shop");
            } else {
                openGearWindow(entry);
            }
        });
        item->update(entry, false, false, !item->IsSameAs(entry));
        if (!entry->id.empty() && isJustEquipped(entry->id, entry->tier, wornBefore, wornNow)) {
            // It plays in its own place, under the finger that put the item on: the places are laid out in the order
            // of their holders, so a holder moved to be drawn above its neighbours would jump to the end of the row.
            AudioHelper::playGUISounds(AudioHelper::EquipSound);
            items[i]->play(GearItem::Animation::Added);
        }
    }
}

void HeroInfoWindow::flyGearAway(int newGearLevel) {
    SceneUtils::disableDestroy(_gearLayoutCopy);
    const Ref<SceneObject> copy = GUIUtils::dupe(_gearLayout);
    _gearLayoutCopy = copy;
    copy->getComponent<Animator>()->setEnabled(true);
    // The holders shake from the start, as nothing of ours would enable a watcher to start them; the copy is
    // destroyed as soon as it is disabled, and its shakes with it.
    for (const Ref<GearItem>& item : copy->getComponentsInChildren<GearItem>()) {
        item->play(GearItem::Animation::Flying);
        wiggle(item->object()->parent());
    }
    const Ref<Text> announcement = copy->findDescendant("GearOpen")->getComponent<Text>();
    announcement->setText(format(announcement->text(), GUIUtils::ToRoman(newGearLevel + 1)));

    const Action<> destroy = [copy] {
        if (copy) {
            copy->destroy();
        }
    };
    copy->addComponent<LifecycleWatcher>()->OnDisabling = destroy;
    service<IScheduler>()->schedule(kFlyingCopyMilliseconds, destroy);
}

void HeroInfoWindow::openGearWindow(const Ptr<GearWrapper>& entry) {
    const Ref<GearWindow> window = guiManager->loadWindow<GearWindow>();
    window->init(_playerHero);
    if (entry->id.empty()) {
        window->showInventory(entry->template_->type, entry->slot, GearMode::item);
    } else {
        window->setInventoryMode(GearMode::item);
        window->show(entry, true);
    }
}

} // namespace tw
