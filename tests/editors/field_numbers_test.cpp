// The record keeps the number of the field on which a screen was left, so the numbers are part of its format.

#include "editors/spec3d/layout_screen.hpp"
#include "editors/spec3d/option_windows.hpp"
#include "editors/specmv/icon_screen.hpp"
#include "editors/specmv/matrix_screen.hpp"
#include "tests/support/built_graph.hpp"
#include "tests/support/graph_table.hpp"

#include <gtest/gtest.h>

#include <set>

namespace nuv::editors {
namespace {

/// A run of field numbers and the record offsets that they edit.
struct Fields {
    int first;
    // The entry at index i belongs to field first + i.
    std::vector<int> offsets;
};

// Opens layout screens on chosen fields of a drawn graph, types keys, and looks at where the
// cursor ended or which byte of the record changed. The tests call load first and then adjust
// record; the screens work on copies, so one run does not disturb the next.
class FieldNumbers : public testing::Test {
protected:
    /// Opens the screen on a field, and tells on which one it was left.
    using Screen = std::function<int(SharedRecord&, int field)>;

    // The graph is drawn by a run of the program in a folder with the samples, and the finished
    // block is then loaded for the fixture. Changes to record belong after this call.
    void load(GraphNumber graph) {
        const test::Folder folder;
        folder.add_samples();
        test::Nuv nuv(folder);
        draw(nuv, test::recipe_for(graph));
        test::load_block(nuv.block());
    }

    // Walks the screen from start by the four arrow keys and returns those numbers below count
    // that it never came to. The hook set here stays on the kit after the call.
    std::set<int> out_of_reach(const Screen& screen, int start, int count) {
        // A key that leads nowhere opens the edit of a text, which Esc would only close.
        kit.set_key_hook([](Form& form, KeyCode key) {
            if (key == key::f(10))
                form.cancel();
            return key == key::f(10);
        });
        std::set<int> unreached;
        for (int field = 0; field < count; ++field)
            unreached.insert(field);
        // found holds the fields still to be tried. One arrow is typed on a field, then F10 leaves
        // the screen, and the field on which it was left joins the list.
        for (std::vector<int> found = {start}; !found.empty();) {
            const int field = found.back();
            found.pop_back();
            // Erasing also marks a field as visited. Nothing is erased for a field seen before or
            // for a number outside the range, and neither is tried again, so the walk ends.
            if (unreached.erase(field) == 0)
                continue;
            for (const char* key : {"Up", "Down", "Left", "Right"}) {
                SharedRecord copy = record;
                pc.keys(key).keys("F10");
                found.push_back(screen(copy, field));
            }
        }
        return unreached;
    }

    /// On each of the fields, the keys must alter the byte at its offset.
    void expect_offsets(const Screen& screen, std::string_view keys, const std::vector<Fields>& table) {
        // In the run {3, {339, 343, ...}}, field 3 must alter byte 339 and field 4 byte 343. A
        // number inserted or removed in a screen shifts the fields behind it, and their bytes then
        // stay as they were.
        for (const Fields& run : table) {
            int field = run.first;
            for (const int offset : run.offsets) {
                SharedRecord copy = record;
                pc.keys(keys);
                screen(copy, field);
                // The check needs a key sequence that really changes the stored value: typing the
                // number already there would look like a wrong field.
                EXPECT_NE(stored_bytes(copy)[offset], stored_bytes(record)[offset]) << "field " << field;
                ++field;
            }
        }
    }

    static constexpr std::string_view step_choice = "Space Esc";
    /// This number differs from the usual ones in the lowest byte of its float.
    static constexpr std::string_view retype_float = "3 . 1 Enter Esc";
    static constexpr std::string_view retype_number = "7 Enter Esc";

