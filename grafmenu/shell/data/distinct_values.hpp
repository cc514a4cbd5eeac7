#pragma once

#include <cstddef>
#include <vector>

namespace nuv::grafmenu {

/// Collects the different values of a long series in limited room.
///
/// Values are taken in stretches, each as long as the room that the values found so far leave. When a stretch ends
/// with less than 100 bytes free, the collection is full.
class DistinctValues {
public:
    explicit DistinctValues(int workspace_bytes);

    /// Takes a value, which must not be a NaN, unless the collection is full.
    void add(float value);

    bool full() const { return stretch_left_ == 0; }

    /// The values found, ascending.
    std::vector<float> finish() &&;

private:
    void merge_new_values();
    void start_stretch();

    std::size_t capacity_;
    std::size_t stretch_left_ = 0;
    std::vector<float> sorted_;
    std::vector<float> new_;
};

} // namespace nuv::grafmenu
