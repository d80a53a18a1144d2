/*
 * Fills a window with one region's texts, picture, main quest progress and remaining activities.
 * show() first clears what the previous region left, then either locks the view or hands over to
 * showProgress(), and only then brings the window up. The counters are copies of a hidden
 * template, one for each kind of activity with something left to do. The locker is built at the
 * first lock and kept for later ones.
 */
#include "game/map/windows/RegionInfoWindow.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/scene/SceneUtils.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/map/objects/MapObject.h"

namespace tw {

TW_FIELDS(RegionInfoWindow, _titleText, _regionDescription, _progressTitle, _statusTitle, _missionLocked, _regionImage,
          _mainQuestProgress, _statusLayout, _counterTemplate, _enterRegionButton, _shipSprite, _chestSprite,
          _sideEncounterSprite, _hardModeSprite);

void RegionInfoWindow::whenCreated() {
    GameplayWindow::whenCreated();
    // Only duplicates of the template are shown. The label's colour is set on the template once,
    // so that the copies made by addCounter() start out with it.
    _counterTemplate->object()->setActive(false);
    SceneUtils::findChild<Text>(_counterTemplate, "_label")->setColor(GUIConstant::settings()->primaryColors.textBlue);
    _enterRegionButton->onClick += bind(this, &GUIDialog::okHandle);
    for (const Ref<Image>& image : _mainQuestProgress->object()->getComponentsInChildren<Image>(true)) {
        image->setColor(GUIConstant::ColorAction());
    }
}

void RegionInfoWindow::show(const Ptr<MapObjectRegion>& regionData) {
    SceneUtils::destroyChildren(_statusLayout, true,
                                [this](SceneObject& child) { return &child != _counterTemplate->object().get(); });
    // Title and layout start hidden, and addCounter() shows them with the first counter it makes.
    // A region with nothing left to do therefore shows no empty heading.
    _statusTitle->object()->setActive(false);
    _statusLayout->setActive(false);
    // Two different ids are at work: `id` selects both texts, while `regionId` names the picture
    // in the "Regions" bundle.
    localization()->translate(_titleText, regionData->id);
    localization()->translate(_regionDescription, regionData->id);
    _regionImage->setSprite(GUIUtils::getBundledSprite("Regions", regionData->regionId));

    const bool locked = regionData->state == MapObjectRegion::State::Locked;
    _progressTitle->object()->setActive(!locked);
    _mainQuestProgress->object()->setActive(!locked);
    if (locked) {
        // The empty text passes no message of its own; the reason is given separately.
        lockMe({}, LockReason::Requirement);
    } else {
        showProgress(*regionData);
    }
    show();
}

void RegionInfoWindow::showProgress(const MapObjectRegion& region) {
    // Each counter gets what remains, not what is done: 5 ships with 3 completed give 2. The order
    // of these calls is the order in which the counters are created.
    addCounter(_shipSprite, region.shipsCount - region.shipsCompleted);
    addCounter(_chestSprite, region.chestsCount - region.chestsCompleted);
    addCounter(_sideEncounterSprite, region.sideEncountersCount - region.sideEncountersCompleted);
    addCounter(_hardModeSprite, region.hardModeCount - region.hardModeCompleted);
    // The maximum goes in first, so that the value is set against this region's count and not
    // against the one shown before.
    _mainQuestProgress->setMaxValue(static_cast<float>(region.mainQuestsCount));
    _mainQuestProgress->setValue(static_cast<float>(region.mainQuestsCompleted));
}

void RegionInfoWindow::addCounter(const Ptr<Sprite>& icon, int remaining) {
    // A finished kind, such as 4 chests of 4, gets no counter. A completed number above the total
    // is treated the same way.
    if (remaining <= 0) {
        return;
    }
    const Ref<Button> counter = GUIUtils::dupe(_counterTemplate);
    SceneUtils::findChild<Image>(counter, "_icon")->setSprite(icon);
    SceneUtils::findChild<Text>(counter, "_label")->setText(std::to_string(remaining));
    counter->object()->setActive(true);
    // The tooltip's path is the sprite's name in lower case, so renaming an icon asset also
    // changes which tooltip entry is asked for.
    counter->onClick += bind(this, [counter, path = text::toLower(icon->name())] {
        Tooltip::show({counter, "region_info_item", path}, counter);
    });
    _statusTitle->object()->setActive(true);
    _statusLayout->setActive(true);
}

// Can also be called from outside through ILockableView. It hides the status title but leaves the
// layout alone, which show() has already hidden on its own path.
void RegionInfoWindow::lockMe(const std::string& lockedText, LockReason reason) {
    if (!_locker) {
        // The enter button stays: a locked region may be visited, and shows its map greyed and marked as locked.
        _locker = make<LockableContainer>()->init({_missionLocked}, {});
    }
    _locker->lockMe(this, nullptr, lockedText, {_regionImage}, reason);
    _statusTitle->object()->setActive(false);
}

void RegionInfoWindow::unlockMe() {
    // The locker is null until the first lockMe(), hence the helper that is handed the pointer
    // instead of a direct call on it.
    LazyLockableContainerExtension::unlockNotNull(_locker);
}

} // namespace tw
