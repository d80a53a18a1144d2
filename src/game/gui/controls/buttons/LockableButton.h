#pragma once

#include "base/Format.h"
#include "game/gui/controls/tooltip/Tooltip.h"

namespace tw {

class ButtonExtended;

/// A button that can be locked with a reason: a click then opens a tooltip at its label instead of raising `onClick`.
/// A reason is a tooltip's state, and an injection goes into its text.
class LockableButton : public Component {
    TW_CLASS(LockableButton, Component);

    using Injection = std::optional<FormatArg>;

    Ref<Text> label;
    Ref<Image> icon;
    Ref<ButtonExtended> btn;
    Color iconColor = Color::white();
    Ref<Image> btnBack;
    Ptr<Sprite> activeSprite;
    Ptr<Sprite> inactiveSprite;

    /// While nobody listens, a locked button shows no tooltip either.
    Event<> onClick;

    bool isLocked() const { return _isLocked; }
    /// The tooltip's state while locked; empty otherwise.
    std::string lockedReason() const { return _isLocked ? _lockedReason : std::string(); }

    // These change the background.
    void lockButton(std::string lockReason, Injection toolTipInjection = {}, std::string path = {});
    /// The settings serve every later lock too, until `unlockButton`.
    void lockButton(Tooltip::Settings tooltipSettings);
    /// A sprite, if given, becomes `activeSprite`.
    void unlockButton(const Ptr<Sprite>& unlock = nullptr);

    // These change the colours of the label and the icon.
    void lockContextMenu(std::string lockReason, Injection toolTipInjection = {});
    void unlockContextMenu();

    /// Locks without changing the look.
    void setLocaked(std::string lockReason, Injection toolTipInjection = {});

protected:
    void whenStarted() override;

private:
    void clickAction();
    void showLocked(const Ptr<Sprite>& background);
    void paint(Color labelColor, Color iconTint) const;

    bool _isLocked = false;
    std::string _lockedReason;
    std::string _path;
    Injection _toolTipInjection;
    std::optional<Tooltip::Settings> _tooltipSettings;
};

} // namespace tw
