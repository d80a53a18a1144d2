#pragma once

#include "game/gui/core/views/GUIScreen.h"

namespace tw {

class IDisposable;
class Image;
class MapSceneObject;
class ObjectsPool;
class Text;

/// The screen of the map of a region. It is ready once its view is and its region has loaded. The pop-ups that may
/// interrupt the player only on a map wait as long as it lives.
class RegionScreen : public GUIScreen {
    TW_CLASS(RegionScreen, GUIScreen);

    bool isTutorialRegion = false;
    List<Ref<MapSceneObject>> sceneObjects;
    List<Ref<ObjectsPool>> sceneObjectsPool;

    bool isReady() const override { return GUIScreen::isReady() && _isRegionReady; }
    UIMode uiMode() const override;
    bool isProfileButtonAvalible() const override { return true; }
    ScreenKind kind() const override { return ScreenKind::Region; }
    /// Asks whether to quit.
    void onBackButton() override;
    /// Taps the scene object of that name.
    void interact(const std::string& objectName);

    /// For developers, from a control of the scene: announce a new level of one VIP track.
    void tstVipCollectionLevelUp();
    void tstVipPaymentLevelUp();

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    void regionReady();

    bool _isRegionReady = false;
    List<Ptr<IDisposable>> _whileShown;
};

/// The map of all regions.
class GlobalMapScreen : public RegionScreen {
    TW_CLASS(GlobalMapScreen, RegionScreen);

    UIMode uiMode() const override;
    /// Draws the mist back from the regions that are open.
    void setOpenedRegionCount(int count);
};

/// A scene ashore, without any panel.
class LandRegionScreen : public GUIScreen {
    TW_CLASS(LandRegionScreen, GUIScreen);

    UIMode uiMode() const override { return UIMode::None; }
};

/// On the back button of the top bar: says whether it leads to the global map or to a region.
class GlobalMapButton : public Component {
    TW_CLASS(GlobalMapButton, Component);

protected:
    void whenStarted() override;
    void whenEnabled() override;

private:
    void changeButton();

    Ref<Text> _caption;
    Ref<Image> _icon;
    LazyInjection<IGUIManager> _gui;
};

/// In a scene made for the tutorial alone: sends on to the global map a player who has finished it.
class Region0TempFix : public Component {
    TW_CLASS(Region0TempFix, Component);

protected:
    void whenStarted() override;
};

} // namespace tw
