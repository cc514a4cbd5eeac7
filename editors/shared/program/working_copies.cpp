/*
 * Each noted place is kept with a copy of its bytes, which the destructor puts back in the order
 * of adding.
 */
#include "editors/shared/program/working_copies.hpp"

#include <algorithm>

namespace nuv::editors {

WorkingCopies::~WorkingCopies() {
    for (const Saved& saved : saved_)
        std::ranges::copy(saved.bytes, saved.place.begin());
}

void WorkingCopies::add_bytes(std::span<u8> bytes) {
    saved_.push_back({bytes, {bytes.begin(), bytes.end()}});
}

} // namespace nuv::editors
