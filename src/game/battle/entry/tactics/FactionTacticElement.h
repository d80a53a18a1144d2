#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class GUIInfoTactic;
class HeroPortrait;
class Text;
struct BattleTacticExtension;
struct GOHero;

/// One tactic of the team, with the heroes that carry it.
class FactionTacticElement : public GUIView {
    TW_CLASS(FactionTacticElement, GUIView);

    /// The faction is that of the first hero.
    void init(const List<Ptr<GOHero>>& heroes, const Ptr<BattleTacticExtension>& battleTactic);
    int heroCount() const;
    bool showsTactic() const;

private:
    Ref<Text> factionName;
    Ref<SceneObject> portraitsPlaceholder;
    Ref<HeroPortrait> _portraitTemplate;
    Ref<GUIInfoTactic> tactic;
};

} // namespace tw
