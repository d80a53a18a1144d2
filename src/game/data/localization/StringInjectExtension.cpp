/*
 * Replaces named placeholders in localized texts with values, translations or a word chosen by
 * count. The injecting functions all end in fill, which walks the text one placeholder at a time,
 * has formatWords split the format list, and either puts in what setCustomFormat makes of it or
 * copies the placeholder unchanged for a later call. A record takes one step more, as its scalar
 * fields first become a JSON object whose members are then filled key by key. Apart from this,
 * getObjectsInjectInfo only cuts a text at its object marks and fills nothing.
 */
#include "game/data/localization/StringInjectExtension.h"

#include "base/Regex.h"
#include "base/Text.h"
#include "game/core/Utils.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/json/FieldValues.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw::StringInjectExtension {

namespace {

constexpr auto npos = std::string_view::npos;
constexpr char FLOOR_FORMAT[] = "floor";
constexpr char SCRIPT_TAG_REGEX[] = R"(script\(([0-9]+)\))";
constexpr char OBJECT[] = "object";

struct Placeholder {
    std::size_t start;
    std::size_t end;
    std::string_view formatList; ///< empty for a bare placeholder
};

// Looks for `opening`, a brace and the key, and accepts it only if a closing brace or a format
// list follows directly. So the key "count" passes over "{counter}" and searches on from the next
// character. In "{n:floor}" the rest after the key is ":floor}", its brace is at 6, and the list
// is the five characters between. The list is a view into `text`, which must outlive the result.
std::optional<Placeholder> findPlaceholder(std::string_view text, std::string_view opening, std::size_t from) {
    for (std::size_t start = text.find(opening, from); start != npos; start = text.find(opening, start + 1)) {
        const std::size_t afterKey = start + opening.size();
        const std::string_view rest = text.substr(afterKey);
        if (rest.starts_with('}')) {
            return Placeholder{start, afterKey + 1, {}};
        }
        // The search starts at 2, past the colon and one character, so a list found here is never
        // empty; fill relies on that to tell a bare placeholder from one with a format. A colon
        // directly before a line break does not start a list.
        const std::size_t close = rest.starts_with(':') && !rest.starts_with(":\n") ? rest.find('}', 2) : npos;
        if (close != npos) {
            return Placeholder{start, afterKey + close + 1, rest.substr(1, close - 1)};
        }
    }
    return std::nullopt;
}

/// The list's words without its script tags; nothing when it is meant for another script index.
std::optional<List<std::string>> formatWords(std::string_view formatList, std::optional<int> scriptIndex) {
    static const Regex scriptTag(SCRIPT_TAG_REGEX);
    // The tag goes together with one neighbouring comma. Otherwise "loc, script(3)" would leave an
    // empty last word, and the last word is the one that applies.
    static const Regex tagWithComma(tw::format(", ?{0}|{0} ?,|{0}", SCRIPT_TAG_REGEX));
    std::string words(formatList);
    if (const std::optional<RegexMatch> tag = scriptTag.match(formatList)) {
        // Without a script index a tagged list never matches, so fill keeps the placeholder as it
        // stands.
        if (!scriptIndex || text::tryParseInt(tag->group(1)) != scriptIndex) {
            return std::nullopt;
        }
        words = tagWithComma.replace(formatList, "");
    }
    // Spaces are removed everywhere, inside a word too, so a word in the list cannot contain one.
    return text::split(text::replace(words, " ", ""), ',');
}

/// A word that needs the value gives no text without one.
std::string applyWord(std::string_view key, const Json& value, std::string_view word, bool floor) {
    // These three kinds of word work on the value; needsValue repeats the same test, and the two
    // must change together.
    if (word != "to_%" && word != "loc" && !word.starts_with('*')) {
        return translate(key, word);
    }
    if (value.isNull()) {
        return {};
    }
    if (word == "loc") {
        return translate(key, value.toString());
    }
    if (word == "to_%") {
        // The sign is dropped before the conversion: -0.25 gives the same text as 0.25, and the
        // sentence around it has to say whether it is a gain or a loss.
        const float share = std::abs(value.asFloat());
        return toString(floor ? Utils::floatToPercentFloor(share) : Utils::floatToPercent(share));
    }
    // The factor follows the asterisk: "*2.5" with the value 3 makes 7.5, which a following
    // "floor" turns into 7.
    const float product = text::parseFloat(word.substr(1)) * text::parseFloat(value.toString());
    return toString(floor ? Utils::floorFloat(product) : Utils::roundFloat(product));
}

std::string localized(std::string_view key) {
    return service<ILocalization>()->localizedOrKey(key);
}

std::string factionName(std::string_view faction) {
    const std::string name = localized(LocPath::Hero::Faction(faction));
    const auto index = static_cast<std::size_t>(Utils::tryParseEnum(faction, GOHeroFaction::tidewell));
    // A faction whose index lies beyond the colour table keeps its plain name instead of reading
    // past the end.
    return index < std::size(GUIConstant::FactionColors) ? GUIUtils::colorize(name, GUIConstant::FactionColors[index])
                                                         : name;
}

std::string rarityName(std::string_view rarityText) {
    const std::string name = localized(LocPath::Hero::Rarity(rarityText));
    const GOHeroRarity rarity = Utils::tryParseEnum(rarityText, GOHeroRarity::common);
    // Epic is marked by a tag and returns before the settings are read; the other rarities take
    // their text colour from there, or stay plain when no colours are set.
    if (rarity == GOHeroRarity::epic) {
        return tw::format("<epic>{0}</epic>", name);
    }
    const Ptr<RarityColors> colors = GUISettingsExtension::rarityColors(GUIConstant::settings(), rarity);
    return colors ? GUIUtils::colorize(name, GUIUtils::colorToHex(colors->textColor)) : name;
}

/// Whether the format that applies (the last word but "floor") works on the value rather than translating itself.
bool needsValue(const List<std::string>& words) {
    for (int index = words.count() - 1; index >= 0; --index) {
        if (words[index] != FLOOR_FORMAT) {
            return words[index] == "to_%" || words[index] == "loc" || words[index].starts_with('*');
        }
    }
    return false;
}

/// `value` is empty when none is supplied at all, which leaves a placeholder that needs one for a later filling.
std::string fill(std::string_view formatString, std::string_view key, const std::optional<Json>& value,
                 std::optional<int> scriptInsertionIndex) {
    // One walk over the text, each placeholder replaced where it stands: a value put in is never read again as a
    // placeholder, since values such as a player's name may hold braces of their own.
    const std::string opening = std::string("{").append(key);
    std::string result;
    std::size_t done = 0;
    while (const std::optional<Placeholder> found = findPlaceholder(formatString, opening, done)) {
        result += formatString.substr(done, found->start - done);
        const std::string_view whole = formatString.substr(found->start, found->end - found->start);
        if (found->formatList.empty()) {
            // A bare placeholder is emptied when no value is supplied, unlike one whose format
            // needs the value.
            result += value ? value->toString() : std::string();
        } else if (const auto words = formatWords(found->formatList, scriptInsertionIndex)) {
            // A supplied value that is null still counts as supplied: its placeholder is filled,
            // with an empty text for "loc", while a missing value leaves the placeholder whole.
            result += value || !needsValue(*words) ? setCustomFormat(key, value.value_or(Json()), *words)
                                                   : std::string(whole);
        } else {
            result += whole;
        }
        // Positions refer to the original text, not to `result`, so the walk moves on past the
        // placeholder whatever the length of its replacement.
        done = found->end;
    }
    return result.append(formatString.substr(done));
}

} // namespace

