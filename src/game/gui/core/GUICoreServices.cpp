/*
 * Binds the interface services to their classes in the container, and enters components, a
 * template key, a value reader and a settings kind in the engine's registries. registerServices
 * fills the container it is handed, while installGUICore takes none and works through static and
 * free functions; neither calls the other. What installGUICore enters leads back to code
 * elsewhere: `loc` goes to Localizable, and a ColorsMap is built by readColorsMap.
 */
#include "game/gui/core/GUICoreServices.h"

#include "engine/assets/Templates.h"
#include "engine/scene/ComponentClasses.h"
#include "game/core/ioc/IIoC.h"
#include "game/gui/controls/layout/LightLayoutGroupManager.h"
#include "game/gui/controls/tweens/GUIAnimation.h"
#include "game/gui/core/effects/FadePanel.h"
#include "game/gui/core/effects/FadePanelElement.h"
#include "game/gui/core/effects/GameEffects.h"
#include "game/gui/core/effects/LetterBox.h"
#include "game/gui/core/effects/Vignette.h"
#include "game/gui/core/input/InputManager.h"
#include "game/gui/core/input/InteractChecker.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/loader/GUILoader.h"
#include "game/gui/core/localized/GUIFontLocalized.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/localized/Localizable.h"
#include "game/gui/core/manager/GUIManager.h"
#include "game/gui/core/manager/ScreenManager.h"
#include "game/gui/core/style/ColorsMap.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/style/SettingsAsset.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/gui/core/views/GUIScreen.h"

namespace tw {
namespace {

// Each member's key names a colour and its value is read as that colour. A node without members
// gives an empty map.
ColorsMap readColorsMap(const ContentNode& node) {
    ColorsMap map;
    for (const ContentNode& entry : node.members()) {
        map.colors.tryAdd(entry.key(), entry.asColor());
    }
    return map;
}

} // namespace

void GUICoreServices::registerServices(IIoC& ioc) {
    // The first type is what callers look up and the second is the class that serves it, so
    // callers depend on the interface alone.
    ioc.registerClass<IGUIManager, GUIManager>();
    // The container makes the screen manager on its first lookup from the services its constructor names, so it
    // needs no factory of its own.
    ioc.registerClass<IScreenManager, ScreenManager>();
    ioc.registerClass<IGUILoader, GUILoader>();
    ioc.registerClass<IGameEffects, GameEffects>();
    ioc.registerClass<IInteractChecker, InteractChecker>();
    ioc.registerClass<IGUIAnimation, GUIAnimation>();
    ioc.registerClass<ILightLayoutGroupManager, LightLayoutGroupManager>();
}

void installGUICore() {
    ComponentClasses::add<GUIView, GUIScreen, GUIDialog, GameplayWindow, BulkyWindow>();
    ComponentClasses::add<GUICanvasGlobalContainer, GUICanvasSetter, InputManager, EventSystemCustomizer>();
    ComponentClasses::add<FadePanel, FadePanelElement, LetterBox, Vignette>();
    ComponentClasses::add<GUILocalized, Localizable, GUIFontLocalized, GUIFontLocaleUpdater>();
    Templates::addShorthands({"loc"}, Localizable::applyShorthand);
    // The reader is handed over as a function, so readColorsMap needs no declaration outside this
    // file.
    addValueReader<ColorsMap>(readColorsMap);
    addSettingsKind<GUISettings>("gui");
}

} // namespace tw
