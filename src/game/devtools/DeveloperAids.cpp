/*
 * Lists the fields of three small developer components and adds no behaviour.
 */
#include "game/devtools/DeveloperAids.h"

#include "base/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace tw {

TW_FIELDS(DebugVersion, _textVersion);
TW_FIELDS(BattleEditorHelper, selectedArena);
TW_FIELDS(DebugPanelController, seriveSceneBtn, sendMsgBtn, sendDialogBtn);

} // namespace tw
