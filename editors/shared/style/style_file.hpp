#pragma once

#include "records/shared_record.hpp"

// Style files keep the look of a graph family apart from its data. The operations give `ErrorNumber::None` on success,
// and `ConfigKind` when the file or the graph is of another family. A file that cannot be read whole changes nothing.
// Each family has its own routines, which share one implementation.
namespace nuv::editors {

/// The extension of a family's style files: "g2d", "g3d" or "gmi". A page has none.
std::string_view style_extension(GraphFamily family);

/// The file that gives a family's new graphs their style.
std::string default_style_name(GraphFamily family);

/// Fills the graph's unset style bytes from the default file. That is first written from the built-in style when it is
/// missing or unreadable; `DiskFull` when it cannot be.
[[nodiscard]] ErrorNumber ensure_config_g2d(SharedRecord& record);
[[nodiscard]] ErrorNumber ensure_config_g3d(SharedRecord& record);
[[nodiscard]] ErrorNumber ensure_config_gmi(SharedRecord& record);

/// Fills the graph's unset style bytes from the default file as it is.
[[nodiscard]] ErrorNumber read_config_g2d(SharedRecord& record);
[[nodiscard]] ErrorNumber read_config_g3d(SharedRecord& record);
[[nodiscard]] ErrorNumber read_config_gmi(SharedRecord& record);

/// Fills the graph's unset style bytes from the contents of a style file.
[[nodiscard]] ErrorNumber load_config_g2d(std::string_view file, SharedRecord& record);
[[nodiscard]] ErrorNumber load_config_g3d(std::string_view file, SharedRecord& record);
[[nodiscard]] ErrorNumber load_config_gmi(std::string_view file, SharedRecord& record);

/// Writes the default file from the built-in style.
[[nodiscard]] ErrorNumber write_default_g2d();
[[nodiscard]] ErrorNumber write_default_g3d();
[[nodiscard]] ErrorNumber write_default_gmi();

/// Replaces the graph's style by a file's.
[[nodiscard]] ErrorNumber retrieve_style_g2d(SharedRecord& record, std::string_view file_name);
[[nodiscard]] ErrorNumber retrieve_style_g3d(SharedRecord& record, std::string_view file_name);
[[nodiscard]] ErrorNumber retrieve_style_gmi(SharedRecord& record, std::string_view file_name);

/// Writes the graph's style to a file. After a failure an existing file is as it was.
[[nodiscard]] ErrorNumber save_style_g2d(const SharedRecord& record, std::string_view file_name);
[[nodiscard]] ErrorNumber save_style_g3d(const SharedRecord& record, std::string_view file_name);
[[nodiscard]] ErrorNumber save_style_gmi(const SharedRecord& record, std::string_view file_name);

/// The routines of one family, for the frame that all editors share.
struct StyleFileRoutines {
    ErrorNumber (*ensure_config)(SharedRecord& record);
    ErrorNumber (*retrieve_style)(SharedRecord& record, std::string_view file_name);
    ErrorNumber (*save_style)(const SharedRecord& record, std::string_view file_name);
};

/// Those of a family that has style files; a page has none.
const StyleFileRoutines* style_file_routines(GraphFamily family);

} // namespace nuv::editors
