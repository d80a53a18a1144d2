/*
 * Fills a carousel with heroes and puts a confirmation between a tap and the request. The window
 * is the carousel's card factory: Create clones a card and binds its tap to OnRequest, which opens
 * the confirmation, and the apply button then raises onRequestHeroCLick with that card's id.
 */
#include "game/chat/windows/RequestHeroWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/localization/ILocalization.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortraitExtension.h"

namespace tw {

TW_FIELDS(RequestHeroWindow, _requestCard, _scrollRect, _empty, _subRequest, _card, _countToRequest, _applyRequest,
          _cancelRequest);

namespace {

constexpr char PortraitsFolder[] = "HeroesPortraits";
/// One more row than fits keeps the list scrolling smoothly.
constexpr int ExtraItems = 1;

} // namespace

void RequestHeroWindow::whenCreated() {
    GUIDialog::whenCreated();
    // The template stays hidden because Create only clones it; each clone is switched on there.
    _requestCard->object()->setActive(false);
    hideConfirmation();
}

void RequestHeroWindow::writeRequestList(const List<Ptr<PlayerHero>>& heroes) {
    _carousel = make<Carousel<Ptr<PlayerHero>>>(_scrollRect, this, nullptr, std::nullopt, ExtraItems);
    _carousel->ResetScroller();
    _carousel->Init(heroes);
    _empty->setActive(heroes.empty());
    // A refill closes an open confirmation, as its hero may be gone from the new list.
    hideConfirmation();
}

Ref<ICarouselItem<Ptr<PlayerHero>>> RequestHeroWindow::Create(const Ref<RectTransform>& parent) {
    const Ref<HeroPortraitExtension> card = instantiate(_requestCard, parent);
    card->object()->setActive(true);
    card->SetEnvironment(bind(this, &RequestHeroWindow::OnRequest));
    return card;
}

void RequestHeroWindow::OnRequest(const Ref<HeroPortraitExtension>& card) {
    const std::string heroId = card->id();
    _chosenHero = heroId;
    _subRequest->setActive(true);
    _card->setSprite(GUIUtils::getBundledSprite(PortraitsFolder, heroId));
    _countToRequest->setText(
        format(service<ILocalization>()->localizedOrKey(RequestLoc), GUIUtils::formatNumber(card->expDiff())));
    // The same buttons serve each confirmation. Without clearing, tapping hero A, cancelling and
    // tapping B would leave both handlers bound, and one press would ask for A and B.
    _applyRequest->onClick.clear();
    _applyRequest->onClick += bind(this, [this, heroId] { onRequestHeroCLick(heroId); });
    _cancelRequest->onClick.clear();
    _cancelRequest->onClick += bind(this, &RequestHeroWindow::hideConfirmation);
}

void RequestHeroWindow::hideConfirmation() {
    _chosenHero.clear();
    _subRequest->setActive(false);
}

} // namespace tw