    // pc and record refer into built, so built has to come first.
    test::BuiltGraph built;
    test::TestMachine& pc = built.pc;
    SharedRecord& record = deref(built.shared.record);
    FormKit kit{FormColours{}};
};

TEST_F(FieldNumbers, OfThe3DScreen) {
    load(GraphNumber::LinearFit3D);
    for (AxisStyle& axis : record.g3d.axes)
        axis.value_format = 63; // an automatic one would take F10 too
    // The screen opens on the field stored in layout_field and writes the last one back. That
    // value is taken from the session's record, and by the time the lambda has returned, the edits
    // are in copy, where expect_offsets looks for them.
    const Screen screen = [&](SharedRecord& copy, int field) {
        copy.g3d.layout_field = static_cast<u8>(field);
        GraphSession session(copy, RunState::Editor);
        spec3d_layout_screen(session, kit);
        return session.record().g3d.layout_field;
    };
    // The arrows lead from field 40 to the rest of the 114 fields, except 0 and 1.
    EXPECT_EQ(out_of_reach(screen, 40, 114), (std::set{0, 1}));
    // Two runs start at 69 because those fields alter two bytes: field 69 changes 360 and 162, and
    // field 70 changes 359 and 191.
    expect_offsets(
        screen, step_choice,
        {{3, {339, 343, 347, 199, 213, 227, 340, 344, 348}},
         {15, {341, 345, 349}},
         {24, {354}},
         {28, {353, 168, 182, 196, 351, 164, 166, 178, 180, 192, 194, 355, 290}},
         {41, {165, 167, 179, 181, 193, 195, 352, 289, 338, 157, 158, 342, 171, 172, 346, 185, 186, 350, 20}},
         {63, {356, 357, 358}},
         {69, {360, 359}},
         {69, {162, 191}},
         {74, {298, 364, 365}},
         {80, {25, 27, 26}},
         {86, {24}},
         {95, {283}}});
    expect_offsets(screen, retype_number, {{90, {152, 154}}});
    // The offsets name the lowest byte of a float, which is stored first. 3.1 is 0x40466666, so
    // that byte becomes 0x66, where a round value such as 3.0 has 0.
    expect_offsets(screen, retype_float,
                   {{18, {208, 222, 236, 200, 214, 228}}, {102, {314, 318, 322}}, {111, {326, 330, 334}}});
}

TEST_F(FieldNumbers, OfThe3DOptions) {
    load(GraphNumber::LinearFit3D);
    // The record keeps no field for this window, so the form is moved to the field by hand and
    // asked for its current one afterwards.
    const Screen window = [&](SharedRecord& copy, int field) {
        Form form(kit, graph_type_options_form(copy));
        form.goto_field(field);
        form.run();
        return form.current();
    };
    EXPECT_EQ(out_of_reach(window, 0, 54), std::set<int>{});
    expect_offsets(window, step_choice,
                   {{0, {368, 406, 407, 293}},
                    {6, {373, 374, 375, 376, 377, 378, 405, 399, 404, 398, 294, 392, 393, 403, 397, 402, 396}},
                    {25, {401, 395, 400, 394, 7}},
                    {31, {379, 380, 381, 382, 383, 384, 385, 386, 387, 388}},
                    {44, {371}},
                    {48, {390, 391, 295}},
                    {52, {296}}});
    expect_offsets(window, retype_number, {{4, {408, 410}}, {30, {8}}, {51, {297}}});
    expect_offsets(window, retype_float, {{23, {302, 306}}, {53, {310}}});

    pc.keys("3 0 Esc");
    // This edit goes to record itself and not to a copy, since the level is read from there.
    window(record, 31);
    EXPECT_EQ(record.g3d.options.last_shading_level, 2);
}

TEST_F(FieldNumbers, OfTheIconScreen) {
    load(GraphNumber::StarIcons);
    // This screen takes the record without a session and edits copy directly.
    const Screen screen = [&](SharedRecord& copy, int field) {
        copy.gmv.icon_field = static_cast<u8>(field);
        icon_layout_screen(kit, copy);
        return copy.gmv.icon_field;
    };
    EXPECT_EQ(out_of_reach(screen, 3, 56), std::set<int>{});
    expect_offsets(screen, retype_number, {{1, {149, 150}}});
    expect_offsets(screen, step_choice,
                   {{3, {147}},
                    {8, {25, 27, 26}},
                    {14, {210, 211}},
                    {19, {202}},
                    {23, {206, 207}},
                    {28, {476, 477, 478}},
                    {34, {484, 485, 486}},
                    {40, {516, 517}},
                    {48, {20}},
                    {52, {24}}});
}

TEST_F(FieldNumbers, OfTheMatrixScreen) {
    load(GraphNumber::SquareMatrix);
    const Screen screen = [&](SharedRecord& copy, int field) {
        copy.gmv.matrix_field = static_cast<u8>(field);
        matrix_layout_screen(kit, copy);
        return copy.gmv.matrix_field;
    };
    EXPECT_EQ(out_of_reach(screen, 8, 65), std::set<int>{});
    expect_offsets(screen, retype_number, {{0, {149, 150}}});
    // Bytes 20 and 24 to 27 are also edited on the 3D and the icon screen, under other field
    // numbers.
    expect_offsets(screen, step_choice,
                   {{2, {542, 539, 540, 541, 197}},
                    {8, {147}},
                    {12, {25, 27, 26}},
                    {18, {195, 196}},
                    {23, {203, 516, 517}},
                    {29, {210, 211}},
                    {34, {476, 477, 478}},
                    {40, {480, 481, 482}},
                    {46, {484, 485, 486}},
                    {52, {520, 521}},
                    {57, {20}},
                    {61, {24}}});
    // Changed last, since the checks above need the square matrix. With this type the arrows pass
    // over field 6, the one that edits byte 197.
    record.gmv.matrix_type = MatrixType::RectangularLine;
    EXPECT_EQ(out_of_reach(screen, 8, 65), std::set{6});
}

} // namespace
} // namespace nuv::editors
