/*
 * Runs one-field and small forms against a simulated machine and compares what the screen shows,
 * and what the bound variable holds, after a scripted run of keys. The keys must be queued before
 * the form runs, because run() consumes them and returns only when the script has left the form.
 * Steps given to then() fall between keys, which lets a test look at the screen while the form is
 * still open. Each test binds fields to its own local variables, and several calls in a row build
 * on the value the last one left.
 */
#include "editors/shared/forms/error_box.hpp"
#include "editors/shared/forms/extra_keys.hpp"
#include "editors/shared/forms/list_fields.hpp"
#include "editors/shared/forms/number_fields.hpp"

#include "codes/plot_types.hpp"
#include "common/graph/fatal_error.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

namespace nuv::editors {
namespace {

struct EditorFields : testing::Test {
    // Declared before kit, so it is constructed first and destroyed last.
    test::TestMachine pc;
    FormKit kit{{.normal_field = 0x0F, .in_colour = true}};

    EditorFields() { kit.set_key_hook(editor_extra_keys); }

    /// Presses keys in a form of one field, and gives what the field shows then.
    std::string after(std::string_view keys, FormField field, std::string markup = "^w[6]") {
        // Filled by reference from inside run(), just before the Esc that closes the form, so it
        // holds the finished field and not a cleared screen.
        std::string shown;
        pc.keys(keys).then([&] { shown = pc.row(0); }).keys("Esc");
        Form(kit, {.lines = {std::move(markup)}, .fields = {std::move(field)}}).run();
        return shown;
    }
};

TEST(FloatFormat, HasSevenDigitsAndNoExponent) {
    // The last case shows the limit: digits after the seventh become zeros, not an exponent.
    const std::pair<float, const char*> cases[] = {{0, "0"},
                                                   {2.5, "2.5"},
                                                   {100, "100"},
                                                   {0.1F, "0.1"},
                                                   {-0.00012345F, "-0.00012345"},
                                                   {123456789.0F, "123456800"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(field_float_format(value), text);
}

TEST_F(EditorFields, WholeNumbersKeepToTheirRange) {
    le::i16 word = -12;
    // The minus key flips the sign of the number being edited: -12 becomes 12 here, then -12 again
    // below, where the 5 is appended to give -125.
    EXPECT_EQ(after("F2 - Enter", word_field(word)), "12");
    EXPECT_EQ(after("Space - 5 Enter", word_field(word)), "-125");
    // A digit typed first replaces the old number, and 99999 is held at the largest 16-bit value.
    EXPECT_EQ(after("9 9 9 9 9 Enter", word_field(word)), "32767");
    EXPECT_EQ(after("Space Ctrl+Backspace Enter", word_field(word)), "0");
    u8 byte = 7;
    // The minus and the x are ignored in an unsigned field, which leaves 300, held at 255.
    EXPECT_EQ(after("3 - x 0 0 Enter", byte_field(byte)), "255");
    // The point belongs to the markup and not to the value, so 83 is displayed as 8.3.
    EXPECT_EQ(after("8 3 Enter", integer_field(byte), "^f[__._]"), " 8.3");
    EXPECT_EQ(byte, 83);
}

TEST_F(EditorFields, AFloatChangesOnlyWhenItsTextDoes) {
    le::f32 value = 1234.567F;
    // Six cells cut 1234.567 to 1234.5 without rounding. Storing that text would lose digits, so
    // an edit that leaves the text alone must leave the float alone.
    EXPECT_EQ(after("Space Home End Enter", float_field(value)), "1234.5");
    EXPECT_EQ(value, 1234.567F);
    // The second point is dropped, which makes the entry -.25.
    EXPECT_EQ(after("- . 2 . 5 Enter", float_field(value)), "-0.25");
    EXPECT_EQ(value, -0.25F);
}

TEST_F(EditorFields, ANarrowFieldDoesNotHideAMagnitude) {
    le::f32 value = 12345678.0F;
    // Plain cutting would show 1234567, a number ten times too small, so the field changes to an
    // exponent.
    EXPECT_EQ(after("", float_field(value), "^w[7]"), "1.2E+07");
    value = 2e-9F;
    EXPECT_EQ(after("", float_field(value)), "2E-09");
}

TEST_F(EditorFields, AnEmptiedOptionalFloatIsMissing) {
    le::f32 value = 3;
    EXPECT_EQ(after("Ctrl+Backspace Enter", optional_float_field(value)), "");
    // All bits set is a NaN, which compares unequal even to itself, so the bits are compared
    // instead.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(value), 0xFFFFFFFF);
}

TEST_F(EditorFields, ListsEditRecordBytes) {
    FitType fit = FitType::Off;
    EXPECT_EQ(after("Backspace", list_field(fit, vocabulary::fit_types)), "CUSTOM");
    EXPECT_EQ(fit, FitType::Custom);
    // A flag byte of 2 is neither 0 nor 1 and must still show as on.
    auto flag = std::bit_cast<Flag>(u8{2});
    EXPECT_EQ(after("", switch_field(flag)), "ON");
    u8 levels = 0;
    // With first_digit 1 the key 3 picks index 2, and 0 lies below the first choice and changes
    // nothing.
    EXPECT_EQ(after("3 0", choice_field(levels, {"1", "2", "3"}, {.centred = false, .first_digit = 1})), "3");
}

TEST_F(EditorFields, AColourShowsItselfAndNeverVanishes) {
    u8 red = 2, black = 0;
    Form(kit, {.lines = {"^w[2]^w[2]"}, .fields = {colour_field(red), colour_field(black)}}).draw();
    // Each field is two cells wide, so cell 2 starts the black one. Black on black could not be
    // seen, hence 0x70, black on light grey.
    EXPECT_EQ(machine::text_cells()[0].attribute, 0x04);
    EXPECT_EQ(machine::text_cells()[2].attribute, 0x70);
}

TEST_F(EditorFields, ExtraKeysMoveAlsoOutOfAnEdit) {
    std::string a, b, c;
    // Traced: 1 goes into a, 2 into b, Shift+Tab returns to a, Keypad+ leads to c for the 3, and
    // Keypad* leads back to a, where F2 and 4 extend 1 to 14.
    pc.keys("1 Tab 2 Shift+Tab Keypad+ 3 Keypad* F2 4 Enter Esc");
    Form(kit, {.lines = {"^w[4] ^w[4]", "^w[4]"}, .fields = {text_field(a), text_field(b), text_field(c)}}).run();
    EXPECT_EQ(a + " " + b + " " + c, "14 2 3");
    // In a form of one field there is nowhere to move, and the same key types a star.
    EXPECT_EQ(after("x Keypad* 2 Enter", text_field(a)), "x*2");
}

TEST_F(EditorFields, TheErrorBoxReturnsUnlessCtrlCIsPressed) {
    // The first box takes the Esc and the second the Ctrl+C, so the third call must throw with no
    // key left to read.
    pc.then([&] { EXPECT_TRUE(pc.shows("Error No  250.") && pc.shows("Not positive value.")); }).keys("Esc Ctrl+C");
    show_settings_error(kit, ErrorNumber::NotPositive);
    EXPECT_THROW(show_settings_error(kit, ErrorNumber::BadXScale), machine::ProgramExit);
    EXPECT_THROW(show_settings_error(kit, ErrorNumber::WriteFile), FatalError);
}

} // namespace
} // namespace nuv::editors
