/*
 * Shows the levels of one VIP track as a carousel of cards and marks the player's own. Data enters
 * through setData, which stores the info and drops the old cards; updateData then styles the
 * window and builds a carousel, or refreshes the present one if cards still exist. The carousel
 * gets its card views from Create, and a card fills itself from a VIPStatusCardData in Init. These
 * paths share the list of cards, whose being empty is what makes updateData build anew.
 */
#include "game/store/vip/VIPStatusInfoWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/core/resources/IResourceManager.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/store/VIPStatusSettings.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/controls/locks/Grayscaler.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"

#include <algorithm>

namespace tw {

// The code below uses the TW_MEMBERS entries without a null check, and tests the TW_OPTIONAL ones
// first. A member moved from one list to the other needs its uses changed too.
TW_TABLE(VIPStatusInfoViewItem) {
    TW_MEMBERS(_levelText, _back, _progress, _progressText, _requarementsText, _rewards, _paymentIcon,
               _paymentActiveIcon, _collectionIcon, _collectionActiveIcon);
    TW_OPTIONAL(_grayscaler, _requarementsTooltipButton, _paymentHeaderIcons, _collectionHeaderIcons,
                _paymentHeaderIcon, _collectionHeaderIcon, _headImage, _headSprite, _headCollectionSprite,
                _headPaymentSprite, _requirementPaymentIcon, _requirementCollectionIcon);
}
TW_TABLE(VIPStatusInfoWindow) {
    TW_MEMBERS(_vipTitle, _cardTemplate, _scrollRect);
    TW_OPTIONAL(_collectionWeightGO, _collectionWeightText, _collectionWeightIcon, _content);
}

void VIPStatusInfoViewItem::updateType(bool payment, bool current, int level) {
    // Switches the icon's parent, so whatever else sits under that parent goes with it. Levels
    // count from 1 and the list from 0: level 3 takes icons[2]. A level past the end of the list
    // keeps the sprite that the icon already has.
    const auto showIcon = [level](const Ref<Image>& icon, const List<Ptr<Sprite>>& icons, bool shown) {
        if (!icon) {
            return;
        }
        icon->object()->parent()->setActive(shown);
        if (shown && icons.hasIndex(level - 1)) {
            icon->setSprite(icons[level - 1]);
        }
    };
    showIcon(_paymentHeaderIcon, _paymentHeaderIcons, payment);
    showIcon(_collectionHeaderIcon, _collectionHeaderIcons, !payment);
    if (_requirementPaymentIcon && _requirementCollectionIcon) {
        _requirementPaymentIcon->setActive(payment);
        _requirementCollectionIcon->setActive(!payment);
    }
    if (_headImage) {
        // The track matters only for the current level; all other levels share the plain plate.
        const Ptr<Sprite>& head = !current ? _headSprite : payment ? _headPaymentSprite : _headCollectionSprite;
        if (head) {
            _headImage->setSprite(head);
        }
    }
}

void VIPStatusInfoViewItem::Init(const Ptr<VIPStatusCardData>& card) {
    Init(card->element, card->data);
}

void VIPStatusInfoViewItem::Init(const VIPStatusElementInfo& element, const VIPStatusInfo& info) {
    // The texts start out as format patterns, and setText below overwrites them. They are kept on
    // the first Init, so that a card filled again still formats from the pattern and not from its
    // last result.
    if (_levelPattern.empty()) {
        _levelPattern = _levelText->text();
        _progressPattern = _progressText->text();
    }
    const int level = element.level;
    const bool current = level == info.currentLevel;
    const bool payment = info.type == GOVIPStatusType::Payment;
    _levelText->setText(format(_levelPattern, level));
    _back->setSprite(service<IResourceManager>()->getResource<Sprite>(
        format("Sprites/VIP/VIP_{0}_back{1}", enumName(info.type), current ? "_active" : "")));
    _rewards->UpdateBonus(element);
    // With the current level at 3, card 4 shows the progress bar, while cards 1 to 3 and 5 onwards
    // show the requirement text. At the top level no card shows a bar.
    const bool next = level == info.currentLevel + 1;
    _progress->object()->setActive(next);
    // The requirement's row holds its currency's icon and its tooltip's button: they go with the text.
    _requarementsText->object()->parent()->setActive(!next);
    if (next) {
        // A next level that asks for nothing shows a full bar of one rather than a bar with no span.
        const int goal = std::max(element.threshold, 1);
        // Progress can exceed the goal, and is held to it: 620 of 500 shows as a full bar and as
        // 500 in the text.
        const int value = std::clamp(info.progressValue, 0, goal);
        _progress->setMinValue(0);
        _progress->setMaxValue(static_cast<float>(goal));
        _progress->setValue(static_cast<float>(value));
        _progressText->setText(format(_progressPattern, GUIUtils::formatNumber(value), GUIUtils::formatNumber(goal)));
    } else {
        _requarementsText->setText(element.hasRequirement ? GUIUtils::formatNumber(element.threshold) : std::string());
    }
    // The old handler is removed first, since Init can run more than once on a card and would
    // otherwise add a second one, possibly for the other track.
    if (_requarementsTooltipButton) {
        // What a level asks for: diamonds bought over all time, or the power of the whole collection.
        _requarementsTooltipButton->onClick.removeAll(this);
        _requarementsTooltipButton->onClick += bind(this, [this, payment] {
            const Ref<SceneObject> target = _requarementsText->object();
            if (payment) {
                Tooltip::show({Tooltip::Type::reward_stat, "premium", target}, target);
            } else {
                Tooltip::show("collection_power", target);
            }
        });
    }
    updateType(payment, current, level);
    _paymentIcon->setActive(payment && !current);
    _paymentActiveIcon->setActive(payment && current);
    _collectionIcon->setActive(!payment && !current);
    _collectionActiveIcon->setActive(!payment && current);
    if (_grayscaler) {
        // Levels not reached yet are grey, the next one included: at level 3 that is card 4
        // onwards.
        _grayscaler->setGrayscaleMode(level > info.currentLevel, true, true);
    }
}

// The template stays in the scene only to be copied. Create switches each copy on, as it is made
// from an inactive object.
void VIPStatusInfoWindow::whenCreated() {
    GUIDialog::whenCreated();
    _cardTemplate->object()->setActive(false);
}

void VIPStatusInfoWindow::whenStarted() {
    GUIDialog::whenStarted();
    fitContentMargins();
}

// The carousel lets go of its items before the cards under them are destroyed, and the base class
// is torn down last.
void VIPStatusInfoWindow::whenDestroyed() {
    if (_carousel) {
        _carousel->Clear();
    }
    clearData();
    GUIDialog::whenDestroyed();
}

// The cards scroll under the whole width of the screen, but the first and the last stop in line with the frame.
void VIPStatusInfoWindow::fitContentMargins() {
    if (!_content) {
        return;
    }
    const Ref<LayoutGroup> layout = _scrollRect->Content()->getComponent<LayoutGroup>();
    if (!layout) {
        return;
    }
    // The window's place, not its rectangle's corner: a full-screen window stands at 0, so the margin is the frame's
    // inset, and the first card starts in line with the frame.
    const float windowX = rectTransform()->anchoredPosition().x;
    const float contentLeft = _content->offsetMin().x;
    // With the window at 0 and the frame's left offset at 60, this is |(0 - 120) * 0.5| = 60 on
    // both sides. At a window position of 10 it is |(20 - 120) * 0.5| = 50. The outer abs is
    // needed because the difference is negative whenever the frame's inset is the larger.
    const int margin = std::abs(static_cast<int>((std::abs(2 * windowX) - std::abs(2 * contentLeft)) * 0.5f));
    Insets padding = layout->padding();
    padding.left = static_cast<float>(margin);
    padding.right = static_cast<float>(margin);
    layout->setPadding(padding);
}

void VIPStatusInfoWindow::init(const std::string& titleState) {
    localization()->translate(titleState, _vipTitle);
}

// Changes nothing in the carousel itself; updateData has to follow to show the new info.
void VIPStatusInfoWindow::setData(const VIPStatusInfo& info) {
    _info = info;
    clearData();
}

void VIPStatusInfoWindow::clearData() {
    // The list is emptied before the first card is destroyed, so code that runs during the
    // destruction finds no half-cleared list.
    for (const Ref<VIPStatusInfoViewItem>& card : std::exchange(_cards, {})) {
        SceneUtils::disableDestroy(card);
    }
}

void VIPStatusInfoWindow::updateData() {
    applyTrackStyle();
    // Cards are present only if setData has not run since they were made, so this branch refreshes
    // the carousel's items with the data they already carry.
    if (_info && _carousel && !_cards.empty()) {
        _carousel->UpdateCurrentItems();
        return;
    }
    createCarousel();
}

void VIPStatusInfoWindow::applyTrackStyle() {
    if (!_info) {
        return;
    }
    const bool collection = _info->type == GOVIPStatusType::Collection;
    setWindowSpecialized(collection ? WindowSpecialized::Collection : WindowSpecialized::Shop);
    // The weight block is optional and belongs to the Collection track: there, progressValue is
    // the total weight of the heroes.
    if (!_collectionWeightGO) {
        return;
    }
    _collectionWeightGO->setActive(collection);
    if (collection && _collectionWeightText) {
        _collectionWeightText->setText(GUIUtils::formatNumber(_info->progressValue));
        _collectionWeightText->setColor(GUIConstant::ColorAttention());
    }
    if (collection && _collectionWeightIcon) {
        if (const Ref<Image> icon = _collectionWeightIcon->getComponent<Image>()) {
            icon->setColor(GUIConstant::ColorAttention());
        }
        // This runs at each updateData, so the earlier handler is taken off before the new one is
        // added.
        _collectionWeightIcon->onClick.removeAll(this);
        _collectionWeightIcon->onClick +=
            bind(this, [this] { Tooltip::show("collection_power", _collectionWeightIcon->object()); });
    }
}

// Each card is recorded here so that clearData can destroy it later.
Ref<ICarouselItem<Ptr<VIPStatusCardData>>> VIPStatusInfoWindow::Create(const Ref<RectTransform>& parent) {
    const Ref<VIPStatusInfoViewItem> card = instantiate(_cardTemplate, parent);
    card->object()->setActive(true);
    _cards.push_back(card);
    return card;
}

// A carousel that starts far enough along that the player's own level can be brought to the middle.
void VIPStatusInfoWindow::createCarousel() {
    if (_carousel) {
        _carousel->Clear();
    }
    clearData();
    _carousel = make<Carousel<Ptr<VIPStatusCardData>>>(_scrollRect, this);
    _carousel->ResetScroller();
    List<Ptr<VIPStatusCardData>> levels;
    // Without info or settings the count is 0, and the carousel is set up with no cards.
    const int count = _info && _info->settings ? _info->settings->levelsCount() : 0;
    for (int level = 1; level <= count; ++level) {
        levels.push_back(make<VIPStatusCardData>(VIPStatusInfoHelper::elementAt(_info->settings, level), *_info));
    }
    const int centre = GUIUtils::getCenterElementNumber(_scrollRect, _cardTemplate->rectTransform());
    const int current = _info ? _info->currentLevel : 0;
    // The start index leaves `centre` cards before the current one. At level 5 with centre 2, 4 >=
    // 2 holds and the carousel starts at index 5 - 2 - 1 = 2, so index 4, which is level 5, stands
    // two places along. At level 2 the test fails, as there are too few cards before it, and the
    // carousel starts at its beginning.
    if (current - 1 >= centre) {
        _carousel->Init(
            std::move(levels), false,
            bind(this, [this] { GUIUtils::scrollInitCallback(_scrollRect, _cardTemplate->rectTransform()); }),
            current - centre - 1);
    } else {
        _carousel->Init(std::move(levels));
    }
}

} // namespace tw
