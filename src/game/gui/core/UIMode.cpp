#include "game/gui/core/UIMode.h"

#include "base/Fields.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <vector>

namespace tw {
namespace {

/// Every panel made, kept apart: a search of the scenes casts each of their components, which costs a frame's worth of
/// work at each change of the mode.
std::vector<IModePanel*>& madePanels() {
    static std::vector<IModePanel*> panels;
    return panels;
}

} // namespace

TW_ENUM_VALUES(UIMode, None, Blur, Pause, Background, CameraOff, Labels, Top_Experience, Top_ToGlobalMap, Top_Currency,
               Bottom_Transition, Offers, Global_Buttons, ShipBattle_Panel, Not_Pause_On_Screen, Labels_Panels,
               Labels_Panels_Tutorial, Background_Labels, Blur_Pause_Background_CameraOff);

IModePanel::IModePanel() {
    madePanels().push_back(this);
}

IModePanel::IModePanel(const IModePanel& /*other*/) : IModePanel() {}

IModePanel::~IModePanel() {
    std::erase(madePanels(), this);
}

List<Ref<IModePanel>> IModePanel::inLoadedScenes() {
    List<Ref<IModePanel>> found;
    for (IModePanel* made : madePanels()) {
        const Ref<IModePanel> panel = made;
        const auto* component = dynamic_cast<const Component*>(made);
        if (panel && component && component->object() && component->object()->scene()) {
            found.push_back(panel);
        }
    }
    return found;
}

} // namespace tw
