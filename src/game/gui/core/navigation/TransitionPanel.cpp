#include "game/gui/core/navigation/TransitionPanel.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/resources/IResourceManager.h"
#include "game/core/scene/SceneObjects.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/controls/tabs/TabButton.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/navigation/AutobotLogo.h"
#include "game/gui/core/navigation/NavigationEntries.h"
#include "game/gui/core/navigation/TransitionSubbutton.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/platform/HelpshiftInitialization.h"

namespace tw {

namespace {

constexpr float kFadeInSeconds = 0.15f;
constexpr float kFadeOutSeconds = 0.1f;

} // namespace

TW_FIELDS(TransitionPanel, _buttonTemplate, _subButtonTemplate, _autoBotLogoTemplate, _subPanel);

void TransitionPanel::whenCreated() {
    GUIView::whenCreated();
    _buttonIcons = service<IResourceManager>()->getResourceAll<Sprite>(GUIConstant::spritePathResources({IconsPath}));
    for (const NavigationEntry& entry : navigationEntries()) {
        entry.rows.empty() ? createButton(entry) : createPanelButton(entry);
    }
    HelpshiftInitialization::updateNotificationCount();
    // The templates and the list come inactive from the panel's template, so there is nothing to switch off here. The
    // flags are listened to even when nothing was locked: the pass then has nothing to do.
    // No button carries a fill gauge, so the panel has no gauge template.

    const auto listen = [&](const char* eventName, EventHandler handler) {
        _subscriptions.add(service<IEventDispatcher>()->addEventListener(eventName, std::move(handler)));
    };
    listen(GlobalEventsName::OneElementInteractiveLock,
           bind(this, [this](const Payload& locked) { _isOneElementInteractiveLock = locked.as<bool>(); }));
    listen(GlobalEventsName::PersonStatusOnClanChange, bind(this, [this](const Payload& inClan) {
               if (!inClan.as<bool>()) {
                   hideSubpanelImmediate();
               }
           }));
    listen(GlobalEventsName::GlobalFlagsChanged, bind(this, &TransitionPanel::onGlobalFlagsUpdated));
    onGlobalFlagsUpdated();
}

void TransitionPanel::whenDestroyed() {
    _subscriptions.Dispose();
    GUIView::whenDestroyed();
}

void TransitionPanel::show() {
    GUIView::show();
    raiseRefreshed();
}

void TransitionPanel::hide() {
    const bool listWasOpen = listOpen();
    GUIView::hide();
    raiseRefreshed();
    if (listWasOpen) {
        raiseListClosed();
    }
}

void TransitionPanel::applyUIMode(UIMode mode, bool letterboxed) {
    // Its buttons are built from the player's flags, so not before those have come.
    if (!letterboxed && hasFlags(mode, UIMode::Bottom_Transition) && service<IPlayerState>()->inited()) {
        show();
    } else {
        hide();
    }
}

bool TransitionPanel::listOpen() const {
    return _subPanel && _subPanel->object()->activeInHierarchy();
}

bool TransitionPanel::anyListOpen() {
    const Ref<TransitionPanel> bar = SceneObjects::TransPanel::instance();
    return bar && bar->listOpen();
}

bool TransitionPanel::closeAnyList() {
    const Ref<TransitionPanel> bar = SceneObjects::TransPanel::instance();
    if (!bar || !bar->_activeTab || !bar->listOpen()) {
        return false;
    }
    bar->hideSubpanel();
    return true;
}

void TransitionPanel::raiseRefreshed() {
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::OtherUIRefreshed, "");
}

// Queued, as a row's tap opens its window before the list goes: by the time the waiters hear of it, the window is
// there to hold them.
void TransitionPanel::raiseListClosed() {
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::NavigationListClosed, "");
}

