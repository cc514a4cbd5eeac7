#pragma once

#include <cstdint>

namespace nuv {

/// What a program asks of the next one.
enum class RequestCode : std::uint8_t {
    ShowGraph = 0,
    PrintAndReturn = 1,
    LoadGraph = 2,
    MergeGraph = 3,
    Print = 4,
    SelectGraphFile = 5,
    GeneralLayout = 6,
    DataLayout = 7,
    OutputOptions = 8,
    SaveStyle = 9,
    HelpTutorial = 10,
    SelectCancelled = 11,
    GraphSelected = 12,
    MatrixLayout = 13,
    IconLayout = 14,
    BatchPrintFiles = 15,
    FontTables = 16,
};

/// Which kind of program ran last.
enum class RunState : std::uint8_t { FreshGraph, Auxiliary, GraphWindow, Editor };

} // namespace nuv
