#pragma once

#include "grafwin/window/files/format/sections.hpp"

/// What follows the head in a graph file of each kind. A reader gets the record with the head filled in.
namespace nuv::grafwin {

/// A 2D graph.
void gfile_write_2d(ByteWriter& out, SharedRecord& record);
void gfile_read_2d(GraphReader& in, SharedRecord& record);

/// A 2D graph of the older kind, which has a head of its own and is only read.
void gfile_read_old_2d(GraphReader& in, SharedRecord& record);

/// A 3D graph.
void gfile_write_3d(ByteWriter& out, SharedRecord& record);
void gfile_read_3d(GraphReader& in, SharedRecord& record);

/// An icon or matrix graph.
void gfile_write_mv(ByteWriter& out, SharedRecord& record);
void gfile_read_mv(GraphReader& in, SharedRecord& record);

/// What both kinds of 2D file hold alike: the settings after the caption forms, and the case labels.
void read_settings_2d(GraphReader& in, Graph2D& graph);

/// Reads the data that follow a plot's record, and adds the plot to the arena.
FarPtr<PlotRecord2D> read_plot_data(GraphReader& in, PlotRecord2D plot);

/// Gives the slots beyond `plot_count` empty records.
void add_unused_plots(Arena& arena, Graph2D& graph);

} // namespace nuv::grafwin
