/*
 * Finds the texts for labels by their keys and writes them in. Creation first adds the keys from
 * the optional file and then fills the labels that have a single plain key; the same pass runs
 * again when the texts or the locale change. Labels with several states or with a place in the key
 * are filled on request, through translateWith and localizedWith. Each look-up records on the
 * label's Localizable whether its key was found, and the next unforced pass relies on that.
 */
#include "game/gui/core/localized/GUILocalized.h"

#include "base/Fields.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/ui/Text.h"
#include "game/core/json/IJsonToDictionary.h"
#include "game/core/log/ILog.h"
#include "game/core/storage/FileUtility.h"
#include "game/core/storage/IWritableStorage.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/core/localized/Localizable.h"

namespace tw {
namespace {

constexpr char LogTag[] = "GUILocalized";

} // namespace

TW_FIELDS(GUILocalized, file, _localizedTabs);

void GUILocalized::whenCreated() {
    // The file comes first, since its keys can give a label its only text or turn it into one with
    // several states, which the pass then leaves alone.
    loadFile();
    update(false);
}

void GUILocalized::whenDestroyed() {
    // Asks only for an instance that is already there: if this object never looked up a text, it
    // never subscribed and has nothing to remove.
    if (const Ptr<ILocalization>& localization = _localization.safeInstance()) {
        localization->onUpdated.removeAll(this);
        localization->onLocaleChanged.removeAll(this);
    }
}

ILocalization& GUILocalized::texts() {
    // Subscribes once, just before the first use. New texts retry only the keys not found so far,
    // while a new locale has to redo the found ones as well.
    if (!_localization.safeInstance()) {
        _localization->onUpdated += bind(this, [this] { update(false); });
        _localization->onLocaleChanged += bind(this, [this] { update(true); });
    }
    return *_localization.instance();
}

List<Ref<Localizable>> GUILocalized::localizedItems() const {
    return getComponentsInChildren<Localizable>(true);
}

void GUILocalized::update(bool force) {
    for (const Ref<Localizable>& item : localizedItems()) {
        update(*item, force);
    }
}

void GUILocalized::update(Localizable& item, bool force) {
    const List<MultiLocalizablePaths>& paths = item.localizationPaths;
    // The order of the cases matters. With two keys, or with a key such as "shop/{0}", there is
    // nothing to show until code names the state or the value, so such a label is skipped
    // silently, even when forced. Only a single plain key that is empty counts as a mistake in the
    // template.
    if (paths.empty()) {
        _log->LogErrorFormat(LogTag, "game object '{0}' has no localization paths!", object()->name());
    } else if (paths.count() > 1 || paths.front().parametrized() || (item.translated && !force)) {
        return;
    } else if (paths.front().value.empty()) {
        _log->LogErrorFormat(LogTag, "missing localization path on '{0}'", item.object()->name());
    } else {
        // Always the default state: a label whose one key belongs to a named state is cleared here, and the miss
        // logged, until its window asks for that state.
        translateWith({}, item.getComponent<Text>(), {});
    }
}

Ref<Text> GUILocalized::translateWith(const std::string& state, const Ref<Text>& target,
                                      const FormatArgs& pathInjections) {
    if (target) {
        target->setText(localizedWith(state, target, pathInjections));
    } else {
        _log->LogError(LogTag, "trying to localize non-existant game object");
    }
    return target;
}

std::string GUILocalized::localizedWith(const std::string& state, const Ref<Text>& target,
                                        const FormatArgs& pathInjections) {
    const std::string targetName = target ? target->object()->name() : std::string();
    const Ref<Localizable> item = target ? target->getComponent<Localizable>() : Ref<Localizable>();
    if (!item) {
        _log->LogErrorFormat(LogTag,
                             "missing localization info for game object '{0}' on game object '{1}'. Are you asking the "
                             "right GUILocalized? Have you linked the right game object with text components?",
                             targetName, object()->name());
        return {};
    }
    const List<MultiLocalizablePaths>& paths = item->localizationPaths;
    if (paths.empty()) {
        _log->LogErrorFormat(LogTag, "missing localization paths for '{0}' on game object '{1}'", targetName,
                             object()->name());
        return {};
    }
    // The first key with the state wins. For "NoGold" the key of state "nogold" is taken; an empty
    // state finds the default key.
    const std::string wanted = text::toLower(state);
    const int index = paths.findIndex([&](const MultiLocalizablePaths& path) { return path.state == wanted; });
    if (index < 0) {
        _log->LogErrorFormat(LogTag, "localization path for state '{0}' for '{1}' on game object '{2}' not found",
                             wanted, targetName, object()->name());
        return {};
    }

    // With the pattern "shop/{0}/title" and the injection "gems", the key looked up is
    // "shop/gems/title". Without injections the pattern is used unformatted.
    const std::string& pattern = paths[index].value;
    const std::string key = pathInjections.empty() ? pattern : formatList(pattern, pathInjections);
    // The empty-text key counts as found, so it is not retried and the label stays blank. Any
    // other key that is missing is returned itself and shows on the label, with translated left
    // false for the next unforced pass.
    const std::optional<std::string> found = key == Empty ? std::string() : texts().tryLocalize(key);
    item->translated = found.has_value();
    return found.value_or(key);
}

void GUILocalized::translateTab(ObjectArg tabButton) {
    const std::string* key = _localizedTabs.find(text::toLower(tabButton->name()));
    if (!key) {
        _log->LogErrorFormat(LogTag, "missing localization for '{0}' tab", tabButton->name());
    } else if (const Ref<Text> label = tabButton->getComponentInChildren<Text>(true)) {
        // A key without a text shows as the key. Nothing is recorded on the label here, so a
        // change of locale does not repeat this call. A tab without a label is passed over
        // silently.
        label->setText(localized(*key));
    }
}

std::string GUILocalized::localized(const std::string& localizationPath) {
    return texts().localizedOrKey(localizationPath);
}

bool GUILocalized::translated(ObjectArg target) const {
    const Ref<Localizable> item = target->getComponent<Localizable>();
    return item && item->translated;
}

std::string GUILocalized::fullFilePath() const {
    return FileUtility::appendToPath(LoadPath, file);
}

void GUILocalized::loadFile() {
    if (file.empty()) {
        return;
    }
    const Ptr<IWritableStorage> storage = service<IWritableStorage>();
    const std::optional<std::string> read = storage->readText(fullFilePath());
    // Only a file that exists but cannot be read is a read error; one that is not there goes on as
    // an empty text and is reported as empty json.
    if (!read && storage->fileExists(fullFilePath())) {
        reportFileFault("read file error");
        return;
    }
    const std::string json = read.value_or("");
    if (json.empty()) {
        reportFileFault("empty json");
        return;
    }
    Json states;
    try {
        states = service<IJsonToDictionary>()->parse(json);
    } catch (const Error&) {
        reportFileFault("incorrect json");
        return;
    }
    if (states.empty()) {
        reportFileFault("empty dictionary");
    }
    for (const JsonMember& state : states.members()) {
        addState(state.key, state.value);
    }
}

void GUILocalized::addState(const std::string& state, const Json& keys) {
    if (!keys.isObject()) {
        reportFileFault("incorrect item format for key <" + state + ">");
        return;
    }
    // Every label below this object may be linked, and a label linked by the file alone would carry no key of its
    // own in the template; so the file's entry makes the link, and only a name without a label below is a miss.
    for (const JsonMember& key : keys.members()) {
        const Ref<SceneObject> target = object()->findDescendant(key.key);
        if (target && target->getComponent<Text>()) {
            // Off meanwhile, or the new component would be asked for its text before it has a key.
            const bool wasActive = target->activeSelf();
            target->setActive(false);
            // A value that is not a string is kept as an empty key.
            const std::string value = key.value.isString() ? key.value.text() : std::string();
            // The key is added behind those from the template, so where both have one for the same
            // state, the look-up finds the template's first.
            target->getOrAddComponent<Localizable>()->localizationPaths.push_back({state, value});
            target->setActive(wasActive);
        } else {
            reportFileFault("no loc target <" + key.key + ">");
        }
    }
}

void GUILocalized::reportFileFault(const std::string& reason) const {
    _log->LogErrorFormat(LogTag, "Error during load from file <{0}>: {1}", fullFilePath(), reason);
}

} // namespace tw
