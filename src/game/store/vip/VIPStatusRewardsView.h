#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Text;
struct VIPStatusDataElement;

/// What one VIP level gives, in the terms of `VIPStatusDataElement`'s lists: entry i belongs to level i + 1.
struct VIPStatusElementInfo {
    int level = 0;
    int threshold = 0; ///< the first requirement's value; 0 without one
    bool hasRequirement = false;
    float currency_bonus = 0;
    float card_bonus = 0;
    float stamina_regen_bonus = 0;
    int hero_task_bonus = 0;
};

/// One bonus row; hidden while its value is 0. Its label's text is a pattern for the value.
class VIPBonusViewItem : public Component {
    TW_CLASS(VIPBonusViewItem, Component);

    void SetPercent(float value);
    void SetValue(int value);

protected:
    void whenCreated() override;

private:
    Ref<Text> _valueText;
    std::string _pattern;
};

/// The bonus rows of one VIP level.
class VIPStatusRewardsView : public Component {
    TW_CLASS(VIPStatusRewardsView, Component);

    void UpdateBonus(const VIPStatusElementInfo& element);
    static bool HasMainBonus(const VIPStatusElementInfo& element);
    static bool HasOtherBonuses(const VIPStatusElementInfo& element);

private:
    Ref<SceneObject> _mainBonusTitle;
    Ref<SceneObject> _mainBonusSpace; ///< optional: the gap under the main bonuses, shown with their title
    Ref<VIPBonusViewItem> _cardBonuses;
    Ref<VIPBonusViewItem> _currencyBonus;
    Ref<SceneObject> _otherBonusTitle;
    Ref<VIPBonusViewItem> _staminaRegenBonus;
    Ref<VIPBonusViewItem> _heroTaskBonus;
};

namespace VIPStatusInfoHelper {

/// The level's entries of a track's table; all zero for a level beyond it.
VIPStatusElementInfo elementAt(const Ptr<VIPStatusDataElement>& table, int level);

} // namespace VIPStatusInfoHelper

} // namespace tw
