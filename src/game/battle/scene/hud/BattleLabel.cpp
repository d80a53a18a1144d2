/*
 * Plays a text as a chain of tweens on the label's object: it grows to the largest size, shrinks
 * to the resting size, fades out and is deactivated. Each stage starts the next from its
 * completion callback, so with the default times a run takes 0.2 + 1 + 0.3 = 1.5 seconds.
 */
#include "game/battle/scene/hud/BattleLabel.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"

namespace tw {
namespace {

constexpr float kStartSize = 10;

} // namespace

TW_FIELDS(BattleLabel, maxSize, size, showTime, waitTime, hideTime, _text);

void BattleLabel::show(const std::string& key) {
    object()->setActive(true);
    // A chain still running from an earlier call would go on to resize and hide the new text.
    Tweens::stop(object());
    setFontSize(kStartSize);
    // The fade of the previous run left the alpha at 0.
    _text->setAlpha(1);
    _text->setText(service<ILocalization>()->localizedOrKey(key));
    Tweens::value(object(), kStartSize, static_cast<float>(maxSize), bind(this, &BattleLabel::setFontSize),
                  {.time = showTime,
                   .ease = EaseCurveType::easeInCubic,
                   .ignoreTimeScale = true,
                   .onComplete = bind(this, &BattleLabel::wait)});
}

void BattleLabel::test() {
    show("hero/ability/strong_attack/name");
}

void BattleLabel::wait() {
    Tweens::value(object(), _text->fontSize(), static_cast<float>(size), bind(this, &BattleLabel::setFontSize),
                  {.time = waitTime, .ignoreTimeScale = true, .onComplete = bind(this, &BattleLabel::hide)});
}

void BattleLabel::hide() {
    Tweens::value(object(), 1.0f, 0.0f, bind(_text, &Text::setAlpha),
                  {.time = hideTime, .ignoreTimeScale = true, .onComplete = bind(this, &BattleLabel::showComplete)});
}

void BattleLabel::showComplete() {
    object()->setActive(false);
}

void BattleLabel::setFontSize(float points) {
    // Sizes are cut to whole points, so 45.7 becomes 45.
    _text->setFontSize(static_cast<float>(truncateToInt(points)));
}

} // namespace tw
