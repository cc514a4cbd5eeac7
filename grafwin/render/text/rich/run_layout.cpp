/*
 * Cuts a text at its control codes and places the pieces one after the other in the text's own
 * frame. The typesetter keeps a growing list of runs; for each code it derives the next run from
 * those already placed, or takes the code out when it has no meaning there. A run refers back to
 * an earlier one, and following these references finds the level, line or stretch to return to.
 * The free functions read the runs to show, bound or look up a part of the text.
 */
#include "grafwin/render/text/rich/run_layout.hpp"

#include "grafwin/render/text/legend_symbols.hpp"

namespace nuv::grafwin {
namespace {

using Kind = TextRunKind;

bool opens_level(Kind kind) {
    return kind == Kind::Newline || kind == Kind::LocalNewline || kind == Kind::LevelShift;
}

/// Places one run after the other. Each step answers where a code makes the text go on.
class Typesetter {
public:
    // The text is copied, since codes are erased from it, but the metrics are only referred to and
    // must outlive the typesetter.
    Typesetter(std::string_view text, const RunMetrics& metrics) : text_(text), metrics_(metrics) {}

    TextLayout lay_out(int size) && {
        // The first run has no code: it starts at (0, 0) as a main line and refers to itself.
        add({.size = size});
        while (next_code() < std::ssize(text_)) {
            const auto code = static_cast<RichTextCode>(text_[next_code()]);
            if (std::optional<TextRunNode> run = after(code)) {
                run->code = code;
                run->start = next_code() + 1;
                add(*run);
            } else {
                remove_code();
            }
        }
        return {.text = std::move(text_), .runs = std::move(runs_), .removed = std::move(removed_)};
    }

private:
    int last() const { return static_cast<int>(runs_.size()) - 1; }
    int next_code() const { return runs_.back().start + runs_.back().length; }
    double pen() const { return runs_.back().end; }

    void add(TextRunNode run) {
        const std::string_view rest = std::string_view(text_).substr(run.start);
        run.length = static_cast<int>(std::ranges::find_if(rest, is_control_code) - rest.begin());
        text_run_box(run);
        runs_.push_back(run);
    }

    /// Takes the code out of the text. The last run then goes on over the characters behind it.
    void remove_code() {
        const int position = next_code();
        // Each removal shortened the text by one, so their number leads back to the place in the
        // text given: codes at 1 and 3, both removed, are met at 1 and 2 but noted as 1 and 3.
        removed_.push_back(position + static_cast<int>(removed_.size()));
        text_.erase(position, 1);
        const TextRunNode run = runs_.back();
        runs_.pop_back();
        add(run);
    }

    /// Measures a run: where the next one may begin, and the room that its characters take.
    void text_run_box(TextRunNode& run) const {
        run.end = run.origin.x;
        if (const std::string shown = run_text(run, text_); !shown.empty()) {
            const double height = metrics_.line_height(run.size);
            const double bottom = run.origin.y - metrics_.font.mid * height;
            run.end += metrics_.advance(shown, run.size);
            run.box = {run.origin.x, bottom, run.end, bottom + height};
        }
    }

    std::optional<TextRunNode> after(RichTextCode code) const {
        using enum RichTextCode;
        const auto [low, mid, high] = metrics_.font;
        // Superscripts move the half line up to the top of the capitals, subscripts down to the
        // base line. With low 0.2, mid 0.5 and high 0.8, for example, both shrink to 0.6 of the
        // size and move by 0.3 line heights.
        const double smaller = (high - low) / (2 * mid);
        // A legend code without a symbol matches no case below and so is removed.
        if (is_legend_code(static_cast<char>(code)) && metrics_.has_symbol(legend_plot(code)))
            return at_pen(Kind::LegendSymbol);

        switch (code) {
        case LocalNewline: return local_newline();
        case Newline: return newline();
        case CloseLocal: return close_local();
        case Stop: return at_pen(Kind::Stop);
        case Superscript: return shifted(high - mid, smaller);
        case Subscript: return shifted(low - mid, smaller);
        case HalfLineUp: return shifted(mid);
        case HalfLineDown: return shifted(-mid);
        case LineUp: return shifted(2 * mid);
        case LineDown: return shifted(-2 * mid);
        case Explode: return shifted(0, 2);
        // The run that opened this level refers to the one it left, so repeated codes unwind
        // nested levels one at a time.
        case PreviousLevel: return back_to(Kind::PreviousLevel, runs_[level_start()].ref);
        case MainLevel: return back_to(Kind::MainLevel, main_line());
        case GoBack: return go_back();
        case Underline: return bar(&TextBox::bottom);
        case Upperline: return bar(&TextBox::top);
        default: return std::nullopt;
        }
    }

    /// Follows the references back from the last run. The first run opens a main line, so every search ends.
    int find_back(bool (*wanted)(Kind)) const {
        int index = last();
        while (!wanted(runs_[index].kind))
            index = runs_[index].ref;
        return index;
    }
    int main_line() const {
        return find_back([](Kind kind) { return kind == Kind::Newline; });
    }
    int level_start() const { return find_back(opens_level); }
    int stretch_start() const {
        return find_back([](Kind kind) { return opens_level(kind) || kind == Kind::Stop; });
    }

