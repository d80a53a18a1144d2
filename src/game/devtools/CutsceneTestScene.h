#pragma once

#include "game/gui/core/views/GUIScreen.h"

namespace tw {

class Button;
class InputField;
class SequencePlayer;
class Text;

/// A developers' screen for the battle cutscenes, played on an arena without a battle: one shot by its path, with
/// heroes picked to suit it, or every attack sequence of the set, one after another.
class CutsceneTestScene : public GUIScreen {
    TW_CLASS(CutsceneTestScene, GUIScreen);

    UIMode uiMode() const override { return UIMode::None; }

protected:
    void whenStarted() override;

private:
    void playShot();
    void playAttackSequences();

    Ref<SequencePlayer> sequencePlayer;
    Ref<InputField> shotPathText;
    Ref<Button> playShotButton;
    Ref<Button> attackSequencesButton;
    Ref<Text> playStatus;
    Ref<Button> backButton;
};

} // namespace tw
