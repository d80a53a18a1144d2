#include "game/startup/lifecycle/InitializationHelper.h"

#include "base/Fields.h"
#include "engine/scene/Application.h"
#include "engine/scene/Console.h"
#include "game/core/ioc/TheGame.h"

namespace tw {
namespace {

// Stands for the process-wide "already started" flags: the first helper is kept across scenes and lives as long as
// the game, so a later one that finds it set runs nothing. A game torn down and made again (as tests do) starts over.
Ref<InitializationHelper> firstHelper;

} // namespace

TW_FIELDS(InitializationHelper);

void InitializationHelper::whenCreated() {
    if (firstHelper) {
        object()->destroy();
        return;
    }
    firstHelper = this;
    object()->keepAcrossScenes();
    _hooks = service<LifecycleHooks>();
    Application::onPause() += bind(this, [this](bool paused) {
        executeAll(paused ? _hooks->applicationSuspendMethods : _hooks->applicationAwakeMethods);
    });
    Application::onQuit() += bind(this, [this] { executeAll(_hooks->applicationQuitMethods); });
    executeAll(_hooks->firstStartMethods);
}

void InitializationHelper::whenStarted() {
    if (_hooks) {
        executeAll(_hooks->firstStartHomeThreadMethods);
    }
}

void InitializationHelper::intializeOnFirstRun() const {
    if (_hooks) {
        executeAll(_hooks->firstStartMethods);
    }
}

void InitializationHelper::intializeOnFirstRunHomeThread() const {
    if (_hooks) {
        executeAll(_hooks->firstStartHomeThreadMethods);
    }
}

void InitializationHelper::whenDestroyed() {
    Application::onPause().removeAll(this);
    Application::onQuit().removeAll(this);
}

void InitializationHelper::executeAll(const LifecycleHooks::Hooks& methods) {
    for (const auto method : methods) {
        try {
            method();
        } catch (const std::exception&) {
            Console::exception("a life-cycle hook");
        }
    }
}

} // namespace tw
