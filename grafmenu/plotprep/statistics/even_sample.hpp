#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace nuv::grafmenu {

/// Picks `wanted` of `total` items that pass by in order, one from each of `wanted` equal stretches.
/// The place within a stretch varies, so that periodic data do not bias the sample, but is the same in every run.
class EvenSample {
public:
    EvenSample(std::int64_t total, std::int64_t wanted);

    /// Tells whether the next item belongs to the sample. Call it once per item.
    bool take() {
        if (seen_++ != next_)
            return false;
        ++stretch_;
        choose_next();
        return true;
    }

private:
    void choose_next();

    std::int64_t total_;
    std::int64_t wanted_;
    std::int64_t stretch_ = 0;
    std::int64_t seen_ = 0;
    std::int64_t next_ = -1;
};

/// Shares a budget among groups of the given sizes: small groups stay whole, the others get equal parts of the rest.
std::vector<std::int64_t> share_budget(std::span<const std::int64_t> sizes, std::int64_t budget);

/// A sample for each group, of the size that `share_budget` gives it.
std::vector<EvenSample> samples_by_group(std::span<const std::int64_t> sizes, std::int64_t budget);

} // namespace nuv::grafmenu
