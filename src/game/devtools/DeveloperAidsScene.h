#pragma once

#include "game/gui/core/views/GUIScreen.h"

namespace tw {

class Button;
class DebugPanelController;
class HeroesHealthPanelHelper;
class InputField;
class Text;
class TutorialObjectsTest;

/// A developers' screen for the aids that need a stage of their own: the battle portraits played without a battle,
/// and tutorial tips placed by hand at a chosen priority.
class DeveloperAidsScene : public GUIScreen {
    TW_CLASS(DeveloperAidsScene, GUIScreen);

    UIMode uiMode() const override { return UIMode::None; }

protected:
    void whenStarted() override;

private:
    void spawnTip();
    void clearTips();
    Routine showTipCount();

    Ref<HeroesHealthPanelHelper> portraitsHelper;
    Ref<Button> createPortraitsButton;
    Ref<TutorialObjectsTest> tipSpawner;
    Ref<InputField> tipPriority;
    Ref<Button> spawnTipButton;
    Ref<Button> clearTipsButton;
    Ref<Text> tipStatus;
    Ref<Button> backButton;
    Ref<DebugPanelController> debugPanel;
};

} // namespace tw