void TransitionPanel::createButton(const NavigationEntry& entry) {
    const Ref<TransitionButton> button = GUIUtils::dupe(_buttonTemplate);
    button->initAsButton(entry.name, openThenClose(entry));
    setSpriteAndNotifications(button, entry, entry.name);
}

void TransitionPanel::createPanelButton(const NavigationEntry& entry) {
    const SubButtons rows =
        entry.rows.map([&](const NavigationEntry& row) { return createSubbutton(row, entry.name); });
    const Ref<TransitionButton> tab = GUIUtils::dupe(_buttonTemplate);
    const auto open = [this, tab, rows, alignRight = entry.alignRight] { showSubpanel(tab, rows, alignRight); };
    tab->initAsTab(entry.name, bind(this, open), bind(this, &TransitionPanel::hideSubpanel));
    setSpriteAndNotifications(tab, entry, entry.name);
    // The auto-battle tab is named, badged and iconed like the others, its icon then giving way to the logo: a
    // tutorial pointer finds it by its name, where a copy named after the template would be one of many.
    if (entry.name == kAutobotTab) {
        addAutobotLogo(tab);
    }
}

Ref<TransitionSubbutton> TransitionPanel::createSubbutton(const NavigationEntry& entry, const std::string& parentName) {
    const Ref<TransitionSubbutton> row = GUIUtils::dupe(_subButtonTemplate);
    row->init(entry.name, openThenClose(entry), false, entry.isShown ? Delegate<bool()>(entry.isShown) : nullptr);
    setSpriteAndNotifications(row, entry, format("{0}_{1}", parentName, entry.name));
    return row;
}

Action<> TransitionPanel::openThenClose(const NavigationEntry& entry) {
    return bind(this, [this, name = entry.entry.empty() ? entry.name : entry.entry, arguments = entry.arguments] {
        _entries->open(name, arguments);
        hideSubpanelImmediate();
    });
}

void TransitionPanel::setSpriteAndNotifications(const Ref<LockableTransition>& button, const NavigationEntry& entry,
                                                const std::string& spriteName) {
    button->object()->setName(entry.name);
    localization()->translate(SceneUtils::findChildRecursive<Text>(button, "Text"), entry.name);
    if (const auto sprite = _buttonIcons.find([&](const Ptr<Sprite>& icon) { return icon->name() == spriteName; })) {
        SceneUtils::findChildRecursive<Image>(button, "Icon")->setSprite(sprite);
    }
    if (entry.countsBadges) {
        NotificationUtils::notifyMeAbout(button, entry.badges);
    } else {
        NotificationUtils::notifyMeAboutNoCount(button, entry.badges);
    }
    if (entry.lockedBy) {
        _lockedByFlag.add(*entry.lockedBy, button);
        button->lockMe({}, LockReason::Requirement);
        button->locker()->lockingFlag = entry.lockedBy;
    }
    button->object()->setActive(true);
}

void TransitionPanel::addAutobotLogo(const Ref<TransitionButton>& tab) {
    // Our tab template draws its own icon where the logo goes, so the logo takes the icon's place and the icon is
    // put away, where a logo laid beside it would have the two overlap.
    const Ref<SceneObject> icon = SceneUtils::findChildRecursive(tab, "Icon");
    icon->setActive(false);
    _autoBotLogo = instantiate(_autoBotLogoTemplate, tab);
    _autoBotLogo->object()->setSiblingIndex(icon->siblingIndex());
    _autoBotLogo->object()->setActive(true);
    _autoBotLogo->setParentTransition(tab);
    tab->getComponent<TransitionButtonColor>()->onSwapColor += bind(_autoBotLogo, &AutobotLogo::setSelectedColors);
}

void TransitionPanel::onGlobalFlagsUpdated() {
    for (const GlobalFlags flag : _lockedByFlag.keys()) {
        if (!service<IGameModel>()->getGlobalFlag(flag)) {
            _lockedByFlag.at(flag)->unlockMe();
            _lockedByFlag.erase(flag);
        }
    }
}

