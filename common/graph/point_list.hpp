#pragma once

#include "common/graph/arena.hpp"

#include <vector>

namespace nuv {

/// Adds a list of one chunk of missing points at the high end. Throws `ArenaFull`.
FarPtr<PointChunk> create_point_list(Arena& arena, int capacity);

/// The points that follow a chunk's head.
std::span<PointXY> chunk_points(FarPtr<PointChunk> chunk);

/// Makes a chunk of `count` missing points and links it behind `last`. Nothing when `count` is not above 0 or the
/// arena lacks the room.
FarPtr<PointChunk> append_point_chunk(Arena& arena, FarPtr<PointChunk> last, int count);

/// A view of one series' points, which lie in a chain of chunks in the arena. It keeps its own capacity and used
/// count: after changing them, put them back with `store_sizes`.
class PointList {
public:
    /// A list without points.
    PointList() = default;

    /// The sizes are cut down to what the chain really holds; a null chain holds nothing.
    PointList(FarPtr<PointChunk> first, int capacity, int used_count);

    /// A plot's first list, its points, and its second, the codes that go with them.
    static PointList open_first(const PlotRecord2D& plot) { return {plot.points, plot.capacity, plot.used_count}; }
    static PointList open_second(const PlotRecord2D& plot) { return {plot.codes, plot.capacity, plot.used_count}; }

    int capacity() const { return capacity_; }

    /// The number of points in use, missing ones among them included.
    int count() const { return used_count_; }

    /// Changes that number; false when it exceeds the capacity.
    bool set_count(int count);

    /// A point, or `missing_point` when the index is not in use.
    PointXY read_at(int index) const;

    /// Stores a point; one that is not missing extends the points in use. False when the index is beyond the capacity.
    bool write_at(int index, PointXY point);

    /// The points in use, in order.
    std::vector<PointXY> read_all() const;

    /// Those of them that are not missing.
    std::vector<PointXY> read_valid() const;

    /// The points that are not missing in the whole capacity, those beyond the points in use too.
    int count_valid() const;

    /// Appends room for `count` missing points; false, with nothing changed, when the arena is full.
    bool add_chunk(Arena& arena, int count);

    /// Makes every point missing and none in use.
    void clear_list();

    /// Writes the capacity and the used count into the plot.
    void store_sizes(PlotRecord2D& plot) const;

private:
    PointXY& at(int index) const;

    std::vector<std::span<PointXY>> chunks_;
    FarPtr<PointChunk> last_{};
    int capacity_ = 0;
    int used_count_ = 0;
};

} // namespace nuv
