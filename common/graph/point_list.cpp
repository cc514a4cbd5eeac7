/*
 * Builds chains of point chunks in the arena and gives indexed access to them. A chunk is a head
 * followed directly by its points, and the list keeps one span for each chunk it takes, so that an
 * index is resolved by running through the spans. Those spans point into the arena, so writes
 * change the stored points at once, whereas the capacity and used count are private copies until
 * store_sizes puts them into the plot record. The used count stays between 0 and the capacity
 * throughout.
 */
#include "common/graph/point_list.hpp"

namespace nuv {

// Chunks are allocated as arrays of points and the first element serves as the head, which works
// only while both have the same size.
static_assert(sizeof(PointChunk) == sizeof(PointXY), "a chunk's head takes the room of one point");

FarPtr<PointChunk> create_point_list(Arena& arena, int capacity) {
    // One element more than the capacity is filled with the missing mark; the head then overwrites
    // the first.
    const auto chunk = arena.add_high(missing_point, static_cast<std::size_t>(capacity) + 1).as<PointChunk>();
    const auto count = static_cast<std::uint16_t>(capacity);
    deref(chunk) = {.next = {}, .count = count, .first_capacity = count};
    return chunk;
}

std::span<PointXY> chunk_points(FarPtr<PointChunk> chunk) {
    return deref((chunk + 1).as<PointXY>(), deref(chunk).count);
}

FarPtr<PointChunk> append_point_chunk(Arena& arena, FarPtr<PointChunk> last, int count) {
    const int bytes = (count + 1) * static_cast<int>(sizeof(PointXY));
    // The room is tested beforehand, so a full arena gives null here instead of an exception from
    // create_point_list. A chunk that would fill the arena exactly is refused too.
    if (!last || count <= 0 || bytes >= arena.free_bytes())
        return {};
    const FarPtr<PointChunk> chunk = create_point_list(arena, count);
    deref(last).next = chunk;
    return chunk;
}

PointList::PointList(FarPtr<PointChunk> first, int capacity, int used_count) {
    // Each further chunk must bring points, so that even a chain that runs in a circle ends.
    for (FarPtr<PointChunk> chunk = first; chunk; chunk = deref(chunk).next) {
        const std::span<PointXY> points = chunk_points(chunk);
        // The capacity may end inside a chunk: 50 points over chunks of 30 and 40 give spans of 30
        // and 20.
        const int taken = std::min(static_cast<int>(points.size()), capacity - capacity_);
        // The first chunk is kept even when it gives no points, so that a chain that is not null
        // has a last chunk to append to.
        if (taken <= 0 && !chunks_.empty())
            break;
        chunks_.push_back(points.first(static_cast<std::size_t>(std::max(taken, 0))));
        capacity_ += static_cast<int>(chunks_.back().size());
        last_ = chunk;
    }
    used_count_ = std::clamp(used_count, 0, capacity_);
}

bool PointList::set_count(int count) {
    if (count < 0 || count > capacity_)
        return false;
    used_count_ = count;
    return true;
}

// The index must be from 0 to below the capacity, which the callers check; otherwise the loop runs
// past the last span. Spans without points are skipped.
PointXY& PointList::at(int index) const {
    auto rest = static_cast<std::size_t>(index);
    auto chunk = chunks_.begin();
    for (; rest >= chunk->size(); ++chunk)
        rest -= chunk->size();
    return (*chunk)[rest];
}

PointXY PointList::read_at(int index) const {
    return index >= 0 && index < used_count_ ? at(index) : missing_point;
}

bool PointList::write_at(int index, PointXY point) {
    if (index < 0 || index >= capacity_)
        return false;
    at(index) = point;
    if (!point_is_missing(point))
        used_count_ = std::max(used_count_, index + 1);
    return true;
}

std::vector<PointXY> PointList::read_all() const {
    std::vector<PointXY> points;
    for (const std::span<PointXY> chunk : chunks_)
        points.insert(points.end(), chunk.begin(), chunk.end());
    // This only ever shortens, since the used count is at most the capacity.
    points.resize(static_cast<std::size_t>(used_count_));
    return points;
}

std::vector<PointXY> PointList::read_valid() const {
    std::vector<PointXY> points = read_all();
    std::erase_if(points, point_is_missing);
    return points;
}

int PointList::count_valid() const {
    int count = 0;
    for (const std::span<PointXY> chunk : chunks_)
        count += static_cast<int>(std::ranges::count_if(chunk, [](PointXY point) { return !point_is_missing(point); }));
    return count;
}

bool PointList::add_chunk(Arena& arena, int count) {
    const FarPtr<PointChunk> chunk = append_point_chunk(arena, last_, count);
    if (!chunk)
        return false;
    // The chunk before keeps only the points that the list takes of it.
    deref(last_).count = static_cast<std::uint16_t>(chunks_.back().size());
    last_ = chunk;
    chunks_.push_back(chunk_points(chunk));
    capacity_ += count;
    return true;
}

void PointList::clear_list() {
    for (const std::span<PointXY> chunk : chunks_)
        std::fill(chunk.begin(), chunk.end(), missing_point);
    used_count_ = 0;
}

void PointList::store_sizes(PlotRecord2D& plot) const {
    plot.capacity = static_cast<std::uint16_t>(capacity_);
    plot.used_count = static_cast<std::uint16_t>(used_count_);
}

} // namespace nuv
