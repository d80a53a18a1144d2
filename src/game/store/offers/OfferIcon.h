#pragma once

#include "base/Event.h"
#include "game/gui/controls/images/ImageWidget.h"

namespace tw {

class Button;
class IScheduler;
class ISchedulerTask;
class IServerTime;
class IGUITimer;
class Material;
class ParticleAnimator;
class Text;
struct OfferData;

/// The top bar's button for the current offer: its icon, or for a pack one portrait per option, and a countdown to its
/// end that hides the icon when it runs out.
class OfferIcon : public ImageWidget {
    TW_CLASS(OfferIcon, ImageWidget);

    static constexpr char pack_background[] = "two_offers_back";
    static constexpr char pack_effect[] = "offer_pack_icon";

    Event<> onClick;

    void show(const Ptr<OfferData>& offer);
    using ImageWidget::show;
    void ActivateTimer();
    /// Whether a countdown waits to start.
    bool timerPending() const { return bool(_timerStart); }
    /// How much of the countdown's text shows the time gone by, from 0 to 1.
    float timerFill() const;

protected:
    void whenCreated() override;
    void whenDestroyed() override;
    std::string spritesFolder() const override { return "Offers"; }

private:
    void cancelTimerStart();
    void clearPortraitMaterials();
    /// The share of the countdown's run that has gone by, from 0 at its start to 1 at the offer's end.
    void updateTimerFill();
    const Ptr<Material>& timerMaterial();

    Ref<Image> packObject;
    Ref<SceneObject> packEffectTransform;
    Ref<Image> packBackground;
    List<Ref<Image>> _heroImages;
    Ref<Button> offerButton;
    Ref<Button> offerPackButton;
    Ref<Image> _freeSplash;
    Ref<SceneObject> timerContainer;
    Ref<Text> timerText;

    Ptr<OfferData> _offer;
    Ref<ParticleAnimator> _effect;
    Ptr<Material> _timerMaterial;
    Ptr<ISchedulerTask> _timerStart;
    LazyInjection<IServerTime> _serverTime;
    LazyInjection<IScheduler> _scheduler;
    LazyInjection<IGUITimer> _guiTimer;
};

} // namespace tw
