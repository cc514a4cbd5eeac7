/*
 * Checks that numbers are stored low byte first and that running out of bytes throws EndOfBytes.
 */
#include "common/files/byte_stream.hpp"

#include <gtest/gtest.h>

namespace nuv {
namespace {

TEST(ByteStream, WritesLittleEndianAndReadsItBack) {
    const std::array<le::u16, 2> words{0x0201, 0x0403};
    ByteWriter out;
    out.write_array(std::span<const le::u16>(words));
    out.write('!');
    EXPECT_EQ(out.contents(), "\x01\x02\x03\x04!");

    ByteReader in(out.contents());
    EXPECT_EQ(in.read<le::u32>(), 0x04030201u);
    EXPECT_EQ(in.remaining(), 1u);
}

// Neither the failed read nor the failed skip may move the position or touch the target, so the
// single byte can still be read afterwards.
TEST(ByteStream, AShortReadChangesNothing) {
    ByteReader in("a");
    le::u16 word = 7;
    EXPECT_THROW(in.read(word), EndOfBytes);
    EXPECT_THROW(in.skip(2), EndOfBytes);
    EXPECT_EQ(word, 7);
    EXPECT_EQ(in.read<char>(), 'a');
}

} // namespace
} // namespace nuv
