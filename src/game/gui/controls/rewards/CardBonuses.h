#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;

/// The badge with the player's extra chance of hero cards; its tooltip splits that by source.
class CardBonuses : public GUIView {
    TW_CLASS(CardBonuses, GUIView);

    /// 0.15 is 15 %.
    void updateBonuses(float bonus) { updateCardBonus(_cardBonus, bonus, _showEmpty); }
    void updateCardBonus(const Ref<SceneObject>& badge, float bonus, bool force);
    void showTooltip();

private:
    Ref<SceneObject> _cardBonus;
    bool _showEmpty = false;
    Ref<Button> _button;
};

} // namespace tw
