#pragma once

#include "common/graph/arena.hpp"

#include <optional>
#include <span>

namespace nuv {

/// Fills points with the missing mark.
void point_set_missing(std::span<PointXY> points);

/// Makes every point of every chunk of a list missing. The sizes in its series record stay as they are.
void pts_clear_list(FarPtr<PointChunk> first);

/// Where a cursor came to.
enum class CursorStep {
    PastEnd = -1,    ///< Beyond the last point of the last chunk, or beyond the capacity.
    BeyondCount = 0, ///< On a point that is not in use.
    Done = 1,
};

/// A point read, or the missing mark where there was none.
struct PointReading {
    CursorStep step = CursorStep::PastEnd;
    PointXY point = missing_point;
};

/// Walks a series' chain of chunks point by point, reading and writing as it goes. It keeps its own capacity and
/// used count: after appending chunks or points, put them back into the series record.
class PointCursor {
public:
    /// Stands on point `start` of the list. False when that is not below the capacity; the cursor is then of no use.
    bool open(FarPtr<PointChunk> first, int capacity, int used_count, int start = 0);

    /// Back to the first point.
    void rewind();

    /// To point `index`; false, with nothing changed, when it is not below the capacity.
    bool seek(int index);

    /// One point on; false, with the index kept, after the last point of the last chunk.
    bool next();

    /// The point, and on to the next. Beyond the used count the cursor stays.
    PointReading read();

    /// Stores the point and goes on. One that is not missing extends the points in use.
    CursorStep write(PointXY point);

    PointReading read_at(int index);
    CursorStep write_at(int index, PointXY point);

    /// The next point that is not missing, passing over those that are; nothing once past the end.
    std::optional<PointXY> read_valid();

    /// The points that are not missing in the whole capacity. The cursor is rewound first.
    int count_valid();

    /// The points in use from an index on.
    int count_from(int index) const { return index < used_count_ ? used_count_ - index : 0; }

    /// Makes points 0..index the ones in use; false when that exceeds the capacity.
    bool set_count(int index);

    /// Appends a chunk of `count` missing points and stands on its first one; false, with the list and the cursor
    /// unchanged, when the arena has no room.
    bool add_chunk(Arena& arena, int count);

    int count() const { return used_count_; }
    int capacity() const { return capacity_; }
    int index() const { return index_; }
    bool past_end() const { return past_end_; }
    bool beyond_count() const { return beyond_count_; }

private:
    /// The chunk that holds point `index`, or the last one, and the index of its first point.
    std::pair<FarPtr<PointChunk>, int> chunk_of(int index) const;
    void stand_on(int index);
    PointXY* current_point() const;

    FarPtr<PointChunk> first_{}, current_{}, last_{};
    int index_ = 0;
    int index_in_chunk_ = 0;
    int capacity_ = 0;
    int used_count_ = 0;
    bool past_end_ = false;
    bool beyond_count_ = false;
};

} // namespace nuv
