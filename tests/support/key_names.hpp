#pragma once

#include <string>

namespace nuv::test {

/// Names of keys so many times over, with a blank behind each.
inline std::string times(int count, const std::string& keys) {
    std::string all;
    for (int done = 0; done < count; ++done)
        all += keys + ' ';
    return all;
}

} // namespace nuv::test
