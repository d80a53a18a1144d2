#include "game/graphics/quality/ShadersWarmUpHelper.h"

#include "engine/render/ShaderVariantCollection.h"
#include "engine/scene/Time.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/resources/IResourceManager.h"

namespace tw {

namespace {

Ref<ShadersWarmUpHelper> working;

} // namespace

TW_TABLE(ShadersWarmUpHelper) {
    TW_OPTIONAL(Shaders);
}

void ShadersWarmUpHelper::init() {
    service<IEventDispatcher>()->addEventListener("GameController.FinishedLoading", [] { instantiateHelper(); });
}

void ShadersWarmUpHelper::instantiateHelper() {
    const Ref<SceneObject> helperTemplate =
        service<IResourceManager>()->getResource<SceneObject>(format("Utility/{0}", ClassName));
    if (!helperTemplate) {
        service<ILog>()->LogError(LogTag, "Failed =(");
        return;
    }
    const Ref<SceneObject> helper = instantiate(helperTemplate);
    helper->getComponent<ShadersWarmUpHelper>()->WarmUp();
    // It is made in the permanent objects at each restart: one that has nothing to do, or no longer, must go.
    if (!working || working->object() != helper) {
        helper->destroy();
    }
}

void ShadersWarmUpHelper::WarmUp() {
    // A helper made by an earlier restart may still be at work on the same collection.
    if (!Shaders || Shaders->isWarmedUp() || working) {
        return;
    }
    working = this;
    startRoutine(warmUpInSteps());
}

// Loading ends as the game connects, and a frame spent compiling would hold up each answer of the servers: a few
// milliseconds a frame let the answers through, and the pause on the full bar leaves time enough for the rest.
Routine ShadersWarmUpHelper::warmUpInSteps() {
    float spent = 0;
    for (bool more = true; more;) {
        const float start = Time::realtime();
        do {
            more = Shaders->warmUpNext();
        } while (more && Time::realtime() - start < kSecondsPerFrame);
        spent += Time::realtime() - start;
        if (more) {
            co_await nextFrame;
        }
    }
    working = nullptr;
    service<ILog>()->LogFormat(LogTag, "Shaders were warmed. ({0} ms)", spent * 1000);
    object()->destroy();
}

} // namespace tw
