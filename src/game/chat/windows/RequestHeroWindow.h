#pragma once

#include "game/data/heroes/PlayerHero.h"
#include "game/gui/controls/carousel/Carousel.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class CarouselScroller;
class HeroPortraitExtension;
class Image;
class Text;

/// Where a clan member picks the hero whose cards to ask the clan for. A tapped card opens a confirmation that says
/// how many cards the hero lacks; only the card confirmed there is asked for.
class RequestHeroWindow : public GUIDialog, public ICarouselFactory<Ptr<PlayerHero>> {
    TW_CLASS(RequestHeroWindow, GUIDialog);

    static constexpr char RequestLoc[] = "clans/hero_request_window/message";

    /// Takes the chosen hero's id.
    Event<const std::string&> onRequestHeroCLick;

    /// The heroes come sorted.
    void writeRequestList(const List<Ptr<PlayerHero>>& heroes);
    Ref<ICarouselItem<Ptr<PlayerHero>>> Create(const Ref<RectTransform>& parent) override;

    /// The hero of the open confirmation; empty while none is open.
    const std::string& chosenHero() const { return _chosenHero; }

protected:
    void whenCreated() override;

private:
    void OnRequest(const Ref<HeroPortraitExtension>& card);
    void hideConfirmation();

    Ref<HeroPortraitExtension> _requestCard;
    Ref<CarouselScroller> _scrollRect;
    Ref<SceneObject> _empty;
    Ref<SceneObject> _subRequest;
    Ref<Image> _card;
    Ref<Text> _countToRequest;
    Ref<Button> _applyRequest;
    Ref<Button> _cancelRequest;

    Ptr<Carousel<Ptr<PlayerHero>>> _carousel;
    std::string _chosenHero;
};

} // namespace tw
