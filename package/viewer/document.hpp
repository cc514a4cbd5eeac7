#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace nuv::viewer {

/// A file as lines of text. A document wider than the screen is shifted to the left in steps of its own size.
class Document {
public:
    virtual ~Document() = default;

    /// What follows the file's name in the title.
    virtual std::string summary() const = 0;
    virtual int line_count() const = 0;
    virtual int largest_shift() const = 0;

    /// What stays above the lines.
    virtual std::string heading(int /*shift*/) const { return {}; }

    /// A line, counted from 0.
    virtual std::string line(int index, int shift) = 0;
};

/// A data file as a table, a condition file as its condition and any other file as text, whatever their extensions.
/// For a file that cannot be read, the document says so.
std::unique_ptr<Document> open_document(std::string_view name);

} // namespace nuv::viewer
