#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/OrderedMap.h"
#include "game/gui/core/views/GUIDialog.h"
#include "game/ships/techtree/windows/UpgradeStatus.h"

namespace tw {

class Animator;
class ButtonExtended;
class CardBonuses;
class GUILocalized;
class Image;
class PayElement;
class RequementElement;
class Text;
class TimerRound;
struct RecompenseHelper;

/// One cabin: its buff now and at the next level, what unlocking it needs, and the step that is bought or runs.
/// `TechTreePresenter` fills it; on another player's ship it only shows.
class ShipUpgradeWindow : public GameplayWindow {
    TW_CLASS(ShipUpgradeWindow, GameplayWindow);

    enum class BuffModes { Percent, Cards };

    Event<const std::string&> onUpgradeClick;
    Event<const std::string&> onSkipClick;

    void setLocked(bool isLocked);
    /// The values are whole percents.
    void update(const std::string& buffId, int lvl, int buffBonus, int nextBuffBonus);
    void updateCardBonus(const std::string& buffId, int lvl, float cardBonus, float nextCardBonus);
    /// Without lists the block is hidden. The map goes from an entity name to whether it is met.
    void setRequements(const OrderedMap<std::string, bool>* requements, const List<int>* values);
    void setUpgStatus(UpgradeStatus status);
    void setUpgradePrice(const Ptr<RecompenseHelper>& price);
    void setSkipPrice(const Ptr<RecompenseHelper>& price);
    void setUpgradeTime(std::int64_t remain, std::int64_t duration, Action<TimeSpan> onUpdate);

protected:
    void whenCreated() override;

private:
    void update(const std::string& buffId, int lvl);
    void setMode(BuffModes mode);
    void showValues(bool next);
    void setUpgradeActive(bool isActive);
    void clickUpgrade();
    void clickSkip();
    void attachTooltip(bool attached);
    void showTooltip();

    Ref<Text> shipName;
    Ref<Text> level;
    Ref<Text> description;
    Ref<Image> buffIcon;
    Ref<Text> buffNum;
    Ref<TimerRound> upgradeTimer;
    Ref<SceneObject> requirementsObj;
    Ref<RectTransform> requementsRect;
    Ref<RequementElement> requement;
    Ref<Text> full;
    Ref<Text> upgradeText;
    Ref<SceneObject> actionsRoot;
    Ref<SceneObject> requirementsRoot;
    Ref<ButtonExtended> preUpgrade;
    Ref<ButtonExtended> cancelUpgrade;
    Ref<PayElement> skipUpgrade;
    Ref<PayElement> upgrade;
    Ref<SceneObject> upgradeProgress;
    Ref<SceneObject> requementFailed;
    Ref<Animator> animator;
    Ref<ButtonExtended> _toolTipButton;
    /// The texts of the buff's kind, read on the first tooltip.
    std::string _tooltipTitle;
    std::string _tooltipDescription;
    Ref<CardBonuses> _cardBonuses;
    Ref<RectTransform> _buffsContent;

    std::string _currentBuffId;
    int _lvl = 0;
    int _buffBonus = 0;
    int _nextBuffBonus = 0;
    BuffModes _buffMode = BuffModes::Percent;
    float _cardBonusValue = 0;
    float _cardNextBonusValue = 0;
    List<Ref<RequementElement>> _requementLines;
};

TW_ENUM(ShipUpgradeWindow::BuffModes);

} // namespace tw
