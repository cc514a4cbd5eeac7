/*
 * Splits a CSV file into rows of trimmed cells, looking one character ahead in the file buffer.
 * next_row reads cell after cell while a comma follows, then takes the line end. The line count
 * also advances inside quotes, so messages name the line where a row begins even after rows that
 * span several.
 */
#include "package/nuvdata/csv_reader.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace nuv::nuvdata {
namespace {

constexpr int end_of_file = std::char_traits<char>::eof();
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

bool ends_cell(int character) {
    return character == ',' || character == '\n' || character == '\r' || character == end_of_file;
}

} // namespace

CsvReader::CsvReader(std::string path) : path_(std::move(path)) {
    if (!file_.open(path_, std::ios::in | std::ios::binary))
        throw ConversionError(path_ + ": " + std::strerror(errno));
    // Opening a directory or a pipe can succeed, but neither can be rewound for another pass.
    if (!std::filesystem::is_regular_file(path_))
        throw ConversionError(path_ + ": not an ordinary file, which it must be to be read twice");
    rewind();
}

void CsvReader::rewind() {
    // A file shorter than the mark leaves zeros in start, so it does not match and is read from
    // its first byte.
    std::string start(byte_order_mark.size(), '\0');
    file_.pubseekpos(0);
    file_.sgetn(start.data(), std::ssize(start));
    if (start != byte_order_mark)
        file_.pubseekpos(0);
    line_ = row_line_ = 1;
}

bool CsvReader::next_row() {
    if (file_.sgetc() == end_of_file)
        return false;
    // Set only when a row begins, so after the last row fail still names that one.
    row_line_ = line_;

    std::size_t count = 0;
    // The step skips the comma, so "a,b," gives three cells, the last empty. Strings of the
    // previous row are reused.
    for (;; file_.sbumpc()) {
        if (count == cells_.size())
            cells_.emplace_back();
        read_cell(cells_[count++]);
        if (file_.sgetc() != ',')
            break;
    }
    cells_.resize(count);
    skip_line_end();
    return true;
}

void CsvReader::read_cell(std::string& cell) {
    constexpr const char* blanks = " \t";
    cell.clear();
    while (file_.sgetc() == ' ' || file_.sgetc() == '\t')
        file_.sbumpc();
    if (file_.sgetc() == '"')
        read_quoted(cell);
    // Text after a closing quote is added to the cell: "ab"c reads as abc.
    for (int character = file_.sgetc(); !ends_cell(character); character = file_.snextc())
        cell += static_cast<char>(character);
    cell.erase(cell.find_last_not_of(blanks) + 1);
    cell.erase(0, cell.find_first_not_of(blanks));
}

/// A line break within quotes becomes a blank, as names and labels have one line.
void CsvReader::read_quoted(std::string& cell) {
    file_.sbumpc();
    for (;;) {
        const int character = file_.sgetc();
        if (character == end_of_file)
            fail("a quote is not closed");
        if (character == '\r' || character == '\n') {
            skip_line_end();
            cell += ' ';
            continue;
        }
        // snextc steps past the first quote. If a second follows, it is kept as text, so "a""b"
        // reads as a"b; otherwise the cell's quotes are closed.
        if (character == '"' && file_.snextc() != '"')
            return;
        cell += static_cast<char>(file_.sbumpc());
    }
}

void CsvReader::skip_line_end() {
    if (file_.sgetc() == '\r')
        file_.sbumpc();
    if (file_.sgetc() == '\n')
        file_.sbumpc();
    ++line_;
}

void CsvReader::fail(const std::string& problem) const {
    throw ConversionError(path_ + ":" + std::to_string(row_line_) + ": " + problem);
}

} // namespace nuv::nuvdata