    /// A run that goes on at `x` with the half line and the size of an earlier one.
    TextRunNode on_level_of(int ref, Kind kind, double x) const {
        return {.kind = kind, .ref = ref, .size = runs_[ref].size, .origin = {x, runs_[ref].origin.y}};
    }
    TextRunNode at_pen(Kind kind) const { return on_level_of(last(), kind, pen()); }
    TextRunNode at_start_of(int ref, Kind kind) const { return on_level_of(ref, kind, runs_[ref].origin.x); }
    double half_line(const TextRunNode& run) const { return metrics_.font.mid * metrics_.line_height(run.size); }

    TextRunNode shifted(double line_heights, double growth = 1) const {
        TextRunNode run = at_pen(Kind::LevelShift);
        // The shift is measured in the old size, so it must come before the size changes.
        run.origin.y += line_heights * metrics_.line_height(run.size);
        run.size = float_to_device(run.size * growth);
        return run;
    }

    std::optional<TextRunNode> back_to(Kind kind, int level) const {
        // On a main line there is no level to leave, so the code is dropped.
        if (runs_[level_start()].kind == Kind::Newline)
            return std::nullopt;
        return on_level_of(level, kind, pen());
    }

    std::optional<TextRunNode> go_back() const {
        const TextRunNode run = at_start_of(stretch_start(), Kind::GoBack);
        return run.origin.x != pen() ? std::optional(run) : std::nullopt;
    }

    TextRunNode local_newline() const {
        TextRunNode run = at_start_of(stretch_start(), Kind::LocalNewline);
        run.origin.y -= 2 * half_line(run);
        return run;
    }

    /// The new line clears all that hangs below the one before.
    TextRunNode newline() const {
        TextRunNode run = at_start_of(main_line(), Kind::Newline);
        // Takes in each run since the main line began, so a low subscript pushes the next line
        // down. With a line height of 10 and mid 0.5, a lowest box at -8 puts the new half line at
        // -13; if no run has a box, it goes 10 below the old one.
        const std::optional<TextBox> above = runs_extent(std::span(runs_).subspan(run.ref));
        run.origin.y = above ? above->bottom - half_line(run) : run.origin.y - 2 * half_line(run);
        return run;
    }

    /// The lines of a block begin at a local newline, or at a shift of level straight after going back.
    std::optional<TextRunNode> close_local() const {
        // Walks back through the block's lines for the furthest end. For "ab" with "c" on a local
        // line below and letters 10 wide, the pen is at 10 but the upper line ended at 20, so the
        // text goes on at 20 on the upper line.
        double widest = pen();
        bool in_block = false;
        int index = last();
        for (; runs_[index].kind != Kind::Newline; index = runs_[index].ref) {
            const TextRunNode& run = runs_[index];
            // A shift that does not follow going back encloses the block, so the text returns to
            // the level which that shift left.
            if (run.kind == Kind::LevelShift && runs_[run.ref].kind != Kind::GoBack)
                return on_level_of(run.ref, Kind::CloseLocal, widest);
            if (run.kind == Kind::LocalNewline || run.kind == Kind::LevelShift) {
                const int line_start = run.kind == Kind::LevelShift ? run.ref : index;
                // The run just before the one that opens a line ends the line above. It exists,
                // because the first run is a main newline.
                widest = std::max(widest, runs_[line_start - 1].end);
                in_block = true;
            }
        }
        return in_block ? std::optional(on_level_of(index, Kind::CloseLocal, widest)) : std::nullopt;
    }

    std::optional<TextRunNode> bar(double TextBox::*edge) const {
        const std::optional<TextBox> written = runs_extent(std::span(runs_).subspan(stretch_start()));
        if (!written)
            return std::nullopt;
        TextRunNode run = at_pen(Kind::Bar);
        run.bar = {written->left, (*written).*edge, written->right, (*written).*edge};
        return run;
    }

    std::string text_;
    const RunMetrics& metrics_;
    std::vector<TextRunNode> runs_;
    std::vector<int> removed_;
};

} // namespace

TextLayout text_layout_build(std::string_view text, int size, const RunMetrics& metrics) {
    return Typesetter(text, metrics).lay_out(size);
}

std::string run_text(const TextRunNode& run, std::string_view text, std::size_t before) {
    std::string shown(run.kind == Kind::LegendSymbol ? legend_room : "");
    // The run must start no later than the cut at `before`, or the second `substr` throws.
    return shown.append(text.substr(0, before).substr(run.start, run.length));
}

std::optional<TextBox> runs_extent(std::span<const TextRunNode> runs) {
    std::optional<TextBox> extent;
    for (const TextRunNode& run : runs) {
        if (!run.box)
            continue;
        // The first box seeds the extent, so that the origin does not slip in when the runs lie
        // elsewhere.
        const TextBox known = extent.value_or(*run.box);
        extent = {std::min(known.left, run.box->left), std::min(known.bottom, run.box->bottom),
                  std::max(known.right, run.box->right), std::max(known.top, run.box->top)};
    }
    return extent;
}

int text_node_at(std::span<const TextRunNode> runs, int position) {
    // Needs the runs in order of their starts, as the typesetter makes them, and a position of at
    // least 0, where the first run begins.
    const auto behind = std::ranges::upper_bound(runs, position, {}, &TextRunNode::start);
    return static_cast<int>(behind - runs.begin()) - 1;
}

} // namespace nuv::grafwin
