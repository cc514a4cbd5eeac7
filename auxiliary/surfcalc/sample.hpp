#pragma once

#include "auxiliary/surfcalc/quadratic.hpp"
#include "records/shared_record.hpp"

#include <vector>

namespace nuv::auxiliary {

/// The points of a plot that its surface is fitted to: those inside the box of the three scales. Of more than 400, or
/// than the user's sample size, so many are drawn at random; the same ones in every run.
std::vector<SpacePoint> sample_points(const SharedRecord& record, int slot);

} // namespace nuv::auxiliary
