#pragma once

#include "base/Record.h"
#include "engine/math/Vec.h"
#include "game/gui/controls/lists/DataMarker.h"
#include "game/gui/core/views/GUIView.h"
#include "game/quest/tutorial/ITutorialObject.h"

namespace tw {

class Animator;

/// Where an arrow stands on one target, found by the target's name or by the path that the quest gave.
struct GUITutorialArrowSettings : Record {
    std::string name;
    Vec2 anchors{0.5f, 1};
    Vec2 positionOffset;
    float rotation = 0; // degrees about the screen's axis
    bool isCurved = false;
    bool isArrowReflected = false;

    TW_RECORD(GUITutorialArrowSettings);
};

/// The pointing arrow of the tutorial, a child of what it points at. Its template holds a placement for each target;
/// with `editEnabled` it writes where it stands into that placement instead, for authoring.
class TutorialArrow : public GUIView, public ITutorialObject, public IListItemPointer {
    TW_CLASS(TutorialArrow, GUIView);

public:
    static constexpr char CurvedName[] = "IsCurved";

    int objectPriority() const override { return priority; }
    Ref<SceneObject> gameObject() const override { return object(); }

    Ref<Animator> animator;
    List<Ptr<GUITutorialArrowSettings>> arrowSettings;
    int priority = 0;
    std::string targetElem;
    bool editEnabled = false;

protected:
    void whenStarted() override;
    void whenDestroyed() override;

private:
    void frameUpdate() override { place(); }
    void place();
    Ptr<GUITutorialArrowSettings> settingsFor(const std::string& parentName);
};

} // namespace tw
