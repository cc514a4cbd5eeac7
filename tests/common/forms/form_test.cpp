/*
 * Runs whole forms on a simulated machine, from a FormSpec through keys and mouse to the result,
 * the bound values and the screen. A key is offered first to the form's on_key, then to the kit's
 * hook or the field, and a callback that returns true has consumed it. Input is queued before run,
 * which blocks until a field is chosen, finish is called or Esc leaves. Most tests compare both
 * the bound variable and the screen, since either could be right alone.
 */
#include "common/forms/fields.hpp"
#include "common/forms/form.hpp"
#include "common/forms/program_colours.hpp"
#include "platform/machine/memory.hpp"
#include "platform/machine/program.hpp"
#include "records/shared_record.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

namespace nuv {
namespace {

struct Forms : testing::Test {
    test::TestMachine pc;
    FormKit kit;

    // Copies the screen, so that a snapshot does not change with later drawing.
    static std::vector<machine::Cell> cells() { return {machine::text_cells().begin(), machine::text_cells().end()}; }

    // Fields are matched in order to the ^f marks: Save and Load share the first line as 0 and 1,
    // and Quit is 2.
    FormSpec buttons() const {
        return {.lines = {"^f[ Save ] ^f[ Load ]", "^f[ Quit ]"}, .fields = {button(), button(), button()}};
    }
};

TEST_F(Forms, KeysAndMouseEndAFormWithItsField) {
    Form form(kit, buttons());
    // Left finds nothing before Save, the first Right reaches Load, and the second stays there
    // because the row ends. The form is kept between runs, so the mouse then moves down to Quit.
    pc.keys("Left Right Right Enter");
    EXPECT_EQ(form.run(), 1);
    pc.mouse(0, 50).click(machine::MouseButtons::Right);
    EXPECT_EQ(form.run(), 2);
    pc.keys("s Enter");
    EXPECT_EQ(form.run(), 0);
    // A burst is already waiting when run starts, unlike queued keys, which arrive when asked for.
    pc.burst("Enter");
    pc.keys("Esc");
    EXPECT_EQ(form.run(), std::nullopt) << "keys typed ahead are dropped";
}

TEST_F(Forms, AHotKeyMayChooseAtOnce) {
    FormSpec spec = buttons();
    spec.hot_keys = HotKeys::Choose;
    // No label begins with x, so that key does nothing; l ends the form without Enter.
    pc.keys("x l");
    EXPECT_EQ(Form(kit, spec).run(), 1);
}

TEST_F(Forms, HotKeysMayBeOff) {
    FormSpec spec = buttons();
    spec.hot_keys = HotKeys::Off;
    pc.keys("l q Enter");
    EXPECT_EQ(Form(kit, spec).run(), 0);
}

TEST_F(Forms, ATypedCharacterReachesTheFormFirst) {
    std::string text = "ab";
    std::string seen;
    const auto quits = [&](Form& form, KeyCode key) {
        seen += static_cast<char>(key::character_of(key));
        // The comma lets finish run for q alone and then yields true, which keeps q out of the
        // text. The other keys yield false and go on to the field.
        return key == key::typed('q') && (form.finish(7), true);
    };
    pc.keys("Space c q");
    EXPECT_EQ(Form(kit, {.lines = {"^w[5]"}, .fields = {text_field(text)}, .on_key = quits}).run(), 7);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(seen, " cq") << "Space starts the edit; c and q are offered to the form before the field";
}

TEST_F(Forms, AnEditBeginsAndEndsWithTheFormsCallbacks) {
    std::string text = "ab";
    std::vector<std::string> calls;
    const auto attribute = [] { return machine::text_cells()[0].attribute; };
    FormSpec spec{.lines = {"^w[5]"}, .fields = {text_field(text)}};
    spec.on_edit_begin = [&](Form&) {
        // By the time of this call the field is already drawn in its edit colour, while the text
        // is still the old one.
        calls.push_back("begin " + text + (attribute() == 0x0F ? " edited" : " plain"));
    };
    spec.on_edit_end = [&](Form&) { calls.push_back("end " + text); };
    pc.keys("Space c Enter Esc");
    Form(kit, spec).run();
    EXPECT_EQ(calls, (std::vector<std::string>{"begin ab edited", "end abc"}));
}

TEST_F(Forms, TheFormSeesAKeyBeforeTheHook) {
    const auto ends_with = [](KeyCode wanted, int result) {
        // With <=, F1 suits both the form and the hook, so result 7 proves that the form was asked
        // first. F2 is too high for the form and falls through to the hook.
        return [=](Form& form, KeyCode key) { return key <= wanted && (form.finish(result), true); };
    };
    FormSpec spec = buttons();
    spec.on_key = ends_with(key::f(1), 7);
    kit.set_key_hook(ends_with(key::f(2), 8));
    pc.keys("F1 F2");
    EXPECT_EQ(Form(kit, spec).run(), 7);
    EXPECT_EQ(Form(kit, spec).run(), 8);
}

TEST_F(Forms, TheWindowIsFramedTitledAndKeptOnTheScreen) {
    // From column 70 ten columns are left on the screen. The frame takes two, so the ten digits
    // are cut to eight. Moving to 79 is then held back to 80 - 10 = 70.
    Form form(kit, {.window = {.column = 70, .frame = Frame::Double, .title = "T"}, .lines = {"0123456789"}});
    form.move_to(79, 1);
    form.draw();
    EXPECT_EQ(pc.row(1), std::string(70, ' ') + "╔═══T════╗");
    EXPECT_EQ(pc.row(2), std::string(70, ' ') + "║01234567║");
}

TEST_F(Forms, AWindowMayHaveASizeAndColoursOfItsOwn) {
    const FormColours own{.normal_field = 0x05,
                          .marked_field = 0x04,
                          .current_field = 0x20,
                          .current_marked_field = 0x40,
                          .edited_field = 0x04,
                          .key_text = 0x04,
                          .spare = 0x03,
                          .text = 0x03,
                          .border = 0x02,
                          .title = 0x20,
                          .inverse = 0x03,
                          .in_colour = true};
    // The window is larger than its text, so the unused cells have to be filled in the text
    // colour. Nothing is current until loop runs, which is why the field shows normal_field.
    Form form(kit, {.window = {.column = 2, .row = 1, .width = 8, .height = 4, .frame = Frame::Single},
                    .lines = {"ab^f[c]"},
                    .fields = {button()},
                    .colours = own});
    form.draw();
    EXPECT_EQ(pc.row(1), "  ┌──────┐");
    EXPECT_EQ(pc.row(2), "  │abc   │");
    EXPECT_EQ(pc.row(3), "  │      │");
    EXPECT_EQ(pc.row(4), "  └──────┘");
    const auto attribute = [](int column, int row) { return machine::text_cells()[row * 80 + column].attribute; };
    EXPECT_EQ(attribute(2, 1), 0x02) << "border";
    EXPECT_EQ(attribute(3, 2), 0x03) << "text";
    EXPECT_EQ(attribute(5, 2), 0x05) << "a field that is not current";
    EXPECT_EQ(attribute(7, 3), 0x03) << "below and beside the text";
    pc.keys("Esc");
    form.loop();

    pc.keys("Enter");
    // The two frame lines use up the height of 2 and leave no row for text. The error message
    // waits for the Enter queued above before the program ends.
    EXPECT_THROW(Form(kit, {.window = {.height = 2, .frame = Frame::Single}, .lines = {"x"}}), machine::ProgramExit);
    EXPECT_EQ(pc.row(0), " Menu error no. 2 in 1");
}

TEST_F(Forms, AProgramGivesItsOwnMarksToTheUsersColours) {
    // The record holds a far pointer to the colours, so they need memory that such a pointer can
    // address. The region must outlive the calls that read through it.
    const machine::PrivateRegion region(sizeof(ScreenColours));
    const FarPtr<ScreenColours> screen = region.start().as<ScreenColours>();
    deref(screen) = {
        .text = 0x03, .field = 0x05, .highlight = 0x04, .border = 0x02, .accent = 0x01, .current_field = 0x20};
    SharedRecord record{};
    record.screen_colours = screen;
    record.colour_display = true;
    // The two marks come from the program and the rest from the user's colours: highlight serves
    // edited_field and key_text, accent serves inverse, and the border 0x02 turns into the title
    // 0x20.
    const FormColours colours = form_colours_of(record, {.marked = 0x20, .current_marked = 0x40});
    EXPECT_EQ(colours.normal_field, 0x05);
    EXPECT_EQ(colours.marked_field, 0x20);
    EXPECT_EQ(colours.current_field, 0x20);
    EXPECT_EQ(colours.current_marked_field, 0x40);
    EXPECT_EQ(colours.edited_field, 0x04);
    EXPECT_EQ(colours.key_text, 0x04);
    EXPECT_EQ(colours.spare, 0x03);
    EXPECT_EQ(colours.text, 0x03);
    EXPECT_EQ(colours.border, 0x02);
    EXPECT_EQ(colours.title, 0x20) << "the border's nibbles exchanged";
    EXPECT_EQ(colours.inverse, 0x01);
    // Without a colour display the user's colours and the program's marks are both passed over.
    record.colour_display = false;
    EXPECT_EQ(form_colours_of(record, {.marked = 0x20}).normal_field, 0x0F);
    EXPECT_EQ(form_colours_of(record, {.marked = 0x20}).marked_field, 0x01) << "the kit's first set";
}

TEST_F(Forms, TextIsEdited) {
    // A character typed first replaces the text, while Space opens it with the cursor at the end.
    // Typing overwrites until Ins: inserting X into "abcde" pushes out the e, and after the second
    // Ins the Y replaces a, giving "XYbcd". Backspace at the start does nothing. A text longer
    // than the five cells survives an edit that changes nothing.
    const struct {
        const char *before, *keys, *after;
    } cases[] = {
        {"abc", "X Enter", "X"},
        {"abc", "Space X Esc", "abcX"},
        {"abcde", "Space Z Enter", "abcdZ"},
        {"abc", "Space Home Backspace Del Left", "bc"},
        {"abc", "Space Left Backspace Right Right", "ac"},
        {"abcde", "Space Home Ins X Ins Y Enter", "XYbcd"},
        {"abc", "Ctrl+Backspace Enter", ""},
        {"too long", "Space Enter", "too long"},
    };
    for (const auto& [before, keys, after] : cases) {
        FixedText<10> text = before;
        pc.keys(keys).keys("Esc");
        Form(kit, {.lines = {"^w[5]"}, .fields = {text_field(text)}}).run();
        EXPECT_EQ(text.view(), after) << keys;
    }
}

TEST_F(Forms, ALongTextScrollsWithinItsCapacity) {
    // Eight characters fit. After "abcdefg" the h fills the last place and the i overwrites it,
    // giving "abcdefgi".
    FixedText<9> text = "abcdefg";
    const auto shows = [&](const std::string& row) { return [this, row] { EXPECT_EQ(pc.row(0), row); }; };
    // At the end the fourth cell is kept free for the cursor, so "efg" shows first. Four steps
    // right from Home put the cursor on e and scroll the view by one; leaving the edit returns it
    // to the start.
    pc.then(shows("abcd")).keys("End").then(shows("efg")).type("hi").then(shows("efgi"));
    pc.keys("Home Right Right Right Right").then(shows("bcde")).keys("Enter").then(shows("abcd")).keys("Esc");
    Form(kit, {.lines = {"^w[4]"}, .fields = {scrolling_text_field(text)}}).run();
    EXPECT_EQ(text.view(), "abcdefgi");
}

TEST_F(Forms, AnAutoEditFieldStaysInItsEditWhenTheFormRefusesEnter) {
    std::string text = "ab";
    // The first Enter finds "abc", so it is consumed and the cursor goes to the front, where X
    // overwrites the a. The second Enter passes because the edit has already reached the bound
    // string.
    const auto refuse = [&](Form& form, KeyCode key) {
        if (key != key::enter || text.front() == 'X')
            return false;
        form.place_cursor(0);
        return true;
    };
    pc.keys("c Enter X Enter");
    EXPECT_EQ(Form(kit, {.lines = {"^w[5]"}, .fields = {text_field(text).auto_edit()}, .on_key = refuse}).run(), 0);
    EXPECT_EQ(text, "Xbc");
}

TEST_F(Forms, AChoiceCyclesAndReportsEachStoredValue) {
    // Starts outside the three choices. The first step must bring it to 0 instead of using 255 as
    // an index.
    u8 index = 255;
    std::vector<int> seen;
    pc.keys("Space PgUp").click(machine::MouseButtons::Left).keys("PgDn 5 x Backspace");
    pc.then([&] { EXPECT_EQ(pc.row(0), " two"); }).keys("Esc");
    Form(kit, {.lines = {"^w[5]"},
               .fields = {choice_field(index, {"one", "two", "three"})},
               .on_change = [&](Form&) { seen.push_back(index); }})
        .run();
    // PgUp wraps from 0 to 2, the click wraps from 2 to 0, and Backspace steps back from 2 to 1.
    // One of the seven inputs changes nothing and is not reported.
    EXPECT_EQ(seen, (std::vector{0, 2, 0, 1, 2, 1}));
}

TEST_F(Forms, ProtectionAndCoversFollowOtherValues) {
    bool manual = false;
    std::string limit = "10";
    // An empty optional lets the field show its own text; otherwise the word covers it.
    const auto cover = [&] { return manual ? std::nullopt : std::optional<std::string>("AUTO"); };
    Form form(kit, {.lines = {"^w[1] ^f[<__>]"},
                    .fields = {choice_field(manual, {"A", "M"}).on_change(&Form::show_fields),
                               text_field(limit).protected_when([&] { return !manual; }).covered_by(cover)}});
    // There is no field 200. The first field is still current afterwards, since Space below
    // changes the choice.
    form.goto_field(200);
    pc.keys("Right").then([&] { EXPECT_EQ(pc.row(0), "A AUTO"); });
    pc.keys("Space Right").then([&] { EXPECT_EQ(pc.row(0), "M <10>"); }).keys("Enter");
    EXPECT_EQ(form.run(), 1);
}

TEST_F(Forms, TheTextScrollsToTheCurrentField) {
    // From row 22 three of the 25 screen rows remain for five lines. Going to d scrolls to the
    // last three, and going to a brings back the heading, although no field can lead the cursor
    // there.
    FormSpec spec{.window = {.row = 22}, .lines = {"heading", "^f[a]", "^f[b]", "^f[c]", "^f[d]"}};
    spec.fields.assign(4, button());
    pc.keys("d").then([&] { EXPECT_EQ(pc.row(22) + pc.row(23) + pc.row(24), "bcd"); });
    pc.keys("a").then([&] { EXPECT_EQ(pc.row(22), "heading"); }).keys("Esc");
    Form(kit, spec).run();
}

TEST_F(Forms, ANestedFormLeavesTheOuterAsItWasEvenWhenItThrows) {
    std::string text = "abc";
    FormSpec inner = buttons();
    inner.on_key = [](Form&, KeyCode) -> bool { throw std::range_error("leaves"); };
    const auto run_inner = [&](Form&, KeyCode key) {
        if (key != key::f(9))
            return false;
        EXPECT_THROW(Form(kit, inner).run(), std::range_error);
        return true;
    };
    const auto blank = cells();
    std::vector<machine::Cell> before;
    // F9 opens the inner form and x makes it throw. The screen and the cursor, which stood after
    // "abc", must be as before, and the outer edit must go on so that d gives "abcd".
    pc.then([&] { before = cells(); }).keys("F9 x").then([&] {
        EXPECT_EQ(cells(), before);
        EXPECT_EQ(machine::cursor_position(), (machine::CursorPosition{3, 0}));
    });
    pc.keys("d Enter");
    Form(kit, {.lines = {"^w[5]"}, .fields = {text_field(text).auto_edit()}, .on_key = run_inner}).run();
    EXPECT_EQ(text, "abcd");
    EXPECT_EQ(cells(), blank);
}

TEST_F(Forms, AFaultyDescriptionEndsTheProgram) {
    // Acknowledges the message about a ^f mark that has no field to go with it.
    pc.keys("Enter");
    EXPECT_THROW(Form(kit, {.lines = {"^f[lonely]"}}), machine::ProgramExit);
    EXPECT_EQ(pc.row(0), " Menu error no. 5 in 0");
}

} // namespace
} // namespace nuv
