/*
 * Lets the player try paints on one slot and then change to one or buy it. `update` sorts the
 * palette, sets up the pages and selects the saved paint through `clickItmColor`, the path that a
 * tap takes too: it stores the entry, redraws the selection and the buttons, and sends the preview
 * event. `_selected` is the state that the buttons, the purchase and the save all read.
 * `closeImpl` sends the selection in another event unless a save came first.
 */
#include "game/heroes/roster/info/paint/HeroRecolorWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/heroes/GearData.h"
#include "game/data/heroes/gear/GearWrapper.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/controls/prices/PayElement.h"
#include "game/gui/controls/scrolling/PaginationPanel.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/heroes/roster/info/paint/ColorItem.h"

namespace tw {

TW_FIELDS(HeroRecolorWindow, _nameText, _selectColor, _colorPoint, _newPoint, _inventory, _pagination, _defaultChange,
          _changeColor, _changeColorTxt, _buyButton, DefultColorLoc, _gridPageCount);

HeroRecolorWindow::HeroRecolorWindow() = default;
HeroRecolorWindow::~HeroRecolorWindow() = default;

void HeroRecolorWindow::whenCreated() {
    GameplayWindow::whenCreated();
    _changeColor->onClick += bind(this, &HeroRecolorWindow::onColorChangeSave);
    _buyButton->onClickedCheckSuccess = bind(this, &HeroRecolorWindow::buy);
    _pagination->onPageChange += bind(this, &HeroRecolorWindow::onPageChanged);
}

void HeroRecolorWindow::update(List<Ptr<GearWrapper>> palette, const Ptr<GearData>& savedPaint, Vec2 pointPosition,
                               int slotNum) {
    _slotNum = slotNum;
    _savedId = savedPaint->item_id;
    // Both items compare what they show with this id, so it is set before the selection below
    // draws them.
    _selectColor->defaultColorId = _savedId;
    _newPoint->defaultColorId = _savedId;
    _colorPoint->setAnchoredPosition(pointPosition);

    _inventoryList = std::move(palette);
    // `false` sorts before `true`, so the order is owned metal, other owned, unowned metal, other
    // unowned.
    _inventoryList.sortBy(
        [](const Ptr<GearWrapper>& paint) { return std::pair(paint->count <= 0, !paint->template_->isMetall); });
    // Rounds up: with 15 to a page, 30 entries give 44 / 15 = 2 pages and 31 give 45 / 15 = 3.
    _pagination->refresh((_inventoryList.count() + _gridPageCount - 1) / _gridPageCount, 0);

    // The default colour sorts first, being owned and metal.
    const Ptr<GearWrapper> saved =
        _inventoryList.find([this](const Ptr<GearWrapper>& paint) { return paint->id == _savedId; });
    // An empty saved id finds the default colour, whose id is empty too; a saved paint that the
    // palette lacks falls back to the first entry. The list must not be empty here.
    clickItmColor(saved ? saved : _inventoryList.front());
}

void HeroRecolorWindow::onPageChanged(int page) {
    // An empty list would make `last` -1, and `std::clamp` needs a lower bound no greater than the
    // upper.
    if (_inventoryList.empty()) {
        return;
    }
    const int last = _inventoryList.count() - 1;
    // For 20 entries and page 1, `first` is 15 and the end of the page, 29, is cut to 19.
    const int first = std::clamp(page * _gridPageCount, 0, last);
    setDataOnGrid(first, std::clamp(page * _gridPageCount + _gridPageCount - 1, first, last));
}

// The slot's point is a child of the window's own, so it stays through page changes.
void HeroRecolorWindow::setDataOnGrid(int first, int last) {
    while (!_palette.empty()) {
        SceneUtils::disableDestroy(_palette.takeLast());
    }
    for (int i = first; i <= last; ++i) {
        const Ptr<GearWrapper> entry = _inventoryList[i];
        const Ref<ColorItem> item = ColorItem::create(_inventory);
        item->defaultColorId = _savedId;
        item->buttonClick = bind(this, [this, entry] { clickItmColor(entry); });
        item->showColorAtList(entry);
        // Comes after `showColorAtList`, which stores the entry to compare with and sets a
        // background that this call may replace.
        item->selectedItm(_selected);
        _palette.push_back(item);
    }
}

int HeroRecolorWindow::missingCount() const {
    // Zero or less means enough: 10 required and 4 owned give 6, while 12 owned give -2.
    return _selected->required - _selected->count;
}

Ptr<GearData> HeroRecolorWindow::selectedGear() const {
    const auto paint = make<GearData>();
    paint->item_id = _selected->id;
    paint->tier = _selected->tier;
    paint->equipped = _selected->id.empty() ? 0 : 1;
    return paint;
}

void HeroRecolorWindow::clickItmColor(const Ptr<GearWrapper>& entry) {
    _selected = entry;
    showSelection();
    showButtons();
    onColorChange();
}

void HeroRecolorWindow::onColorChange() {
    service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::OnHeroChangeColor,
                                                         PaintChoice{selectedGear(), _slotNum});
}

