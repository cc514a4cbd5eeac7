#pragma once

#include "codes/plot_types.hpp"
#include "records/texts.hpp"

namespace nuv {

/// The parameters of a fit.
struct FitRecord {
    static constexpr int min_order = 2;
    static constexpr int max_order = 5;

    u8 order; ///< of a polynomial
    Reserved<39> reserved;
};
static_assert(sizeof(FitRecord) == 40);

/// A point of a cached curve: 100 at the data area's origin, 20100 at its far edge.
struct CurvePoint {
    le::i16 x, y;
};

/// The head of a fitted curve that is kept for the next drawing; `count` curve points follow it.
struct FitCurveCache {
    le::u16 count;
    std::array<le::f32, 6> parameters; ///< a and b, or a polynomial's coefficients from the constant upwards
};
static_assert(sizeof(FitCurveCache) == 26 && sizeof(CurvePoint) == 4);

/// The fit of a 2D plot.
struct PlotFit {
    FitLogBase log_base;
    LineStyle line;
    FitType type;
    FarPtr<FitRecord> record;
    Flag has_record;
    u8 function_length;
    FarPtr<UserFunctionText> function;
    Flag cached; ///< `PlotRecord2D::curve_cache` is up to date
};
static_assert(sizeof(PlotFit) == 16 && offsetof(PlotFit, function) == 11);

/// The fit of the cells of a matrix graph.
struct MatrixFit {
    FitLogBase log_base;
    LineStyle line;
    FitType type;
    Reserved<1> reserved;
    FarPtr<FitRecord> record;
    Flag has_record;
    u8 function_length;
    FarPtr<UserFunctionText> function;
};
static_assert(sizeof(MatrixFit) == 16 && offsetof(MatrixFit, record) == 6);

} // namespace nuv
