/*
 * Acts on a screen's textual switches by turning on scene objects; both list forms end in
 * setParameter, which handles one switch.
 */
#include "game/gui/core/manager/SceneParameters.h"

#include "base/Text.h"
#include "game/core/scene/SceneUtils.h"

namespace tw {

void SceneParameters::setParameters(const List<std::string>& parameters) {
    for (const std::string& parameter : parameters) {
        setParameter(parameter);
    }
}

void SceneParameters::setParameters(std::string_view parameters) {
    // Spaces go before the split, so "a, landmark" gives "a" and "landmark".
    setParameters(text::split(text::replace(parameters, " ", ""), ','));
}

void SceneParameters::setParameter(std::string_view parameter) {
    if (text::toLower(parameter) != LandmarkParam) {
        return;
    }
    if (const Ref<SceneObject> landmark = SceneUtils::objectByNameFromAll(LandmarkObjectName)) {
        landmark->setActive(true);
    }
}

} // namespace tw