void HeroRecolorWindow::showSelection() {
    const Ptr<ILocalization> texts = service<ILocalization>();
    if (_selected->id.empty()) {
        _nameText->setText(texts->localizedOrKey(DefultColorLoc));
        _newPoint->showEmptyColor();
    } else {
        _nameText->setText(format("{0} ({1})", texts->localizedOrKey("item", _selected->id, "name"), _selected->count));
        _newPoint->showExistColor(_selected);
    }
    _selectColor->showColorAtList(_selected);
    _selectColor->enableCount(false);
    for (const Ref<ColorItem>& item : _palette) {
        item->selectedItm(_selected);
    }
}

void HeroRecolorWindow::showButtons() {
    const bool isSaved = _selected->id == _savedId;
    // One of three states holds: the saved paint is selected, units are missing, or the paint can
    // be applied. The saved paint is never offered for sale, even when fewer units are left than a
    // recolouring takes.
    const bool mustBuy = !isSaved && missingCount() > 0;
    _defaultChange->setActive(isSaved);
    _changeColor->object()->setActive(!isSaved && !mustBuy);
    localization()->translate(_selected->id.empty() ? "uncolor" : "recolor", _changeColorTxt);
    _buyButton->object()->setActive(mustBuy);
    if (!mustBuy) {
        return;
    }
    const Ptr<TierData> tier = _selected->templateTier();
    _buyButton->reInit();
    // A discount needs the undiscounted price; a tier that gives none is sold at its price alone.
    if (tier->full_price) {
        _buyButton->setDiscountPrice(tier->price * missingCount(), tier->full_price * missingCount());
        _buyButton->setDiscountPriceColor(true);
    } else {
        _buyButton->setRequired(tier->price * missingCount());
    }
}

void HeroRecolorWindow::buy() {
    // The purchase is sent ahead of the save, with amount, id and tier as text in that order.
    service<IEventDispatcher>()->executeEvent(
        GlobalEventsName::OnHeroBuyColor,
        List<std::string>{toString(missingCount()), _selected->id, toString(_selected->tier)});
    onColorChangeSave();
}

void HeroRecolorWindow::onColorChangeSave() {
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::OnHeroSaveChangeColor,
                                              List<std::string>{toString(_slotNum), _selected->inventoryId});
    // Set before `close`, since `closeImpl` reads it to tell a save from a plain closing.
    _afterSaveClose = true;
    close(true, true);
}

void HeroRecolorWindow::closeImpl() {
    if (!_afterSaveClose && _selected) {
        service<IEventDispatcher>()->executeEvent(GlobalEventsName::OnHeroSetDefaultColor,
                                                  PaintChoice{selectedGear(), _slotNum});
    }
}

} // namespace tw
