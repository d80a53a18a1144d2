/*
 * Lets a developer edit one hero of a test battle and writes each edit straight into the HeroData
 * given to show(). A GearSettingItem holds one item as text and a count. When it changes, its
 * event makes TestHeroSettings read its rows again and rebuild the hero's gear lists, and
 * TestHeroSettings then raises its own event for the screen. show() has to run before any edit, as
 * the handlers use the entry without checking it.
 */
#include "game/devtools/TestBattleRows.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/libraries/ISimpleLibrary.h"

namespace tw {
namespace {

using TestBattle::HeroData;

constexpr char kGearRowTemplate[] = "GUI/Developer/GearSettingItem";

/// Paints are kept as they are: no row shows or changes them.
constexpr std::pair<GOInventoryType, List<Ptr<GearData>> HeroData::*> kGearLists[] = {
    {GOInventoryType::gear_item, &HeroData::gear},
    {GOInventoryType::gear_gem, &HeroData::gems},
    {GOInventoryType::gear_skillbook, &HeroData::skillbooks},
};

} // namespace

std::optional<int> readInteger(const std::string& text) {
    const std::optional<int> number = text::tryParseInt(text);
    if (!number) {
        service<ILog>()->LogErrorFormat("TestBattleScene", "'{0}' is not an integer", text);
    }
    return number;
}

void offer(Dropdown& dropdown, List<std::string> options, const std::string& chosen) {
    // The index is looked up before the options are moved away. A name that is not among them
    // gives index 0.
    const int index = std::max(0, options.indexOf(chosen));
    dropdown.setOptions(std::move(options));
    dropdown.setValueWithoutNotify(index);
}

TW_FIELDS(GearSettingItem, typeText, idInputField, countInputField, idSelect, removeButton);

void GearSettingItem::init(GOInventoryType type, const std::string& id, int count) {
    _type = type;
    _count = count;
    typeText->setText(enumName(type));
    idInputField->setTextWithoutNotify(id);
    countInputField->setTextWithoutNotify(std::to_string(count));
    List<std::string> ids = sortedIventoryItems();
    ids.insertAt(0, "");
    // An id that the library does not offer leaves the first option selected, but its text stays
    // in the id field, which is what item() reads.
    offer(*idSelect, ids, id);

    idInputField->onEndEdit += bind(this, [this] { onChanged(); });
    countInputField->onEndEdit += bind(this, &GearSettingItem::countEdited);
    idSelect->onValueChanged += bind(this, &GearSettingItem::idSelected);
    removeButton->onClick += bind(this, &GearSettingItem::remove);
}

Ptr<GearData> GearSettingItem::item() const {
    if (idInputField->text().empty()) {
        return nullptr;
    }
    const List<std::string> parts = text::split(idInputField->text(), ':');
    const Ptr<GearData> data = make<GearData>();
    data->item_id = parts[0];
    // The part after the colon is the tier: "helm:3" gives 3, "helm" alone gives 1, and "helm:x"
    // gives 0.
    data->tier = parts.count() > 1 ? text::tryParseInt(parts[1]).value_or(0) : 1;
    data->equipped = _count;
    return data;
}

List<std::string> GearSettingItem::sortedIventoryItems() const {
    const auto library = service<ISimpleLibrary<GearTemplate>>();
    List<std::string> names;
    for (const std::string& id : library->keys()) {
        if (const Ptr<GearTemplate> gear = library->itemById(id); gear->type == _type) {
            names.append(gear->tier.keys().map([&](const std::string& tier) { return id + ":" + tier; }));
        }
    }
    // The names are compared as text, so "helm:10" comes before "helm:2".
    names.sort();
    return names;
}

void GearSettingItem::countEdited(const std::string& text) {
    // Text that is not an integer leaves the count as it was.
    _count = readInteger(text).value_or(_count);
    onChanged();
}

void GearSettingItem::idSelected(int index) {
    idInputField->setTextWithoutNotify(idSelect->options()[index]);
    onChanged();
}

void GearSettingItem::remove() {
    // The order matters. The row is switched off before its event makes the hero settings collect
    // their rows again, and it is destroyed last because the event being raised belongs to it.
    object()->setActive(false);
    onChanged();
    object()->destroy();
}

TW_FIELDS(TestHeroSettings, heroesList, level, enhance, enhanceText, gearLevel, gearSelectDropdown, addGearButton,
          gearRows);

void TestHeroSettings::whenCreated() {
    // The handlers are connected once, here, and not in show(), which runs again at each swap of
    // the parties. They go through _entry and so edit whichever hero was shown last.
    heroesList->onValueChanged += bind(this, [this](int index) {
        _entry->heroName = heroesList->options()[index];
        onChanged();
    });
    enhance->onValueChanged += bind(this, [this](float value) {
        _entry->heroEnhanceLevel = static_cast<int>(value);
        enhanceText->setText(toString(_entry->heroEnhanceLevel));
        onChanged();
    });
    level->onEndEdit += bind(this, [this] { editNumber(&HeroData::heroLevel, *level); });
    gearLevel->onEndEdit += bind(this, [this] { editNumber(&HeroData::gearLevel, *gearLevel); });
    addGearButton->onClick += bind(this, [this] {
        addGearRow(enumValues<GOInventoryType>()[gearSelectDropdown->value()], "", 1);
        onChanged();
    });
}

void TestHeroSettings::show(Ptr<HeroData> entry, List<std::string> heroNames) {
    _entry = std::move(entry);
    heroNames.insertAt(0, HeroData::NoHero);
    offer(*heroesList, heroNames, _entry->heroName);
    // A saved hero that the catalogue has since lost becomes none.
    _entry->heroName = heroNames[heroesList->value()];
    level->setTextWithoutNotify(toString(_entry->heroLevel));
    gearLevel->setTextWithoutNotify(toString(_entry->gearLevel));
    enhance->setValueWithoutNotify(static_cast<float>(_entry->heroEnhanceLevel));
    enhanceText->setText(toString(_entry->heroEnhanceLevel));
    offer(*gearSelectDropdown, enumValues<GOInventoryType>().map(enumName<GOInventoryType>), "");

    // The rows of the hero shown before have to go first, or updateHeroGear() would collect them
    // with the new ones and write that hero's gear into this entry.
    for (const Ref<GearSettingItem>& row : gearRows->getComponentsInChildren<GearSettingItem>()) {
        SceneUtils::disableDestroy(row);
    }
    // Nothing in this loop may raise a row's onChanged: updateHeroGear() would clear the very list
    // being walked. That is why init() fills its fields without notice.
    for (const auto& [type, list] : kGearLists) {
        for (const Ptr<GearData>& item : (*_entry).*list) {
            addGearRow(type, format("{0}:{1}", item->item_id, item->tier), item->equipped);
        }
    }
}

void TestHeroSettings::editNumber(int HeroData::*number, InputField& field) {
    int& value = (*_entry).*number;
    // Unreadable text keeps the number, and the field is set back to it: "abc" typed over level 12
    // shows 12 again.
    value = readInteger(field.text()).value_or(value);
    field.setTextWithoutNotify(toString(value));
    onChanged();
}

void TestHeroSettings::addGearRow(GOInventoryType type, const std::string& id, int count) {
    const Ref<GearSettingItem> row =
        Templates::instantiate(kGearRowTemplate, gearRows)->getComponent<GearSettingItem>();
    row->init(type, id, count);
    row->onChanged += bind(this, &TestHeroSettings::updateHeroGear);
}

void TestHeroSettings::updateHeroGear() {
    // The lists are rebuilt whole from the rows, so added, changed and removed rows need no
    // separate handling. A row without an id gives no item and is passed over.
    for (const auto& [type, list] : kGearLists) {
        List<Ptr<GearData>>& items = (*_entry).*list;
        items.clear();
        for (const Ref<GearSettingItem>& row : gearRows->getComponentsInChildren<GearSettingItem>()) {
            if (const Ptr<GearData> item = row->item(); item && row->type() == type) {
                items.push_back(item);
            }
        }
    }
    onChanged();
}

} // namespace tw
