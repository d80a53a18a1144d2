#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Image;
class RectTransform;
class RewardPanel;
class Text;
struct RecompenseHelper;

/// The part of a store card that describes an event's avatar pack ("GUI/Widgets/OfferSubCategoryInfo").
class OfferSubCategoryInfo : public Component {
    TW_CLASS(OfferSubCategoryInfo, Component);

    static constexpr float CustomTitleWidth = 800;
    static constexpr char EventPath[] = "Events/";

    /// Without `locDesc` it shows the booster's own description.
    void init(const std::string& itemId, const std::string& locDesc, const std::string& folderId,
              const Ptr<RecompenseHelper>& recompenseHelper);

private:
    Ref<RectTransform> _title;
    Ref<Image> _image;
    Ref<RewardPanel> _primaryInventory;
    Ref<Text> _descriptionText;
};

} // namespace tw
