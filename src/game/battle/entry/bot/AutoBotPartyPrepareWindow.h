#pragma once

#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class CarouselScroller;
class HeroPortraitExtension;
class PrepareCard;
class RectTransform;
class Text;
struct NumberAdditionSettings;
struct PlayerHero;
template <class TData>
class Carousel;

/// One place of the bot's party: the hero in it, or a lock beyond the player's limit.
class AsptbotParty : public Component {
    TW_CLASS(AsptbotParty, Component);

    static constexpr char LockTooltipLoc[] = "bot_settings_hero_slot_locked";

    Event<const Ptr<PlayerHero>&> onDeselectCard;

    void addSelectCard(const Ptr<PlayerHero>& hero);
    void deSelectCard();
    void lockItem(bool isLock);
    void disableItem();
    bool isSelect() const { return _isSelect; }
    bool isLock() const { return _isLock; }
    /// Empty while the card shows no hero.
    std::string id() const;
    const Ref<PrepareCard>& card() const { return _card; }

protected:
    void whenCreated() override;

private:
    Ref<SceneObject> _lock;
    Ref<PrepareCard> _card;
    Ref<Button> _lockClick;

    bool _isSelect = false;
    bool _isLock = false;
};

/// Where the player chooses the heroes that the bot fights with: the party as pages of slots over a list of the
/// heroes that may join, with how many places are filled and what the party weighs. Nothing reaches the server unless
/// the player sends or clears the party.
class AutoBotPartyPrepareWindow : public GUIDialog, public ICarouselFactory<Ptr<PlayerHero>> {
    TW_CLASS(AutoBotPartyPrepareWindow, GUIDialog);

    static constexpr int CountPerPage = 14;

    Event<const List<std::string>&> onPartyCompleted;

    AutoBotPartyPrepareWindow();
    ~AutoBotPartyPrepareWindow() override;

    void init(int selected, int maxSelected, const List<Ptr<PlayerHero>>& availableHeroes,
              const List<std::string>& startParty);
    void changePage(bool forward);
    void clearAllSelected();
    void send();

    Ref<ICarouselItem<Ptr<PlayerHero>>> Create(const Ref<RectTransform>& parent) override;

    const List<std::string>& party() const { return _party; }
    /// Where the weight's count is heading.
    int weight() const { return _weight; }
    int currentPage() const { return _curPage; }
    const List<Ref<AsptbotParty>>& slots() const { return _selectedDict; }

protected:
    void whenCreated() override;
    void whenStarted() override;
    void closeImpl() override;
    void whenDestroyed() override;

private:
    void selectExistParty();
    void reVisibleClear();
    void setHeroCounter();
    void reInitItems();
    void initScrollContent();
    Routine initScrollContentWhenShown();
    void selectCard(const Ref<HeroPortraitExtension>& card, bool isSelected);
    void deSelectCard(const Ptr<PlayerHero>& hero);
    int getPartyFirstEmpty() const;
    bool havePartyHeroId(const std::string& id) const;
    void clearPartyHeroId(const std::string& id);
    void animatePartyWeight(int change);
    void shakeParty();
    void initCard(const Ref<PrepareCard>& card);
    Ptr<PlayerHero> availableHero(const std::string& id) const;
    void showWeight(float value);

    Ref<Text> _selectedCounter;
    Ref<CarouselScroller> _scrollRect;
    Ref<PrepareCard> _cardTemplate;
    Ref<AsptbotParty> _slotTemplate;
    Ref<Text> _partyWeight;
    Ref<RectTransform> _grid;
    Ref<Button> _prev;
    Ref<Button> _next;
    Ref<Button> _send;
    Ref<Button> _clear;
    Ref<Button> _clearLock;

    List<std::string> _party;
    int _rangSelected = 0;
    int _maxSelected = 0;
    int _curPage = 0;
    List<Ref<AsptbotParty>> _selectedDict;
    List<Ptr<PlayerHero>> _availableHeroes;
    List<std::string> _startParty;
    List<Ref<PrepareCard>> _prepHeroList;
    Ptr<Carousel<Ptr<PlayerHero>>> _carousel;
    int _weight = 0;
    Ptr<NumberAdditionSettings> _additionSettings;
    std::string _partyWeightText;
    std::string _counterStartLoc;
};

} // namespace tw
