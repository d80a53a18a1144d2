#pragma once

#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class LightLayoutGroup;

/// Runs the pending layouts of all enabled light groups, so that none needs a step of its own in every frame.
class ILightLayoutGroupManager : public virtual Object {
public:
    virtual void RegisterLayout(const Ref<LightLayoutGroup>& layout) = 0;
    virtual void UnRegisterLayout(const Ref<LightLayoutGroup>& layout) = 0;
    virtual void UpdateLayouts() = 0;
};

class LightLayoutGroupManager : public ILightLayoutGroupManager {
public:
    void RegisterLayout(const Ref<LightLayoutGroup>& layout) override;
    void UnRegisterLayout(const Ref<LightLayoutGroup>& layout) override;
    void UpdateLayouts() override;

private:
    List<Ref<LightLayoutGroup>> _layouts;
};

/// Drives the manager; one of the permanent objects carries it.
class LightLayoutGroupLateUpdater : public Component {
    TW_CLASS(LightLayoutGroupLateUpdater, Component);

private:
    void lateUpdate() override { _layoutManager->UpdateLayouts(); }

    LazyInjection<ILightLayoutGroupManager> _layoutManager;
};

} // namespace tw
