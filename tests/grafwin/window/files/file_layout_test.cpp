/*
 * Builds files byte by byte, reads them into a private graph, compares its memory with the
 * expected blocks, then writes it and compares the file. Each call that adds a block extends the
 * file and notes the block's place in memory, so the order of the calls is the order in the file.
 * Marks go into the file alone. One filler runs through all the blocks of a test, which makes
 * swapped or shifted ones show up.
 */
#include "grafwin/window/files/format/graph_file.hpp"

#include "tests/grafwin/test_graph.hpp"
#include "tests/support/block.hpp"

#include <gtest/gtest.h>

// Files of each kind, put together here by offsets, so that a fault which reader and writer share shows too.
namespace nuv::grafwin {
namespace {

using test::Block;

/// Bytes that need not come back as they were, such as those of a pointer that is set.
constexpr char any = '\xAA';
// In a file only whether a pointer is null counts: a set one says that its block follows, and its
// value is replaced on reading.
const std::string set_pointer(4, any), null_pointer(4, '\0');

/// An offset in the shared record. Each further one counts from where the pointer at the last place leads.
using Path = std::vector<int>;

class FileLayoutTest : public testing::Test, public test::TestGraph {
protected:
    /// Small numbers that differ from those of the neighbouring blocks.
    Block filled(std::size_t size) {
        // Gives 1 to 31 in turn, going on from the block before. The values are never 0 and never
        // the byte for any, so texts need their ends set, and no filler escapes the comparison.
        Block block(size);
        for (char& byte : block.bytes)
            byte = static_cast<char>(1 + filler_++ % 31);
        return block;
    }

    /// Ends a row of texts.
    static Block with_nuls(Block block, std::size_t first, std::size_t stride, std::size_t count) {
        // Sets one end per row: with 20, 21 and 50 the zeros stand at 20, 41 and so on up to 1049.
        for (std::size_t text = 0; text < count; ++text)
            block.byte(first + text * stride, 0);
        return block;
    }

    /// Appends to the file, and notes where in memory the bytes belong.
    void add(const Path& path, const Block& block) {
        file_ += block.bytes;
        places_.emplace_back(path, block.bytes);
    }
    // Marks have no place in the record, so only the comparison of the written file checks them.
    void add_marks(std::string_view marks) { file_ += marks; }

    void add_head(char kind) {
        add_marks(std::string("\5\4\3\6") + kind);
        add({0}, filled(28).byte(1, kind).byte(21, 1).word(22, 2));
        // A page has no titles. The other kinds have eleven, reached through the pointers at 28 to
        // 68.
        for (int title = 0; title < (kind == 'C' ? 0 : 11); ++title)
            add({28 + 4 * title, 0}, filled(90).byte(7, 80).byte(8, 0).byte(89, 0));
        add({86, 0}, filled(18).byte(0, 1));
        add({78, 0}, filled(16));
    }

    Block label_table() { return with_nuls(filled(1250), 20, 21, 50); }

    void add_objects() {
        // The second object hangs on the pointer at the start of the first, so the paths follow a
        // linked list.
        for (const Path& path : {Path{138, 0}, Path{138, 0, 0}}) {
            Block text = filled(160).text(0, set_pointer).byte(31, 4).byte(32, 1).byte(150, 0);
            add(path, text.byte(153, 2).byte(156, 7).byte(157, 2).byte(158, 4));
        }
    }

    void add_embedded_graph() { add({118, 0}, filled(98).text(0, set_pointer).byte(31, 1).byte(32, 1).byte(97, 0)); }

    void expect_read_and_written_back() {
        const PrivateGraph graph(file_, record);
        // Memory is checked before the file is written again. A fault in reading is thus reported
        // with its path and not merely as a difference in the file.
        for (const auto& [path, bytes] : places_)
            expect_same(bytes_at(graph.record, path, bytes.size()), bytes, "at " + testing::PrintToString(path));
        expect_same(gfile_write(graph.record), file_, "in the file");
    }

private:
    // Follows a path: {184, 172, 0} reads the pointer at byte 184 of the record, then the one at
    // 172 in the block it leads to, and ends at the start of the label table. A path of one offset
    // stays in the record.
    static std::string bytes_at(const SharedRecord& graph, const Path& path, std::size_t size) {
        const u8* place = stored_bytes(graph).data() + path.front();
        for (const int offset : std::span(path).subspan(1)) {
            FarPtr<u8> pointer{};
            // Copied byte by byte, since the place may not be aligned for a pointer.
            std::copy_n(place, sizeof pointer, stored_bytes(pointer).begin());
            place = &deref(pointer + offset);
        }
        return {place, place + size};
    }

    static void expect_same(const std::string& found, const std::string& wanted, const std::string& where) {
        // Must come first, because the loop indexes both strings by the wanted size.
        ASSERT_EQ(found.size(), wanted.size()) << where;
        for (std::size_t at = 0; at < wanted.size(); ++at)
            ASSERT_TRUE(wanted[at] == any || wanted[at] == found[at]) << "byte " << at << ' ' << where;
    }

