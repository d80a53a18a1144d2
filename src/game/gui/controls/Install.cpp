#include "game/gui/controls/Install.h"

#include "engine/scene/ComponentClasses.h"
#include "game/gui/controls/animation/AnimationSimpleEvent.h"
#include "game/gui/controls/animation/AnimatorBehaviour.h"
#include "game/gui/controls/animation/AnimatorController.h"
#include "game/gui/controls/animation/AnimatorPreserves.h"
#include "game/gui/controls/animation/AnimatorSync.h"
#include "game/gui/controls/animation/MotionBehaviours.h"
#include "game/gui/controls/animation/PlayAnimationUnscaled.h"
#include "game/gui/controls/animation/ReportingBehaviours.h"
#include "game/gui/controls/buttons/BlinkEffect.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/buttons/ButtonExtraImg.h"
#include "game/gui/controls/buttons/DefaultButton.h"
#include "game/gui/controls/buttons/LockableButton.h"
#include "game/gui/controls/buttons/PressEffects.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/controls/layout/CaptionsAlike.h"
#include "game/gui/controls/layout/GUIGrid.h"
#include "game/gui/controls/layout/LightLayoutGroup.h"
#include "game/gui/controls/layout/LightLayoutGroupManager.h"
#include "game/gui/controls/layout/TextEllipsisLayoutGroup.h"
#include "game/gui/controls/lists/ItemsListView.h"
#include "game/gui/controls/scrolling/ClampedScroll.h"
#include "game/gui/controls/scrolling/PaginationPanel.h"
#include "game/gui/controls/scrolling/ScrollTransfer.h"
#include "game/gui/controls/scrolling/Swipe.h"
#include "game/gui/controls/tabs/TabPanel.h"

namespace tw {

void installControls() {
    ComponentClasses::add<ButtonExtended, ButtonExtraImg, DefaultButton, LockableButton, HighlightButton,
                          ButtonAnimation, PressButtonEffect, BlinkEffect>();
    ComponentClasses::add<CarouselHorizontalScroller, CarouselVerticalScroller, CarouselChatScroller, ItemsListView,
                          TabButton, TabPanel>();
    // No template of ours places the grid or the title-and-owner row yet. The kit parts rows and cells by spacing on
    // its panels, never by ruled lines. And no window of ours sets a title and its owner's name side by side before a
    // close button: a name that may run long (a nickname, a clan, a chat partner) stands in a box of its own width
    // and ends in an ellipsis by its own text settings, so no row has to share out its width between two labels.
    // Both stay listed, so that a template that wants one names it like any other component.
    ComponentClasses::add<HorizontalLightLayoutGroup, VerticalLightLayoutGroup, LightLayoutGroupLateUpdater, GUIGrid,
                          TextEllipsisLayoutGroup, CaptionsAlike>();
    ComponentClasses::add<ScrollTransfer, ClampedScroll, Swipe, PaginationPanel>();
    ComponentClasses::add<AnimatorController, AnimatorPreserves, AnimationSimpleEvent, TransactionAnimatorHelper,
                          PlayAnimationUnscaled>();
    StateBehaviours::add<AnimatorBehaviour, AnimatorChangeParameterBehaviour, AnimatorControllerBehaviour,
                         AnimatorSyncBehaviour, Rotation, SizeDelta, Transaction, Log, PlaySoundBehavior, Recovery>();
}

} // namespace tw
