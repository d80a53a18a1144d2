/*
 * Shows a won avatar in a frame of its rarity's colour, then flies out the chest's remaining
 * reward, at once or after a delay. Both ways end in playReward, which releases the reward handle
 * and raises onAnimationEnd.
 */
#include "game/heroes/development/boosters/views/AvatarBooster.h"

#include "base/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/threading/WaitObjects.h"
#include "game/data/libraries/AvatarTemplate.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"

namespace tw {
namespace {

constexpr char kDefaultAvatar[] = "ava_default_1";
constexpr double kMillisecond = 0.001;

} // namespace

TW_FIELDS(AvatarBooster, _avatarMesh, _frameMesh, _rewardPosition, rewardCoinScale, delayMillisec,
          playOnAvatarDropChest);

void AvatarBooster::presentAvatar(const Ptr<AvatarTemplate>& avatar) {
    Ptr<Sprite> picture = GUIConstant::getAvatar(avatar->image_id);
    // An avatar whose picture isn't found gets the default one instead of an empty frame.
    _avatarMesh->setSprite(picture ? picture : GUIConstant::getAvatar(kDefaultAvatar));
    const Ptr<RarityColors> colors = GUISettingsExtension::rarityColors(GUIConstant::settings(), avatar->rarity);
    // Without colours for this rarity the frame keeps the colour it had.
    if (colors) {
        _frameMesh->setColor(colors->avatarFrameColor);
    }
    object()->setActive(true);
}

void AvatarBooster::playRewardWithDelay(const Ptr<IRecompenseHandle>& recompense) {
    startRoutine(rewardAfterDelay(recompense));
}

Routine AvatarBooster::rewardAfterDelay(Ptr<IRecompenseHandle> recompense) {
    // The field is in milliseconds and the wait in seconds: 1500 becomes 1.5.
    const auto delay = make<WaitSeconds>(delayMillisec * kMillisecond);
    co_await delay;
    playReward(recompense);
}

// The avatar stands on the interface, over the chest, so its coins fly from there as interface ones.
void AvatarBooster::playReward(const Ptr<IRecompenseHandle>& recompense) {
    if (recompense && recompense->recompense) {
        const Ref<RewardBlender> blender = RewardBlender::load();
        // Multiplies the blender's own scale instead of replacing it: 2 with a rewardCoinScale of
        // 0.5 gives 1.
        blender->transform()->setLocalScale(blender->transform()->localScale() * rewardCoinScale);
        blender->showUI(_rewardPosition->transform()->position(), recompense->recompense);
        recompense->Dispose();
    }
    // Raised without a reward too, so a listener waiting for the end isn't left hanging.
    onAnimationEnd();
}

} // namespace tw