void TransitionPanel::showSubpanel(const Ref<TransitionButton>& tab, const SubButtons& subButtons, bool alignRight) {
    if (tab == _activeTab) {
        hideSubpanel();
        return;
    }
    if (_activeTab) {
        changeStateAllTypeTabs(false);
    }
    _activeTab = tab;
    changeStateAllTypeTabs(true);
    refillSubButtonPanel(subButtons);

    // First of all this completes a fade-out that still runs, which switches the list off.
    const auto fade = make<FaderSettings>();
    fade->target = _subPanel->object();
    fade->time = kFadeInSeconds;
    fade->isFadeIn = true;
    service<IGUIAnimation>()->fadeObject(fade);
    _subPanel->object()->setActive(true);
    raiseRefreshed();

    // The list lines up its left or right edge with the tab's, measured from the tab's centre: the bar lays its
    // buttons out, so a tab's anchored position is not where it is drawn.
    const Ref<RectTransform> tabRect = RectTransform::of(tab);
    const float tabCenter =
        transform()->inverseTransformPoint(tabRect->transformPoint(Vec3(tabRect->rect().center()))).x;
    const float shift = (tabRect->size().x - _subPanel->size().x) / 2;
    _subPanel->setAnchoredPosition({tabCenter + (alignRight ? shift : -shift), _subPanel->anchoredPosition().y});
    LayoutRebuilder::forceRebuild(_subPanel);
}

// Every tab's rows live in the list, made in their tabs' order, and wait there inactive: switching on the shown rows
// of one tab gives the list that tab's rows in its order, with nothing to move in or out.
void TransitionPanel::refillSubButtonPanel(const SubButtons& subButtons) {
    for (const Ref<TransitionSubbutton>& row : _subPanel->getComponentsInChildren<TransitionSubbutton>(true)) {
        row->object()->setActive(false);
    }
    bool isEven = false;
    for (const Ref<TransitionSubbutton>& row : subButtons) {
        if (row->isShown()) {
            row->changeButtonEven(isEven);
            row->object()->setActive(true);
            isEven = !isEven;
        }
    }
}

void TransitionPanel::hideSubpanel() {
    if (!_activeTab) {
        return;
    }
    const auto fade = make<FaderSettings>();
    fade->target = _subPanel->object();
    fade->time = kFadeOutSeconds;
    fade->onComplete = bind(this, [this] {
        _subPanel->object()->setActive(false);
        raiseRefreshed();
        raiseListClosed();
    });
    service<IGUIAnimation>()->fadeObject(fade);
    changeStateAllTypeTabs(false);
    _activeTab = nullptr;
}

void TransitionPanel::hideSubpanelImmediate() {
    if (_activeTab) {
        _subPanel->object()->setActive(false);
        changeStateAllTypeTabs(false);
        _activeTab = nullptr;
        raiseRefreshed();
        raiseListClosed();
    }
}

void TransitionPanel::changeStateAllTypeTabs(bool selected) {
    _activeTab->getComponent<TransitionButtonColor>()->swapColorToActive(selected);
    _activeTab->getComponent<TabButton>()->setIsSelected(selected);
    if (_autoBotLogo) {
        _autoBotLogo->setIsSelected(selected);
    }
}

// The wheel counts as a touch: it is the desktop's stand-in for a pinch, whose fingers going down on the map close the
// list on a phone as any other touch there does.
void TransitionPanel::frameUpdate() {
    if (!_activeTab || _isOneElementInteractiveLock || !Input::pointerDownOrWheel()) {
        return;
    }
    const Ref<Camera> camera = getComponentInParent<Canvas>()->rootCanvas()->eventCamera();
    if (!rectTransform()->containsScreenPoint(Input::pointerPosition(), camera) &&
        !_subPanel->containsScreenPoint(Input::pointerPosition(), camera)) {
        hideSubpanel();
    }
}

} // namespace tw
