#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace nuv::nuvdata {

/// Why the conversion stops. The message begins with the file and, where there is one, the line.
struct ConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads a CSV file row by row: quoted fields, any kind of line end and a byte-order mark.
class CsvReader {
public:
    explicit CsvReader(std::string path);

    /// Goes back to the first row.
    void rewind();

    /// Reads the next row; false at the end of the file. An empty line is a row of one empty cell.
    bool next_row();

    /// The cells of the current row, still in UTF-8, without quotes and surrounding blanks.
    const std::vector<std::string>& cells() const { return cells_; }

    /// The line of the file on which the current row begins.
    long line() const { return row_line_; }

    /// Throws a ConversionError about the current row.
    [[noreturn]] void fail(const std::string& problem) const;

private:
    void read_cell(std::string& cell);
    void read_quoted(std::string& cell);
    void skip_line_end();

    std::string path_;
    std::filebuf file_;
    std::vector<std::string> cells_;
    long line_ = 1;
    long row_line_ = 1;
};

} // namespace nuv::nuvdata
