#include "auxiliary/scale2d/scale_axes.hpp"

#include "editors/shared/program/error_exit.hpp"
#include "editors/shared/scaling/autoscale.hpp"

namespace nuv::auxiliary {

void scale_automatic_axes(SharedRecord& record) {
    if (editors::scale_automatic_axes(record.g2d))
        editors::exit_with_error(ErrorNumber::LogNotPositive);
}

} // namespace nuv::auxiliary