std::string InjectSingleValue(std::string_view formatString, std::string_view key, const Json& replacementValue,
                              std::optional<int> scriptInsertionIndex) {
    return fill(formatString, key, replacementValue, scriptInsertionIndex);
}

// Every localized text goes through this with no values, before the caller fills it: a placeholder such as
// "{target_faction:loc}" names a value still to come, and is kept for it rather than emptied.
std::string InjectKey(std::string_view formatString, std::string_view key) {
    return fill(formatString, key, std::nullopt, std::nullopt);
}

std::string Inject(std::string_view formatString, const Json& attributes) {
    std::string result(formatString);
    for (const auto& [key, value] : attributes.members()) {
        // No script index is passed, so placeholders with a script tag come through unchanged.
        result = InjectSingleValue(result, key, value);
    }
    return result;
}

std::string Inject(std::string_view formatString, Object& record) {
    return Inject(formatString, GetPropertyHash(record));
}

Json GetPropertyHash(Object& record) {
    const Instance instance = record.fields();
    Json values = Json::object();
    for (const Field& field : instance.type->fields()) {
        if (!fieldValues::isScalar(field.type())) {
            continue;
        }
        const Json value = fieldValues::readScalar(instance.slot(field));
        const auto* enumeration = dynamic_cast<const EnumType*>(&fieldValues::unwrapped(field.type()));
        // An enumeration is stored by name because translate looks names up, not numbers. The type
        // is unwrapped for this test, and a null value stays null.
        values.set(field.name, enumeration && !value.isNull() ? Json(enumeration->nameOf(value.asLong())) : value);
    }
    return values;
}

std::string injectAllKeys(std::string_view formatString) {
    std::string result(formatString);
    for (const char* key : LocPath::InjectionKeys) {
        result = InjectKey(result, key);
    }
    return result;
}

std::string setCustomFormat(std::string_view key, const Json& value, const List<std::string>& formats) {
    if (key == LocPath::CountKey) {
        // The first word serves for exactly 1, the second for any other number: with "ship,
        // ships", 1 gives "ship" and both 0 and 5 give "ships". A single word serves for every
        // number.
        return formats[value.intOr(0) == 1 || formats.count() == 1 ? 0 : 1];
    }
    for (int index = formats.count() - 1; index >= 0; --index) {
        if (formats[index] != FLOOR_FORMAT) {
            // Only "floor" words are stepped over on the way back, so a word after this index
            // means that truncation was asked for. In "to_%, floor" index 1 is skipped and index 0
            // is applied with truncation. A list of nothing but "floor" gives an empty text.
            return applyWord(key, value, formats[index], formats.hasIndex(index + 1));
        }
    }
    return {};
}

std::string translate(std::string_view key, std::string_view value) {
    // The key, not the value, decides whether a name is coloured.
    if (key == "hero_faction" || key == LocPath::FactionKey) {
        return factionName(value);
    }
    if (key == "hero_rarity" || key == LocPath::RarityKey) {
        return rarityName(value);
    }
    return localized(value);
}

ObjectsInjectInfo getObjectsInjectInfo(std::string_view text) {
    // At most nine digits, so that every mark's number fits an int.
    static const Regex mark(std::string(R"(\{)") + OBJECT + R"(:([0-9]{1,9})\})");
    ObjectsInjectInfo info{mark.split(text), {}};
    for (const RegexMatch& match : mark.matches(text)) {
        info.objIndexes.push_back(text::parseInt(match.group(1)));
    }
    // Only an empty piece at the end is dropped. One at the start stays, since piece i must still
    // come before object i: "{object:4}" alone gives one empty text and the index 4.
    if (info.texts.back().empty()) {
        info.texts.pop_back();
    }
    return info;
}

} // namespace tw::StringInjectExtension
