#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace tw {

class IRecompenseHandle;
class Image;
struct AvatarTemplate;

/// The avatar won from a chest, in its rarity's frame, and the fly-out of the rest of the chest's reward.
class AvatarBooster : public Component {
    TW_CLASS(AvatarBooster, Component);

public:
    Event<> onAvatarDrop;
    /// Raised as soon as the reward flies out.
    Event<> onAnimationEnd;

    void presentAvatar(const Ptr<AvatarTemplate>& avatar);
    void playRewardWithDelay(const Ptr<IRecompenseHandle>& recompense);
    void playReward(const Ptr<IRecompenseHandle>& recompense);
    /// The chest's clip calls this as the avatar lands.
    void playOnAvatarDropChest() { onAvatarDrop(); }

    float rewardCoinScale = 1;
    int delayMillisec = 0;

private:
    Routine rewardAfterDelay(Ptr<IRecompenseHandle> recompense);

    Ref<Image> _avatarMesh;
    Ref<Image> _frameMesh;
    Ref<SceneObject> _rewardPosition;
};

} // namespace tw
