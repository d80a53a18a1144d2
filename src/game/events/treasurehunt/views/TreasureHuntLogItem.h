#pragma once

#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class HeroSmallPortrait;
class ProfileView;
class Text;
struct GOTreasureHuntLogItem;
struct TreasureHuntEventWrapper;

/// One entry of the hunt log, with the wrapper of its event when the entry is there.
struct TreasureHuntLogItemData : Record {
    explicit TreasureHuntLogItemData(Ptr<GOTreasureHuntLogItem> entry);

    Ptr<GOTreasureHuntLogItem> data;
    std::string ident;
    Ptr<TreasureHuntEventWrapper> wrapper;
};

/// A line of the log: who finished an event of which level, and with which heroes.
class TreasureHuntLogItem : public GUIView, public ICarouselItem<Ptr<TreasureHuntLogItemData>> {
    TW_CLASS(TreasureHuntLogItem, GUIView);

public:
    void Init(const Ptr<TreasureHuntLogItemData>& data) override;
    Ref<RectTransform> Rect() const override { return ICarouselView::Rect(); }

private:
    Ref<ProfileView> _profileView;
    Ref<Text> _text;
    Ref<Text> _ident;
    Ref<HeroSmallPortrait> _portraitTemplate;
    Ref<SceneObject> _team;
    Ref<SceneObject> _space;

    List<Ref<Text>> _additionalTexts;
};

} // namespace tw
