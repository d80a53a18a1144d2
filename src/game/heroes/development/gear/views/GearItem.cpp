#include "game/heroes/development/gear/views/GearItem.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/development/gear/GearHelper.h"
#include "game/heroes/development/gear/views/GearStats.h"

namespace tw {
namespace {

constexpr char kItems[] = "Items";
constexpr char kEffects[] = "Effects/GUI";
constexpr float kGreyedAlpha = 0.55f;

void setActiveIfAny(ObjectArg part, bool active) {
    if (part) {
        part->setActive(active);
    }
}

// Gems and books share one greyed picture each. Gear and paints have no greyed pictures of their own in our bundles, so
// their own picture is drawn grey and faint instead (`showPicture`).
Ptr<Sprite> pictureOf(const GearWrapper& gear, GOInventoryType type, bool greyed) {
    const bool isGem = type == GOInventoryType::gear_gem;
    if (greyed && (isGem || type == GOInventoryType::gear_skillbook)) {
        return GUIUtils::getBundledSprite("Items/Disabled", isGem ? "gem_dis" : "skillbook_dis");
    }
    return GUIUtils::getBundledSprite(kItems, isGem ? format("{0}_{1}", gear.id, gear.tier) : gear.id);
}

} // namespace

TW_ENUM_VALUES(GearItem::Animation, Added, Pulse, Flying, Appeared, Crafted, Refresh);

TW_TABLE(GearItem) {
    TW_MEMBERS(_background, _defaultBackground, _normalBackground, _selectedBackground, _itemImage, _isLightVersion,
               _isInactiveStatus);
    TW_OPTIONAL(_selectedMarker, _itemOverlay, _craftableImage, _nameText, _tierText, _countText, _canCraft, _stats,
                _button, _animator);
}

Ref<GearItem> GearItem::create(ObjectArg parent) {
    return service<IGUILoader>()->loadWidget<GearItem>(parent);
}

// The count text starts hidden in the template itself.
void GearItem::whenCreated() {
    if (_button) {
        _button->onClick += bind(this, [this] { onClick.callIfSet(); });
    }
}

bool GearItem::isOutOfReach() const {
    return _wrapper && type() != GOInventoryType::gear_item && _wrapper->status == GearStatus::None;
}

std::string GearItem::inventoryId() const {
    return _wrapper ? _wrapper->inventoryId : "";
}

GOInventoryType GearItem::type() const {
    return _wrapper && _wrapper->template_ ? _wrapper->template_->type : GOInventoryType::gear_item;
}

int GearItem::tier() const {
    return _wrapper ? _wrapper->tier : 0;
}

bool GearItem::IsSameAs(const Ptr<GearWrapper>& wrapper) const {
    if (!_wrapper) {
        return !wrapper || wrapper->id.empty();
    }
    return wrapper && wrapper->inventoryId == inventoryId();
}

void GearItem::update(const Ptr<GearWrapper>& wrapper, bool inGearWindow, bool specialCraft, bool refreshAnimations) {
    _wrapper = wrapper;
    _inGearWindow = inGearWindow;
    if (_button) {
        _button->setEnabled(!_isLightVersion && (!isOutOfReach() || _leadsWhenOutOfReach));
    }
    showPicture(specialCraft);
    showTier();
    if (_isInactiveStatus) {
        inActiveCraftable();
    }
    applyStatus();
    showStats();
    if (refreshAnimations) {
        play(Animation::Refresh);
        restartAnimator();
    }
}

void GearItem::showPicture(bool specialCraft) {
    const GearStatus status = _wrapper->status;
    const bool isAtHand = status == GearStatus::Equipped || (_inGearWindow && status == GearStatus::Obtained);
    const bool greyed = _wrapper->id.empty() || !(isAtHand || specialCraft);
    const Ptr<Sprite> picture = pictureOf(*_wrapper, type(), greyed);
    _itemImage->setSprite(picture);
    _itemImage->setMaterial(greyed ? GUIConstant::Materials::grayscale() : nullptr);
    _itemImage->setColor({1, 1, 1, greyed ? kGreyedAlpha : 1});
    if (_itemOverlay) {
        _itemOverlay->setSprite(picture);
    }
}

void GearItem::showTier() {
    const bool isPlainGear = type() == GOInventoryType::gear_item;
    setActiveIfAny(_tierText, isPlainGear);
    if (_tierText) {
        _tierText->setText(isPlainGear ? GUIUtils::ToRoman(tier()) : "");
    }
    if (isPlainGear) {
        _background->setSprite(_selectedMarker && _selectedMarker->activeSelf() ? _selectedBackground
                                                                                : _normalBackground);
    } else if (_wrapper->id.empty()) {
        _background->setSprite(_defaultBackground);
    } else {
        _background->setSprite(GUIConstant::getInventoryFrameSprite(tier(), _isLightVersion ? "light" : ""));
    }
}

void GearItem::showStats() {
    if (_stats) {
        _stats->update(*_wrapper);
    }
}

void GearItem::showFrame(bool selected) {
    if (type() == GOInventoryType::gear_item || tier() == 0) {
        _background->setSprite(selected ? _selectedBackground : _normalBackground);
    } else {
        _background->setSprite(GUIConstant::getInventoryFrameSprite(tier(), selected ? "selected" : ""));
    }
    setActiveIfAny(_selectedMarker, selected);
}

void GearItem::applyStatus() {
    if (!_craftableImage || !_wrapper || _isStrongInactive) {
        return;
    }
    const bool isCraftable = _wrapper->status == GearStatus::CraftableNow;
    _craftableImage->setColor(isCraftable ? CraftColor : EquipColor);
    SetCraftableImageVisibility(!_inGearWindow && (isCraftable || _wrapper->status == GearStatus::Obtained));
}

void GearItem::SetCraftableImageVisibility(bool visible) {
    if (_craftableImage) {
        _craftableImage->object()->getOrAddComponent<CanvasGroup>()->setAlpha(visible ? 1 : 0);
    }
}

void GearItem::inActiveCraftable() {
    _isStrongInactive = true;
    SetCraftableImageVisibility(false);
}

void GearItem::SetVisibility(bool visible) {
    object()->getOrAddComponent<CanvasGroup>()->setAlpha(visible ? 1 : 0);
    if (!visible) {
        applyStatus();
    }
}

void GearItem::setCanCraftNow(bool canCraft) {
    setActiveIfAny(_canCraft, canCraft);
}

void GearItem::showCount(int count, int required) {
    _countText->setText(format("{0}/{1}", count, required));
    _countText->object()->setActive(true);
}

void GearItem::setName(const std::string& name) {
    if (_nameText) {
        _nameText->setText(name);
    }
}

void GearItem::showTooltip() {
    Tooltip::Settings settings;
    settings.title = service<ILocalization>()->localizedOrKey(format("item/{0}_{1}/name", _wrapper->id, tier()));
    settings.description = GearHelper::getSpecialDescription(*_wrapper, true);
    settings.appendToGO = object();
    Tooltip::show(settings, object());
}

void GearItem::initAnimation() {
    if (!_animator || _animator->enabled()) {
        return;
    }
    for (const char* name : {"GearItem_Explosion", "GearItem_Stars"}) {
        const Ref<SceneObject> effect = service<IGUILoader>()->load(name, kEffects, _itemImage);
        effect->setName(name);
        effect->setActive(false);
    }
    _stats = GearStats::create(object());
    _stats->asHorizontal();
    _stats->object()->setName("Gains");
    const Ref<CanvasGroup> group = _stats->object()->getOrAddComponent<CanvasGroup>();
    group->setBlocksRaycasts(false);
    group->setAlpha(0);
    const Ref<RectTransform> statsRect = RectTransform::of(_stats);
    statsRect->setAnchors({0.5f, 1}, {0.5f, 1});
    statsRect->setPivot({0.5f, 0});
    statsRect->setAnchoredPosition({0, 0});
    if (_wrapper) {
        showStats();
    }
    _animator->setEnabled(true);
    restartAnimator();
}

void GearItem::restartAnimator() {
    if (!_isLightVersion && object()->activeSelf()) {
        object()->setActive(false);
        object()->setActive(true);
    }
}

void GearItem::play(Animation animation) {
    if (!_animator) {
        return;
    }
    const std::string parameter = toString(animation);
    if (animation == Animation::Pulse || animation == Animation::Flying) {
        _animator->setBool(parameter, true);
    } else {
        _animator->setTrigger(parameter);
    }
}

void GearItem::stopPulse() {
    if (_animator && _animator->enabled()) {
        _animator->setBool(toString(Animation::Pulse), false);
    }
}

TW_FIELDS(GearItemLight, _itemImage, _background, _plus, _empty);

void GearItemLight::init(const std::string& itemId) {
    object()->setActive(true);
    _plus->setActive(false);
    _empty->setActive(itemId.empty());
    _background->setActive(!itemId.empty());
    _itemImage->object()->setActive(!itemId.empty());
    if (!itemId.empty()) {
        _itemImage->setSprite(GUIUtils::getBundledSprite(kItems, itemId));
    }
}

} // namespace tw
