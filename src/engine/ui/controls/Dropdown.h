#pragma once

#include "engine/ui/controls/Selectable.h"

namespace tw {

class Text;
class Toggle;

/// One choice among texts, shown in `_caption`. A tap opens `_list` over everything else, with a copy of the toggle
/// `_item` for each option; a tap outside it closes it.
class Dropdown : public Selectable, public IPointerClickHandler {
    TW_CLASS(Dropdown, Selectable);

public:
    /// Raised for changes from code too.
    Event<int> onValueChanged;

    const List<std::string>& options() const { return _options; }
    void setOptions(List<std::string> options);
    int value() const { return _value; }
    void setValue(int index);
    void setValueWithoutNotify(int index);

    bool isOpen() const { return bool(_blocker); }
    void show();
    void hide();

    void onPointerClick(PointerEventData& event) override;

protected:
    void whenEnabled() override;
    void whenDisabled() override;

private:
    void addItem(int index);
    void addBlocker();

    List<std::string> _options;
    int _value = 0;
    Ref<Text> _caption;
    Ref<RectTransform> _list;
    Ref<Toggle> _item;
    List<Ref<SceneObject>> _shownItems;
    Ref<SceneObject> _blocker;
};

} // namespace tw
