#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Image;
class Sprite;
class Text;
struct Requirement;

/// One requirement of an event that a news announces, ticked when the player meets it.
class RequirementTextDone : public GUIView {
    TW_CLASS(RequirementTextDone, GUIView);

    void init(const Requirement& requirement);

private:
    Ref<Image> icon;
    Ptr<Sprite> doneSprite;
    Ptr<Sprite> notDoneSprite;
    Ref<Text> text;
};

} // namespace tw
