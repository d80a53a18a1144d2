#include "game/graphics/quality/ShadersWarmUpHelper.h"

#include "engine/render/ShaderVariantCollection.h"
#include "engine/scene/Time.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/resources/IResourceManager.h"

namespace tw {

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
    helper->destroy();
}

void ShadersWarmUpHelper::WarmUp() {
    if (!Shaders || Shaders->isWarmedUp()) {
        return;
    }
    const float start = Time::realtime();
    Shaders->warmUp();
    service<ILog>()->LogFormat(LogTag, "Shaders were warmed. ({0} ms)", (Time::realtime() - start) * 1000);
}

} // namespace tw
