#pragma once

#include "base/Format.h"
#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"

#include <optional>

namespace tw {

class ILocalization;
class ILog;
class Json;
class Localizable;
class Text;

/// Fills the labels below it from their text keys (see `Localizable`), at creation and when the texts change. A label
/// with several states, or with a place such as "{0}" in its key, waits for `translate`. Every view has one.
class GUILocalized : public Component {
    TW_CLASS(GUILocalized, Component);

    /// The key of an empty text.
    static constexpr char Empty[] = "#empty";
    static constexpr char LoadPath[] = "localization-objects";

    /// A downloaded file of further keys, by state and label name; as a rule none.
    std::string file;

    /// Without `force`, only the labels whose key has not been found yet.
    void update(bool force);
    void update(Localizable& item, bool force);

    /// The injections go into the key, not into the text. A state is compared in lower case.
    template <class... Injections>
    Ref<Text> translate(const Ref<Text>& target, const Injections&... pathInjections) {
        return translateWith({}, target, {FormatArg(pathInjections)...});
    }
    template <class... Injections>
    Ref<Text> translate(const FormatArg& state, const Ref<Text>& target, const Injections&... pathInjections) {
        return translateWith(state.render(), target, {FormatArg(pathInjections)...});
    }
    Ref<Text> translateWith(const std::string& state, const Ref<Text>& target, const FormatArgs& pathInjections);

    /// Sets a tab's label from `_localizedTabs`, by the tab's name in lower case.
    void translateTab(ObjectArg tabButton);

    /// The text of a key, or else the key.
    std::string localized(const std::string& localizationPath);
    /// What `translate` would show; empty when the label has no key for the state.
    template <class... Injections>
    std::string localized(const Ref<Text>& target, const Injections&... pathInjections) {
        return localizedWith({}, target, {FormatArg(pathInjections)...});
    }
    template <class... Injections>
    std::string localized(const FormatArg& state, const Ref<Text>& target, const Injections&... pathInjections) {
        return localizedWith(state.render(), target, {FormatArg(pathInjections)...});
    }
    std::string localizedWith(const std::string& state, const Ref<Text>& target, const FormatArgs& pathInjections);

    bool translated(ObjectArg target) const;
    List<Ref<Localizable>> localizedItems() const;
    std::string fullFilePath() const;

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    /// Follows the changes of the texts from its first use on.
    ILocalization& texts();
    void loadFile();
    void addState(const std::string& state, const Json& keys);
    void reportFileFault(const std::string& reason) const;

    StringMap<std::string> _localizedTabs;
    LazyInjection<ILog> _log;
    LazyInjection<ILocalization> _localization;
};

} // namespace tw
