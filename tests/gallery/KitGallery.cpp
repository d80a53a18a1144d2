/*
 * Shows a sheet of the interface kit's parts, and the screen effects that lie over the game. The
 * sheet is a text layout spawned straight onto the global canvas, with no window class of its own.
 * The effects are raised through the effects service, or loaded as a widget and started by hand.
 */
#include "engine/ui/Canvas.h"
#include "gallery/Gallery.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/effects/Vignette.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {
namespace {

// The left column is measured up from its bottom edge. Button rows stand at 0, 152 and 304, and
// the parchment starts at 456; with its height of 148 it ends at 604, and the list stays clear of
// the lowest 620, which leaves a gap of 16. In a row, the slot ends at 16 + 128 = 144 and the
// texts start at 168; the number takes 160 + 32 = 192 of the 200 they leave free on the right.
// Text with a comma is quoted, because a bare comma would end the value inside braces.
constexpr char kSheet[] = R"(
extends: Kit/Dialog
GUIDialog: {_winSpecialized: Collection}
override:
  Frame: {size: [1920, 1360]}
  _title: {Text: {text: The Chandler's Kit}}
children:
  - name: Left
    anchor: [0, 0, 0.48, 1]
    children:
      - use: Kit/TabBar
        children:
          - {use: Kit/Tab, Image: {sprite: "GUI/Sprites/kit#tab_on"}, override: {_label: {Text: {text: Crew}}}}
          - {use: Kit/Tab, override: {_label: {Text: {text: Cargo}}}, children: [{use: Kit/Badge, override: {_label: {Text: {text: "3"}}}}]}
      - use: Kit/VerticalList
        fill: [0, 132, 0, 620]
        children:
          - use: Kit/Row
            repeat: 3
            children:
              - {use: Kit/Slot, anchor: left, position: [16, 0], size: 128, override: {_icon: {Image: {sprite: "GUI/Sprites/icons#map"}}}}
              - {use: Kit/HeadingText, fill: [168, 12, 200, 72], Text: {text: Sea chart, alignment: left}}
              - {use: Kit/CaptionText, fill: [168, 88, 200, 16], Text: {text: Found on Gull Rock, alignment: left}}
              - {use: Kit/NumberText, anchor: right, position: [-32, 0], width: 160, Text: {text: "1 250"}}
      - use: Kit/ParchmentPanel
        fill: [0, ~, 0, 456]
        height: 148
        children: [{use: Kit/InkText, fill: 16, Text: {text: "Fair winds, captain. The tide turns at dawn."}}]
      - {use: Kit/Button, anchor: bottomLeft, position: [0, 304], width: 400, override: {_label: {Text: {text: Set sail}}}}
      - {use: Kit/ButtonBrass, anchor: bottomRight, position: [0, 304], width: 400, override: {_label: {Text: {text: Claim}}}}
      - {use: Kit/ButtonSea, anchor: bottomLeft, position: [0, 152], width: 400, override: {_label: {Text: {text: Details}}}}
      - {use: Kit/ButtonDanger, anchor: bottomRight, position: [0, 152], width: 400, override: {_label: {Text: {text: Attack}}}}
      - {use: Kit/ButtonViolet, anchor: bottomLeft, width: 400, override: {_label: {Text: {text: Recharge}}}}
      - {use: Kit/ButtonWood, anchor: bottomRight, width: 400, override: {_label: {Text: {text: Cancel}}}}
  - name: Right
    anchor: [0.52, 0, 1, 1]
    VerticalLayoutGroup: {spacing: 12, alignment: center}
    children:
      - {use: Kit/BodyText, size: [800, 72], Text: {text: "Body text with <b>bold</b> and <color=brass>brass</color>."}}
      - {use: Kit/Divider, size: [800, 24]}
      - {use: Kit/Dropdown, Dropdown: {options: [By power, By rarity]}}
      - {use: Kit/InputField, override: {_placeholder: {Text: {text: Name your ship}}}}
      - {use: Kit/Toggle, Toggle: {isOn: true}, override: {_label: {Text: {text: Sea shanties}}}}
      - {use: Kit/Slider, Slider: {value: 0.6}}
      - {use: Kit/ProgressBar, Slider: {value: 0.7}, override: {_label: {Text: {text: 70 / 100}}}}
      - {use: Kit/Pill, override: {_label: {Text: {text: 12 500}}, _icon: {Image: {sprite: "GUI/Sprites/icons#gold"}}}}
      - use: Kit/HorizontalList
        size: [840, 200]
        children: [{use: Kit/IconButton}, {use: Kit/InfoButton}, {use: Kit/Spinner}, {use: Kit/Slot, repeat: 3}]
)";

} // namespace

GALLERY_VARIANT(GUIDialog, Kit) {
    // Clears the panels and raises the foreground before the sheet is spawned, so that the sheet
    // comes last.
    putPanelsAway();
    service<IGameEffects>()->raiseForeground({});
    spawn(kSheet, GUICanvasGlobalContainer::globalCanvas());
}

GALLERY(Vignette) {
    const Ref<SceneObject> edges =
        service<IGUILoader>()->load("Vignette", UIType::Widget, GUICanvasGlobalContainer::windowsContainer());
    // The load returns the bare scene object, so the component that runs the effect has to be
    // fetched from it.
    const Ref<Vignette> vignette = edges->getComponent<Vignette>();
    // Held for the picture; on its own it is gone in two seconds.
    vignette->timeShowed = 600;
    // Called only once the longer time is set, so the effect starts with it.
    vignette->show();
}

GALLERY(LetterBox) {
    // Both effects are switched on in the same step, so one picture holds the two together.
    service<IGameEffects>()->letterboxing(0.2f, true);
    service<IGameEffects>()->badConnection(true, "gallery");
}

} // namespace tw
