#pragma once

#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class Image;
class SceneObject;
class Slider;
class Sprite;
class Text;
struct MapObjectRegion;

/// A region as the global map presents it: its picture, its story's progress and what is left to do there. Its enter
/// button raises `onOk`.
class RegionInfoWindow : public GameplayWindow, public ILockableView {
    TW_CLASS(RegionInfoWindow, GameplayWindow);

    using GameplayWindow::show;
    void show(const Ptr<MapObjectRegion>& regionData);

    Ptr<LockableContainer> locker() const override { return _locker; }
    void lockMe(const std::string& lockedText, LockReason reason) override;
    void unlockMe() override;

protected:
    void whenCreated() override;

private:
    void showProgress(const MapObjectRegion& region);
    void addCounter(const Ptr<Sprite>& icon, int remaining);

    Ref<Text> _titleText;
    Ref<Text> _regionDescription;
    Ref<Text> _progressTitle;
    Ref<Text> _statusTitle;
    Ref<SceneObject> _missionLocked;
    Ref<Image> _regionImage;
    Ref<Slider> _mainQuestProgress;
    Ref<SceneObject> _statusLayout;
    /// Holds an "_icon" and a "_label".
    Ref<Button> _counterTemplate;
    Ref<Button> _enterRegionButton;
    Ptr<Sprite> _shipSprite;
    Ptr<Sprite> _chestSprite;
    Ptr<Sprite> _sideEncounterSprite;
    Ptr<Sprite> _hardModeSprite;
    // No boss counter: a region's summary counts no bosses.

    Ptr<LockableContainer> _locker;
};

} // namespace tw
