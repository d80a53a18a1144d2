#pragma once

#include "engine/scene/Component.h"

namespace tw {

class AnimatorController;
class GlobalMapInputHandler;
class GUICanvasGlobalContainer;
class ImageEffects;
class IPlayerCamera;
class PlaneCameraController;
class RectTransform;
class RegionPresenter;
class ShipBattlePanel;
class ShipCameraController;
class StatsPanel;
class TransitionPanel;

class ISceneObjects : public virtual Object {
public:
    /// None outside the region scenes.
    virtual Ref<IPlayerCamera> playerCamera() = 0;
};

/// The few objects that many features need and that live once in the loaded scenes:
/// `SceneObjects::GlobalCanvas::instance()`. Each is searched for when it is first read and again after it was
/// destroyed, and is none while its scene is not loaded. Include the header of the class that you read.
class SceneObjects final : public ISceneObjects {
    template <class Container>
    struct StatsPanelOf;

public:
    /// The first active T.
    template <class T>
    struct SceneObjectInstance {
        static Ref<T> instance() {
            static Ref<T> remembered;
            if (!remembered) {
                remembered = SceneObject::findOfType<T>();
            }
            return remembered;
        }
    };

    using TransPanel = SceneObjectInstance<TransitionPanel>;
    using ShipBattlePanel = SceneObjectInstance<tw::ShipBattlePanel>;
    using MapInput = SceneObjectInstance<GlobalMapInputHandler>;
    using ImageEffects = SceneObjectInstance<tw::ImageEffects>;
    using PlayerCamera = SceneObjectInstance<PlaneCameraController>;
    using ShipCamera = SceneObjectInstance<ShipCameraController>;
    using GlobalCanvas = SceneObjectInstance<GUICanvasGlobalContainer>;
    using Animators = SceneObjectInstance<AnimatorController>;
    using RegionPresenter = SceneObjectInstance<tw::RegionPresenter>;
    using StatsPanel = StatsPanelOf<GUICanvasGlobalContainer>;

    struct LabelsContainer {
        static Ref<RectTransform> instance();
    };
    struct ShipBattleState {
        static Ref<RectTransform> instance();
        static inline bool isActive = false;
    };
    /// These two are found while inactive too.
    struct SideButtonsGroup {
        static Ref<RectTransform> instance();
    };
    struct SkipTutorialRoot {
        static Ref<RectTransform> instance();
    };

    Ref<IPlayerCamera> playerCamera() override;
};

// A template only so that the container's header is needed where this is read, and not here.
template <class Container>
struct SceneObjects::StatsPanelOf {
    static Ref<tw::StatsPanel> instance() {
        const Ref<Container> container = SceneObjectInstance<Container>::instance();
        return container ? container->statsPanel : nullptr;
    }
};

} // namespace tw
