#include "auxiliary/scale2d/scale_axes.hpp"

#include "common/graph/fatal_error.hpp"
#include "editors/shared/scaling/autoscale.hpp"

namespace nuv::auxiliary {

void scale_automatic_axes(SharedRecord& record) {
    if (editors::scale_automatic_axes(record.g2d))
        fatal_error(ErrorNumber::LogNotPositive);
}

} // namespace nuv::auxiliary
