#pragma once

#include "records/shared_record.hpp"

namespace nuv::auxiliary {

/// Scales the automatic axes of a 2D graph from its data, in the order left Y, X, right Y. An automatic axis without
/// data takes default limits, and then a Y axis without data follows the other one. A logarithmic axis over data that
/// are not all positive becomes linear and raises a `FatalError`; the axes after it are left as they are.
void scale_automatic_axes(SharedRecord& record);

} // namespace nuv::auxiliary
