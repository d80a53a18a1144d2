#pragma once

#include "engine/math/Vec.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class Image;
class RectTransform;
class RewardPanel;
class Text;
struct RecompenseHelper;

/// The rewards of a finished hunt event, with a claim button that turns into continue at once.
///
/// Its presenter is its only user, so it talks to the window itself rather than through an interface of its own.
class TreasureHuntWinWindow : public GUIDialog {
    TW_CLASS(TreasureHuntWinWindow, GUIDialog);

public:
    Event<> onClaim;

    void init(const Ptr<RecompenseHelper>& reward);
    Vec3 claimButtonPosition() const;
    /// The claim was refused: it may be tried again.
    void restoreClaim();

protected:
    void whenCreated() override;
    void whenStarted() override;

private:
    void showClaim(bool claimable);

    Ref<Text> _headText;
    /// The title plate, fitted to the title.
    Ref<RectTransform> headRect;
    Ref<RewardPanel> _rewardPanel;
    Ref<Button> _claimButton;
    /// The claim showed at the last fill: a button that comes in its place then settles first.
    bool _claimShown = false;
    Ref<Button> _continueButton;
    Ref<Image> _picture;
};

} // namespace tw
