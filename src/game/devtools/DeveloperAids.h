#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class Text;

/// Shows which build a developer looks at; the label's text is set where the component is placed.
class DebugVersion : public Component {
    TW_CLASS(DebugVersion, Component);

    Ref<Text> _textVersion;
};

/// The arena a developer picked on the battle stage, for the tools placed beside it.
class BattleEditorHelper : public Component {
    TW_CLASS(BattleEditorHelper, Component);

    int selectedArena = 0;
};

/// The developers' buttons; the screen that holds the panel decides what each does.
class DebugPanelController : public GUIView {
    TW_CLASS(DebugPanelController, GUIView);

    Ref<Button> seriveSceneBtn;
    Ref<Button> sendMsgBtn;
    Ref<Button> sendDialogBtn;
};

} // namespace tw
