/*
 * Draws the character sketches in the upper left corner of the two layout screens. An icon picture
 * is ready art chosen by type. A matrix picture is put together: a grid is chosen, its p and v
 * marks are filled from strips that match the grid column by column, and the words of the box go
 * behind. Both end in `draw_boxed` and only read the record, so they can be repeated after every
 * edit.
 */
#include "editors/specmv/pictures.hpp"

#include "common/screen/frame.hpp"
#include "editors/shared/layout/sketch.hpp"

namespace nuv::editors {

namespace {

// The box ends in column 2 + 23 = 25, left of the labels that `beside_picture` starts in column
// 30.
constexpr int icon_width = 23;
// The grids, the pair textures and the right edge of the box words all go by this width.
constexpr int matrix_width = 21;

// clang-format off
constexpr SketchArt icon_art[] = {
   {"   ☺  ☺  ☺  ☺  ☺  ☺",
    "",
    "   ☺  ☺  ☺  ☺  ☺  ☺",
    "",
    "   ☺  ☺  ☺  ☺  ☺  ☺",
    "",
    "   ☺  ☺  ☺  ☺  ☺  ☺"},

   {R"( /│\   /│    /│\    │\)",
    R"( ─┼─   ─┼─   ─┼    ─┼─)",
    R"( \│/   \│/   \│     │/)",
    "",
    R"(  │\   /│\   /│    /│\)",
    R"( ─┼─   ─┼─   ─┼─    ┼─)",
    R"( \│/    │/   \│    \│/)"},

   {R"( \│/   \│/   \│/   \│/)",
    R"( ─○─   ─•─   ─○─   ─•─)",
    R"( /│\   /│\   /│\   /│\)",
    "",
    R"( \│/   \│/   \│/   \│/)",
    R"( ─•─   ─○─   ─•─   ─○─)",
    R"( /│\   /│\   /│\   /│\)"},

   {" ▄█▄    ▄    ▄▄     █▄",
    " ███   ███▄  ███   ███",
    "  ▀    ▀█▀   ▀██   ▀▀",
    "",
    "  ▄▄   ▄█    ▄█▄    ▄",
    " ███   ███   ██▀   ███",
    " ▀█     ▀▀   ▀▀    ██▀"},

   {"",
    "  ▄█▒▄ ▄▓▓▄ ▄░█▄ ▄█▒▄",
    "  ▀░▒▀ ▀░█▀ ▀▒▒▀ ▀█░▀",
    "",
    "  ▄▒█▄ ▄█░▄ ▄▓█▄ ▄░▓▄",
    "  ▀░░▀ ▀▒▒▀ ▀▓░▀ ▀█▓▀",
    ""},

   {"   ▌    ▌   ▌        ▌",
    " ▌ ▌    ▌▌  ▌ ▌    ▌ ▌",
    " ▌▌▌▌  ▌▌▌▌ ▌▌▌▌  ▌▌▌▌",
    "",
    " ▌       ▌     ▌   ▌",
    " ▌▌ ▌  ▌ ▌   ▌▌▌   ▌▌",
    " ▌▌▌▌  ▌▌▌▌ ▌▌▌▌  ▌▌▌▌"},

   {R"(  /\   \    /\       /)",
    R"( /  \   \_/   \_  /\/)",
    "",
    "",
    R"( _       /\    _  \)",
    R"(  \/\  _/   \_/    \/\)",
    ""},

   {"  ▄    █       ▄   █▄",
    " ▄██▄  ██▄▄  ▄██  ▄██",
    " ████  ████ ████  ████",
    "",
    " ▄  ▄    █  ▄▄       █",
    " █▄██  ▄███ ███▄  █▄▄█",
    " ████  ████ ████  ████"},
};

// The cells of a pair of variables are marked p, those of a single variable v.
constexpr SketchArt full_matrix =
   {" ┌─────┬─────┬─────┐",
    " │vvvvv│ppppp│ppppp│",
    " ├─────┼─────┼─────┤",
    " │ppppp│vvvvv│ppppp│",
    " ├─────┼─────┼─────┤",
    " │ppppp│ppppp│vvvvv│",
    " └─────┴─────┴─────┘"};
// Narrower, to leave room for the words of the box.
constexpr SketchArt half_matrix =
   {" ┌────┐",
    " │vvvv│",
    " ├────┼────┐",
    " │pppp│vvvv│",
    " ├────┼────┼────┐",
    " │pppp│pppp│vvvv│",
    " └────┴────┴────┘"};
// The top row and left column hold the single variables, and the pairs fill the rest. This grid
// takes up the full 21 columns.
constexpr SketchArt rectangular_matrix =
   {"┌────┬────┬────┬────┐",
    "│ N= │vvvv│vvvv│vvvv│",
    "├────┼────┼────┼────┤",
    "│vvvv│pppp│pppp│pppp│",
    "├────┼────┼────┼────┤",
    "│vvvv│pppp│pppp│pppp│",
    "└────┴────┴────┴────┘"};

// What shows through the marks, on each row of cells.
constexpr std::string_view pair_textures[] = {
      "·.·∙:··.∙·:∙·.·:∙.·∙·",
    R"(_/\_/\/\_/\_/\_/\/\_/)",
      "▌▌ ▌▌▌▌ ▌▌▌ ▌▌▌▌ ▌▌ ▌",
};
// What the box under the pictures reads at its right, where a picture leaves room.
constexpr std::string_view box_words[] = {"SQUARE/", "RECTANGULAR", "XY MATRIX"};

// Strips are cut to the cells of their grid. Counted from 0, the bars here stand in columns 2 to
// 6, 8 to 12 and 14 to 18, exactly the cells of `full_matrix`. Whoever changes the cell widths of
// a grid must change both of its strips.
constexpr std::string_view square_histograms      = "  ▄██▄▄ ▄▄█▄▄ ▄▄██▄";
constexpr std::string_view square_names           = "   var   var   var";
// Four-wide cells in columns 2 to 5, 7 to 10 and 12 to 15 of `half_matrix`.
constexpr std::string_view half_histograms        = "  ▄█▄▄ ▄▄█▄ ▄██▄";
constexpr std::string_view half_names             = "  var  var  var";
// Four cells, starting in columns 1, 6, 11 and 16. The first one shows in the left column of the
// grid, the other three in its top row.
constexpr std::string_view rectangular_histograms = " ▄█▄▄ ▄██▄ ▄▄█▄ █▄▄▄";
constexpr std::string_view rectangular_names      = " var  var  var  var";
// clang-format on

Sketch texture(std::string_view row) {
    SketchArt art;
    // The same strip on every line, so that only the column of a mark decides which character it
    // gets.
    art.fill(row);
    return {art, matrix_width};
}

void draw_boxed(const Sketch& sketch, int width, const SharedRecord& record) {
    const Attribute attribute = record.colour_display ? red_sketch : black_sketch;
    // Rows 3 to 9 stay free inside the frame, one for each of the seven lines of a sketch. The
    // frame is black even where the sketch is red.
    form_frame_draw(Frame::Single, {.left = 1, .top = 2, .right = 2 + width, .bottom = 10}, black_sketch);
    sketch.draw({.column = 2, .row = 3}, attribute);
}

} // namespace

void icon_type_picture(const SharedRecord& record) {
    // The remainder keeps the index inside the art whatever number the record holds: with eight
    // pictures, 9 would show picture 1.
    const auto type = static_cast<std::size_t>(record.gmv.icon_type) % std::size(icon_art);
    draw_boxed({icon_art[type], icon_width}, icon_width, record);
}

void matrix_type_picture(const SharedRecord& record) {
    const GraphMv& graph = record.gmv;
    const bool rectangular = is_rectangular(graph.matrix_type);
    // The half switch may still be on from a square matrix, so it counts only when the type is
    // square.
    const bool half = !rectangular && graph.half_matrix;
    const std::string_view histograms = rectangular ? rectangular_histograms
                                        : half      ? half_histograms
                                                    : square_histograms;
    const std::string_view names = rectangular ? rectangular_names : half ? half_names : square_names;
    Sketch sketch(rectangular ? rectangular_matrix : half ? half_matrix : full_matrix, matrix_width);
    // Three textures serve six types: RECT. COLUMN MATRIX is 5, and 5 % 3 = 2 gives the column
    // bars, as for the square one.
    sketch.fill('p', texture(pair_textures[static_cast<std::size_t>(graph.matrix_type) % std::size(pair_textures)]));
    sketch.fill('v', texture(graph.histograms_on ? histograms : names));
    // Right-aligned: XY MATRIX has 9 letters and starts in column 21 - 9 = 12, just past the 12
    // characters of the third line of `half_matrix`. The size counts bytes, so these words must
    // stay plain ASCII.
    for (int row = 0; row < static_cast<int>(std::size(box_words)); ++row)
        sketch.put_behind(box_words[row], matrix_width - static_cast<int>(box_words[row].size()), row);
    draw_boxed(sketch, matrix_width, record);
}

} // namespace nuv::editors
