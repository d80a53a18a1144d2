#include "game/gui/core/UIMode.h"

#include "base/Fields.h"

namespace tw {

TW_ENUM_VALUES(UIMode, None, Blur, Pause, Background, CameraOff, Labels, Top_Experience, Top_ToGlobalMap, Top_Currency,
               Bottom_Transition, Offers, Global_Buttons, ShipBattle_Panel, Not_Pause_On_Screen, Labels_Panels,
               Labels_Panels_Tutorial, Background_Labels, Blur_Pause_Background_CameraOff);

} // namespace tw
