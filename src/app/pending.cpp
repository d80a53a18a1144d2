// Temporary bodies for features that built code already calls but that are not built yet. This is the only place for
// one; each goes when its feature lands.

#include "app/pending.h"

#include "game/core/scene/SceneObjects.h"

namespace tw {
namespace {

template <class I, class C>
void bindUnlessBuilt(IIoC& ioc) {
    if (!ioc.isBound<I>()) {
        ioc.registerClass<I, C>();
    }
}

} // namespace

// The region camera: `return PlayerCamera::instance();`, in SceneObjects.cpp.
Ref<IPlayerCamera> SceneObjects::playerCamera() {
    return nullptr;
}

void PendingServices::registerServices([[maybe_unused]] IIoC& ioc) {}

} // namespace tw
