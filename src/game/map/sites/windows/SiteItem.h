#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tw {

class Grayscaler;
class Image;
class RewardPanel;
class Text;
class TroopsView;
struct SiteWrapper;

/// What both cards of the sites list show: the site's name, picture, troops and reward.
class SiteItem : public Component {
    TW_CLASS(SiteItem, Component);

    virtual void setData(const Ptr<SiteWrapper>& site);

protected:
    void paint(Color color);

    Ref<TroopsView> _troops;

private:
    Ref<Text> _siteName;
    Ref<Text> _description;
    Ref<Image> _background;
    Ref<Image> _siteImage;
    Ref<Image> _headPlate;
    Ref<RewardPanel> _rewardPanel;
};

/// A site that the player cannot visit yet, with what unlocks it.
class SiteItemBuildingLocked : public SiteItem {
    TW_CLASS(SiteItemBuildingLocked, SiteItem);

    void setData(const Ptr<SiteWrapper>& site) override;

private:
    Ref<Grayscaler> _grayscaler;
    Ref<Text> _lockedText;
};

} // namespace tw
