#include "gallery/Gallery.h"
#include "game/devtools/RuntimeGraphicsSettingsMenu.h"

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
    menu->toggleWindow();
    menu->showTab(RuntimeGraphicsSettingsMenu::Tab::ImageEffects);
    runSeconds(0.5f);
}

} // namespace tw
