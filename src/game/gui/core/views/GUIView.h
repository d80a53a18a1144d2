#pragma once

#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"
#include "game/gui/core/IGUIView.h"

namespace tw {

class GUILocalized;
class IGUILoader;
class IGUIManager;
class IPlatformStuff;
class RectTransform;

/// The base of every window, screen, panel and widget. A view holds no game logic: it shows what its presenter gives
/// it and reports through events. An override of a life-cycle hook must call the base's.
class GUIView : public Component, public virtual IGUIView {
    TW_CLASS(GUIView, Component);

    std::string name() const override;
    void setName(std::string name) override;
    bool isReady() const override { return _isStarted; }
    bool isShowed() const override { return isActive() && !_isHidden; }
    bool isActive() const override;
    Ref<SceneObject> viewObject() const override { return object(); }
    Ref<RectTransform> rectTransform() const;

    /// Fills this view's labels from their text keys.
    const Ref<GUILocalized>& localization();

    void show() override;
    void hide() override;
    /// The object disappears at once, and is destroyed in the dispatcher's next step.
    void close() override;
    void onBackButton() override {}

protected:
    void whenCreated() override;
    void whenStarted() override;
    void whenDestroyed() override;

    virtual void TryReady();

    LazyInjection<IGUIManager> guiManager;
    LazyInjection<IGUILoader> guiLoader;
    LazyInjection<IPlatformStuff> platform;

private:
    Routine destroyLater();

    bool _isHidden = false;
    bool _isStarted = false;
    Ref<GUILocalized> _localization;
};

} // namespace tw
