/*
 * Writes each value to a visible text and to a second one that only sets the width, then centres
 * the badge on its target.
 */
#include "game/gui/controls/badges/NotificationWidget.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(NotificationWidget, _saysItsWord, maintext, text);

void NotificationWidget::update(const std::string& value) {
    if (_saysItsWord) {
        return;
    }
    // What does not parse reads as 0, so "!" and "7" are both measured as "1", while "12" is
    // measured as itself.
    const int number = tw::text::tryParseInt(value).value_or(0);
    text->setText(number >= 0 && number <= 9 ? "1" : value);
    maintext->setText(value);
    if (value == "!") {
        text->setFontSize(ExclamationSize);
        maintext->setFontSize(ExclamationSize);
    }
}

void NotificationWidget::show(ObjectArg target) {
    GUIUtils::placeAtOrigin(object(), target);
    GUIUtils::positionCenter(rectTransform());
    show();
}

} // namespace tw
