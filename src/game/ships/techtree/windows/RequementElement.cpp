/*
 * Shows a requirement's text and switches on either the pass or the fail object, never both.
 */
#include "game/ships/techtree/windows/RequementElement.h"

#include "base/Fields.h"
#include "engine/ui/Text.h"

namespace tw {

TW_FIELDS(RequementElement, pass, fail, requementText);

void RequementElement::show(const std::string& text, bool met) {
    requementText->setText(text);
    pass->setActive(met);
    fail->setActive(!met);
}

} // namespace tw
