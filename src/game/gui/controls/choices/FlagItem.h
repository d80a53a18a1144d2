#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace tw {

class Button;
class Image;
class Sprite;

/// One flag of a picker ("GUI/Widgets/FlagItem"). The picker decides which is active.
class FlagItem : public Component {
    TW_CLASS(FlagItem, Component);

    Event<const std::string&> onSelectFlag;

    const std::string& flagId() const { return id; }
    const Ref<Image>& flagImg() const { return flag; }
    /// Whether a second tap lets go of it.
    bool isDeselected() const { return isFlagDeselected; }
    void setFlagData(std::string flagId, const Ptr<Sprite>& sprite);
    void activateItem(bool isActive);
    /// A picker that always keeps one flag chosen switches the chosen one off, since a tap on it changes nothing.
    void setTappable(bool tappable);

protected:
    void whenCreated() override;

private:
    Ref<Image> back;
    Ref<Image> flag;
    Ref<SceneObject> selected;
    Ref<SceneObject> glow;
    Ref<Button> button;
    bool isFlagDeselected = true;
    std::string id;
};

} // namespace tw
