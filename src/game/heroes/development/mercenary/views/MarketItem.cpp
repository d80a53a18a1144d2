/*
 * Shows one entry of the market list and decides what its button does. init stores the record,
 * then sets the texts, picture and colours from its type and status; a click reads the same stored
 * record later. An open or viewable entry passes the click on through onActionClick, while the
 * other statuses answer with a tooltip that gives the reason. init therefore has to run before the
 * button can be used.
 */
#include "game/heroes/development/mercenary/views/MarketItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

// A key without a translation is returned as it is, so the text shows the key instead of staying
// empty.
std::string localizedOr(const std::string& key) {
    return service<ILocalization>()->tryLocalize(key).value_or(key);
}

/// Grouped digits that a line never breaks inside.
std::string wholeNumber(int value) {
    // Works on the ordinary spaces in the formatted number; a number without them comes back
    // unchanged.
    return text::replace(GUIUtils::formatNumber(value), " ", "\u00A0");
}

// These two types keep a neutral frame while open; the others take the action colour.
bool isMarketLike(MarketType type) {
    return type == MarketType::market || type == MarketType::clan;
}

} // namespace

TW_TABLE(MarketItem) {
    TW_MEMBERS(_title, _description, _reqText, _reqNum, _back, _frameImage, _titleBack, _action, _actionImage,
               _actionText);
    TW_OPTIONAL(_titleBackRect);
}

void MarketItem::whenCreated() {
    GUIView::whenCreated();
    // Drops handlers already on the button, so that one click leads to one call of actionClicked.
    _action->onClick.clear();
    _action->onClick += bind(this, &MarketItem::actionClicked);
}

void MarketItem::init(const Ptr<MarketItemGO>& data) {
    _data = data;
    // A minimum of 0 or less means no requirement, and both requirement texts are hidden.
    const bool needsCollection = data->minHeroCollection > 0;
    _reqNum->object()->setActive(needsCollection);
    _reqText->object()->setActive(needsCollection);
    // A negative collection value is shown as 0: with -1 of 500 needed, the text reads 0/500.
    _reqNum->setText(format("{0}/{1}", GUIUtils::formatNumber(std::max(0, data->myHeroCollection)),
                            GUIUtils::formatNumber(data->minHeroCollection)));

    // One identifier serves as object name, text key and picture name. A configured market uses
    // its own id, the other types the name of their enum value.
    const std::string ident = data->type == MarketType::market ? data->id : enumName(data->type);
    object()->setName("MarketItem_" + ident);
    showTexts(ident);
    // Runs after the general switch above, which would otherwise show the requirement again for a
    // clan entry with a minimum. Here the number's whole parent is hidden too.
    if (data->type == MarketType::clan) {
        _reqText->object()->setActive(false);
        _reqNum->object()->parent()->setActive(false);
    }
    // The title must already be set, because the backing is sized from it.
    if (_titleBackRect) {
        GUIUtils::updateTitleSize(_titleBackRect, _title, 0);
    }
    // Pictures are found by name in their folder's index, whatever the market's id holds, so the tile keeps no list
    // of the folder's pictures.
    // Appended in place: g++ 12 at -O2 mistakes the chain of temporaries for an overflow.
    std::string path(BackPath);
    // For the identifier "clan" the path becomes "GUI/Sprites/markets#clan".
    path.append("#").append(ident);
    const Ptr<Sprite> picture = Assets::find<Sprite>(path);
    _back->setSprite(picture);
    // Without a picture the image is switched off, so no empty image is drawn.
    _back->object()->setActive(static_cast<bool>(picture));
    localization()->translate(enumName(data->status), _actionText);
    showStatus();
    // The localized text of the label is itself the pattern, and the minimum is put into it.
    _reqText->setText(format(localization()->localized(_reqText), data->minHeroCollection));
}

void MarketItem::showTexts(const std::string& ident) {
    // The fixed entries have no hero range, so they leave before the range is read.
    if (_data->type != MarketType::market) {
        localization()->translate(ident, _title);
        localization()->translate(ident, _description);
        _reqText->object()->setActive(false);
        return;
    }
    _title->setText(localizedOr(format(MarketItemTitleLoc, _data->id)));
    const int from = _data->fromHeroCollection;
    const int to = _data->toHeroCollection;
    // A bound below 1 counts as not set. From 0 to 500 uses the "less" text with 500, from 200 to
    // 0 gives "200+", from 200 to 500 gives "200 - 500", and 0 to 0 falls through to the label's
    // own text.
    if (from < 1 && to >= 1) {
        _description->setText(format(localizedOr(DescReqLessLoc), wholeNumber(to)));
    } else if (from >= 1 && to < 1) {
        _description->setText(format(localizedOr(DescReqLoc), wholeNumber(from) + "+"));
    } else if (from >= 1) {
        // No-break spaces round the hyphen, so that a line breaks before the range and never inside it.
        _description->setText(format(localizedOr(DescReqLoc), wholeNumber(from) + "\u00A0-\u00A0" + wholeNumber(to)));
    } else {
        localization()->translate(_description);
    }
}

void MarketItem::showStatus() {
    const bool marketLike = isMarketLike(_data->type);
    switch (_data->status) {
    case MarketStatus::open:
        _actionImage->setSprite(GUIConstant::ButtonAction());
        _frameImage->setColor(marketLike ? Color::white() : GUIConstant::ColorAction());
        _titleBack->setColor(marketLike ? GUIConstant::HeadersColors[1] : GUIConstant::ColorAction());
        showPictureLocked(false);
        break;
    case MarketStatus::show:
        _actionImage->setSprite(GUIConstant::ButtonInfo());
        _frameImage->setColor(GUIConstant::ColorInfo());
        _titleBack->setColor(GUIConstant::ColorInfo());
        showPictureLocked(false);
        break;
    // These four look the same on the tile; actionClicked tells them apart by tooltip.
    case MarketStatus::locked:
    case MarketStatus::limit_reached:
    case MarketStatus::no_mercenaries:
    case MarketStatus::mercenaries_send_nobody:
        _actionImage->setSprite(GUIConstant::ButtonLocked());
        _frameImage->setColor(Color::white());
        _titleBack->setColor(Color::black());
        showPictureLocked(true);
        break;
    // No status changes nothing, so the look set before stays.
    case MarketStatus::none:
        break;
    }
}

void MarketItem::showPictureLocked(bool locked) {
    // Made on first use and then kept, so that unlocking goes to the same object that did the
    // locking.
    if (!_locker) {
        _locker = make<LockableContainer>();
    }
    if (locked) {
        _locker->imageLock({_back});
    } else {
        _locker->imageUnlock();
    }
}

void MarketItem::actionClicked() {
    Tooltip::Settings settings;
    switch (_data->status) {
    case MarketStatus::open:
    case MarketStatus::show:
        onActionClick(_data->type, _data->id, _data->status);
        return;
    case MarketStatus::limit_reached:
        settings.state = "make_mecenary_limit_reached";
        settings.injections = {_data->rentLimit, _data->rentLimit};
        break;
    case MarketStatus::no_mercenaries:
        settings.state = "no_mercenaries";
        break;
    case MarketStatus::mercenaries_send_nobody:
        settings.state = "mercenaries_send_nobody";
        settings.injections = {_data->minMarketWeight};
        break;
    // Both locked and none end here, whatever the type of the entry.
    default:
        settings.state = "mercenaries_market_clan_lock";
        break;
    }
    Tooltip::show(std::move(settings), _action);
}

} // namespace tw
