/*
 * Looks up an animator graph by its path when the component is created and hands it to the
 * animator, whose controller is left alone if the lookup finds none.
 */
#include "game/startup/resources/BundleAnimatorLoader.h"

#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/resources/IResourceManager.h"

namespace tw {

TW_FIELDS(BundleAnimatorLoader, animator, controllerPath);

void BundleAnimatorLoader::whenCreated() {
    if (const auto controller = service<IResourceManager>()->getResource<AnimatorGraph>(controllerPath)) {
        animator->setController(controller);
    }
}

} // namespace tw
