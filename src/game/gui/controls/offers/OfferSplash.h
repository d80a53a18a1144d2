#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace tw {

class Image;
class LinearLayoutGroup;
class RectTransform;
class Text;
struct SplashData;

/// A ribbon with a text, laid over a store card or an offer ("GUI/Widgets/OfferSplash").
class OfferSplash : public Component {
    TW_CLASS(OfferSplash, Component);

    struct OfferSplashData {
        /// 0 keeps the size.
        int textSize = 0;
        std::string icon;
        std::string iconFolder;
        List<float> iconSize;
        float gridSpace = 0;
        int leftPadding = 0;
        int rightPadding = 0;
    };

    Ptr<SplashData> Data;

    /// The ribbon of an offer that has none of its own: its discount, "60%" over the player's word for "off".
    static std::string discountText(int discountRate);
    /// The ribbon of a one-time offer that has none of its own, in the player's words.
    static std::string oneTimeOfferText();

    void init(const Ptr<SplashData>& data, float scaleMult = 1, const std::optional<OfferSplashData>& extra = {});
    /// Drops the ribbon's own material.
    void clear();

private:
    void paint(const Ref<Image>& image, bool withOutline) const;
    void place(float scaleMult);
    void applyExtra(const OfferSplashData& extra);

    Ref<RectTransform> _rect;
    Ref<RectTransform> _textRect;
    Ref<Image> _splashShadow;
    Ref<Image> _splashBack;
    Ref<Text> _splashText;
    Ref<Image> _icon;
    Ref<LinearLayoutGroup> _grid;
};

} // namespace tw
