#include "game/gui/core/localized/GUIFontLocalized.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "game/core/resources/IResourceManager.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_TABLE(GUIFontLocalized) {}
TW_TABLE(GUIFontLocaleUpdater) {}

Ptr<FontsLocalizationSettingsGroup> GUIFontLocalized::getSettings(const std::string& locale) {
    return GUIConstant::settings()->fontLocalizationSettings.find(
        [&](const Ptr<FontsLocalizationSettingsGroup>& group) { return group->locals.contains(locale); });
}

Ptr<Font> GUIFontLocalized::getFont(const std::string& locale, const std::string& fontName) {
    return service<IResourceManager>()->getResource<Font>(format("Fonts/{0}/{1}", locale, fontName));
}

Ptr<Font> GUIFontLocalized::getRichTextAsset(const std::string& locale, const std::string& fontName,
                                             const std::string& fontNameResource) {
    const Ptr<Font> font = getFont(locale, fontName);
    return font ? font : service<IResourceManager>()->getResource<Font>("Fonts/" + fontNameResource);
}

void GUIFontLocalized::whenCopied(const Component& original, const CloneMap&) {
    // The copy's label has the locale's look already, which must not pass for the template's.
    _currentSettings = static_cast<const GUIFontLocalized&>(original)._currentSettings;
}

void GUIFontLocalized::update(bool forced) {
    const Ref<Text> label = getComponent<Text>();
    if ((std::exchange(_updated, true) && !forced) || !label) {
        return;
    }
    const std::string locale = service<ILocalization>()->currentLocale();
    if (const Ptr<FontsLocalizationSettingsGroup> group = getSettings(locale)) {
        apply(*label, *group, locale);
    } else if (_currentSettings) {
        restoreDefaultSettings(*label);
    }
}

void GUIFontLocalized::apply(Text& label, const FontsLocalizationSettingsGroup& group, const std::string& locale) {
    if (!_currentSettings) {
        _currentSettings = {label.font(),
                            static_cast<int>(label.fontSize()),
                            static_cast<int>(label.maxFontSize()),
                            static_cast<int>(label.minFontSize()),
                            label.outlineWidth(),
                            label.outlineColor(),
                            label.italic()};
    }
    const Settings& own = *_currentSettings;
    // The pair is sought for the template's font rather than for the one shown now: after a change straight from one
    // locale with a group to another, the label shows the first group's font, which no pair names, and a title would
    // fall back to the body font.
    const int pair = group.fontPairs.findIndex([&](const FontsLocalizationPair& it) { return it.from == own.font; });
    // A label that reads tags is no other kind of label here, so a paired template font (a title's) keeps its pair.
    const Ptr<Font> font = pair >= 0 ? getFont(locale, group.fontPairs[pair].toName)
                           : label.richText()
                               ? getRichTextAsset(locale, group.font_RichText, group.font_RichText_resource)
                               : getFont(locale, group.defaultFont);
    // A missing font leaves the label as it is, tagged or not: without a font it would draw nothing at all.
    if (!font) {
        return;
    }
    label.setFont(font);
    if (label.richText() && own.outlineWidth > 0) {
        // The outline keeps its colour and its weight beside the new glyphs, which are drawn at another size. A label
        // draws its outline from its own colour and width, and a font brings no outline material to look up.
        label.setOutlineColor(own.outlineColor);
        label.setOutlineWidth(own.outlineWidth * group.fontSize);
    }
    label.setItalic(own.italic && (group.richTextItalicPossible || !label.richText()));
    label.setFontSize(roundHalfEven(own.fontSize * group.fontSize));
    label.setMaxFontSize(roundHalfEven(own.maxFontSize * group.fontSize));
    label.setMinFontSize(roundHalfEven(own.minFontSize * group.fontSize));
}

void GUIFontLocalized::restoreDefaultSettings(Text& label) {
    const Settings own = std::exchange(_currentSettings, std::nullopt).value();
    label.setFont(own.font);
    // The slant and the outline's width come back with the sizes, since a group may have changed them; a label left
    // upright, or with a scaled outline, in a locale without a group would not look as its template does.
    label.setItalic(own.italic);
    label.setFontSize(own.fontSize);
    label.setMaxFontSize(own.maxFontSize);
    label.setMinFontSize(own.minFontSize);
    // The colour is left as it is: a ribbon may have given the label its own since.
    label.setOutlineWidth(own.outlineWidth);
}

void GUIFontLocaleUpdater::whenCreated() {
    _localization->onLocaleChanged += bind(this, &GUIFontLocaleUpdater::update);
    _localization->onUpdated += bind(this, &GUIFontLocaleUpdater::update);
}

void GUIFontLocaleUpdater::whenDestroyed() {
    _localization->onLocaleChanged.removeAll(this);
    _localization->onUpdated.removeAll(this);
}

void GUIFontLocaleUpdater::update() {
    GUIUtils::initFontLocalization(object(), true);
}

} // namespace tw
