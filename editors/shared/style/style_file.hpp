#pragma once

#include "records/shared_record.hpp"

// Style files keep the look of a graph family apart from its data. The operations give `ErrorNumber::None` on success,
// and `ConfigKind` when the file or the graph is of another family. A file that cannot be read whole changes nothing.
namespace nuv::editors {

/// The extension of a family's style files: "g2d", "g3d" or "gmi". A page has none.
std::string_view style_extension(GraphFamily family);

/// The file that gives a family's new graphs their style.
std::string default_style_name(GraphFamily family);

/// Fills the graph's unset style bytes from the family's default file. That is first written from the built-in style
/// when it is missing or unreadable; `DiskFull` when it cannot be.
[[nodiscard]] ErrorNumber ensure_config(GraphFamily family, SharedRecord& record);

/// Replaces the graph's style by a file's.
[[nodiscard]] ErrorNumber retrieve_style(GraphFamily family, SharedRecord& record, std::string_view file_name);

/// Writes the graph's style to a file. After a failure an existing file is as it was.
[[nodiscard]] ErrorNumber save_style(GraphFamily family, const SharedRecord& record, std::string_view file_name);

} // namespace nuv::editors
