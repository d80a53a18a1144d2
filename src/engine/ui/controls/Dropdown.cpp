/*
 * Opens a list of toggles above the other canvases and turns a tap on one into the chosen value.
 * show() first lays a clear button, the blocker, over the root canvas, and a set _blocker is what
 * counts as open. hide() takes down the blocker and the copied items. Each new value passes
 * through setValueWithoutNotify(), which keeps _value in range and the caption in step.
 */
#include "engine/ui/controls/Dropdown.h"

#include "base/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/Raycaster.h"

namespace tw {
namespace {

constexpr int kListSortingOrder = 30000;

/// The open list gets a canvas of its own on the sorting layer of the canvas it opens over, so a template never has to
/// name a layer for it.
void sortAbove(SceneObject& object, const Canvas& outer, int order) {
    const Ref<Canvas> canvas = object.getOrAddComponent<Canvas>();
    canvas->setOverrideSorting(true);
    canvas->setSortingLayer(outer.sortingLayer());
    canvas->setSortingOrder(order);
    object.getOrAddComponent<GraphicRaycaster>();
}

} // namespace

TW_FIELDS(Dropdown, _options, _value, _caption, _list, _item);

void Dropdown::setOptions(List<std::string> options) {
    // Open items stand for the old options, so the list closes first. The index is then kept but
    // clamped, without an event: 4 becomes 2 when three options are left.
    hide();
    _options = std::move(options);
    setValueWithoutNotify(_value);
}

void Dropdown::setValue(int index) {
    const int before = _value;
    setValueWithoutNotify(index);
    // Compared after clamping: with three options and 2 chosen, setValue(7) raises nothing.
    if (_value != before) {
        onValueChanged(_value);
    }
}

void Dropdown::setValueWithoutNotify(int index) {
    // With no options the inner minimum is -1 and the result 0, which is no valid index; hence the
    // test for empty below.
    _value = std::max(0, std::min(index, _options.count() - 1));
    _caption->setText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::show() {
    if (isOpen() || !acceptsInput() || !canvas()) {
        return;
    }
    addBlocker();
    sortAbove(*_list->object(), *canvas()->sortingCanvas(), kListSortingOrder);
    _item->object()->setActive(false);
    for (int index = 0; index < _options.count(); ++index) {
        addItem(index);
    }
    _list->object()->setActive(true);
}

void Dropdown::addItem(int index) {
    const Ref<Toggle> item = instantiate(_item, _item->object()->parent());
    item->object()->setName(_options[index]);
    item->setIsOnWithoutNotify(index == _value);
    item->getComponentInChildren<Text>(true)->setText(_options[index]);
    item->onValueChanged += bind(this, [this, index] {
        // Closes first, so that listeners of onValueChanged find isOpen() false.
        hide();
        setValue(index);
    });
    item->object()->setActive(true);
    _shownItems.push_back(item->object());
}

void Dropdown::addBlocker() {
    const Ref<RectTransform> rect = RectTransform::create("Blocker", canvas()->rootCanvas());
    rect->fillParent();
    _blocker = rect->object();
    // One below the list, 29999 against 30000, so the list gets its own taps and the blocker those
    // beside it.
    sortAbove(*_blocker, *canvas()->sortingCanvas(), kListSortingOrder - 1);
    _blocker->addComponent<Image>()->setColor(Color::clear());
    _blocker->addComponent<Button>()->onClick += bind(this, &Dropdown::hide);
}

void Dropdown::hide() {
    // Also runs with nothing open: the null that then goes in is skipped by the loop.
    _shownItems.push_back(std::exchange(_blocker, nullptr));
    for (const Ref<SceneObject>& shown : std::exchange(_shownItems, {})) {
        if (shown) {
            shown->setActive(false);
            shown->destroy();
        }
    }
    _list->object()->setActive(false);
}

void Dropdown::onPointerClick(PointerEventData&) {
    show();
}

void Dropdown::whenEnabled() {
    Selectable::whenEnabled();
    hide();
    setValueWithoutNotify(_value);
}

void Dropdown::whenDisabled() {
    Selectable::whenDisabled();
    hide();
}

} // namespace tw
