/*
 * Fills a ribbon with its text, sprite, material, colours and position from one data record, and
 * optionally with an icon and its layout. init stores the record first, because painting and
 * placing read it from the component rather than from an argument. The extras come last, on top of
 * the basic ribbon. The two static helpers only build default texts and touch no ribbon.
 */
#include "game/gui/controls/offers/OfferSplash.h"

#include "base/Format.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/store/PlayerOffers.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_TABLE(OfferSplash) {
    TW_MEMBERS(_rect, _textRect, _icon, _grid);
    TW_OPTIONAL(_splashShadow, _splashBack, _splashText);
}

namespace {

// A ribbon's text is written out, as an offer's discount is, or names a text of the catalogue's ribbons.
constexpr char kRibbonTexts[] = "store/splash/";

// A text such as "store/splash/off" is looked up, while "60%" lacks the prefix and comes back
// unchanged.
std::string ribbonText(const std::string& text) {
    return text::startsWith(text, kRibbonTexts) ? service<ILocalization>()->localizedOrKey(text) : text;
}

// The default ribbons' words ("OFF!", "ONE-TIME OFFER!") come from the texts, so that each language has its own; the
// sizes around them stay as the ribbon's art wants them.
constexpr char kDiscountText[] = "<size=+20>{0}\n<size=-10>{1}";
constexpr char kDiscountWord[] = "store/splash/off";
constexpr char kOneTimeOfferText[] = "<line-height=100%><size=42>{0}</size>";
constexpr char kOneTimeOfferWords[] = "store/splash/one_time_offer";

} // namespace

// A rate of 60 with the word "OFF!" gives "60%" in the larger size, a line break, then "OFF!" in
// the smaller one.
std::string OfferSplash::discountText(int discountRate) {
    return format(kDiscountText, GUIUtils::formatPercent(discountRate),
                  service<ILocalization>()->localizedOrKey(kDiscountWord));
}

std::string OfferSplash::oneTimeOfferText() {
    return format(kOneTimeOfferText, service<ILocalization>()->localizedOrKey(kOneTimeOfferWords));
}

void OfferSplash::init(const Ptr<SplashData>& data, float scaleMult, const std::optional<OfferSplashData>& extra) {
    Data = data;
    if (_splashText) {
        const std::string text = ribbonText(data->text);
        _splashText->setText(text::replace(text, "{0}", text));
    }
    // The back gets an outlined material only when the data names no outline colour; a named
    // colour goes to the labels under the back instead. The shadow is outlined either way.
    paint(_splashBack, data->outline_color.empty());
    paint(_splashShadow, true);
    if (_splashBack && !data->outline_color.empty()) {
        for (const Ref<Text>& label : _splashBack->getComponentsInChildren<Text>()) {
            label->setOutlineColor(GUIUtils::hexToColor(data->outline_color));
        }
    }
    place(scaleMult);
    if (extra) {
        applyExtra(*extra);
    }
}

// A record without a colour set takes Action, while an explicit None removes the material.
void OfferSplash::paint(const Ref<Image>& image, bool withOutline) const {
    if (!image) {
        return;
    }
    image->setSprite(GUIUtils::getBundledSprite("Splash", Data->image));
    const SplashColorSet set = Data->color.value_or(SplashColorSet::Action);
    if (set == SplashColorSet::None) {
        image->setMaterial(nullptr);
    } else {
        GUIUtils::setRibbonMaterial(image, set, withOutline);
    }
}

void OfferSplash::place(float scaleMult) {
    // Offsets count only as a full set of four and the size only as a pair; with any other count
    // the current values stay.
    if (const List<float>& offsets = Data->textOffset; offsets.count() == 4) {
        _textRect->setOffsets({offsets[0], offsets[1]}, {offsets[2], offsets[3]});
    }
    if (Data->size.count() == 2) {
        _rect->setSizeDelta({Data->size[0], Data->size[1]});
    }
    _rect->setAnchoredPosition({Data->anchor[0], Data->anchor[1]});
    // A record scale of 0.8 with a multiplier of 0.5 gives 0.4 on both axes.
    const float scale = Data->scale * scaleMult;
    _rect->setLocalScale({scale, scale, 1});
}

void OfferSplash::applyExtra(const OfferSplashData& extra) {
    const bool hasIcon = !extra.icon.empty() && !extra.iconFolder.empty();
    // The whole holder is switched with the icon. Padding and spacing change only when there is an
    // icon; the text size applies either way.
    _icon->object()->parent()->setActive(hasIcon);
    if (hasIcon) {
        _icon->setSprite(GUIUtils::getBundledSprite(extra.iconFolder, extra.icon));
        if (extra.iconSize.count() == 2) {
            _icon->rectTransform()->setSizeDelta({extra.iconSize[0], extra.iconSize[1]});
            // The holder takes the icon's height, or the icon would spill over the text that the row lays below it.
            if (const Ref<LayoutElement> holder = _icon->object()->parent()->getComponent<LayoutElement>()) {
                holder->setPreferredHeight(extra.iconSize[1]);
            }
        }
        // Changes a copy of the padding, so top and bottom keep their values.
        Insets padding = _grid->padding();
        padding.left = extra.leftPadding;
        padding.right = extra.rightPadding;
        _grid->setPadding(padding);
        _grid->setSpacing(extra.gridSpace);
    }
    if (_splashText && extra.textSize > 0) {
        _splashText->setFontSize(extra.textSize);
    }
}

void OfferSplash::clear() {
    if (_splashBack) {
        GUIUtils::tryDestroyMaterial(_splashBack);
    }
}

} // namespace tw
