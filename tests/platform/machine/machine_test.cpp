/*
 * Checks the machine's services through a test machine that supplies keys and ticks and reads back
 * the screen: teletype output, the code page, far pointers, the clock, keyboard and child
 * programs. Ticks and keys are only queued by the test and take effect when the code under test
 * polls, so the order of calls within a test matters.
 */
#include "platform/machine/clock.hpp"
#include "platform/machine/code_page.hpp"
#include "platform/machine/glyphs.hpp"
#include "platform/machine/input.hpp"
#include "platform/machine/memory.hpp"
#include "platform/machine/program.hpp"
#include "platform/machine/screen.hpp"
#include "tests/support/test_machine.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace nuv::machine {
namespace {

struct Machine : testing::Test {
    test::TestMachine pc;
};

TEST_F(Machine, TeletypeWrapsAndScrollsAndWindowsScrollBothWays) {
    set_cursor_position({78, 24});
    // The b fills the last column, so the screen scrolls and c opens the new bottom row. The tab
    // leads to column 8, and the backspace lets e replace x at column 9.
    teletype("abc\tdx\be\a");
    EXPECT_EQ(pc.row(23), std::string(78, ' ') + "ab");
    EXPECT_EQ(pc.row(24), "c       de");
    EXPECT_EQ(pc.tones(), 1);

    // The bottom of 99 is cut to the last row. Only columns 0 to 8 move, so the e in column 9
    // stays behind.
    scroll({.left = 0, .top = 22, .right = 8, .bottom = 99}, 2, 0x17);
    EXPECT_EQ(pc.row(22), "c       d");
    EXPECT_EQ(pc.row(24), "         e");
    // A negative count scrolls down: the c moves from row 22 to 23, and the vacated cell takes the
    // given attribute.
    scroll({.left = 0, .top = 22, .right = 0, .bottom = 23}, -1, 0x20);
    EXPECT_EQ(pc.row(23)[0], 'c');
    EXPECT_EQ(text_cells()[22 * text_columns], (Cell{' ', 0x20}));
}

TEST_F(Machine, EveryCodeHasAGlyphAndAUnicodeCharacter) {
    for (int code = 1; code < 256; ++code) {
        const auto character = static_cast<char>(code);
        EXPECT_EQ(screen_glyph(character) == Glyph{}, code == ' ' || code == 0xFF) << code;
        EXPECT_EQ(from_unicode(to_unicode(character)), character) << code;
    }
    EXPECT_EQ(to_utf8("\x82\xEE\xC9\x18"), "éε╔↑");
    // A character without a place in the code page and a UTF-8 sequence that breaks off each
    // become a question mark.
    EXPECT_EQ(from_utf8("é€\n\xC3"), "\x82?\n?");
}

TEST_F(Machine, FarPointersStayWithinTheirRegion) {
    const FarPtr<le::i32> block{0, shared_block_segment};
    // The block holds 0x4000 numbers of 4 bytes, a full 64 KiB, so 0x3FFF is the last valid index
    // and one more element must throw.
    deref(block + 0x3FFF) = 7;
    EXPECT_EQ(deref(block, 0x4000).back(), 7);
    EXPECT_THROW(deref(block, 0x4001), BadFarPointer);
    EXPECT_THROW(deref(FarPtr<char>{}), BadFarPointer);

    FarPtr<std::byte> stale{};
    {
        const PrivateRegion first(32);
        const PrivateRegion second(32);
        stale = second.start();
        EXPECT_EQ(deref(stale, 32).size(), 32U);
        // One byte past the first region must not run into the second. try_deref answers with null
        // where deref throws.
        EXPECT_EQ(try_deref(first.start() + 32), nullptr);
    }
    // The region is gone, so a pointer kept from it must be recognised as dead.
    EXPECT_EQ(try_deref(stale), nullptr);
    EXPECT_THROW(PrivateRegion(0x100000), std::bad_alloc);
}

TEST_F(Machine, TicksAreDeliveredByPollsAndBreakIsBothKeyAndSignal) {
    int ticks = 0;
    clock_set_tick_hook([&] { ++ticks; });
    pc.tick(3);
    EXPECT_EQ(ticks, 0);
    // No key is waiting, but looking for one is a poll, and it delivers all three ticks at once.
    EXPECT_FALSE(peek_key());
    EXPECT_EQ(ticks, 3);

    pc.keys("Ctrl+Break");
    EXPECT_EQ(read_key(), key::ctrl_break);
    EXPECT_TRUE(take_break_signal());
    // Taking the signal clears it.
    EXPECT_FALSE(take_break_signal());
}

TEST_F(Machine, AKeyWatchIsStirredByKeysPutInOrTakenOutAndByTicks) {
    KeyWatch watch;
    // A new watch counts as stirred, so that its owner looks at the keys once before waiting.
    EXPECT_TRUE(watch.stirred());
    watch.rearm();
    EXPECT_FALSE(watch.stirred());
    EXPECT_FALSE(peek_key());
    EXPECT_FALSE(watch.stirred());

    // The order matters: two keys go in and one is taken out, which leaves one for the flush to
    // drop.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a key put in", [&] { pc.burst("a b"); }},
        {"a key taken out", [] { read_key(); }},
        {"the keys dropped", [] { flush_keys(); }},
        {"a tick", [&] { pc.tick(1); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(watch.stirred()) << change;
        watch.rearm();
        EXPECT_FALSE(watch.stirred()) << change;
    }
}

TEST_F(Machine, TypedCommandsRunInTheUsersFolderButItsProgramsDoNot) {
    pc.drive_c().write("note", "café\n");
    // The file is made executable so that the refusal to run it below cannot be put down to its
    // permissions.
    EXPECT_EQ(run_command("cat note; echo wrong >&2; chmod +x note; exit 3"), 3);
    EXPECT_EQ(pc.row(0), "café");
    EXPECT_EQ(pc.row(1), "wrong");
    EXPECT_EQ(run_child("note", ""), std::nullopt);

    pc.burst("Ctrl+C");
    // The key is already waiting when the command starts. It ends the sleep with signal 15,
    // reported in the shell's manner as 128 + 15 = 143.
    EXPECT_EQ(run_command("sleep 600"), 128 + 15);
}

} // namespace
} // namespace nuv::machine
