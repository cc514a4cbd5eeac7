#include "grafwin/render/text/rich/text_lines.hpp"

namespace nuv::grafwin {
namespace {

using Runs = std::span<const TextRunNode>;
using Kind = TextRunKind;

bool opens_line(const TextRunNode& run) {
    return run.kind == Kind::Newline || run.kind == Kind::LocalNewline;
}

/// The run that opens the line which another run stands on. A closed block is a part of the line round it.
int line_of(Runs runs, int run) {
    while (!opens_line(runs[run]))
        run = runs[run].ref;
    return run;
}

int main_line_of(Runs runs, int run) {
    while (runs[run].kind != Kind::Newline)
        --run;
    return run;
}

/// The position of the code that opens a run; behind the last run, the end of the text.
int position_before(Runs runs, int run) {
    return runs[run - 1].start + runs[run - 1].length;
}

int next_main_line(Runs runs, int run) {
    do
        ++run;
    while (run < std::ssize(runs) && runs[run].kind != Kind::Newline);
    return run;
}

/// The first line that was begun under a line, or else the next main line.
int line_below(Runs runs, int line, int from) {
    const int main_line = next_main_line(runs, from);
    for (int run = from + 1; run < main_line; ++run)
        if (runs[run].kind == Kind::LocalNewline && line_of(runs, runs[run].ref) == line)
            return run;
    return main_line;
}

} // namespace

int position_above(Runs runs, int position) {
    const int line = line_of(runs, text_node_at(runs, position));
    if (line == 0)
        return position;
    const int above = runs[line].ref;
    return std::min(runs[above].start + position - runs[line].start, position_before(runs, line));
}

int position_below(Runs runs, int position) {
    const int run = text_node_at(runs, position);
    const int line = line_of(runs, run);
    const int below = line_below(runs, line, run);
    if (below == std::ssize(runs))
        return position;

    // A local line takes its column from where the block begins, and ends with the block.
    const bool local = runs[below].kind == Kind::LocalNewline;
    const int column = std::max(position - runs[local ? runs[below].ref : line].start, 0);
    int behind = below + 1;
    while (behind < std::ssize(runs) && !opens_line(runs[behind]) && !(local && runs[behind].kind == Kind::CloseLocal))
        ++behind;
    return std::min(runs[below].start + column, position_before(runs, behind));
}

int main_line_start(Runs runs, int position) {
    return runs[main_line_of(runs, text_node_at(runs, position))].start;
}

int main_line_end(Runs runs, int position) {
    return position_before(runs, next_main_line(runs, text_node_at(runs, position)));
}

} // namespace nuv::grafwin
