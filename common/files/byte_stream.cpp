/*
 * Reads by taking bytes off the front of a view, without copying the contents themselves.
 */
#include "common/files/byte_stream.hpp"

#include <algorithm>

namespace nuv {

std::string_view ByteReader::take(std::size_t count) {
    // Tested first because `substr` would quietly give fewer bytes.
    if (count > rest_.size())
        throw EndOfBytes{};
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}

void ByteReader::read_bytes(std::span<u8> bytes) {
    const std::string_view taken = take(bytes.size());
    std::copy(taken.begin(), taken.end(), bytes.begin());
}

} // namespace nuv
