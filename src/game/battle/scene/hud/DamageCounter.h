#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/data/heroes/BattleEnums.h"

namespace tw {

class CanvasGroup;
class Text;

/// A pop-up that counts a hit's damage up part by part, and fades out. It is off at rest, and runs in unscaled time.
class DamageCounter : public Component {
    TW_CLASS(DamageCounter, Component);

    // No counter of ours shows a picture beside its number, so an entry holds no image.
    struct DamageCounterData {
        DamageType dmgType = DamageType::Base;
        float animateTime = 0;
        int damageValue = 0;
    };

    Event<> onHideStart;

    /// Nothing happens without base damage or healing.
    void animateDamage(int baseDamage, int qte, int crit, float critMod, int heal);
    void show();
    void hide();
    /// Plays the counters again with the values they hold, to judge a template's timing by eye.
    void testAnimate();

protected:
    void whenCreated() override;

private:
    void replay();
    Routine playCounters();
    /// Each gives the seconds until the next counter.
    float playBase(const DamageCounterData& counter);
    float playExtra(const DamageCounterData& counter);
    float playCrit(const DamageCounterData& counter);

    Color damageColor;
    Color healColor;
    Ref<Text> damageText;
    Ref<Text> qteText;
    Ref<Text> critText;
    Ref<CanvasGroup> _group;
    /// Played in this order.
    List<DamageCounterData> counters;
    float critTime = 0;
    float hideTime = 0;
    float counterDelay = 0;

    float _defaultCritSize = 0;
    bool _isShowing = false;
};
TW_STRUCT(DamageCounter::DamageCounterData);

} // namespace tw
