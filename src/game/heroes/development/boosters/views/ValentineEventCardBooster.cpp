#include "game/heroes/development/boosters/views/ValentineEventCardBooster.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scene/SceneUtils.h"
#include "game/core/threading/WaitObjects.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

constexpr double kMillisecond = 0.001;
constexpr float kCountStartDelay = 0.1f;
constexpr float kCountSeconds = 1;

} // namespace

TW_FIELDS(ValentineEventCardBooster, _cardMeshes, _cardAnimation, _effect, _counterParent, delayMillisec);
TW_FIELDS(BoosterCard);

void ValentineEventCardBooster::init(const List<std::string>& heroNames, int countRes) {
    _cardAnimation->setEnabled(false);
    for (int index = 0; index < _cardMeshes.count() && index < heroNames.count(); ++index) {
        _cardMeshes[index]->setSprite(GUIUtils::getBundledSprite(HeroSpritesFolder, heroNames[index]));
    }
    _countRes = countRes;
}

void ValentineEventCardBooster::playAnimation() {
    _cardAnimation->setEnabled(true);
    _cardAnimation->setTrigger("Play");
    _effect->setActive(true);
    startRoutine(countAfterDelay());
}

/// The count eases out from 1 to the cards won; the screen may go on as soon as it has begun. The wait is a step of
/// the card's own, so that it ends with the card. The cards and their counter are drawn on the interface, facing the
/// player, so the counter takes its place, size and facing from its template and no camera is handed to a canvas of
/// the cards.
Routine ValentineEventCardBooster::countAfterDelay() {
    const auto delay = make<WaitSeconds>(delayMillisec * kMillisecond);
    co_await delay;
    setCards();
}

void ValentineEventCardBooster::setCards() {
    const Ref<SceneObject> counter = instantiate(Assets::load<SceneObject>(CounterTemplate), _counterParent);
    counter->setActive(true);
    const Ref<Text> label = counter->getComponentInChildren<Text>();

    const auto count = make<NumberAdditionSettings>();
    count->target = counter;
    count->from = 1;
    count->to = static_cast<float>(std::max(1, _countRes));
    count->time = kCountSeconds;
    count->delay = kCountStartDelay;
    count->easeType = EaseCurveType::easeOutExpo;
    count->onChange = bind(this, [label](float value) {
        if (label) {
            label->setText(GUIUtils::formatNumber(roundToInt(value)));
        }
    });
    label->setText(GUIUtils::formatNumber(1));
    service<IGUIAnimation>()->changeNumber(count);
    onRewardCardAnimFinish();
}

void BoosterCard::init(const List<std::string>& heroNames, int countRes) {
    SceneUtils::destroyChildren(object(), true);
    // The template is found by its name in the asset index.
    _eventCardBooster =
        instantiate(Assets::load<SceneObject>(CardsTemplate), object())->getComponent<ValentineEventCardBooster>();
    _eventCardBooster->object()->setActive(true);
    _eventCardBooster->init(heroNames, countRes);
    _eventLocName = ValentineEventCardBooster::EventNameloc;
}

} // namespace tw
