#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/chat/taunts/TauntMessageSubWindow.h"
#include "game/gui/core/style/GUIConstant.h"
#include "support/game/ScreenTest.h"
#include "support/game/TauntChooserSheet.h"

namespace tw {
namespace {

/// The defence team's chooser, over the messages "ahoy" (for everything) and "nap" (for the defence team).
class TauntChooser : public ScriptedScreenTest {
protected:
    TauntChooser() {
        startGame("{'custom_messages.available': {'ahoy': 1, 'nap': 1, 'mine': 1}}");
        chooser = spawnTauntChooser(*this);
    }

    Ref<SceneObject> row(std::string_view shownText) {
        for (const Ref<Text>& text : chooser->object()->getComponentsInChildren<Text>()) {
            if (text->text() == shownText) {
                return text->object()->parent();
            }
        }
        throw Error("no row shows " + std::string(shownText));
    }

    Ref<TauntMessageSubWindow> chooser;
};

// An init puts its own request in the place of the one before: a second opening sends one request, not two, and the
// owner's handler added after it runs too. The panel is styled as a PvP window and marks in the colour of action.
TEST_F(TauntChooser, AnInitReplacesTheRequestAndTheOwnersHandlerFollows) {
    chooser->initDefenders();
    chooser->initDefenders();
    int owner = 0;
    chooser->onSelected += [&] { ++owner; };
    runFrames(2);
    EXPECT_NE(chooser->object()->getComponent<Image>()->color(), Color::white()) << "the PvP section's back";

    const Ref<SceneObject> nap = row("Wake me when you have lost.");
    tap(nap);
    runFrames(2);
    EXPECT_EQ(server().requests("defenders_set_message").count(), 1);
    EXPECT_EQ(owner, 1);
    EXPECT_FALSE(chooser->object()->activeSelf()) << "a choice hides the panel";

    chooser->object()->setActive(true);
    runFrames(2);
    const Ref<SceneObject> mark = row("Wake me when you have lost.")->findDescendant("_mark");
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(mark->getComponent<Image>()->color(), GUIConstant::ColorAction());
}

} // namespace
} // namespace tw
