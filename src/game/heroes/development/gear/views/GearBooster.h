#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Animator;
class GearItem;
class Image;
class Text;
struct Booster;
struct BoosterWrapper;

/// An item bag with the tiers that it may hold. It can open, tap by tap, on the item that it held.
class GearBooster : public Component {
    TW_CLASS(GearBooster, Component);

    static constexpr char BagName[] = "itembag_{0}_base";
    static constexpr char BagOpenName[] = "itembag_{0}_open";

    /// Opens the bags one after another over the parent, passing over those without a reward.
    static void openAll(List<Ptr<BoosterWrapper>> bags, const Ref<SceneObject>& parent, Action<> onComplete);

    /// Releases the bag's reward. The widget destroys itself at the end.
    void init(const Ptr<BoosterWrapper>& boosterWrapper, bool autoOpen, Action<> onComplete);
    // These only show a closed bag.
    void init(const Booster& booster);
    void init(const std::string& id);

    void showTier(const List<int>& tiers);
    void showTier(int tier);
    void showTier(const std::string& text);

    /// The opening's clip calls this.
    void boosterOpenComplete();

private:
    void frameUpdate() override;
    void showItem(const BoosterWrapper& bag);

    // Our bag sprites are drawn whole, glints and all, so the template has no overlay images to take the same sprite.
    Ref<Image> _closedBag;
    Ref<Image> _openBag;
    Ref<GearItem> _item;
    Ref<Text> _tierText;
    Ref<Animator> _animator;

    Action<> _onComplete;
    bool _tapsAdvance = false;
};

} // namespace tw
