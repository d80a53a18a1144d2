#pragma once

#include "game/data/mercenary/IMercenaryModel.h"
#include "game/heroes/development/mercenary/views/MercenaryWindow.h"

namespace tw {

class HeroPortrait;
class IGUITimer;
class InputField;
struct RecompenseHelper;

/// Rents one of the player's own heroes out: the candidates, the chosen one on a large card, the price range that the
/// server allows for it, and the price per battle, which must be a whole number in that range before it can be sent.
class MercPrepareWindow : public MercenaryWindow {
    TW_CLASS(MercPrepareWindow, MercenaryWindow);

public:
    Event<const std::string&, int> onHeroRent;
    Event<const std::string&> onGetPrice;
    Event<const Ptr<PlayerHero>&> onCheckRecoverPrice;
    Event<const std::string&> onStaminaRecover;

    List<Ptr<PlayerHero>> availableHeroes;

    void setTimer(double secondsToStop);
    void setRequerement(const std::string& heroId, const RentPrice& price);
    void showStaminaWarning(const Ptr<RecompenseHelper>& price);
    void updModels(const Ptr<PlayerHero>& before, const Ptr<PlayerHero>& after);
    void showCandidates();

    bool sendUnlocked() const;
    const Ptr<PlayerHero>& chosenHero() const { return _chosen; }
    /// The price that the field is given for a fair price: a whole number within the range.
    static int wholePriceWithin(float fairPrice, int least, int most);

protected:
    void whenCreated() override;
    void closeImpl() override;

private:
    void selectCard(const Ptr<PlayerHero>& hero);
    void deselect();
    void checkStaminaExist(const Ptr<PlayerHero>& hero);
    void priceChange(const std::string& text);
    void lockSend(bool locked);
    void send();
    void markChosen();

    Ref<SceneObject> _heroList;
    Ref<HeroPortrait> _cardTemplate;
    Ref<HeroPortrait> _prepareCard;
    Ref<Text> _timer;
    Ref<SceneObject> _priceNotValid;
    Ref<Text> _rentComission;
    Ref<SceneObject> _rightRow;
    Ref<SceneObject> _reqierementLoading;
    Ref<Text> _requerement;
    Ref<InputField> _priceInput;
    Ref<Button> _send;
    Ref<Button> _sendLocked;

    LazyInjection<IGUITimer> _guiTimer;
    Ptr<PlayerHero> _chosen;
    int _minPrice = 0;
    int _maxPrice = 0;
    Ref<IGUIDialog> _staminaWarning;
};

} // namespace tw
