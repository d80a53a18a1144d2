/*
 * Builds objects from small YAML templates and checks what overriding, nesting and the binding of
 * references make of them. The constructor registers the component classes and adds a few
 * templates under T/; the tests then spawn descriptions that extend or use these and read the
 * result through the components' fields. The last test feeds in faulty files and expects each
 * fault to be reported with its file and line.
 */
#include "engine/assets/Templates.h"
#include "base/Fields.h"
#include "engine/assets/Assets.h"
#include "engine/math/Color.h"
#include "engine/scene/ComponentClasses.h"
#include "engine/scene/Layers.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

enum class Mood { Calm, Stormy };
TW_ENUM_VALUES(Mood, Calm, Stormy);

struct Lamp : Component {
    TW_CLASS(Lamp, Component);
    // Content writes this as "color": the leading underscore may be left out there.
    Color _color;
    int power = 1;
    Mood mood = Mood::Calm;
    Ptr<TextAsset> note;
};
TW_FIELDS(Lamp, _color, power, mood, note);

// Being a Lamp itself, a Beacon can take a Lamp's place without breaking references of type Lamp.
struct Beacon : Lamp {
    TW_CLASS(Beacon, Lamp);
    float range = 0;
};
TW_FIELDS(Beacon, range);

// A plain struct in a list, which shows that references nested below a component's own fields are
// bound as well.
struct Berth {
    int number = 0;
    Ref<Lamp> light;
};
TW_STRUCT_FIELDS(Berth, number, light);

struct Harbor : Component {
    TW_CLASS(Harbor, Component);
    Ref<Lamp> _main;
    Ref<Lamp> _spare;
    Ref<Lamp> _lamp;
    List<Ref<Lamp>> _row;
    List<Berth> berths;
};
// A member of the first group that finds no match is a fault, as in "Harbor._main is unbound";
// those of the second may stay empty.
TW_TABLE(Harbor) {
    TW_MEMBERS(_main, _row, berths);
    TW_OPTIONAL(_spare, _lamp);
}

class TemplatesTest : public EngineTest {
protected:
    TemplatesTest() : EngineTest({.mountBundles = false}) {
        // Without this the names would be unknown components to the templates below.
        ComponentClasses::add<Lamp, Beacon, Harbor>();
        // The note is written as t/NOTE but means T/note.txt, so case does not matter. The slot in
        // T/Harbor sends children added by a derived template to Quay.
        addContent({
            {"T/note.txt", "ahoy"},
            {"T/Lamp.yaml", "Lamp: {power: 3, color: brass 0.5, mood: stormy, note: t/NOTE}"},
            {"T/Post.yaml", "children: [{name: _main, use: T/Lamp}, {name: _spare, use: T/Lamp}]"},
            {"T/Harbor.yaml", "{Harbor: {}, slot: Quay, children: [{name: Quay}, {name: _main, use: T/Lamp}]}"},
        });
    }
};

TEST_F(TemplatesTest, ADerivedTemplateChangesItsOwnCopyOnly) {
    const Ref<SceneObject> derived = spawn(R"(
extends: T/Harbor
layer: Water
override:
  main: {Beacon: {range: 9}, position: [1, 2, 3]}
children:
  - {name: boat, use: T/Post, remove: [_spare], override: {_main: {Lamp: {power: 5}}}}
  - {name: flag, parent: ., index: 0, active: false}
)");
    const Ref<Beacon> beacon = derived->getComponent<Harbor>()->_main.as<Beacon>();
    ASSERT_TRUE(beacon);
    EXPECT_EQ(beacon->object(), derived->find("_main"));
    // The Beacon replaced the Lamp; had it been added beside it, both would count as Lamps and
    // this would be 2.
    EXPECT_EQ(beacon->object()->getComponents<Lamp>().count(), 1);
    EXPECT_EQ(beacon->range, 9);
    // Power, mood, colour and note come over from the replaced Lamp, since the override gives
    // nothing but a range.
    EXPECT_EQ(beacon->power, 3);
    EXPECT_EQ(beacon->mood, Mood::Stormy);
    EXPECT_EQ(beacon->_color, Color::rgb(0xD9A441, 0.5f));
    EXPECT_EQ(beacon->note->text(), "ahoy");
    EXPECT_EQ(beacon->transform()->position(), Vec3(1, 2, 3));

    // The boat landed in the slot and lost its _spare; the flag named "." as its parent and so
    // sits on the root instead.
    EXPECT_EQ(derived->find("Quay/boat")->childCount(), 1);
    EXPECT_EQ(derived->find("Quay/boat/_main")->getComponent<Lamp>()->power, 5);
    // The layer given on the derived root reaches down into templates used inside it.
    EXPECT_EQ(derived->find("Quay/boat/_main")->layer(), Layers::kWater);
    EXPECT_EQ(derived->child(0)->name(), "flag");
    EXPECT_FALSE(derived->child(0)->activeSelf());

    // A fresh copy of the base must show no trace of the overrides above.
    const Ref<SceneObject> plain = Templates::instantiate("T/Harbor");
    EXPECT_EQ(plain->name(), "Harbor(Clone)");
    EXPECT_EQ(plain->childCount(), 2);
    EXPECT_FALSE(plain->getComponentInChildren<Beacon>());
}

