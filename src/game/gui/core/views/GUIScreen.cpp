/*
 * Names a screen after its scene, announces its opening and closing, and once destroyed has unused
 * assets unloaded a frame later.
 */
#include "game/gui/core/views/GUIScreen.h"

#include "base/Fields.h"
#include "engine/scene/Scene.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/core/threading/WaitObjects.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {
namespace {

// The pointer is the coroutine's own copy, as it resumes when the screen is already gone.
Routine unloadAssetsLater(Ptr<IPlatformStuff> platform) {
    co_await nextFrame;
    platform->unloadUnusedAssets();
}

} // namespace

TW_TABLE(GUIScreen) {}

std::string GUIScreen::name() const {
    const Ref<Scene> scene = object()->scene();
    return scene ? scene->name() : GUIView::name();
}

void GUIScreen::show() {
    GUIView::show();
    onOpen(this);
}

void GUIScreen::close() {
    onClose(this);
    GUIView::close();
}

void GUIScreen::whenStarted() {
    // Registered first, because the base call raises the ready events.
    guiManager->registerScreen(this);
    GUIView::whenStarted();
}

void GUIScreen::whenDestroyed() {
    GUIView::whenDestroyed();
    std::exchange(onDestroy, {})(this);
    onOpen.clear();
    onClose.clear();
    service<IHomeThreadHelper>()->executeCoroutine(unloadAssetsLater(platform.instance()));
}

} // namespace tw
