#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Button;
class Image;
class TacticIcon;
class Text;
struct BattleTacticExtension;

/// One line of a tactic's effects.
struct TacticParamMeta {
    Ref<Image> back;
    Ref<Text> text;
};
TW_STRUCT(TacticParamMeta);

/// A tactic's name with one line for its bonus and one for its penalty. The template is "GUI/Widgets/GUIInfoTactic".
class GUIInfoTactic : public Component {
    TW_CLASS(GUIInfoTactic, Component);

    void setTactic(const Ptr<BattleTacticExtension>& tactic);
    /// Narrows the panel to its icon. The template's clips open it again.
    void hideAllInfo();

protected:
    void whenStarted() override;

private:
    enum Line { Bonus, Penalty };

    void writeEffects(const BattleTacticExtension& tactic);
    void setParameter(Line line, const char* paramName, float value, const std::string& amount);
    void createTooltip(const std::string& tacticId);

    Ref<SceneObject> normalAttackInfo;
    Ref<SceneObject> tacticInfo;
    Ref<TacticIcon> tacticIcon;
    Ref<Text> tacticName;
    Ref<Button> _infoButton;
    List<TacticParamMeta> parameters;
};

} // namespace tw
