#pragma once

#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/gui/controls/lists/virtualized/IListViewDataSource.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class ClanInfoView;
class GUILocalized;
class Image;
class Text;
struct GOClanMeta;

/// The row of one clan in a ladder, a league or a search: its place, its rating and its card, in the colours of the
/// player's own clan where it is that. Rows with buttons derive from it.
class ClanElement : public ListViewItem<Ptr<GOClanMeta>, GUIView>, public ICarouselItem<Ptr<GOClanMeta>> {
    TW_CLASS(ClanElement, GUIView);

    void Init(const Ptr<GOClanMeta>& data) override { SetData(data); }
    void SetData(const Ptr<GOClanMeta>& data) override;

protected:
    Ref<ClanInfoView> clanInfo;
    Ref<GUILocalized> guiLocalized;
    Ref<Image> elementBack;
    Ref<Text> clanRaiting;
    Ref<Text> clanPosition;
    Ref<Image> positionImg;
    Ref<Image> myPositionIcon;
    Ref<Button> _ratingIcon;
    /// A row that is a button of its own opens the clan's window wherever it is tapped, as its card does.
    Ref<Button> _rowButton;
};

} // namespace tw
