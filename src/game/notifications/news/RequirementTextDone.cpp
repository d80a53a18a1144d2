/*
 * Shows one requirement as a line of translated text with its value, and picks the icon by
 * comparing that value with the player's present state.
 */
#include "game/notifications/news/RequirementTextDone.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/requirements/Requirement.h"
#include "game/gui/core/localized/GUILocalized.h"

namespace tw {

TW_FIELDS(RequirementTextDone, icon, doneSprite, notDoneSprite, text);

namespace {

/// Only the player's level and the crew's power can be judged here.
bool isMet(const Requirement& requirement) {
    switch (requirement.entity) {
    case Requirement::Entity::level:
        // Reaching the value is enough: level 10 meets a requirement of 10.
        return service<IPlayerState>()->state()->level >= requirement.value;
    case Requirement::Entity::total_hero_weight:
        return service<IHeroCollectionModel>()->collectionWeight() >= requirement.value;
    // Any other kind is shown as not met.
    default:
        return false;
    }
}

} // namespace

void RequirementTextDone::init(const Requirement& requirement) {
    localization()->translate(enumName(requirement.entity), text);
    // The translation must already be in the label, since it is read back from there as the
    // pattern into which the value is put.
    text->setText(format(text->text(), requirement.value));
    icon->setSprite(isMet(requirement) ? doneSprite : notDoneSprite);
}

} // namespace tw
