#pragma once

#include <cstdint>

namespace nuv {

/// Why a program ended with `ExitCode::Error`, or a setting was refused. Negative numbers are the graphics kit's.
enum class ErrorNumber : std::int16_t {
    None = 0,
    Numerical = 1,
    Alloc = 2,
    Fonts = 10,

    BadXScale = 201,
    BadLeftYScale = 202,  ///< in 3D, the Y scale
    BadRightYScale = 203, ///< in 3D, the Z scale
    BadXScaleValues = 207,
    BadYScaleValues = 208,
    NegativeBoxWidth = 209,
    BadFrameNumber = 211,
    BadVariableNumbers = 217,
    IconsFonts = 223,
    FrameDraw = 224,
    LogNotPositive = 225,
    BadVariableRange = 226,
    BadImportFile = 227,
    NothingToExport = 228,
    NotImported = 229,
    PartlyImported = 230,
    SplineTooLong = 231,
    TooManyTicks = 232,
    FitImpossible = 233,
    FitTooFew = 234,
    BadCustomFit = 235,
    NoCategorization = 236,
    PieNegativeValues = 237,
    PieNoRoom = 238,
    PieNegativeRadius = 239,
    FitNoMemory = 240,
    PieOutOfFrame = 241,
    NotPositive = 250,

    MenuSystem = 500, ///< the first of 500..506 and 550..556

    CreateFile = 600,
    WriteFile = 601,
    FindFile = 602,
    ReadFile = 603,
    InvalidFile = 604,
    NoMemory = 605,
    FileMemory = 606, ///< a graph file does not fit the arena
    ConfigKind = 607,
    DiskFull = 650,

    VoronoiEdgeMissing = 700,
    VoronoiBorderMissing = 701,
    VoronoiVerticesFull = 702,
    VoronoiEdgesFull = 703,
    VoronoiListsFull = 704,
    VoronoiRegionUncut = 705,
    VoronoiSameEdge = 706,

    PageArea = 998,  ///< the page options leave no room
    ViewScale = 999, ///< a view factor that is not positive

    FloatingPoint = 1000,
    Math = 1001, ///< the first of 1001..1006
};

} // namespace nuv