TEST_F(TemplatesTest, ReferencesBindByNameAndPreferTheFilesOwnObjects) {
    const Ref<SceneObject> root = spawn(R"(
components: [Harbor, Lamp]
children:
  - {use: T/Post}
  - {name: a, children: [{name: b, children: [{name: _main, use: T/Lamp}]}]}
  - {name: _row, children: [{use: T/Lamp, repeat: 3}, {name: dark}]}
)");
    const Ref<Harbor> harbor = root->getComponent<Harbor>();
    // Post holds a _main as well, and nearer to the root, but that one belongs to the used
    // template and gives way to the file's own.
    EXPECT_EQ(harbor->_main->object(), root->find("a/b/_main"));
    // The sole _spare is inside Post, so it is not bound, and being optional it is no fault.
    EXPECT_FALSE(harbor->_spare);
    EXPECT_EQ(harbor->_lamp->object(), root);
    // The list gathers the lamps below the object named _row; the child without a Lamp adds no
    // entry.
    EXPECT_EQ(harbor->_row.count(), 3);
}

TEST_F(TemplatesTest, GivenReferencesReachSiblingsTemplatesAndNothing) {
    const Ref<SceneObject> root = spawn(R"(
children:
  - Harbor: {main: ~, spare: T/Lamp, row: [Post/_spare, Post/_main], berths: [{number: 4, light: /Post/_main}]}
  - {use: T/Post}
)");
    const Ref<Harbor> harbor = root->getComponentInChildren<Harbor>();
    // An explicit null leaves even a required reference empty without complaint.
    EXPECT_FALSE(harbor->_main);
    // A template's name binds to the template itself, not to a new instance of it.
    EXPECT_EQ(harbor->_spare->object(), Templates::find("T/Lamp"));
    EXPECT_EQ(harbor->_row[0]->object(), root->find("Post/_spare"));
    ASSERT_EQ(harbor->berths.count(), 1);
    EXPECT_EQ(harbor->berths[0].number, 4);
    // The leading slash starts the path at the root, and it leads to the same lamp as the relative
    // path in the row.
    EXPECT_EQ(harbor->berths[0].light, harbor->_row[1]);
}

TEST_F(TemplatesTest, TheContentCheckNamesFileLineAndFault) {
    // A case's position becomes its file name, so the last entry, at index 13, extends itself.
    // Inserting a case before it means changing that number.
    const std::pair<std::string, std::string> cases[] = {
        {"Lantern: {}", "unknown component 'Lantern'"},
        {"Lamp: {watts: 2}", "Lamp has no field 'watts'"},
        {"Lamp: {power: much}", "expected a whole number"},
        {"Lamp: {mood: odd}", "expected one of Calm, Stormy"},
        {"Lamp: {note: T/none}", "there is no TextAsset 'T/none'"},
        {"Harbor: {}", "Harbor._main is unbound"},
        {"Harbor: {main: nowhere}", "there is no object or template 'nowhere'"},
        {"Harbor: {main: .}", "'.' has no Lamp"},
        {"children: [{use: T/None}]", "there is no template 'T/None'"},
        {"override: {ghost: {}}", "there is no object 'ghost'"},
        {"colour: red", "unknown key 'colour'"},
        {"name: again", "the key 'name' is given twice"},
        {"children: [}", "illegal flow end"},
        {"extends: Bad/13", "is built from itself"},
    };
    std::map<std::string, std::string> files;
    for (const auto& [line, fault] : cases) {
        files["Bad/" + std::to_string(files.size()) + ".yaml"] = "name: bad\n" + line;
    }
    addContent(files);

    const List<std::string> faults = Assets::checkAll();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string place = "Bad/" + std::to_string(i) + ".yaml:2: ";
        const std::string fault = faults.find([&](const std::string& f) { return f.find(place) != f.npos; });
        EXPECT_THAT(fault, HasSubstr(cases[i].second)) << cases[i].first;
    }
    // The sound templates of the fixture are checked in the same run and must not be reported.
    EXPECT_THAT(faults, testing::Not(testing::Contains(ContainsRegex("/T/\\w+\\.yaml"))));
}

} // namespace
} // namespace tw
