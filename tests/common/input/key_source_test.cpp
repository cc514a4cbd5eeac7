/*
 * Tests the one stream of keys that is made from the keyboard and the mouse. The test machine
 * queues typed keys, clicks and motion, and the tests take them out by read, poll or drain_check.
 * What a drain drops is remembered for a later drain that asks for it, until a read or a flush
 * ends that memory, so the order of the calls matters in these tests.
 */
#include "common/input/key_source.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

namespace nuv {
namespace {

using machine::MouseButtons;

struct Keys : testing::Test {
    test::TestMachine pc;
    KeySource keys;
};

TEST_F(Keys, MotionGivesACursorKeyPerFortyMickeys) {
    // 100 right gives two keys and leaves 20, and 50 up gives one. The next 15 make 35, too few
    // for a key; the last 15 make 50, so the rest must outlive the typed key between them.
    pc.mouse(100, -50).mouse(15, 0).keys("a").mouse(15, 0);
    for (const KeyCode expected : {key::right, key::right, key::up, key::typed('a'), key::right})
        EXPECT_EQ(keys.read(), expected);
    EXPECT_FALSE(keys.poll());
}

TEST_F(Keys, ClicksAreKeys) {
    pc.click(MouseButtons::Left).click(MouseButtons::Left, 2).click(MouseButtons::Right).click(MouseButtons::Both);
    // The double click arrives as one key of its own, not as two single ones.
    for (const KeyCode expected : {key::mouse_left, key::mouse_left_double, key::mouse_right, key::mouse_both})
        EXPECT_EQ(keys.read(), expected);
}

TEST_F(Keys, CtrlBreakInterruptsWorkButNotAWait) {
    int breaks = 0;
    keys.set_break_handler([&] { ++breaks; });
    pc.keys("Ctrl+Break a");
    EXPECT_EQ(keys.read(), key::typed('a'));
    EXPECT_FALSE(keys.poll());
    EXPECT_EQ(breaks, 0);

    // Here the break comes in one burst with Enter, which already ends the wait, so the handler is
    // called.
    pc.then([&] { pc.burst("Enter Ctrl+Break"); });
    EXPECT_EQ(keys.read(), key::enter);
    EXPECT_FALSE(keys.poll());
    EXPECT_EQ(breaks, 1);
}

TEST_F(Keys, ADrainDropsEveryWaitingKeyAndTellsWhetherTheOneAskedForWasAmongThem) {
    pc.burst("a Ctrl+C b");
    pc.click(MouseButtons::Left);
    EXPECT_TRUE(keys.drain_check(key::ctrl_c));
    EXPECT_FALSE(keys.poll());
    EXPECT_FALSE(keys.drain_check(key::ctrl_c));

    pc.burst("a b");
    EXPECT_FALSE(keys.drain_check(key::ctrl_c));
    EXPECT_FALSE(keys.poll());
}

TEST_F(Keys, AKeyThatADrainDropsCountsForTheNextDrainThatAsksForIt) {
    // An Esc typed while a graph prints is dropped by the checks for Ctrl+C, and still ends the batch.
    pc.burst("Esc a");
    EXPECT_FALSE(keys.drain_check(key::ctrl_c));
    pc.burst("b Ctrl+C");
    // Esc is found among the keys dropped earlier, and this drain in turn drops Ctrl+C. An answer
    // uses up the remembered key, so asking again gives false.
    EXPECT_TRUE(keys.drain_check(key::esc));
    EXPECT_FALSE(keys.drain_check(key::esc));
    EXPECT_TRUE(keys.drain_check(key::ctrl_c));
    EXPECT_FALSE(keys.drain_check(key::ctrl_c));

    // What a read takes is no longer there to be dropped.
    pc.burst("Esc");
    EXPECT_EQ(keys.read(), key::esc);
    EXPECT_FALSE(keys.drain_check(key::esc));

    // A key that the program reads, or a flush, ends the wait: keys dropped before it count no more.
    pc.burst("Esc");
    EXPECT_FALSE(keys.drain_check(key::ctrl_c));
    pc.burst("a");
    EXPECT_EQ(keys.read(), key::typed('a'));
    EXPECT_FALSE(keys.drain_check(key::esc));
    pc.burst("Ctrl+C");
    EXPECT_FALSE(keys.drain_check(key::esc));
    keys.flush();
    EXPECT_FALSE(keys.drain_check(key::ctrl_c));
}

TEST_F(Keys, TheMouseCanBeLeftOut) {
    // set_source returns the source that was set before.
    EXPECT_EQ(keys.set_source(KeySource::Source::Keyboard), KeySource::Source::KeyboardAndMouse);
    pc.click(MouseButtons::Left).keys("b");
    EXPECT_EQ(keys.read(), key::typed('b'));
    EXPECT_EQ(keys.set_source(KeySource::Source::KeyboardAndMouse), KeySource::Source::Keyboard);
    // The click was held back while the mouse was left out, not lost.
    EXPECT_EQ(keys.read(), key::mouse_left);
}

} // namespace
} // namespace nuv
