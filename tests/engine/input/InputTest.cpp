/*
 * Feeds raw touches, keys and text to the input system and checks what each frame reports.
 */
#include "engine/input/OnScreenKeyboard.h"
#include "support/engine/EngineTest.h"

namespace tw {
namespace {

using RawInput = EngineTest;

TEST_F(RawInput, ATapWithinOneFrameIsSeenGoingDownAndThenUp) {
    Input::pressTouch(0, {10, 10});
    Input::moveTouch(0, {12, 10});
    Input::releaseTouch(0, {15, 10});
    // The whole tap came before this frame, which reports the press alone, at its own place. Move
    // and release wait for the next frame, with a joint delta of 15 - 10 = 5.
    runFrames();
    EXPECT_TRUE(Input::pointerDown() && Input::pointerHeld() && Input::anyKeyDown());
    EXPECT_EQ(Input::pointerPosition(), Vec2(10, 10));
    runFrames();
    EXPECT_TRUE(Input::pointerUp() && !Input::pointerHeld());
    EXPECT_EQ(Input::touches().at(0).delta, Vec2(5, 0));
    runFrames();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(RawInput, AHeldKeyGoesDownOnce) {
    pressBack();
    EXPECT_TRUE(Input::keyDown(Key::Escape));
    Input::pressKey(Key::Escape, true);
    runFrames();
    EXPECT_FALSE(Input::keyDown(Key::Escape));
}

TEST_F(RawInput, TheKeyboardEditsByCharacterAndKeepsToItsType) {
    const auto words = OnScreenKeyboard::open("я🦜b");
    // The bird takes four bytes but is one character, so one Backspace removes it whole. The line
    // break becomes a space.
    Input::pressKey(Key::Left);
    Input::pressKey(Key::Backspace);
    Input::typeText("x\ny");
    runFrames();
    EXPECT_EQ(words->text(), "яx yb");

    const auto number = OnScreenKeyboard::open("", KeyboardType::Integer, 3);
    // Minus, letter and point are dropped and the limit of 3 cuts off the 4.
    Input::typeText("-1a2.34");
    runFrames();
    EXPECT_EQ(number->text(), "123");
    EXPECT_EQ(words->status(), KeyboardStatus::LostFocus);
}

} // namespace
} // namespace tw
