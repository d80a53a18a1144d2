#pragma once

#include "engine/scene/SceneObject.h"
#include "game/chat/taunts/TauntMessageSubWindow.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "support/engine/EngineTest.h"

namespace tw {

/// The taunt chooser on a sheet of its own, at the size its owners' windows give it, among the windows.
inline Ref<TauntMessageSubWindow> spawnTauntChooser(EngineTest& test) {
    const Ref<SceneObject> sheet = test.spawn(R"(
fill: true
children:
  - {anchor: center, size: [1100, 1200], children: [{use: GUI/Panels/TauntMessageSubWindow}]}
)",
                                              GUICanvasGlobalContainer::windowsContainer());
    return sheet->getComponentInChildren<TauntMessageSubWindow>();
}

} // namespace tw
