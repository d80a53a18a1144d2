#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Image;
class Sprite;
class Text;
struct UnlockItemInfo;

/// A line that names something newly opened ("GUI/Widgets/Unlock").
class Unlock : public Component {
    TW_CLASS(Unlock, Component);

    /// The name goes into the label's text key.
    void setUnlockName(const std::string& name);
    const Ref<Text>& nameLabel() const { return _unlockName; }
    /// Keeps the icon when the template has no sprite for the item's type.
    void setIcon(const UnlockItemInfo& info);

protected:
    void whenCreated() override;

private:
    Ref<Text> _unlockName;
    Ref<Image> _unlockIcon;
    /// One sprite per kind, in the order of `UnlockItemInfo::ListItemTypes`: a list, where the template would otherwise
    /// name six fields one by one.
    List<Ptr<Sprite>> _icons;
};

} // namespace tw
