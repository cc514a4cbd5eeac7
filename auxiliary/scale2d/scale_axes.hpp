#pragma once

#include "records/shared_record.hpp"

namespace nuv::auxiliary {

/// Scales the automatic axes of a 2D graph from its data. A Y axis without data follows the other one.
/// A logarithmic axis over data that are not all positive becomes linear and raises a `FatalError`.
void scale_automatic_axes(SharedRecord& record);

} // namespace nuv::auxiliary
