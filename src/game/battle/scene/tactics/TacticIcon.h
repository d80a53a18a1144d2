#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace tw {

class Image;
class Sprite;

/// One tactic, or the normal attack, as a picture that fades in and may be chosen once for each showing.
class TacticIcon : public Component, public IPointerDownHandler, public IPointerUpHandler {
    TW_CLASS(TacticIcon, Component);

    static constexpr char IconPath[] = "GUI/Sprites/icon_tactics";
    static constexpr char kNormalAttack[] = "default_attack";

    Event<int> onUseTactic;
    /// What `onUseTactic` reports.
    int tacticId = 0;
    bool interactable = false;
    Ref<Image> iconObject;

    void setIconsCache(List<Ptr<Sprite>> sprites);
    /// No picture for a name that the sheet lacks.
    void setIcon(const std::string& iconName, int level);
    void show(const std::string& iconName = kNormalAttack, int level = 1);
    void hide() { object()->setActive(false); }
    void changeAlpha(float newAlpha);

    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;

protected:
    void whenCreated() override;

private:
    bool hideOnAwake = true;
    float showTime = 0.2f;

    Vec3 _defaultScale = Vec3::one();
    List<Ptr<Sprite>> _tacticSprites;
};

} // namespace tw
