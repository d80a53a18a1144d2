#include "game/gui/core/navigation/TransitionSubbutton.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"

namespace tw {

namespace {

void paint(const Ref<Graphic>& part, Color color) {
    if (part) {
        part->setColor(color);
    }
}

} // namespace

TW_TABLE(TransitionSubbutton) {
    TW_MEMBERS(_label, _selected, _deselected);
    TW_OPTIONAL(_icon, _labelMono, _backMono);
}

// The label's key is the list's own with the row's name filled in ("navigation/{0}"), so the name goes in as its
// injection. The icon is not tinted, for the reason at `changeSelected`.
void TransitionSubbutton::init(const std::string& buttonName, Action<> onClick, bool isEven, Delegate<bool()> shown) {
    translate({buttonName});
    button()->setTransition(Transition::ColorTint);
    for (const Ref<Graphic>& part : List<Ref<Graphic>>{_label, _lock}) {
        if (part) {
            button()->addTargetGraphic(part, GUIConstant::colorBlockBackground(1, 1));
        }
    }
    getComponent<Image>()->setColor(Color::white());
    changeButtonEven(isEven);
    button()->onClickSingle += bind(this, [=, this] { runClickedOrTooltip(buttonName, onClick, {}); });
    initMonoChromeEffect();
    button()->onExit += bind(this, [this] { changeSelected(false); });
    isShown = shown ? shown : [] { return true; };
    changeSelected(false);
}

void TransitionSubbutton::translate(const Ref<GUILocalized>& localize, const std::string& buttonName) {
    _label->setText(localize->localized(buttonName));
}

void TransitionSubbutton::translate(const FormatArgs& pathInjections) {
    object()->getOrAddComponent<GUILocalized>()->translateWith({}, _label, pathInjections);
}

void TransitionSubbutton::initMonoChromeEffect() {
    button()->onDown += bind(this, [this] { changeSelected(true); });
    button()->onUp += bind(this, [this] { changeSelected(false); });
}

void TransitionSubbutton::changeButtonEven(bool isEven) {
    button()->setColors(GUIConstant::colorBlockContent(isEven ? 0.6f : 0.8f, 1));
}

// The icon takes no state tint and here only `_selected`, white as a rule, so it keeps its own colours. The rows of
// "GUI/Widgets/TransitionSubbutton" show colour pictures, several drawn on a round or solid ground: tinted dark at
// rest, as the label is, each would turn to a black shape and some to a plain disc, and the lists would no longer tell
// their rows apart at a glance. The lock is a small glyph that reads in either colour, so it follows the label.
void TransitionSubbutton::changeSelected(bool isSelected) {
    paint(_label, _selected);
    paint(_icon, _selected);
    paint(_lock, isSelected ? _selected : _deselected);
    paint(_labelMono, isSelected ? _selected : _deselected);
    paint(_backMono, isSelected ? _deselected : _selected);
}

} // namespace tw
