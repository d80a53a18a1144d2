#pragma once

#include "game/data/mercenary/MarketRecords.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class Image;
class LockableContainer;
class RectTransform;
class Text;

/// One way into the mercenary market on its list: rent out a hero, see the own rented heroes, the clan market or one
/// of the configured markets, each with a look and a button that follow its status.
class MarketItem : public GUIView {
    TW_CLASS(MarketItem, GUIView);

public:
    static constexpr char BackPath[] = "GUI/Sprites/markets";
    static constexpr char MarketItemTitleLoc[] = "dialog/mercenaries/{0}/title";
    static constexpr char DescReqLoc[] = "dialog/mercenaries/market/description/heroes_range";
    static constexpr char DescReqLessLoc[] = "dialog/mercenaries/market/description/heroes_range_less";

    Event<MarketType, const std::string&, MarketStatus> onActionClick;

    void init(const Ptr<MarketItemGO>& data);
    const Ptr<MarketItemGO>& data() const { return _data; }

protected:
    void whenCreated() override;

private:
    void showTexts(const std::string& ident);
    void showStatus();
    /// A tile that cannot be entered shows its picture grey.
    void showPictureLocked(bool locked);
    void actionClicked();

    Ref<Text> _title;
    Ref<Text> _description;
    Ref<Text> _reqText;
    Ref<Text> _reqNum;
    Ref<Image> _back;
    Ref<Image> _frameImage;
    Ref<Image> _titleBack;
    /// When given, the title's backing takes the title's width.
    Ref<RectTransform> _titleBackRect;
    Ref<Button> _action;
    Ref<Image> _actionImage;
    Ref<Text> _actionText;

    Ptr<MarketItemGO> _data;
    Ptr<LockableContainer> _locker;
};

} // namespace tw
