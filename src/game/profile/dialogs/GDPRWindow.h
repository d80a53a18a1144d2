#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class CheckBox;
class ClampedScroll;
class Sprite;

/// Asks a new player to accept the terms and to give their age. There is no other way out of it.
class GDPRWindow : public GUIDialog {
    TW_CLASS(GDPRWindow, GUIDialog);

public:
    static constexpr int AgreeAge = 16;

    /// The player has been accepted.
    Event<> onApplyClick;
    bool ready() const { return _ready; }

    using GUIDialog::show;
    /// The router may ask for single parts of the window, but all of it is always shown.
    void show(bool showAgreeCheck, bool showUseAggrement, bool showPrivacy, const std::string& termOfUse);

protected:
    void whenCreated() override;

private:
    void setApplyEnabled(bool enabled);
    void onAgreeChanged(bool isChecked);
    void onApply();

    Ref<ClampedScroll> ageScroll;
    Ref<SceneObject> agreeObject;
    Ref<CheckBox> agreeCheck;
    Ref<Button> apply;
    Ref<Button> _termsButton;
    Ref<Button> _privacyButton;
    Ptr<Sprite> buttonSprite;
    Ptr<Sprite> inactiveButtonSprite;

    std::string _termOfUse;
    bool _ready = false;
};

} // namespace tw
