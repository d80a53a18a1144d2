#pragma once

#include "engine/scene/Component.h"

namespace tw {

class GridLayoutGroup;
class Sprite;
class TacticIcon;
struct BattleTacticExtension;

/// The battle screen's tactics: the list from which the player picks one for the turn, and each side's tactic in force.
class TacticsChoice : public Component {
    TW_CLASS(TacticsChoice, Component);

    static constexpr int maxTacticsCount = 3;
    static constexpr char tacticBackAppearedTrigger[] = "TacticBackAppeared";
    static constexpr char normalBackAppearedTrigger[] = "NormalBackAppeared";

    /// Once for each opening: the tactic's index, -1 for the normal attack, and whether the player chose.
    Event<int, bool> onTacticSelected;

    /// Offers the normal attack and these.
    void showTactics(const List<Ptr<BattleTacticExtension>>& tacticsData);
    bool isOpen() const { return _tacticShowed; }
    /// The normal attack's comes first.
    const List<Ref<TacticIcon>>& icons() const { return _tacticIcons; }
    void selectTactic(int id) { endChoice(id, true); }
    void tacticsTimeout() { endChoice(-1, false); }

    /// No tactic stands for the normal attack.
    void showCurrentTactic(const Ptr<BattleTacticExtension>& tacticData, bool isPlayer);
    /// `hideBack` also takes the list away, for good.
    void hideCurrentTactic(bool hideBack);

protected:
    void whenCreated() override;

private:
    Ref<TacticIcon> createIcon(ObjectArg parent, const List<Ptr<Sprite>>& sprites);
    void growGrid(int rows);
    void endChoice(int id, bool chosen);

    Ref<TacticIcon> _iconTemplate;
    /// Holds the list's icons; its parent is the list's panel.
    Ref<GridLayoutGroup> tacticsPlaceholder;
    Ref<SceneObject> currentTacticPlayer;
    Ref<SceneObject> currentTacticEnemy;

    List<Ref<TacticIcon>> _tacticIcons;
    Ref<TacticIcon> _playerIcon;
    Ref<TacticIcon> _enemyIcon;
    bool _tacticShowed = false;
    List<Ptr<BattleTacticExtension>> _tacticsData;
};

} // namespace tw
