#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class HeroSmallPortrait;
class Image;

/// A hero's slot: the hero's face when it holds one, an empty frame when not. A hero that is resting in the bot's team
/// shows faded and red. The pair event's card backs take the empty look too (`botInitEmpty`); the pair event's own
/// hero slots are roster portraits, so the slot has no call of its own for them.
class HeroRequementEvent : public GUIView {
    TW_CLASS(HeroRequementEvent, GUIView);

    static constexpr float RecoveringAlpha = 0.15f;

    void botInit(const std::string& itemId, bool onRecovering);
    void botInitEmpty();
    /// Empty for an empty slot.
    const std::string& id() const { return _id; }
    bool isRecovering() const { return _recovering; }

private:
    Ref<Image> _back;
    Ref<SceneObject> _center;
    Ref<HeroSmallPortrait> _portrait;

    std::string _id;
    bool _recovering = false;
};

} // namespace tw
