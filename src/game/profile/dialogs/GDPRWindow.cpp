#include "game/profile/dialogs/GDPRWindow.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/core/settings/ISettings.h"
#include "game/core/settings/VariousConstants.h"
#include "game/gui/controls/choices/CheckBox.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/controls/messages/OutsidePage.h"
#include "game/gui/controls/scrolling/ClampedScroll.h"
#include "game/platform/InitStatHelper.h"

namespace tw {
namespace {

void reportStep(const List<Json>& fields) {
    InitStatHelper::sendEvent(InitStatHelper::InitStep::run_step_client_policy_window, fields);
}

void openLegalText(const char* path) {
    OutsidePage::open(service<ISettings>()->serviceSettings()->legalUrl + path);
}

} // namespace

TW_FIELDS(GDPRWindow, ageScroll, agreeObject, agreeCheck, apply, _termsButton, _privacyButton, buttonSprite,
          inactiveButtonSprite);

// Our layout follows every change of size by itself, so the window need not be switched off and on again after its
// first frame to be laid out with its final sizes.
void GDPRWindow::whenCreated() {
    GUIDialog::whenCreated();
    agreeCheck->onChange += bind(this, &GDPRWindow::onAgreeChanged);
    apply->onClick += bind(this, &GDPRWindow::onApply);
    _privacyButton->onClick += [] { openLegalText(VariousConstants::PrivacyLink); };
    _termsButton->onClick += bind(this, [this] {
        // The terms that the server named, when they are a page at all; else the game's own agreement.
        const std::string lower = text::toLower(_termOfUse);
        if (text::startsWith(lower, "https://") || text::startsWith(lower, "http://")) {
            OutsidePage::open(_termOfUse);
        } else {
            openLegalText(VariousConstants::AggrementLink);
        }
    });
}

void GDPRWindow::show(bool, bool, bool, const std::string& termOfUse) {
    _termOfUse = termOfUse;
    agreeObject->setActive(true);
    setApplyEnabled(agreeCheck->isChecked());
    show(true);
    reportStep({"reason/td", "window_showed"});
}

void GDPRWindow::setApplyEnabled(bool enabled) {
    apply->setInteractable(enabled);
    apply->targetGraphic().as<Image>()->setSprite(enabled ? buttonSprite : inactiveButtonSprite);
}

void GDPRWindow::onAgreeChanged(bool isChecked) {
    setApplyEnabled(isChecked);
    if (isChecked) {
        reportStep({"reason/td", "checkbox_set"});
    }
}

void GDPRWindow::onApply() {
    const int age = ageScroll->currentId() + 1;
    const List<Json> step{"reason/td", "accept_button_pressed", "age_entered/ui16", age};
    if (age < AgreeAge) {
        reportStep(step);
        MessageBoxWindow::showError("dialog/message/warning/terms_of_service/age_too_young");
        return;
    }
    _ready = true;
    onApplyClick();
    reportStep(step);
    close(true, true);
}

} // namespace tw
