#pragma once

#include "grafwin/render/text/rich/codes.hpp"
#include "grafwin/render/text/text_layer.hpp"

#include <optional>
#include <string>
#include <vector>

/// Where the parts of a rich text stand in the text's own frame: x runs along the lines and y up the letters, however
/// those are turned or lean. The first line's half line begins at (0, 0).
namespace nuv::grafwin {

/// An upright box in a text's own frame.
struct TextBox {
    double left = 0, bottom = 0, right = 0, top = 0;
};

/// What a code does to the text behind it.
enum class TextRunKind {
    Newline, ///< Also the start of the text.
    LocalNewline,
    LevelShift,
    PreviousLevel,
    MainLevel,
    CloseLocal,
    GoBack,
    LegendSymbol,
    Bar,
    Stop,
};

/// The characters from one code to the next.
struct TextRunNode {
    TextRunKind kind = TextRunKind::Newline;
    RichTextCode code{};
    int start = 0;  ///< The position behind its code.
    int length = 0; ///< Of its characters.
    int ref = 0;    ///< The earlier run whose level it continues or returns to.
    int size = 0;   ///< The nominal height.

    RealPoint origin{};           ///< On its half line.
    double end = 0;               ///< The x at which the next run may begin.
    std::optional<TextBox> box{}; ///< Empty when it takes no room.
    std::optional<TextBox> bar{}; ///< The line that its code draws.
};

/// What the layout needs to know of the font and the graph.
struct RunMetrics {
    FontProportions font;
    std::function<double(std::string_view text, int size)> advance;
    std::function<double(int size)> line_height;
    std::function<bool(int plot)> has_symbol;
};

/// A text laid out. A code that means nothing, or nothing where it stands, is taken out of it.
struct TextLayout {
    std::string text;              ///< What is left of the text.
    std::vector<TextRunNode> runs; ///< One more than the codes left.
    std::vector<int> removed;      ///< Where the codes taken out stood in the text given, in order.
};

/// Lays a text out, beginning in a nominal size.
TextLayout text_layout_build(std::string_view text, int size, const RunMetrics& metrics);

/// What a run shows of the text before a position: its characters, behind the room for its legend symbol.
std::string run_text(const TextRunNode& run, std::string_view text, std::size_t before = std::string_view::npos);

/// The box round some runs; nothing when they take no room.
std::optional<TextBox> runs_extent(std::span<const TextRunNode> runs);

/// The index of the run that holds a position.
int text_node_at(std::span<const TextRunNode> runs, int position);

} // namespace nuv::grafwin
