#pragma once

#include "base/Format.h"
#include "base/Json.h"
#include "base/OrderedMap.h"

/// Fills the named placeholders of localized texts: "{key}" takes the value's text, and "{key:word, word}" what the
/// last word with a result makes of it:
///
///     to_%      the value's size as a whole percentage      *2.5      the value times that number, as a whole number
///     loc       the value, translated                       floor     the word before it truncates, not rounds
///     script(3) fill this only for script index 3           any other word is itself translated
///
/// The key "count" instead chooses between two words: "{count:ship, ships}". Placeholders of other keys are left alone.
namespace tw::StringInjectExtension {

std::string InjectSingleValue(std::string_view formatString, std::string_view key, const Json& replacementValue,
                              std::optional<int> scriptInsertionIndex = std::nullopt);
/// With no value: only words that translate themselves give a text.
std::string InjectKey(std::string_view formatString, std::string_view key);
/// `attributes` is a JSON object from key to value.
std::string Inject(std::string_view formatString, const Json& attributes);
/// The keys are the names of the record's fields.
std::string Inject(std::string_view formatString, Object& record);
/// The record's scalar fields, with enumerations by name. A list or a nested record has no text that a sentence could
/// take, so it is left out.
Json GetPropertyHash(Object& record);
/// Fills `LocPath::InjectionKeys`. Every text from `ILocalization` has been through this already.
std::string injectAllKeys(std::string_view formatString);

std::string setCustomFormat(std::string_view key, const Json& value, const List<std::string>& formats);
/// The localized text of `value`; under the keys of factions and rarities, their name in their colour.
std::string translate(std::string_view key, std::string_view value);

/// A text cut at its marks "{object:2}": piece i comes before object i, and one more piece may end it.
struct ObjectsInjectInfo {
    List<std::string> texts;
    List<int> objIndexes;
};
ObjectsInjectInfo getObjectsInjectInfo(std::string_view text);

/// Fills the numbered placeholders of a text widget's own text, and hands the widget back. One template serves the
/// plain and the rich text widget alike, as both read and set their text the same way.
template <class WidgetPointer, class... Args>
WidgetPointer format(WidgetPointer target, const Args&... args) {
    target->setText(tw::format(target->text(), args...));
    return target;
}

template <class WidgetPointer>
void injectInner(const WidgetPointer& target, const List<std::string>& injectionKeys) {
    for (const std::string& key : injectionKeys) {
        target->setText(InjectKey(target->text(), key));
    }
}

} // namespace tw::StringInjectExtension
