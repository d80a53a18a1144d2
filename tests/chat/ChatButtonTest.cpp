/*
 * Checks what a tap on the chat button does for each pairing of having rooms and having a
 * connection. The fixture builds the button with its icon, spinner and tooltip anchor on the
 * global canvas, and counts how often the button's click event fires. One test then walks a table
 * of states over that single button, so each row starts from whatever the row before it left
 * behind.
 */
#include "game/chat/windows/ChatButton.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

/// The chat button as the map's column holds it.
class ChatButtonStates : public ScriptedScreenTest {
protected:
    ChatButtonStates() {
        startGame();
        chat = spawn("{name: Chat, anchor: left, position: [200, 0], size: 152, ChatButton: {}, children: ["
                     "{name: _chatBtn, use: Kit/IconButton, size: 152, override: {_icon: {name: _iconImage}}},"
                     "{name: _loading, use: Kit/Spinner, size: 80},"
                     "{name: _chatTooltipAnchor, anchor: right, position: [8, 0], size: 8}]}",
                     GUICanvasGlobalContainer::globalCanvas())
                   ->getComponent<ChatButton>();
        chat->onChatClick += bind(chat, [this] { ++opened; });
        settle();
        icon = objectAt("Chat/_iconImage");
    }

    Ref<ChatButton> chat;
    Ref<SceneObject> icon;
    int opened = 0;
};

// What a tap does in each state, and where it explains itself.
TEST_F(ChatButtonStates, ATapOpensTheChatOnlyWithRoomsAndAConnectionAndElseSaysWhy) {
    struct Case {
        bool rooms;
        bool connected;
        const char* tooltip; // none: the chat opens
        bool iconShown;
    };
    const Case cases[] = {
        {true, true, nullptr, true},
        {true, false, "The chat is out of reach just now.", false},
        {false, true, "You are not in any room yet.", true},
        {false, false, "The chat is out of reach just now.", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "rooms " << each.rooms << ", connected " << each.connected);
        ASSERT_TRUE(chat->tryChangeChatState(each.rooms, each.connected));
        // Neighbouring rows must differ, and the first must differ from the button's starting
        // state, or the assertion above would see no change.
        EXPECT_FALSE(chat->tryChangeChatState(each.rooms, each.connected)) << "the same state again";
        EXPECT_EQ(icon->activeSelf(), each.iconShown);
        // The counter runs on through the rows: it goes from 0 to 1 in the first and stays there,
        // so each tap is judged by the difference.
        const int before = opened;
        tap("Chat/_chatBtn");
        runFrames(3);
        if (!each.tooltip) {
            EXPECT_EQ(opened, before + 1);
            continue;
        }
        EXPECT_EQ(opened, before);
        ASSERT_TRUE(Tooltip::currentTooltip);
        EXPECT_EQ(Tooltip::currentTooltip->tooltipText()->text(), each.tooltip);
        // The current tooltip is shared by the rows; one left standing could satisfy the next
        // row's check.
        Tooltip::currentTooltip->object()->destroy();
        runFrames(2);
    }
}

} // namespace
} // namespace tw
