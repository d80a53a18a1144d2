/*
 * Spawns a toggle row from an inline description in a running game, shows it with a name key, two
 * choices and a starting index, and checks the name displayed, the index reported back and the
 * current choice.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/profile/settings/SettingsItems.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

class SettingsRows : public ScriptedScreenTest {
protected:
    void SetUp() override { startGame(); }
};

TEST_F(SettingsRows, ARowWithoutAnExplanationShowsItsNameAndChoice) {
    // The toggle row of the kit with no line under its name.
    const Ref<SceneObject> row = spawn(R"(
extends: Kit/Row
size: [1800, 168]
SettingsToggle: {}
children:
  - name: Texts
    fill: [40, 0, 800, 0]
    children:
      - {name: _name, use: Kit/HeadingText, height: 72, loc: "dialog/settings/{0}"}
  - name: _tabPanel
    anchor: right
    size: [600, 132]
    TabPanel: {}
    HorizontalLayoutGroup: {spacing: 8, alignment: right}
    children:
      - name: _template
        use: Kit/Tab
        active: false
        size: [280, 132]
        TabButton: {_selectedSprite: "GUI/Sprites/kit#button_sea", _deselectedSprite: "GUI/Sprites/kit#inset"}
        override:
          _label: {loc: "dialog/settings/{0}"}
)",
                                       GUICanvasGlobalContainer::globalCanvas());
    List<int> chosen;
    // No tap is made in this test, so the report of index 1 has to come from showing the row
    // itself. The description key is passed although the layout has no object for it.
    row->getComponent<SettingsToggle>()->show(
        {{"music_enabled", "music_enabled/description"}, {"off", "on"}, 1, [&](int index) {
             chosen.push_back(index);
         }});
    runSeconds(0.2f);
    EXPECT_EQ(row->findDescendant("_name")->getComponent<Text>()->text(), "Music");
    // The whole list is compared, so a repeated report of 1 fails as well.
    EXPECT_EQ(chosen, List<int>{1});
    EXPECT_EQ(row->getComponent<SettingsToggle>()->current(), 1);
}

} // namespace
} // namespace tw
