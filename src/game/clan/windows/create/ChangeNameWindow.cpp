/*
 * Runs the rename dialog around a pay button. Each frame compares the input with the starting name
 * and stores the result in _isNameChange, which locks the button's look and is checked again in
 * confirm. The host sets name, texts and price before show, and gets the new name through
 * onNameChange.
 */
#include "game/clan/windows/create/ChangeNameWindow.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"

namespace tw {

TW_FIELDS(ChangeNameWindow, _clanNameInput, _titleText, _descText, _changeName, _changeNameBtn, _activeBtnImage,
          _cancel, _back);

void ChangeNameWindow::whenCreated() {
    GUIDialog::whenCreated();
    _changeName->onClickedCheckSuccess = bind(this, &ChangeNameWindow::confirm);
    // A failed payment check hides the window without closing it, and the store callback brings it
    // back with the typed name still in the input.
    _changeName->onClickedCheckFailed = bind(this, [this] { object()->setActive(false); });
    _changeName->onStoreChangeState = bind(this, [this] { object()->setActive(true); });
    for (const Ref<Button>& button : {_cancel, _back}) {
        button->onClick.clear();
        button->onClick += bind(this, &ChangeNameWindow::closeClick);
    }
}

void ChangeNameWindow::setCurrentName(const std::string& name) {
    _startName = name;
    _clanNameInput->setText(name);
}

void ChangeNameWindow::setPrice(const Ptr<RecompenseHelper>& price) {
    _changeName->setRequired(price);
}

void ChangeNameWindow::setStateLoc(const std::string& state) {
    localization()->translate(state, _descText);
    localization()->translate(state, _titleText);
}

Ref<ChangeNameWindow> ChangeNameWindow::copyUnder(const Ref<ChangeNameWindow>& original, ObjectArg host) {
    const Ref<ChangeNameWindow> copy = instantiate(original, host);
    copy->object()->setAsLastSibling();
    copy->object()->setActive(false);
    return copy;
}

// Confirm switches the loading sign on before it hides the window, so a reused window would
// otherwise reappear with it.
void ChangeNameWindow::show() {
    setLoadingActive(false);
    GUIDialog::show();
    _clanNameInput->moveCaretToStart();
}

// Starting from "Wolves", the input "Wolves" or a few spaces is refused, and "Bears" is accepted.
bool ChangeNameWindow::isNameAcceptable() const {
    const std::string& name = _clanNameInput->text();
    return name != _startName && !text::trim(name).empty();
}

void ChangeNameWindow::frameUpdate() {
    _isNameChange = isNameAcceptable();
    _changeNameBtn->setInteractable(_isNameChange);
    _activeBtnImage->setSprite(_isNameChange ? GUIConstant::ButtonAction() : GUIConstant::ButtonLocked());
}

void ChangeNameWindow::confirm() {
    setLoadingActive(true);
    // The event is raised before hide, and the input's text goes out untrimmed.
    if (onNameChange && _isNameChange) {
        onNameChange(_clanNameInput->text());
        hide();
    }
}

} // namespace tw
