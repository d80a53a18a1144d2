#pragma once

#include "base/Json.h"
#include "game/data/localization/LocaleTexts.h"

#include <string_view>
#include <vector>

/// Whether a locale's texts call each thing of the game (a faction, a hero, a place, a kind of ship, the game itself)
/// by the one name that the thing's own name key gives it in that locale, so that the captain of the first lesson and
/// the card of her crew speak of one crew. A text names a thing where its English text does, and every text filed
/// under a faction's key names that faction. It may give the name whatever form the language's grammar asks there.
namespace tw::NameUse {

/// Whether `text` holds `name` in a form that the grammar of `locale` may give it: its leading article changed or
/// gone ("des Noyés" for "Les Noyés"), its first letter in either case ("el almirante Grimkeel"), and in the
/// languages that decline names, its words' endings changed ("der Freien Crews", "Вольных команд"). A common noun
/// (`caseless`, a kind of ship) may stand in either case throughout.
bool holds(std::string_view text, std::string_view name, std::string_view locale, bool caseless = false);

/// The texts of `translation`, in the language of `locale`, that name a thing otherwise than by the name that
/// `translation` gives it, each once for each thing. `english` tells which texts name which things.
std::vector<LocaleTexts::Fault> check(const Json& english, const Json& translation, std::string_view locale);

} // namespace tw::NameUse
