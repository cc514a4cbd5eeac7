/*
 * Draws the matrix type's picture on a test screen and checks that the box's words show beside a
 * half matrix and vanish under a picture that fills the box.
 */
#include "editors/specmv/pictures.hpp"
#include "tests/support/test_machine.hpp"

#include <gmock/gmock.h>

namespace nuv::editors {
namespace {

TEST(MatrixPicture, TheBoxReadsItsWordsWhereThePictureLeavesRoom) {
    test::TestMachine pc;
    SharedRecord record{};
    record.gmv.half_matrix = true;
    matrix_type_picture(record);
    EXPECT_THAT(pc.row(3), testing::EndsWith("SQUARE/│"));
    EXPECT_THAT(pc.row(4), testing::EndsWith("RECTANGULAR│"));
    EXPECT_THAT(pc.row(5), testing::EndsWith("XY MATRIX│"));

    for (const MatrixType type : {MatrixType::SquareLine, MatrixType::RectangularColumn}) {
        record.gmv.matrix_type = type;
        // The square type needs its full matrix to fill the box; the rectangular one fills it even
        // with this set.
        record.gmv.half_matrix = type != MatrixType::SquareLine;
        matrix_type_picture(record);
        EXPECT_FALSE(pc.shows("SQUARE/") || pc.shows("MATRIX")) << "a picture that fills its box covers them";
    }
}

} // namespace
} // namespace nuv::editors
