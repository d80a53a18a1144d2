#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/devtools/TestBattle.h"

/// The parts of the test battle screen that edit one hero.
namespace tw {

class Button;
class Dropdown;
class InputField;
class Slider;
class Text;

/// The integer in a field's text. Anything else is logged and gives nothing.
std::optional<int> readInteger(const std::string& text);
/// Offers the options with `chosen`, or else the first, selected.
void offer(Dropdown& dropdown, List<std::string> options, const std::string& chosen);

/// One piece of gear, gem, book or paint: "id:tier" and a count.
/// Its list of ids is the kit's dropdown: a tap opens the sorted "id:tier" names of its kind, and the one chosen goes
/// into the id field, which is what a button opening a grid of id buttons would do.
class GearSettingItem : public Component {
    TW_CLASS(GearSettingItem, Component);

    Event<> onChanged;

    void init(GOInventoryType type, const std::string& id, int count);
    GOInventoryType type() const { return _type; }
    /// Empty while no id is given.
    Ptr<GearData> item() const;

private:
    List<std::string> sortedIventoryItems() const;
    void countEdited(const std::string& text);
    void idSelected(int index);
    void remove();

    Ref<Text> typeText;
    Ref<InputField> idInputField;
    Ref<InputField> countInputField;
    /// The ids of the gear library of this row's kind, as "id:tier" in text order: a choice goes into the id field
    /// and updates the hero, as a tap on a button of an id grid would.
    Ref<Dropdown> idSelect;
    Ref<Button> removeButton;
    GOInventoryType _type = GOInventoryType::gear_item;
    int _count = 0;
};

class TestHeroSettings : public Component {
    TW_CLASS(TestHeroSettings, Component);

    /// The entry was edited.
    Event<> onChanged;

    void show(Ptr<TestBattle::HeroData> entry, List<std::string> heroNames);

protected:
    void whenCreated() override;

private:
    void editNumber(int TestBattle::HeroData::*number, InputField& field);
    void addGearRow(GOInventoryType type, const std::string& id, int count);
    void updateHeroGear();

    Ref<Dropdown> heroesList;
    Ref<InputField> level;
    Ref<Slider> enhance;
    Ref<Text> enhanceText;
    Ref<InputField> gearLevel;
    Ref<Dropdown> gearSelectDropdown;
    Ref<Button> addGearButton;
    Ref<SceneObject> gearRows;
    Ptr<TestBattle::HeroData> _entry;
};

} // namespace tw
