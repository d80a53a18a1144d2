#pragma once

#include "base/Event.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class ButtonExtended;
class HeroPortrait;

/// The information button that a tap brings up over a card of an `ItemsListView`. It opens the hero screen on that
/// list. A window loads one menu and appends all its cards to it.
class HeroPortraitInfoMenu : public GUIView {
    TW_CLASS(HeroPortraitInfoMenu, GUIView);

    static constexpr char LogTag[] = "HeroPortraitInfoMenu";

    /// While the question answers true, the list's battle heroes open as the player's own.
    static Ref<HeroPortraitInfoMenu> load(const Ref<HeroPortrait>& target,
                                          Delegate<bool()> convertFromGOHeroesToPlayerHeroes = {});
    static void append(const Ref<HeroPortrait>& target, const Ref<HeroPortraitInfoMenu>& reference);

    /// The hero's id, from the context menu only.
    Event<const std::string&> onInfo;
    Ref<HeroPortrait> portrait;

    using GUIView::show;
    void show(const Ref<HeroPortrait>& target);
    virtual void init(const Ref<HeroPortrait>& target);

protected:
    static void initTransitionColor(const List<Ref<ButtonExtended>>& targets);
    static void setShown(const Ref<ButtonExtended>& button, bool shown);

    void whenCreated() override;
    void frameUpdate() override;
    virtual std::string infoArgument() const { return {}; }

    Ref<ButtonExtended> _infoButton;

private:
    void onInfoClicked();
    void openHeroInfo(bool asPlayerHeroes);
};

} // namespace tw
