#pragma once

#include "game/data/store/GOVIPStatus.h"
#include "game/gui/controls/carousel/Carousel.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/store/vip/VIPStatusRewardsView.h"

namespace tw {

class Button;
class CarouselHorizontalScroller;
class Grayscaler;
class Image;
class RectTransform;
class Slider;
class Sprite;
class Text;

/// What the VIP information window shows of one track.
struct VIPStatusInfo {
    GOVIPStatusType type = GOVIPStatusType::Payment;
    int currentLevel = 0;
    int progressValue = 0;
    Ptr<VIPStatusDataElement> settings;
};

/// One card of the carousel: a level, and the track that it belongs to.
struct VIPStatusCardData : Object {
    VIPStatusCardData(VIPStatusElementInfo element, VIPStatusInfo data) : element(element), data(std::move(data)) {}

    VIPStatusElementInfo element;
    VIPStatusInfo data;
};

/// One level of a track: what it needs, how far the player is, and what it gives.
class VIPStatusInfoViewItem : public GUIView, public ICarouselItem<Ptr<VIPStatusCardData>> {
    TW_CLASS(VIPStatusInfoViewItem, GUIView);

    void Init(const Ptr<VIPStatusCardData>& card) override;
    void Init(const VIPStatusElementInfo& element, const VIPStatusInfo& info);
    Ref<RectTransform> Rect() const override { return ICarouselView::Rect(); }

private:
    /// The header shows the level's own emblem of its track, on a plate that marks the current level.
    void updateType(bool payment, bool current, int level);

    Ref<Text> _levelText;
    Ref<Image> _back;
    List<Ptr<Sprite>> _paymentHeaderIcons; // by level, from 1
    List<Ptr<Sprite>> _collectionHeaderIcons;
    Ref<Image> _paymentHeaderIcon;
    Ref<Image> _collectionHeaderIcon;
    Ref<Image> _headImage;
    Ref<SceneObject> _requirementPaymentIcon;    // diamonds bought
    Ref<SceneObject> _requirementCollectionIcon; // the collection's power
    Ptr<Sprite> _headSprite;
    Ptr<Sprite> _headCollectionSprite;
    Ptr<Sprite> _headPaymentSprite;
    Ref<Slider> _progress;
    Ref<Text> _progressText;
    Ref<Text> _requarementsText;
    Ref<VIPStatusRewardsView> _rewards;
    Ref<SceneObject> _paymentIcon;
    Ref<SceneObject> _paymentActiveIcon;
    Ref<SceneObject> _collectionIcon;
    Ref<SceneObject> _collectionActiveIcon;
    Ref<Grayscaler> _grayscaler;
    Ref<Button> _requarementsTooltipButton;
    std::string _levelPattern;
    std::string _progressPattern;
};

/// What the VIP information presenter asks of its window.
class IVIPStatusInfoView : public virtual Object {
public:
    /// Keeps the info, and drops the cards made for the one before.
    virtual void setData(const VIPStatusInfo& info) = 0;
    virtual void updateData() = 0;
    virtual void init(const std::string& titleState) = 0;
};

/// Every level of one VIP track in a carousel, the current one marked and brought to the middle.
class VIPStatusInfoWindow : public GUIDialog,
                            public IVIPStatusInfoView,
                            public ICarouselFactory<Ptr<VIPStatusCardData>> {
    TW_CLASS(VIPStatusInfoWindow, GUIDialog);

    void init(const std::string& titleState) override;
    void setData(const VIPStatusInfo& info) override;
    void updateData() override;
    Ref<ICarouselItem<Ptr<VIPStatusCardData>>> Create(const Ref<RectTransform>& parent) override;

protected:
    void whenCreated() override;
    void whenStarted() override;
    void whenDestroyed() override;

private:
    void clearData();
    void fitContentMargins();
    void applyTrackStyle();
    void createCarousel();

    Ref<Text> _vipTitle; ///< the template's `_title`
    Ref<SceneObject> _collectionWeightGO;
    Ref<Text> _collectionWeightText;
    Ref<Button> _collectionWeightIcon;
    Ref<VIPStatusInfoViewItem> _cardTemplate;
    Ref<CarouselHorizontalScroller> _scrollRect;
    Ref<RectTransform> _content; ///< the dialog's content frame, whose inset the first and last cards keep

    std::optional<VIPStatusInfo> _info;
    Ptr<Carousel<Ptr<VIPStatusCardData>>> _carousel;
    List<Ref<VIPStatusInfoViewItem>> _cards;
};

} // namespace tw
