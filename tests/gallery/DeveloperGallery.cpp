/*
 * Stages the developers' own tools: the graphics settings menu, and two screens opened by name
 * through the GUI manager. The menu cases open it with a static call, run a second, and then
 * either tap it by path or find it in the scene to pick a tab.
 */
#include "gallery/Gallery.h"
#include "game/devtools/RuntimeGraphicsSettingsMenu.h"
#include "game/devtools/ServiceScene.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {

GALLERY(RuntimeGraphicsSettingsMenu) {
    RuntimeGraphicsSettingsMenu::open();
    runSeconds(1);
    tap("RuntimeGraphicsSettingsMenu(Clone)/_fpsButton");
    runSeconds(0.5f);
}

GALLERY_VARIANT(RuntimeGraphicsSettingsMenu, ImageEffects) {
    RuntimeGraphicsSettingsMenu::open();
    runSeconds(1);
    const Ref<RuntimeGraphicsSettingsMenu> menu = SceneObject::findOfType<RuntimeGraphicsSettingsMenu>();
    // Called once on a freshly opened menu, before the tab is picked.
    menu->toggleWindow();
    menu->showTab(RuntimeGraphicsSettingsMenu::Tab::ImageEffects);
    runSeconds(0.5f);
}

GALLERY_VARIANT(RuntimeGraphicsSettingsMenu, OceanLayers) {
    RuntimeGraphicsSettingsMenu::open();
    runSeconds(1);
    const Ref<RuntimeGraphicsSettingsMenu> menu = SceneObject::findOfType<RuntimeGraphicsSettingsMenu>();
    menu->toggleWindow();
    menu->showTab(RuntimeGraphicsSettingsMenu::Tab::Ocean);
    runSeconds(0.5f);
    // This control belongs to the ocean tab, so the tab is given half a second to appear first.
    tap("Ocean Reflection Layer Mask/Options/Show");
    runSeconds(0.5f);
}

// The portraits after the first hit, and two tips placed, of which the higher shows.
GALLERY(DeveloperAidsScene) {
    service<IGUIManager>()->openScreen("DeveloperAidsScene");
    waitForInterface();
    tap("createPortraitsButton");
    // The higher priority goes in first, so showing simply the latest tip would put up 1 instead
    // of 3.
    for (const char* priority : {"3", "1"}) {
        type("tipPriority", priority);
        pressEnter();
        tap("spawnTipButton");
    }
    runSeconds(3);
}

// The page of the player's amounts, picked in the drop-down.
GALLERY(ServiceScene) {
    service<IGUIManager>()->openScreen("ServiceScene");
    waitForInterface();
    SceneObject::findOfType<ServiceScene>()->showCategory(ServiceScene::CheatCategory::Resources);
    runSeconds(0.5f);
}

} // namespace tw
