/*
 * Walks a chain of point chunks with one position held in two forms: the index in the whole list,
 * and the chunk with the index inside it. Opening and seeking find that position from the head of
 * the chain, while reading, writing and stepping move it on from where it stands. Two flags go
 * with it: one for having run off the chain, one for standing at or behind the used count. Each
 * move must keep both forms and both flags in agreement. A successful open has to come first.
 */
#include "common/graph/point_cursor.hpp"

#include "common/graph/point_list.hpp"

#include <algorithm>

namespace nuv {

namespace {

/// More chunks than a list of 16-bit sizes can have; a chain that runs in a circle is cut there.
constexpr int longest_chain = 0x10000;

int count_of(FarPtr<PointChunk> chunk) {
    return deref(chunk).count;
}

} // namespace

void point_set_missing(std::span<PointXY> points) {
    std::ranges::fill(points, missing_point);
}

void pts_clear_list(FarPtr<PointChunk> first) {
    int walked = 0;
    for (FarPtr<PointChunk> chunk = first; chunk && walked < longest_chain; chunk = deref(chunk).next, ++walked)
        point_set_missing(chunk_points(chunk));
}

std::pair<FarPtr<PointChunk>, int> PointCursor::chunk_of(int index) const {
    FarPtr<PointChunk> chunk = first_;
    int base = 0;
    // With chunks of 10 and 5 points, index 12 gives the second chunk and base 10, thus place 2 in
    // it. Index 20 also ends at the second chunk, as nothing follows, but at place 10, which
    // current_point turns down.
    for (int walked = 0; walked < longest_chain && index >= base + count_of(chunk) && deref(chunk).next; ++walked) {
        base += count_of(chunk);
        chunk = deref(chunk).next;
    }
    return {chunk, base};
}

void PointCursor::stand_on(int index) {
    const auto [chunk, base] = chunk_of(index);
    current_ = chunk;
    index_in_chunk_ = index - base;
    index_ = index;
}

PointXY* PointCursor::current_point() const {
    // The record's capacity may promise more than the chain holds.
    if (past_end_ || !current_ || index_in_chunk_ >= count_of(current_))
        return nullptr;
    return &chunk_points(current_)[static_cast<std::size_t>(index_in_chunk_)];
}

bool PointCursor::open(FarPtr<PointChunk> first, int capacity, int used_count, int start) {
    first_ = first;
    if (!first_)
        return false;
    stand_on(start);
    last_ = current_;
    // The search for the last chunk starts at the current one, since the chunks before it cannot
    // be the end. next stops at this chunk and add_chunk links behind it.
    for (int walked = 0; walked < longest_chain && deref(last_).next; ++walked)
        last_ = deref(last_).next;
    capacity_ = capacity;
    // The used count never exceeds the capacity, whatever the caller passes.
    used_count_ = std::min(used_count, capacity);
    past_end_ = false;
    if (start >= capacity_)
        return false;
    beyond_count_ = start >= used_count_;
    return true;
}

void PointCursor::rewind() {
    current_ = first_;
    index_ = index_in_chunk_ = 0;
    past_end_ = beyond_count_ = false;
}

bool PointCursor::seek(int index) {
    if (index < 0 || index >= capacity_ || !first_)
        return false;
    stand_on(index);
    beyond_count_ = index >= used_count_;
    past_end_ = false;
    return true;
}

bool PointCursor::next() {
    if (past_end_ || !current_)
        return false;
    if (index_in_chunk_ + 1 < count_of(current_)) {
        ++index_in_chunk_;
    } else {
        // The remembered last chunk ends the walk even if its link leads on, so a circular chain
        // is not walked again.
        FarPtr<PointChunk> following = current_ == last_ ? FarPtr<PointChunk>{} : deref(current_).next;
        // Chunks without points are stepped over, because the cursor must stand on a real point.
        while (following && count_of(following) == 0 && following != last_)
            following = deref(following).next;
        if (!following || count_of(following) == 0) {
            past_end_ = true;
            return false;
        }
        current_ = following;
        index_in_chunk_ = 0;
    }
    ++index_;
    beyond_count_ = index_ >= used_count_;
    return true;
}

PointReading PointCursor::read() {
    const PointXY* point = current_point();
    if (!point)
        return {};
    // The cursor does not move here, so repeated reads give the same answer until a write or
    // set_count extends the points in use.
    if (beyond_count_)
        return {.step = CursorStep::BeyondCount};
    // The point is copied before the step. Reading the very last point is still Done; the next
    // read reports PastEnd.
    const PointReading reading{.step = CursorStep::Done, .point = *point};
    next();
    return reading;
}

CursorStep PointCursor::write(PointXY point) {
    PointXY* stored = current_point();
    if (!stored)
        return CursorStep::PastEnd;
    *stored = point;
    // Writing at index 7 with 3 points in use makes 8 of them, so points 3 to 6 join with whatever
    // they hold. A missing point leaves the count alone.
    if (!point_is_missing(point) && index_ >= used_count_)
        set_count(index_);
    next();
    return CursorStep::Done;
}

PointReading PointCursor::read_at(int index) {
    return seek(index) ? read() : PointReading{};
}

CursorStep PointCursor::write_at(int index, PointXY point) {
    return seek(index) ? write(point) : CursorStep::PastEnd;
}

std::optional<PointXY> PointCursor::read_valid() {
    while (const PointXY* point = current_point()) {
        const PointXY found = *point;
        next();
        if (!point_is_missing(found))
            return found;
    }
    return std::nullopt;
}

int PointCursor::count_valid() {
    rewind();
    int count = 0;
    // Both limits are needed: the chain may hold more points than the capacity, or fewer. The
    // cursor stays where the count ended.
    for (int index = 0; index < capacity_ && current_point(); ++index, next())
        count += point_is_missing(*current_point()) ? 0 : 1;
    return count;
}

bool PointCursor::set_count(int index) {
    if (index + 1 > capacity_)
        return false;
    used_count_ = index + 1;
    // The cursor is beyond the count when it stands at or behind its end.
    beyond_count_ = index_ >= used_count_;
    return true;
}

bool PointCursor::add_chunk(Arena& arena, int count) {
    const FarPtr<PointChunk> chunk = append_point_chunk(arena, last_, count);
    if (!chunk)
        return false;
    last_ = current_ = chunk;
    // The old capacity is the index of the first new point, so it is read before it grows: 15
    // points and a chunk of 5 give index 15 and capacity 20.
    index_ = capacity_;
    index_in_chunk_ = 0;
    capacity_ += count;
    past_end_ = false;
    beyond_count_ = index_ >= used_count_;
    return true;
}

} // namespace nuv
