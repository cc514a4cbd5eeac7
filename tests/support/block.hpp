#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace nuv::test {

/// A block of zeros with some places filled in. It goes by offsets, to owe nothing to the records' declarations.
struct Block {
    explicit Block(std::size_t size) : bytes(size, '\0') {}

    Block& byte(std::size_t at, int value) { return put(at, static_cast<std::uint8_t>(value)); }
    Block& word(std::size_t at, int value) { return put(at, static_cast<std::uint16_t>(value)); }
    Block& real(std::size_t at, float value) { return put(at, value); }
    Block& text(std::size_t at, std::string_view value) {
        bytes.replace(at, value.size(), value);
        return *this;
    }
    template <class T>
    Block& put(std::size_t at, T value) {
        std::memcpy(&bytes.at(at), &value, sizeof value);
        return *this;
    }

    std::string bytes;
};

} // namespace nuv::test
