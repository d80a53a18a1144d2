#pragma once

#include "game/battle/entry/prepare/BattlePrepareWindow.h"
#include "game/events/pair/IEventHeroTaskModel.h"
#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class CarouselScroller;
class EventCardProbability;
class HeroPortrait;
class HeroPortraitExtension;
class HeroRequementEvent;
class Image;
class PayElement;
class PrepareCard;
class Text;
enum class Recompense;

/// Where the player chooses the two heroes of the pair event. Once both slots are filled it asks for the pair's
/// cards, and only the cards of the pair still in the slots let the pair be sent.
class EventHeroTaskPrepareWindow : public GUIDialog, public ICarouselFactory<Ptr<PlayerHero>>, public ILockableView {
    TW_CLASS(EventHeroTaskPrepareWindow, GUIDialog);

public:
    using Tabs = BattlePrepareWindow::Tabs;
    static constexpr int kSlots = 2;
    static constexpr char NotReadyText[] = "dialog/tasks/button/not_ready";

    /// (hero 1, hero 2): the ids of the heroes' templates.
    Event<const std::string&, const std::string&> onSend;
    Event<const std::string&, const std::string&> onSendWithSkip;
    Event<const std::string&, const std::string&> onPrepare;

    void setModels(const Ptr<PlayerHeroesModel>& availableHeroes);
    /// In seconds; none closes the window.
    void setTimer(double secondsToStop);
    /// The cards of the pair last asked for; ignored unless that pair is still in the slots.
    void onPairPrepare(const List<Ptr<EventCardProbabilityData>>& probList, int duration, float costSkip);
    void updateSkipProgressPrice(Recompense kind, float secondsCost, int secondsToEnd);

    Tabs currentTab() const;
    void setCurrentTab(Tabs tab);
    /// The hero ids in the slots; empty for an empty slot.
    std::string slotHero(int slot) const;
    bool canSend() const;

    Ref<ICarouselItem<Ptr<PlayerHero>>> Create(const Ref<RectTransform>& parent) override;

    /// Puts a button with the text in the place of the send button, and marks the window's name.
    Ptr<LockableContainer> locker() const override { return _locker; }
    void lockMe(const std::string& lockedText, LockReason reason) override;
    void unlockMe() override;

protected:
    void whenCreated() override;
    void whenStarted() override;
    void whenDestroyed() override;

private:
    bool hasHeroesFor(Tabs tab) const;
    void selectTab(Tabs tab);
    void updateScrollContent();
    void selectCard(const Ref<HeroPortraitExtension>& card, bool isSelected);
    void initCard(const Ref<PrepareCard>& card);
    void doubleClick(const Ref<PrepareCard>& card);
    /// A filled slot was tapped, or its hero's card deselected: the slot empties.
    void prepareClick(int slot);
    void fillSlot(int slot, const Ptr<PlayerHero>& hero);
    int filledSlots() const;
    void setStateUnselected();
    void setLockState();
    void trySend();
    void raise(Event<const std::string&, const std::string&>& event);

    Ref<Text> _timer;
    Ref<CarouselScroller> _scrollRect;
    Ref<PrepareCard> _cardTemplate;
    /// The two chosen heroes' slots, in order, hidden while empty.
    List<Ref<HeroPortrait>> _slots;
    Ref<Text> _duration;
    Ref<Button> _send;
    Ref<SceneObject> _rewardProbGO;
    List<Ref<EventCardProbability>> _cardProbability;
    List<Ref<Image>> _heroPie;
    List<Ref<HeroRequementEvent>> _cardsBack;
    Ref<SceneObject> _message;
    Ref<Button> _prepare;
    Ref<Button> _cancel;
    Ref<PayElement> _skipProgressButton;

    Ptr<PlayerHeroesModel> _inventory;
    Ptr<LockableContainer> _locker;
    Ptr<TypedTabPanel<Tabs>> _tabPanel;
    Ptr<Carousel<Ptr<PlayerHero>>> _carousel;
    List<Ref<PrepareCard>> _inventoryItems;
    List<Ptr<PlayerHero>> _chosen = List<Ptr<PlayerHero>>(kSlots);
    /// The pair that the last `onPrepare` asked for, in slot order.
    List<std::string> _askedPair;
    bool _hasPairData = false;
    int _heroDuration = 0;
    /// The event's time left, in seconds, as the timer last showed it.
    std::int64_t _taskDuration = 0;
};

} // namespace tw
