/*
 * Shows the current offer as a picture or, for a pack, as a row of hero portraits, and counts down
 * to its end. `show` fills the icon and then either starts the countdown or schedules
 * `ActivateTimer` for the moment when the pack's time without a timer is over. The running
 * countdown calls `updateTimerFill`, which feeds the share of time gone to the text's gradient
 * material. The effect and a pending start belong to one showing and are dropped as the next
 * begins.
 */
#include "game/store/offers/OfferIcon.h"

#include "base/DateTime.h"
#include "base/Fields.h"
#include "base/Numbers.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/scene/SceneUtils.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/data/store/PlayerOffers.h"
#include "game/graphics/particles/ParticleAnimator.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/server/IServerTime.h"

#include <algorithm>

namespace tw {

namespace {

const ShaderProperty& gradientValue() {
    static const ShaderProperty property("_GradientValue");
    return property;
}

} // namespace

TW_TABLE(OfferIcon) {
    TW_MEMBERS(packObject, packEffectTransform, packBackground, _heroImages, offerButton, offerPackButton, _freeSplash,
               timerContainer, timerText);
}

void OfferIcon::whenCreated() {
    ImageWidget::whenCreated();
    _freeSplash->setSprite(GUIUtils::getBundledSprite("Splash", "discount"));
    GUIUtils::setRibbonMaterial(_freeSplash, SplashColorSet::Action, true);
    // Both buttons raise the same event, so a listener need not know which layout is shown.
    offerButton->onClick += bind(this, [this] { onClick(); });
    offerPackButton->onClick += bind(this, [this] { onClick(); });
    timerMaterial()->setFloat(gradientValue(), 1);
}

const Ptr<Material>& OfferIcon::timerMaterial() {
    // The icon may be shown before it was first active, and so before it was created.
    if (!_timerMaterial) {
        timerText->setMaterial(GUIConstant::Materials::gradientText());
        // The copy is this icon's own, so setting its gradient leaves the shared material alone.
        GUIUtils::materialSingleCopy(timerText, _timerMaterial);
    }
    return _timerMaterial;
}

// The pending start is cancelled first, so that no countdown begins on an icon being torn down.
// `_timerMaterial` is emptied after the text's material is destroyed, and `timerFill` then answers
// 1 instead of reading it.
void OfferIcon::whenDestroyed() {
    cancelTimerStart();
    clearPortraitMaterials();
    GUIUtils::tryDestroyMaterial(timerText);
    _timerMaterial = nullptr;
    GUIUtils::tryDestroyMaterial(_freeSplash);
    ImageWidget::whenDestroyed();
}

void OfferIcon::show(const Ptr<OfferData>& offer) {
    _offer = offer;
    SceneUtils::disableDestroyAndReset(_effect);
    // A countdown scheduled for the offer shown before must not start over this one.
    cancelTimerStart();
    const bool isPack = offer->is_pack();
    packObject->object()->setActive(isPack);
    image()->object()->setActive(!isPack);
    if (!isPack) {
        setImageName(offer->client->icon);
        _effect = GUIUtils::applyBundledEffect(image(), "Offers/Effects", offer->client->icon);
        ActivateTimer();
    } else {
        packBackground->setSprite(GUIUtils::getBundledSprite("Offers", pack_background));
        List<std::pair<std::string, int>> options;
        for (const auto& [key, client] : offer->client->options) {
            options.push_back({key, client->discount_rate});
        }
        // The smallest discount comes first, and equal ones keep the map's order: a 30, b 10 and c
        // 30 become b, a, c.
        std::stable_sort(options.begin(), options.end(),
                         [](const auto& one, const auto& two) { return one.second < two.second; });
        clearPortraitMaterials();
        // `index` counts options and not filled portraits, so an option skipped below does not
        // shift the later ones.
        for (int index = 0; index < options.count() && index < _heroImages.count(); ++index) {
            const Ptr<OptionState>* option = offer->options->find(options[index].first);
            if (!option || !(*option)->rewards || (*option)->rewards->level_up.empty()) {
                continue;
            }
            const std::string hero = (*option)->rewards->level_up.keys().front();
            // Each showing replaces the portraits' material copies rather than adding to them.
            _heroImages[index]->setMaterial(GUIConstant::Materials::portrait()->clone());
            _heroImages[index]->setSprite(GUIUtils::getBundledSprite("HeroesPortraits", hero));
        }
        _effect = GUIUtils::applyBundledEffect(packEffectTransform, "Offers/Effects", pack_effect);
        // Counted from the clock's own milliseconds: whole seconds would start the countdown up to a second late.
        const TimeSpan wait =
            DateTime::fromUnixSeconds(offer->started_at + offer->no_timer_duration) - _serverTime->now();
        // With a start at 1000 s, 600 s without a timer and the clock at 1450.5 s, the wait is
        // 149500 ms. From 1600 s on the countdown starts at once.
        if (wait.totalMilliseconds() <= 0) {
            ActivateTimer();
        } else {
            timerContainer->setActive(false);
            _timerStart =
                _scheduler->schedule(truncateToLong(wait.totalMilliseconds()), bind(this, &OfferIcon::ActivateTimer));
        }
    }
    GUIView::show();
}

void OfferIcon::ActivateTimer() {
    // The task has run or was not needed; emptying the pointer makes `timerPending` false and
    // keeps `cancelTimerStart` from removing a finished task.
    _timerStart = nullptr;
    timerContainer->setActive(true);
    const auto describe = [](TimeSpan left) { return TimeFormatter::formatTimeLong(left); };
    _guiTimer->createUpdateTimer(
        GUITimerSettings::fromStop(timerText, _offer->ends_at())
            .apply(describe, bind(this, [this] { hide(); }), bind(this, &OfferIcon::updateTimerFill)));
    // Sets the gradient now, without waiting for the timer's first update.
    updateTimerFill();
}

void OfferIcon::updateTimerFill() {
    // A pack's run begins only after its time without a timer. Started at 1000 s with 600 s of
    // that and an end at 2600 s, it runs from 1600 s for 1000 s; at 1850 s, 250000 ms are gone and
    // the share is 0.25.
    const std::int64_t start = _offer->is_pack() ? _offer->started_at + _offer->no_timer_duration : _offer->started_at;
    const std::int64_t duration = _offer->ends_at() - start;
    const double gone = (_serverTime->now() - DateTime::fromUnixSeconds(start)).totalMilliseconds();
    // A run of no length counts as finished, which also keeps the division from having a zero
    // below it.
    const float share = duration > 0 ? float(gone / (double(duration) * 1000)) : 1.f;
    timerMaterial()->setFloat(gradientValue(), std::clamp(share, 0.f, 1.f));
}

float OfferIcon::timerFill() const {
    return _timerMaterial ? _timerMaterial->getFloat(gradientValue()) : 1.f;
}

void OfferIcon::cancelTimerStart() {
    if (_timerStart) {
        _scheduler->remove(std::exchange(_timerStart, nullptr));
    }
}

void OfferIcon::clearPortraitMaterials() {
    for (const Ref<Image>& portrait : _heroImages) {
        if (portrait) {
            GUIUtils::tryDestroyMaterial(portrait);
        }
    }
}

} // namespace tw
