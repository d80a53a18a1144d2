#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"

#include <optional>

namespace tw {

class Font;
class ILocalization;
class Text;
struct FontsLocalizationSettingsGroup;

/// Gives the label on its object the font and sizes of the current locale's group in the interface settings, and its
/// own back in a locale without one.
class GUIFontLocalized : public Component {
    TW_CLASS(GUIFontLocalized, Component);

    /// The first group that lists the locale, or none.
    static Ptr<FontsLocalizationSettingsGroup> getSettings(const std::string& locale);
    static Ptr<Font> getFont(const std::string& locale, const std::string& fontName);
    static Ptr<Font> getRichTextAsset(const std::string& locale, const std::string& fontName,
                                      const std::string& fontNameResource);

    /// Unless forced, only the first call does anything.
    void update(bool forced);
    bool updated() const { return _updated; }
    bool firstUpdate() const { return !_updated; }
    // There is no call to clear `_updated` again: templates are YAML written by hand and read once per run, never
    // edited in a running client, and at run time such a call would do nothing anyway.

protected:
    void whenCreated() override { update(false); }
    void whenCopied(const Component& original, const CloneMap& copies) override;

private:
    /// The template's own look, its sizes cut to whole points.
    struct Settings {
        Ptr<Font> font;
        int fontSize;
        int maxFontSize;
        int minFontSize;
        float outlineWidth;
        Color outlineColor;
        bool italic;
    };

    void apply(Text& label, const FontsLocalizationSettingsGroup& group, const std::string& locale);
    void restoreDefaultSettings(Text& label);

    std::optional<Settings> _currentSettings;
    bool _updated = false;
};

/// Makes every `GUIFontLocalized` below it follow a change of locale.
class GUIFontLocaleUpdater : public Component {
    TW_CLASS(GUIFontLocaleUpdater, Component);

    void update();

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    LazyInjection<ILocalization> _localization;
};

} // namespace tw
