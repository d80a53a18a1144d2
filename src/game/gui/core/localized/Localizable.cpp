/*
 * Holds the text keys of a label and connects it with the GUILocalized that fills it. The
 * template's short form is turned into a list of states and keys, and on creation the label asks
 * the owner above it for its text.
 */
#include "game/gui/core/localized/Localizable.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/assets/ContentNode.h"
#include "engine/ui/Text.h"
#include "game/gui/core/localized/GUILocalized.h"

namespace tw {

TW_STRUCT_FIELDS(MultiLocalizablePaths, state, value);
TW_FIELDS(Localizable, localizationPaths, translated);

bool MultiLocalizablePaths::parametrized() const {
    // Only the first place is looked for, so a key with "{1}" alone passes for a plain one.
    return text::contains(value, "{0}");
}

void Localizable::applyShorthand(SceneObject& object, const ContentNode& node) {
    const ContentNode& keys = node["loc"];
    if (!keys) {
        return;
    }
    // On a button or the like, it means the label inside.
    const Ref<Text> label = object.getComponentInChildren<Text>(true);
    if (!label) {
        keys.fail("loc needs a label on or in this object");
    }
    List<MultiLocalizablePaths>& paths = label->object()->getOrAddComponent<Localizable>()->localizationPaths;
    // The short form replaces any keys the label already has.
    paths.clear();
    if (keys.isScalar()) {
        paths.push_back({{}, keys.asString()});
        return;
    }
    for (const ContentNode& key : keys.members()) {
        // State names are stored in lower case because the look-up lowers the state it is asked
        // for: "NoGold" is kept as "nogold".
        paths.push_back({key.key() == "default" ? std::string() : text::toLower(key.key()), key.asString()});
    }
}

void Localizable::whenCreated() {
    if (const Ref<GUILocalized> owner = getComponentInParent<GUILocalized>(true)) {
        owner->update(*this, false);
    } else {
        // With no owner above, the label's object gets one, which fills its labels as it is
        // created.
        object()->addComponent<GUILocalized>();
    }
}

} // namespace tw
