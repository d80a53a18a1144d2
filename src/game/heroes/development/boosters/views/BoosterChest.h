#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace tw {

class Animator;
struct BoosterParams;

namespace Cameras {
class Transition;
}

/// Where a booster's chest stands on the booster screen. It picks the chest model of a booster, drops it in once the
/// previous one has gone, opens it on a tap and reports the moments that the screen and the presenter wait for.
class BoosterChest : public Component, public IPointerClickHandler {
    TW_CLASS(BoosterChest, Component);

public:
    static constexpr char LogTag[] = "BoosterChest";
    static constexpr char ChestTemplate[] = "RewardChests/RewardChest_{0}";
    static constexpr char DefaultChest[] = "RewardChests/RewardChest_Gold";
    static constexpr char AvatarChestTemplate[] = "Events/VD/RewardChest_{0}";

    Action<> onDroppedDown;
    Action<> onOpening;
    Action<> onOpened;
    Ref<Cameras::Transition> cameraTransition;

    /// Ids reach the assets only through their index, by name.
    void refreshChest(const BoosterParams& boosterParams);
    void open();
    void onPointerClick(PointerEventData& event) override;

    bool exists() const;
    bool isPlaying() const;
    bool isOpening() const;
    bool isAvatarChest() const { return _isAvatarChest; }

private:
    struct Choice {
        std::string name;
        bool multiDrop = false;
        bool avatar = false;
    };
    static Choice chooseChest(const std::string& id);
    Routine animateChest(Ref<SceneObject> oldChest, bool multiDrop, bool existAvatar, bool hasOffer);
    void relayEvent(const std::string& name);

    Ref<SceneObject> _chest;
    Ref<Animator> _animator;
    bool _isAvatarChest = false;
};

} // namespace tw
