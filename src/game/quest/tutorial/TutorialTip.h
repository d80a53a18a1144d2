#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/SceneObject.h"
#include "game/gui/controls/lists/DataMarker.h"
#include "game/gui/core/views/GUIView.h"
#include "game/quest/tutorial/ITutorialObject.h"

#include <functional>

namespace tw {

class Button;
class CanvasGroup;
class Text;

/// A text bubble of the tutorial, at one of nine places of the screen or beside an element. A tap fades it out. It
/// names the pointers that belong to it, which show and go with it, and it steps out of the way of a visible hand.
class TutorialTip : public GUIView, public ITutorialObject, public IListItemPointer {
    TW_CLASS(TutorialTip, GUIView);

public:
    enum class ScreenPosition { Center, Top, Bottom, TopLeft, Left, BottomLeft, TopRight, Right, BottomRight };

    static constexpr float HideSeconds = 0.25f;

    /// Asks every tip of the loaded scenes to close, hidden ones included, by "tip_remove" with its name.
    static void removeAll();

    void show(ScreenPosition position, const std::string& text, Vec2 positionOffset);
    using GUIView::show;
    /// Fades out, and is then destroyed.
    void hide() override;

    void changeLinkedObjectsVisible(bool isVisible);
    /// Applies the operation to each linked object that still exists.
    void changeAllLinkedObject(const std::function<void(SceneObject&)>& operation);
    /// Moves beside the hand when a corner of the hand's frame lies inside the tip.
    void fixTutorialHandOverlap(const Ref<ITutorialObject>& tutorialObject);

    int objectPriority() const override { return priority; }
    Ref<SceneObject> gameObject() const override { return object(); }

    Ref<Text> tipText;
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> tipButton;
    int priority = 0;
    bool hideOnClick = true;
    std::string linkedTutorObjName; // names separated by ";"

protected:
    void whenCreated() override;
    void whenStarted() override;
    void whenDestroyed() override;

private:
    void onClick();
    const List<Ref<SceneObject>>& linkedObjects();

    List<Ref<SceneObject>> _linkedObjects;
    bool _hiding = false;
};
TW_ENUM(TutorialTip::ScreenPosition);

} // namespace tw
