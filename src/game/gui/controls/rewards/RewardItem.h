#pragma once

#include "engine/math/Vec.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/tooltip/Tooltip.h"

namespace tw {

class RectTransform;

/// One entry of a reward: an icon with its value, which explains itself on a tap. A `RewardPanel` makes and fills it.
class RewardItem : public GUIView {
    TW_CLASS(RewardItem, GUIView);

    static constexpr int NormalTextSize = 52;
    static constexpr int PrimaryTextSize = 60;
    static constexpr int SecondaryTextSize = 50;

    enum class Background { None, Small, Large };
    enum class Visual { Normal, Primary, Secondary, DontTouch };

    /// What the item stands for, and what its tooltip says.
    struct Subject {
        Ptr<Sprite> sprite;
        std::string itemId;
        std::string tierId;
        Tooltip::Type tooltipType = Tooltip::Type::reward_stat;
        std::optional<int> injection;
        std::string additionalTooltipDescription;
    };

    Recompense type = Recompense::none;

    /// An item that was used before first gets its template's look back.
    void init(const Subject& subject, int siblingIndex, Visual visual, Background showBackground);
    /// `valueAdditional` is the part that comes from a bonus; `rewardFormat` may be empty.
    void update(int value, const std::string& rewardFormat, int valueAdditional);
    void update(const std::string& value, int valueAdditional);

    void updateBackground(Background showBackground);
    void updateBackgroundFrame(const Ptr<Sprite>& sprite);
    void showTier(int tier);
    void showTier(const List<int>& tiers);
    void showTier(const std::string& tierText);
    void setDone(bool isDone);
    void showSpecialGearUpImage(const Ptr<Sprite>& sprite);

    const std::string& ItemId() const { return _itemId; }
    const Ref<Image>& image() const { return _image; }
    Ref<RectTransform> imageRect() const;
    Ref<RectTransform> textRect() const;
    const std::string& text() const;
    void setText(std::string text);
    /// Also makes room for it.
    void setImageSize(Vec2 size);
    void setTextSize(float size);
    void setTextColor(Color color);
    void setAdditionalTextColor(Color color);

protected:
    Ref<Text> _text;

private:
    /// What panels and their owners change on an item.
    struct Look {
        Vec2 imageSize;
        Vec3 imageScale;
        float holderWidth;
        Vec2 textPosition;
        float textSize;
        Color textColor;
        float additionalTextSize;
    };

    void resetLook();
    void applyVisual(Visual visual);
    void createTooltip(const Subject& subject);
    Ref<SceneObject> getToolTipParent() const;
    void createTierText();

    Ref<Image> _image;
    Ref<SceneObject> _done;
    Ref<SceneObject> _toolTipRect;
    Ref<Image> _backgroundSmall;
    Ref<Image> _backgroundLarge;
    Ref<Image> _background;
    Ref<SceneObject> _plusSign;
    Ref<Text> _textAdditional;
    Ref<Image> _imageGearUpSpecial;
    Ref<Image> _flashImage;
    bool _showPlusSign = false;

    Ref<Text> _textTier;
    Visual _visual = Visual::Normal;
    std::string _itemId;
    std::optional<Look> _templateLook;
};

/// Can show a check mark in the place of its count.
class RewardItemWithCheck : public RewardItem {
    TW_CLASS(RewardItemWithCheck, RewardItem);

    using RewardItem::update;
    void update(int rewardCount, bool showCheck);

private:
    Ref<SceneObject> _check;
};

/// The caption that states the level reached, under a level-up reward.
class RewardItemLevelUpComment : public GUIView {
    TW_CLASS(RewardItemLevelUpComment, GUIView);

    void init(int level);
    /// The caption stands centred under its reward, and is wider than it: under a reward at an end of its row, it moves
    /// in until its line ends where the row ends, so that it stays on the panel under the row.
    void keepWithin(const RectTransform& row);

private:
    Ref<Text> _text;
};

} // namespace tw
