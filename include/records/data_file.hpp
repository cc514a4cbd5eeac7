#pragma once

#include "records/little_endian.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

// A data file is a head, a table of section lengths and the sections. In a raw data file three label areas follow
// and, from the next multiple of 512, the cases: each is its name, if the file has names, and a value per variable.
namespace nuv {

/// What a file in the package's container format holds.
enum class DataFileKind : std::int32_t { Raw = -9876, Matrix = -9875, Select = -9874, Recode = -9873 };

inline constexpr std::array<char, 4> data_file_magic = {'N', 'U', 'V', ' '};
inline constexpr int max_variables = 300;
inline constexpr int max_cases = 1'000'000'000; ///< Few enough for sums of case numbers to fit an int.
inline constexpr int variable_name_length = 8;
inline constexpr int variable_label_length = 40;
inline constexpr int value_label_length = 8;
inline constexpr int file_header_length = 80;
inline constexpr int case_data_alignment = 512;

/// The first bytes of every data file and condition file.
struct DataFileHead {
    std::array<char, 4> magic;
    le::i32 file_kind;
    le::i32 case_count;
    le::i32 var_count;   ///< Only the low 16 bits count.
    le::i32 value_bytes; ///< 4 or 8; less counts as 4.
    le::i32 section_count;
};
static_assert(sizeof(DataFileHead) == 24 && offsetof(DataFileHead, section_count) == 20);

/// The sections in stored order. A condition file has the first two, and its body follows them directly.
enum class DataSection {
    Information,           ///< A DataFileInformation.
    Header,                ///< 80 characters of text.
    Names,                 ///< 8 characters per variable.
    Formats,               ///< A word per variable, for the package's other programs.
    MissingCodes,          ///< A value per variable.
    ValueLabelCounts,      ///< A word per variable; -c stands for the labels of variable c.
    ValueLabelOffsets,     ///< 32 bits per variable, into the value-label area.
    ValueLongLabelOffsets, ///< 32 bits per variable and 4 spare bytes, into the area of the values' long labels.
};

/// The first section: the sizes of what the section table does not describe.
struct DataFileInformation {
    le::i32 long_label_bytes; ///< Only the low 16 bits count.
    le::i32 value_label_bytes;
    le::i32 value_long_label_bytes;
    le::i32 case_name_bytes; ///< Only the low 16 bits count.
    le::i16 reserved;
    le::i16 content_class; ///< From `content_without_cases` on, a file need not have cases.

    static constexpr int content_without_cases = 3;
};
static_assert(sizeof(DataFileInformation) == 20 && offsetof(DataFileInformation, content_class) == 18);

/// Stands before the characters of each variable's long label.
struct LongLabelHead {
    le::i16 variable;
    std::uint8_t length;
};
static_assert(sizeof(LongLabelHead) == 3);

/// One entry of the value-label area.
struct ValueLabelEntry {
    le::f32 value;
    std::array<char, value_label_length> text;
    le::i16 long_label_offset; ///< From the start of the variable's long labels; negative for none.
};
static_assert(sizeof(ValueLabelEntry) == 14 && offsetof(ValueLabelEntry, long_label_offset) == 12);

/// The longest text of a condition. Its stored field has one more character, the recompile mark.
inline constexpr int condition_text_length = 151;

/// The program code of a condition's first constant. Codes from 0 up to it are variables, 0 being the case number.
inline constexpr int first_constant_code = 1001;

/// Starts the body of a selection-condition file. The constants, the codes and 152 characters of text follow.
struct SelectionProgramHead {
    le::u16 compiled_here;
    le::u16 include;       ///< Low byte 1: the condition names the cases to keep; 0: those to leave out.
    le::i16 next_constant; ///< 1001 + the number of constants.
    le::i16 code_end;      ///< 1 + the number of codes.
    le::u16 unused;
};
static_assert(sizeof(SelectionProgramHead) == 10 && offsetof(SelectionProgramHead, code_end) == 6);

} // namespace nuv
