#include "game/heroes/development/gear/views/GearBooster.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/rewards/BoosterWrapper.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/Booster.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/development/gear/IGearModel.h"
#include "game/heroes/development/gear/views/GearItem.h"

namespace tw {
namespace {

constexpr char kNextState[] = "NextState";

} // namespace

TW_FIELDS(GearBooster, _closedBag, _openBag, _item, _tierText, _animator, boosterOpenComplete);

void GearBooster::openAll(List<Ptr<BoosterWrapper>> bags, const Ref<SceneObject>& parent, Action<> onComplete) {
    bags.removeIf([](const Ptr<BoosterWrapper>& bag) { return !bag->handle; });
    if (bags.empty()) {
        onComplete.callIfSet();
        return;
    }
    const Ptr<BoosterWrapper> first = bags.takeFirst();
    const Ref<GearBooster> widget = service<IGUILoader>()->loadWidget<GearBooster>(parent);
    RectTransform::of(widget)->fillParent();
    widget->init(first, true, [bags, parent, onComplete] { openAll(bags, parent, onComplete); });
}

void GearBooster::init(const Ptr<BoosterWrapper>& boosterWrapper, bool autoOpen, Action<> onComplete) {
    _onComplete = std::move(onComplete);
    init(boosterWrapper->boosterId);
    showTier(boosterWrapper->available_item_tiers);
    showItem(*boosterWrapper);
    boosterWrapper->handle->Dispose();
    service<IGameEffects>()->unblockInput(BlockSender::BoosterScreen);
    _tapsAdvance = true;
    if (autoOpen) {
        _animator->setTrigger(kNextState);
    }
}

void GearBooster::showItem(const BoosterWrapper& bag) {
    for (const auto& [inventoryId, count] : bag.handle->recompense->inventory) {
        if (count < 1) {
            continue;
        }
        const GearWrapper parsed(inventoryId);
        const auto data = make<GearData>();
        data->item_id = parsed.id;
        data->tier = parsed.tier;
        const Ptr<GearWrapper> item = service<IGearModel>()->wrapGear(data, GearWrapper::NoSlot, false);
        item->status = GearStatus::Obtained;
        item->count = count;
        _item->update(item, true, false, true);
        _item->setName(format("{0} ({1})", service<ILocalization>()->localizedOrKey("item", item->id, "name"), count));
        return;
    }
    _item->object()->setActive(false);
}

void GearBooster::init(const Booster& booster) {
    const bool imitates = booster.client && !booster.client->imitate.empty();
    init(imitates ? booster.client->imitate : booster.product_id);
    if (booster.client) {
        showTier(booster.client->available_item_tiers);
    }
}

void GearBooster::init(const std::string& id) {
    const std::string kind = id.substr(0, id.find('_'));
    if (!kind.empty()) {
        _closedBag->setSprite(GUIUtils::getBundledSprite("Shop", format(BagName, kind)));
        _openBag->setSprite(GUIUtils::getBundledSprite("Shop", format(BagOpenName, kind)));
    }
}

void GearBooster::showTier(const List<int>& tiers) {
    if (tiers.count() == 1) {
        showTier(tiers[0]);
    } else if (tiers.count() > 1) {
        showTier(format("{0}-{1}", GUIUtils::ToRoman(tiers[0]), GUIUtils::ToRoman(tiers[1])));
    }
}

void GearBooster::showTier(int tier) {
    showTier(GUIUtils::ToRoman(tier));
}

void GearBooster::showTier(const std::string& text) {
    _tierText->setText(text);
}

void GearBooster::frameUpdate() {
    if (_tapsAdvance && Input::pointerDown()) {
        _animator->setTrigger(kNextState);
    }
}

void GearBooster::boosterOpenComplete() {
    _onComplete.callIfSet();
    object()->destroy();
}

} // namespace tw
