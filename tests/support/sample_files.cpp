/*
 * Assembles old files in memory by joining pieces of fixed size, each filled through setters that
 * take an offset and a value. Where a piece belongs is fixed by what comes before it, so both the
 * sizes and the order of the pieces must stay as they are.
 */
#include "tests/support/sample_files.hpp"

#include "tests/support/block.hpp"

namespace nuv::test {
namespace {

std::string general_record() {
    Block general(234);
    for (std::size_t axis = 0; axis < 4; ++axis) {
        // Four entries of 14 bytes run from 4 to 59, and four more start at 60. For axis 1 the
        // offsets are 18 and 74.
        const std::size_t style = 4 + 14 * axis, scale = 60 + 14 * axis;
        general.byte(style, 1).byte(style + 1, 2).byte(style + 6, 6).byte(style + 7, 4);
        general.byte(scale + 1, 3).real(scale + 2, 0).real(scale + 6, 4).real(scale + 10, 1);
    }
    return general.byte(4 + 3, 1).byte(18 + 3, 2).word(176, 1).bytes; // Numbers at the left, labels below.
}

std::string label_table() {
    Block table(468);
    // 36 texts of 9 bytes take 324 bytes, and 36 reals of 4 bytes fill the rest up to 468. All
    // reals get the filler first, since the two real labels then overwrite theirs; "Wednesday"
    // uses its 9 bytes completely.
    table.text(36 * 9, std::string(36 * 4, '\xFF'));
    return table.text(0, "Wednesday").text(9, "Thu").real(324, 1).real(328, 3).bytes;
}

} // namespace

std::string old_graph_file() {
    // As long as label_table(), so that the filled table keeps its place as the second of four.
    const std::string no_table(468, '\0');
    std::string file = "\5\4\3\6G" + Block(26).byte(1, 'G').byte(20, 1).bytes;
    file += Block(11 * 90).byte(4, 1).byte(5, 5).text(9, "An old graph").bytes;
    file += Block(18).real(10, 100).real(14, 100).bytes;
    file += Block(4 + 8 + 2).byte(0, 2).byte(1, 1).byte(2, 1).bytes;
    file += general_record() + no_table + label_table() + no_table + no_table;
    file += Block(62).text(1, "Old note").real(42, 1).real(46, 3).byte(56, 5).byte(57, 4).bytes;
    file += Block(46)
                .real(2, 3)
                .real(6, 2)
                .real(10, 2)
                .real(14, 3)
                .word(26, 24000)
                .word(28, 12000)
                .word(30, 16000)
                .word(32, 18000)
                .byte(39, 2)
                .bytes;
    file += Block(118)
                .byte(27, 1)
                .word(28, 2)
                .word(30, 2)
                .word(32, 2)
                .byte(72, 5)
                .byte(73, 5)
                .byte(74, 5)
                .byte(75, 1)
                .byte(81, 3)
                .bytes;
    file += Block(16).real(0, 1).real(4, 1).real(8, 3).real(12, 2).bytes + "000" + std::string(2, '\0');
    file += Block(118).byte(27, 10).bytes;
    return file + "0";
}

std::string with_command_run(std::string settings, const std::string& command_file) {
    constexpr std::size_t line = 81, word = 5, words = 4 * line;
    constexpr std::size_t run_flags = words + 7 * word, resume_flags = words + 13 * word, name_width = 49;
    // The flags lie at 324 + 35 = 359 and 324 + 65 = 389. Five characters replace five, so the
    // first change does not shift the second.
    settings.replace(run_flags, word, "    1").replace(resume_flags, word, "    1");
    // The name may have at most 49 characters. The added line has 49 + 1 + 29 + 2 = 81, the same
    // as the line length above.
    return settings + command_file + std::string(name_width - command_file.size(), ' ') + "0" + std::string(29, ' ') +
           "\r\n";
}

} // namespace nuv::test
