#pragma once

#include "base/OrderedMap.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "game/battle/scene/gestures/ISpecialGesture.h"

#include <optional>

namespace tw {

class GestureMultiSelect2D;
class IDisposable;
class IEventDispatcher;
class IParticlePlayer;
class IResourceManager;
class Payload;

/// Owns one widget for each kind of gesture, shows the one that a shot asks for, and reports its outcome to the battle
/// and, over the bus, to the tutorial.
///
///     if (const auto gesture = manager->loadGesture("Circle", meta)) {
///         gesture->setParameters(targets);   // for "MultiSelect"
///         manager->startGesture();
///     }
class GestureManagerView : public Component {
    TW_CLASS(GestureManagerView, Component);

    static constexpr char GesturesPath[] = "GUI/Gesture/{0}";
    static constexpr char SelectorName[] = "MultiSelect";

    Event<QTEResult> onGestureComplete;
    /// The id of the chosen target.
    Event<int> onGestureData;

    /// While off, whatever the widgets report is ignored.
    bool gestureEnable = true;
    /// While set, no gesture fails, and a timed tap waits for at least this grade.
    std::optional<QTEResult> tutorialLockGestureFailMinResult;

    /// The bus may be empty.
    void init(Ptr<IParticlePlayer> particlePlayer, Ptr<IEventDispatcher> eventDispatcher,
              Ptr<IResourceManager> resourceManager);
    void shutdown();

    /// Puts the widget on screen; a zero position leaves it where it is. None, and an error in the log, when it has no
    /// template.
    Ref<ISpecialGesture> loadGesture(const std::string& gestureName, Vec2 position, Vec3 scale);
    /// The same as the meta says, which also gives the widget its time and the meta.
    Ref<ISpecialGesture> loadGesture(const std::string& gestureName, const Ptr<GestureChangedMeta>& meta);
    void startGesture();
    /// Lets the current widget go without a grade, unless another one is named.
    void endGestureTime(const Ref<ISpecialGesture>& gesture = nullptr);
    void hideGesture();
    /// Nothing asks the manager for its gesture but the battle and the sequence player, which read it here.
    Ref<ISpecialGesture> currentGesture() const { return _currentGesture; }

protected:
    void whenDestroyed() override { shutdown(); }

private:
    void createAllGestures();
    Ref<ISpecialGesture> createGesture(const std::string& name);
    void listen(const char* eventName, Action<const Payload&> handler);
    void announce(const char* eventName, const Payload& parameter);
    void setCurrentVisible(bool visible);
    void setCurrentPaused(bool paused);
    bool isSelector(const Ref<ISpecialGesture>& gesture) const;
    std::string currentName() const;
    void playParticle(const std::string& path);

    void gestureComplete(QTEResult result);
    void gestureData(int heroId);
    void gestureFail();
    void stopGesture();
    void hideComplete(Ref<ISpecialGesture> gesture);
    void hideAllBut(const Ref<ISpecialGesture>& kept);

    Ref<SceneObject> gestureParentObj;
    Ref<GestureMultiSelect2D> selector2D;

    Ref<ISpecialGesture> _currentGesture;
    StringMap<Ref<ISpecialGesture>> _gesturesHash;
    Ptr<IParticlePlayer> _particlePlayer;
    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IResourceManager> _resourceManager;
    List<Ptr<IDisposable>> _subscriptions;
};

} // namespace tw
