#pragma once

#include "records/shared_record.hpp"

#include <string>

namespace nuv::grafwin {

/// A graph with its own settings and the data of another.
struct MergedGraph {
    std::string contents;       ///< As a graph file.
    bool needs_surface = false; ///< The other graph lacks this one's surface, which must be fitted anew.
};

/// Gives a copy of a 2D or 3D graph the data and the scales of a graph file of its family. Throws as `gfile_read` does.
MergedGraph gfile_merge(const SharedRecord& current, std::string_view contents);

} // namespace nuv::grafwin
