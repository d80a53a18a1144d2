#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class HeroSmallPortrait;
class Image;
class Sprite;

/// A hero's slot: the hero's face when it holds one, an empty frame that invites a choice when not. A hero that is
/// resting in the bot's team shows greyed and dimmed towards red. The pair event's card backs take the empty look too
/// (`botInitEmpty`); the pair event's own hero slots are roster portraits, so the slot has no call of its own for them.
class HeroRequementEvent : public GUIView {
    TW_CLASS(HeroRequementEvent, GUIView);

    /// The stamina and saturation of a resting hero's face.
    static constexpr float RecoveringAmount = 0.15f;

    void botInit(const std::string& itemId, bool onRecovering);
    void botInitEmpty();
    /// Empty for an empty slot.
    const std::string& id() const { return _id; }
    bool isRecovering() const { return _recovering; }

protected:
    void whenCreated() override;

private:
    Ref<Image> _back;
    Ref<SceneObject> _center;
    Ref<HeroSmallPortrait> _portrait;
    /// What an empty slot shows; without it the slot keeps its own frame.
    Ptr<Sprite> _selection;
    Ptr<Sprite> _backSprite;

    std::string _id;
    bool _recovering = false;
};

} // namespace tw
