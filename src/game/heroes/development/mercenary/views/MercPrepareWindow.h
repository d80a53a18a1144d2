#pragma once

#include "base/Routine.h"
#include "game/data/mercenary/IMercenaryModel.h"
#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/heroes/development/mercenary/views/MercenaryWindow.h"

namespace tw {

class CarouselVerticalScroller;
class HeroPortrait;
class HeroPortraitExtension;
class IGUITimer;
class InputField;
class MessageBoxWindow;
class PrepareCard;
class RectTransform;
struct RecompenseHelper;
template <class TData>
class Carousel;

/// Rents one of the player's own heroes out: the candidates, the chosen one on a large card, the price range that the
/// server allows for it, and the price per battle, which must be a whole number in that range before it can be sent.
class MercPrepareWindow : public MercenaryWindow, public ICarouselFactory<Ptr<PlayerHero>>, public ILockableView {
    TW_CLASS(MercPrepareWindow, MercenaryWindow);

public:
    static constexpr float LargeCardStaminaMargin = 12;

    Event<const std::string&, int> onHeroRent;
    Event<const std::string&> onGetPrice;
    Event<const Ptr<PlayerHero>&> onCheckRecoverPrice;
    Event<const std::string&> onStaminaRecover;

    /// Set before the list is first shown, and kept by `updModels` after; the presenter lists it once the window
    /// shows (`initScrollContent`), so our presenter needs no more. `setModels` and `refreshCardsLater` below serve a
    /// caller that has new records of the candidates for cards already made; none of ours has yet.
    List<Ptr<PlayerHero>> availableHeroes;

    void setTimer(double secondsToStop);
    void setRequerement(const std::string& heroId, const RentPrice& price);
    /// The range did not come: the hero is no longer chosen, and choosing it again asks anew.
    void priceRangeFailed(const std::string& heroId);
    void showStaminaWarning(const Ptr<RecompenseHelper>& price);
    void updModels(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after);
    /// New records of the candidates; `refreshCardsLater` puts them on the cards.
    void setModels(List<Ptr<PlayerHero>> heroes) { availableHeroes = std::move(heroes); }
    /// Once the window shows, each card takes its hero's record from the candidates again, and none stays chosen.
    void refreshCardsLater();
    /// Lists `availableHeroes` anew.
    void initScrollContent();

    bool sendUnlocked() const;
    /// The hero on the large card, if it shows.
    Ptr<PlayerHero> chosenHero() const;
    const List<Ref<PrepareCard>>& cards() const { return _prepHeroList; }
    /// The price that the field is given for a fair price: a whole number within the range.
    static int wholePriceWithin(float fairPrice, int least, int most);

    Ref<ICarouselItem<Ptr<PlayerHero>>> Create(const Ref<RectTransform>& parent) override;

    Ptr<LockableContainer> locker() const override { return _locker; }
    void lockMe(const std::string& lockedText, LockReason reason) override;
    void unlockMe() override;

protected:
    void whenCreated() override;
    void whenEnabled() override;
    void whenDestroyed() override;
    void closeImpl() override;

private:
    void selectCard(const Ref<HeroPortraitExtension>& item, bool isSelected);
    void initCard(const Ref<PrepareCard>& card);
    void unselectOthers(const Ptr<PlayerHero>& hero);
    void hideChosen();
    void checkStaminaExist(const Ptr<PlayerHero>& hero);
    void getRequerement();
    void clearAfterCancel();
    void priceChange(const std::string& text);
    void lockSend();
    void send();
    Routine refreshCards();

    Ref<CarouselVerticalScroller> _scrollRect;
    Ref<PrepareCard> _cardTemplate;
    Ref<HeroPortrait> _prepareCard;
    Ref<Text> _timer;
    Ref<SceneObject> _priceNotValid;
    Ref<Text> _rentComission;
    Ref<SceneObject> _rightRow;
    Ref<SceneObject> _reqierementLoading;
    Ref<Text> _requerement;
    Ref<InputField> _priceInput;
    Ref<Button> _send;

    LazyInjection<IGUITimer> _guiTimer;
    Ptr<Carousel<Ptr<PlayerHero>>> _carousel;
    List<Ref<PrepareCard>> _prepHeroList;
    Ptr<LockableContainer> _locker;
    int minPrice = 0;
    float basePrice = 0; // the fair price of the chosen hero
    int maxPrice = 0;
    Ref<IGUIDialog> staminaWarning;
    Ref<MessageBoxWindow> noPremWarning;
};

} // namespace tw
