#pragma once

#include "base/Event.h"
#include "game/clan/widgets/ClanElement.h"
#include "game/clan/widgets/ClanView.h"

namespace tw {

class Button;
class LayoutElement;
class Text;
class VerticalLayoutGroup;
struct CooldownData;
struct GOClanMeta;
struct WarData;
enum class ClanWarState;

/// One row of the league's division: a clan row of the clan lists with its war state, or a separator between the zones
/// of promotion, staying and demotion.
class DivisionElement : public ClanElement {
    TW_CLASS(DivisionElement, ClanElement);

    static constexpr float ClanHeight = 180;
    static constexpr float SeparatorHeight = 80;

    Action<const Ptr<GOClanMeta>&> onClanWarClick;

    void SetData(const Ptr<GOClanMeta>& data) override;
    void setClanWarData(ClanWarState warState, const Ptr<WarData>& warData, std::int64_t cooldown);

protected:
    void whenCreated() override;

private:
    void showWarTooltip(const Ptr<WarData>& warData);
    void showTooltip(const Ref<SceneObject>& anchor, const std::string& state, std::optional<std::int64_t> timeEnd,
                     const std::string& preTimer = {});

    Ref<SceneObject> separator;
    Ref<Text> separatorText;
    Ref<SceneObject> clan;
    Ref<LayoutElement> layoutElement;
    /// Laid out again after each fill.
    Ref<VerticalLayoutGroup> _commonLayout;
    Ref<SceneObject> clanWarElements;
    Ref<Button> clanWarAttackButton;
    Ref<Button> clanWarAttackUnavailableButton;
    Ref<Text> clanWarText;
    Ref<Button> clanWarTextButton;
};

/// The clans of the player's division in ranking order, split by the zones' separators.
class DivisionView : public ClanView<DivisionElement, Ptr<GOClanMeta>> {
    TW_CLASS(DivisionView, GUIView);

    Event<const Ptr<GOClanMeta>&> onClanWarClick;

    void SetupPoolItem(const List<Ptr<GOClanMeta>>& clans) { setContent(clans); }
    void clearDataSources() { clearRows(); }
    /// The rows made so far.
    const List<Ref<DivisionElement>>& rows() const { return _rows; }

protected:
    const Ref<DivisionElement>& rowTemplate() const override { return _divisionElement; }
    void initElement(const Ref<DivisionElement>& row) override;

private:
    Ref<DivisionElement> _divisionElement;
};

} // namespace tw
