#pragma once

#include "base/OrderedMap.h"
#include "engine/math/Color.h"
#include "game/core/events/Disposables.h"
#include "game/core/ioc/TheGame.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class AutobotLogo;
class IFeatureEntries;
class LockableTransition;
class Sprite;
class TransitionButton;
class TransitionSubbutton;
struct NavigationEntry;
enum class GlobalFlags;

/// The navigation bar along the bottom of the map screens. What it offers is the table in NavigationEntries.cpp.
class TransitionPanel : public GUIView, public IModePanel {
    TW_CLASS(TransitionPanel, GUIView);

    static constexpr char IconsPath[] = "transition_panel_icons";
    /// The ground of an idle tab.
    static constexpr Color InactiveColor{0, 0, 0, 0.65f};

    void show() override;
    void hide() override;
    void applyUIMode(UIMode mode, bool letterboxed) override;

    /// A tab's list is on the screen, fading in or out included. The toasts wait while it is: they would lie over the
    /// rows the player is about to tap. Its going raises `GlobalEventsName::NavigationListClosed`.
    bool listOpen() const;
    /// The same for the bar of the loaded scenes; false where there is none.
    static bool anyListOpen();
    /// The back key's first step: the list that the player opened last lies over the map and its windows, so the key
    /// closes it before anything else. Says whether there was one to close.
    static bool closeAnyList();

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    using SubButtons = List<Ref<TransitionSubbutton>>;

    void frameUpdate() override;

    void createButton(const NavigationEntry& entry);
    void createPanelButton(const NavigationEntry& entry);
    Ref<TransitionSubbutton> createSubbutton(const NavigationEntry& entry, const std::string& parentName);
    void setSpriteAndNotifications(const Ref<LockableTransition>& button, const NavigationEntry& entry,
                                   const std::string& spriteName);
    void addAutobotLogo(const Ref<TransitionButton>& tab);
    Action<> openThenClose(const NavigationEntry& entry);
    void onGlobalFlagsUpdated();

    void showSubpanel(const Ref<TransitionButton>& tab, const SubButtons& subButtons, bool alignRight);
    void refillSubButtonPanel(const SubButtons& subButtons);
    void hideSubpanel();
    void hideSubpanelImmediate();
    void changeStateAllTypeTabs(bool selected);
    void raiseRefreshed();
    void raiseListClosed();

    Ref<TransitionButton> _buttonTemplate;
    Ref<TransitionSubbutton> _subButtonTemplate;
    Ref<AutobotLogo> _autoBotLogoTemplate;
    Ref<RectTransform> _subPanel;

    Ref<TransitionButton> _activeTab;
    Ref<AutobotLogo> _autoBotLogo;
    List<Ptr<Sprite>> _buttonIcons;
    /// Once unlocked, a button stays so.
    OrderedMap<GlobalFlags, Ref<LockableTransition>> _lockedByFlag;
    bool _isOneElementInteractiveLock = false;
    Disposables _subscriptions;
    LazyInjection<IFeatureEntries> _entries;
};

} // namespace tw
