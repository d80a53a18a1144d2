#include "engine/ui/RectTransform.h"
#include "game/map/labels/LabelsThisFrame.h"
#include "support/game/ScreenTest.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

/// A screen with the markers' container and a few controls over it, to see which of their pictures the markers keep
/// clear of.
class MapMarkersControls : public ScriptedScreenTest {
protected:
    MapMarkersControls() {
        startGame();
        _markers = spawn("{name: SceneObjectLabels, fill: 0}", objectAt(kStage));
    }

    /// Puts the object on the stage.
    void put(std::string_view yaml) { spawn(yaml, objectAt(kStage)); }

    /// The box of a picture on the stage, by its path below it.
    Rect boxOf(const std::string& path) const {
        return RectTransform::of(objectAt(std::string(kStage) + "/" + path))->screenRect();
    }

    const List<Rect>& controls() {
        runFrames();
        return Labels::controlsThisFrame(_markers);
    }

private:
    Ref<SceneObject> _markers;
};

// The markers keep clear of what shows of a control beyond the pictures that take its touches: the ring round a
// button's countdown, the badge on the corner of its slot, the caption under it. What lies inside the button, as its
// icon, adds nothing. A veil over the whole screen, a faint or faded ring, a name with nothing written and the panels
// outside every control let the map show through, or are no part of a control.
TEST_F(MapMarkersControls, AreThePicturesOfAControlThatShowAndNoVeilNorWhatShowsNothing) {
    put("{name: Timer, size: 140, position: [-400, 0], Image: {}, Button: {}, children: ["
        "{name: Ring, fill: -12, Image: {raycastTarget: false}},"
        "{name: Icon, fill: 20, Image: {raycastTarget: false}},"
        "{name: Caption, anchor: bottom, position: [0, -30], size: [200, 50], Text: {text: '3h', raycastTarget: "
        "false}},"
        "{name: Blank, anchor: bottom, position: [0, 60], size: [200, 50], Text: {text: '', raycastTarget: false}}]}");
    put("{name: Slot, size: 140, position: [-100, 0], children: ["
        "{name: Button, fill: 0, Image: {}, Button: {}},"
        "{name: Badge, anchor: topRight, pivot: center, size: 60, Image: {raycastTarget: false}}]}");
    put("{name: Dim, size: 140, position: [200, 0], Image: {}, Button: {}, children: ["
        "{name: FaintRing, fill: -12, Image: {color: '#FFFFFF30', raycastTarget: false}},"
        "{name: Faded, fill: -14, CanvasGroup: {alpha: 0}, children: [{name: Ring, fill: 0, "
        "Image: {raycastTarget: false}}]},"
        "{name: Veil, anchor: center, size: [4000, 4000], Image: {raycastTarget: false}}]}");
    put("{name: Panel, size: 300, position: [0, 300], Image: {raycastTarget: false}}");
    const List<Rect>& boxes = controls();
    for (const char* covering : {"Timer", "Timer/Ring", "Timer/Caption", "Slot/Button", "Slot/Badge", "Dim"}) {
        EXPECT_TRUE(boxes.contains(boxOf(covering))) << covering << " is no control";
    }
    for (const char* through : {"Timer/Icon", "Timer/Blank", "Dim/FaintRing", "Dim/Faded/Ring", "Dim/Veil", "Panel"}) {
        EXPECT_FALSE(boxes.contains(boxOf(through))) << through << " counts as a control";
    }
}

} // namespace
} // namespace tw
