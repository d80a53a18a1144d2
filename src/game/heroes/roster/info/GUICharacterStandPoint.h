#pragma once

#include "engine/ui/events/PointerHandlers.h"
#include "game/battle/scene/heroes/HeroController.h"

namespace tw {

struct GOHero;

/// The place on which a hero's model stands. Dragging turns the model.
class GUICharacterStandPoint : public Component, public IDragHandler {
    TW_CLASS(GUICharacterStandPoint, Component);

    using Kind = std::optional<HeroController::HeroType>;

    /// Painted and armed; none when the model is missing.
    static Ref<HeroController> createModel(const Ptr<GOHero>& hero);

    const Ref<HeroController>& hero() const { return _hero; }
    Kind type() const { return _type; }

    void replaceHero(const Ptr<GOHero>& hero, Kind type);
    /// Another model of the same hero carries its animation on.
    void replaceHero(const Ref<HeroController>& newHero, Kind type, bool removeOld);
    /// The old model slides out and the new one in.
    void replaceHeroAnimated(const Ref<HeroController>& newHero, bool moveLeft, Kind type);
    void clear();
    void togglePreview(bool show);

    void onDrag(PointerEventData& event) override;

protected:
    void whenEnabled() override;

private:
    Ref<HeroController> _hero;
    Kind _type;
};

} // namespace tw
