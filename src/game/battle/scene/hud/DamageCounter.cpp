/*
 * Plays a hit's parts one after another on a single pop-up. `animateDamage` stores a value in each
 * counter, `show` clears away the earlier run, and `replay` starts the routine that walks the list
 * and ends in `hide`. Each play function starts its tweens and returns at once with the pause the
 * routine has to wait.
 */
#include "game/battle/scene/hud/DamageCounter.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace tw {
namespace {

constexpr float kBaseStartAlpha = 0.75f;
constexpr float kPunch = 0.5f;
constexpr float kCritStartSize = 5;
constexpr float kCritRestShare = 0.75f;

} // namespace

// `damageValue` is not listed, being run state that `animateDamage` fills.
TW_STRUCT_FIELDS(DamageCounter::DamageCounterData, dmgType, animateTime);
TW_FIELDS(DamageCounter, damageColor, healColor, damageText, qteText, critText, _group, counters, critTime, hideTime,
          counterDelay);

void DamageCounter::whenCreated() {
    // Read once, since `playCrit` leaves the text at three quarters of it: reading again later
    // would take 40 to 30, then to 22.5.
    _defaultCritSize = critText->fontSize();
    object()->setActive(_isShowing);
}

// The flag is set before activation, so a `whenCreated` that runs because of it leaves the object
// on. Stopping the tweens cancels an earlier fade, which would otherwise switch the object off
// during the new count.
void DamageCounter::show() {
    _isShowing = true;
    object()->setActive(true);
    stopAllRoutines();
    Tweens::stop(object());
    _group->setAlpha(1);
}

void DamageCounter::hide() {
    onHideStart();
    Tweens::fadeTo(object(), 0, {.time = hideTime, .ignoreTimeScale = true, .onComplete = bind(this, [this] {
                                                                                object()->setActive(false);
                                                                            })});
}

void DamageCounter::animateDamage(int baseDamage, int qte, int crit, float critMod, int heal) {
    if (baseDamage == 0 && heal == 0) {
        return;
    }
    show();
    for (DamageCounterData& counter : counters) {
        switch (counter.dmgType) {
        case DamageType::Base:
            // Healing takes the place of base damage: with damage 12 and heal 5 the counter shows
            // 5.
            counter.damageValue = heal != 0 ? heal : baseDamage;
            break;
        case DamageType::Crit:
            counter.damageValue = crit;
            break;
        case DamageType::QTE:
            counter.damageValue = qte;
            break;
        default:
            counter.damageValue = 0;
        }
    }
    damageText->setColor(heal != 0 ? healColor : damageColor);
    critText->setText(format("x{0}", critMod));
    replay();
}

void DamageCounter::testAnimate() {
    show();
    replay();
}

// Call it after `show`, whose `stopAllRoutines` would end the routine started here.
void DamageCounter::replay() {
    damageText->transform()->setLocalScale(Vec3::one());
    damageText->setText("0");
    qteText->setText({});
    critText->object()->setActive(false);
    startRoutine(playCounters());
}

Routine DamageCounter::playCounters() {
    for (const DamageCounterData& counter : counters) {
        // A part worth 0 takes no time at all, so a hit without a crit goes straight on to the
        // next counter.
        if (counter.damageValue != 0) {
            const float seconds = counter.dmgType == DamageType::Base   ? playBase(counter)
                                  : counter.dmgType == DamageType::Crit ? playCrit(counter)
                                                                        : playExtra(counter);
            co_await Wait::realSeconds(seconds);
        }
    }
    hide();
}

float DamageCounter::playBase(const DamageCounterData& counter) {
    damageText->setText(std::to_string(counter.damageValue));
    Tweens::value(object(), kBaseStartAlpha, 1.0f, bind(damageText, &Text::setAlpha),
                  {.time = counter.animateTime, .ignoreTimeScale = true});
    return counter.animateTime;
}

float DamageCounter::playExtra(const DamageCounterData& counter) {
    const auto showCount = [this](float value) {
        // Truncated, so a count to 3 reads "+2" at 2.9 and "+3" only on arrival; below 1 the text
        // stays empty.
        const int count = truncateToInt(value);
        qteText->setText(count == 0 ? std::string() : format("+{0}", count));
    };
    const TweenOptions options{.time = counter.animateTime, .ignoreTimeScale = true};
    Tweens::value(object(), 0.0f, static_cast<float>(counter.damageValue), bind(this, showCount), options);
    Tweens::punchScale(damageText, Vec3::one() * kPunch, options);
    return counter.animateTime + counterDelay;
}

float DamageCounter::playCrit(const DamageCounterData& counter) {
    const float half = counter.animateTime / 2;
    const Action<float> resize = bind(critText, &Text::setFontSize);
    critText->object()->setActive(true);
    Tweens::value(object(), kCritStartSize, _defaultCritSize, resize,
                  {.time = half, .ease = EaseCurveType::easeInCubic, .ignoreTimeScale = true});
    // Delayed by the first half, so that the two tweens don't set the font size at the same time.
    Tweens::value(object(), _defaultCritSize, _defaultCritSize * kCritRestShare, resize,
                  {.time = half, .delay = half, .ease = EaseCurveType::easeOutCubic, .ignoreTimeScale = true});
    return critTime;
}

} // namespace tw