    std::string file_;
    std::vector<std::pair<Path, std::string>> places_;
    int filler_ = 0;
};

TEST_F(FileLayoutTest, A2DGraph) {
    add_head('2');
    add({146}, filled(3).byte(0, 2));
    add({151}, filled(7).byte(6, 1));
    add({170}, filled(1));
    add({172}, Block(2).word(0, 2));
    add({174, 0}, filled(40));
    add({178}, Block(2).word(0, 9));
    add({180, 0}, filled(2));
    // Four pointers in a row from 172. Only the first and the third are set, so tables follow for
    // 172 and 180 and none for 176 and 184.
    add({184, 0}, filled(234).text(172, set_pointer + null_pointer + set_pointer + null_pointer));
    add({184, 172, 0}, label_table());
    add({184, 180, 0}, label_table());
    add_objects();

    Block plot = filled(150).byte(10, 0).byte(23, 0).byte(27, 1).word(28, 1).word(30, 3).word(32, 2).byte(50, 1);
    // The null pointer falls at 42, which is why the blocks below go from 38 straight to 46.
    plot.text(34, set_pointer + set_pointer + null_pointer + set_pointer).text(142, set_pointer);
    add({188, 0}, plot.byte(55, 8).text(56, set_pointer).byte(60, 1).byte(61, 3).text(62, set_pointer).byte(66, 1));
    // The stored bytes start 8 bytes into the block that the pointer leads to.
    add({188, 34, 8}, filled(24));
    add_marks("1");
    add({188, 38, 8}, filled(24));
    add_marks("01");
    add({188, 46, 0}, with_nuls(filled(620).byte(20, 0), 47, 21, 16));
    add_marks("\1");
    add({188, 56, 0}, filled(40));
    add_marks("\3");
    add({188, 62, 0}, Block(152).text(0, "x+1"));
    add({188, 142, 0}, filled(2 + 24 + 8).word(0, 2));

    add({192, 0}, Block(150).byte(27, 13).text(34, set_pointer).text(62, set_pointer)); // No points, so nothing more.
    add_embedded_graph();
    add_marks("0");
    expect_read_and_written_back();
}

TEST_F(FileLayoutTest, A3DGraph) {
    add_head('3');
    // Built with a full 498 bytes so that the offsets are those of the record. The first 146,
    // which the head covers, are then cut off.
    Block part = filled(498).word(146, 2).word(148, 2).byte(150, 5).word(152, 2).word(154, 3).byte(282, 1);
    part.byte(287, any).byte(289, 1).byte(290, 0);
    part.text(412, set_pointer + set_pointer + set_pointer + null_pointer + set_pointer).bytes.erase(0, 146);
    add({146}, part);
    add({420, 0}, label_table());
    add({428, 0}, label_table());
    for (int slot = 0; slot < 10; ++slot) {
        // Slots 0 and 1 hold 9 and 8 points and the other eight none. An empty slot still has its
        // 46 bytes in the file, but no axis data, whatever its pointers hold.
        const int count = slot < 2 ? 9 - slot : 0, pointer = 498 + 4 * slot;
        add({pointer, 0}, filled(46).byte(10, 0).byte(25, 0).word(26, count).text(28, std::string(12, any)));
        for (int axis = 0; axis < 3 && count > 0; ++axis)
            add({pointer, 28 + 4 * axis, 0}, filled(std::size_t{4} * count));
    }
    add({412, 0}, filled(2));
    add({416, 0}, filled(20));
    // Byte 20 of this block is left out of the file, so the two halves are added separately.
    add({416, 21}, filled(20));
    add({538, 0}, filled(24));
    add({542, 0}, filled(24));
    add({546, 0}, Block(154).byte(0, any).text(2, "x*y"));
    add_objects();
    add_embedded_graph();
    expect_read_and_written_back();
}

TEST_F(FileLayoutTest, AnIconGraph) {
    add_head('M');
    add({146}, filled(5).byte(0, 2).byte(1, 3).byte(2, 1));
    add({154}, filled(5));
    add({160}, filled(26).byte(25, 3));
    add({190, 0}, filled(4).byte(3, 0));
    add({194}, filled(19));
    add({214}, filled(258).word(0, 2));
    add({472, 0}, filled(40));
    add({476}, filled(48));
    Block features = filled(280);
    // Twenty entries of 14 bytes, each ending in the word 2. The last word fills bytes 278 and
    // 279.
    for (std::size_t feature = 0; feature < 20; ++feature)
        features.word(14 * feature + 12, 2);
    add({526, 0}, features);
    add({530}, Block(4).word(0, 11).word(2, 9));
    add({534, 0}, filled(2));
    add({538}, filled(5).byte(4, 8));
    // Stored before the block at 544, although it lies behind that pointer in the record.
    add({548}, Block(1).byte(0, 1));
    add({544, 0}, filled(40));
    add({549}, Block(1).byte(0, 3));
    add({550, 0}, Block(152).text(0, "x+1"));
    // These two bytes are already part of the head. The file holds them twice, with the same value
    // in both places.
    add({22}, Block(2).word(0, 2));
    add_objects();
    for (const int pointer : {554, 558}) {
        add({pointer, 0}, filled(54).byte(10, 0).byte(23, 0).byte(26, 1).text(28, set_pointer));
        add({pointer, 28, 0}, filled(11));
    }
    add_embedded_graph();
    add_marks("0");
    expect_read_and_written_back();
}

TEST_F(FileLayoutTest, APage) {
    // The shortest kind: no titles and no plots, just the head, two objects and an embedded graph.
    add_head('C');
    add_objects();
    add_embedded_graph();
    expect_read_and_written_back();
}

} // namespace
} // namespace nuv::grafwin
