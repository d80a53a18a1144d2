/*
 * Fills a store card's section with a description, a row of rewards and a picture, taking the
 * event's pictures from a path built out of the folder id.
 */
#include "game/gui/controls/offers/OfferSubCategoryInfo.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/resources/IResourceManager.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/LocPath.h"
#include "game/gui/controls/rewards/RewardPanel.h"

namespace tw {

namespace {

constexpr int kAvatarTextSize = 60;

Ptr<Sprite> picture(const std::string& path) {
    return service<IResourceManager>()->getResource<Sprite>(path);
}

} // namespace

TW_FIELDS(OfferSubCategoryInfo, _title, _image, _primaryInventory, _descriptionText);

void OfferSubCategoryInfo::init(const std::string& itemId, const std::string& locDesc, const std::string& folderId,
                                const Ptr<RecompenseHelper>& recompenseHelper) {
    const std::string eventPath = EventPath + folderId + "/";
    const std::string key = locDesc.empty() ? LocPath::Item::Description(ItemType::booster, itemId) : locDesc;
    _descriptionText->setText(service<ILocalization>()->localizedOrKey(key));
    // The callback holds its own copy of the path, so it does not depend on this call's locals.
    _primaryInventory->setRewards(recompenseHelper, [eventPath](const Ref<RewardItem>& item) {
        const int textSize = text::contains(item->ItemId(), "avatar") ? kAvatarTextSize : 0;
        GUIUtils::setParametersRewardItemsOffer(item,
                                                {.useImageScale = true, .bigPremPack = true, .textSize = textSize});
        // Only an item still without a sprite takes the event's small picture: folder "spring" and
        // item "avatar_1" give "Events/spring/avatar_1_mini". The image is enabled as well, so
        // that the new sprite can show.
        if (!item->image()->sprite()) {
            item->image()->setSprite(picture(eventPath + item->ItemId() + "_mini"));
            item->image()->setEnabled(true);
        }
    });
    _image->setSprite(picture(eventPath + "avatars_pack"));
    GUIUtils::setWidth(_title, CustomTitleWidth);
}

} // namespace tw
