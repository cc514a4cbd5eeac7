/*
 * Puts boxes, text and saved graph files on a host graph by key presses, and compares the pictures
 * pixel for pixel. save_inset has to run before embed, which asks for the graph file by name. The
 * reference is a picture taken earlier in the same test, either before the embedding or before a
 * second Nuv loads the saved page.
 */
#include "tests/support/graph_files.hpp"
#include "tests/support/graph_table.hpp"

#include <gtest/gtest.h>

namespace nuv::test {
namespace {

using enum GraphNumber;

void press(Nuv& nuv, std::string_view key, int times) {
    for (int count = 0; count < times; ++count)
        nuv.keys(key);
}

/// Pulls the miniature out to a box.
void shape_box(Nuv& nuv) {
    nuv.keys("F4");
    press(nuv, "Right Right Right Up", 7);
    nuv.keys("Enter");
}

void embed(Nuv& nuv, std::string_view name) {
    nuv.keys("Space m").type(name).keys("Enter");
    shape_box(nuv);
}

void draw_box_and_text(Nuv& nuv) {
    nuv.keys("Space w Enter Down Down Down");
    shape_box(nuv);
    nuv.keys("Space w Enter F2 F2 Down").type("x").keys("Keypad+ 2 Enter Enter");
}

void clear_graph(Nuv& nuv) {
    nuv.keys("Space m Down l Tab");
}

class Pages : public testing::Test {
protected:
    Pages() { folder.add_samples(); }

    void save_inset(GraphNumber graph) {
        // The inset is drawn in a folder of its own and just its graph file is copied, so nothing
        // else that the drawing leaves behind reaches the folder under test.
        const Folder elsewhere;
        elsewhere.add_samples();
        Nuv nuv(elsewhere);
        draw(nuv, recipe_for(graph));
        save_graph(nuv, "inset");
        folder.write("inset.ngf", elsewhere.read("inset.ngf"));
    }

    Folder folder;
};

struct Composition {
    const char* name;
    GraphNumber host, inset;
    bool cleared = false;
};

// GoogleTest finds this overload by its parameter type, and PrintToStringParamName makes the
// test's suffix from it, so the names must be unique and free of spaces and punctuation.
void PrintTo(const Composition& composition, std::ostream* out) {
    *out << composition.name;
}

class EachKind : public Pages, public testing::WithParamInterface<Composition> {};

TEST_P(EachKind, KeepsItsObjectsAndItsEmbeddedGraphPixelForPixel) {
    save_inset(GetParam().inset);
    Nuv nuv(folder);
    draw(nuv, recipe_for(GetParam().host));
    if (GetParam().cleared)
        clear_graph(nuv);
    const Picture bare = nuv.picture();
    embed(nuv, "inset");
    const Picture with_inset = nuv.keys("Space Tab").picture();
    draw_box_and_text(nuv);
    const Picture whole = nuv.keys("Space Tab").picture();
    // If the inset or the box failed to appear, the pictures would be equal and the comparison
    // after loading would prove nothing about them.
    ASSERT_NE(with_inset, bare);
    ASSERT_NE(whole, with_inset);
    save_graph(nuv, "host");

    Nuv later(folder);
    // The folder now holds host.ngf and inset.ngf, so the comparison relies on the host being
    // listed first.
    open_first_graph_file(later);
    EXPECT_EQ(later.picture(), whole);
}

constexpr Composition compositions[] = {
    {.name = "Flat", .host = Scatterplot, .inset = Histogram3D},
    {.name = "Spatial", .host = Histogram3D, .inset = ChernoffFaces},
    {.name = "Icons", .host = StarIcons, .inset = SquareMatrix},
    {.name = "Matrix", .host = SquareMatrix, .inset = LinearFit},
    {.name = "Page", .host = Scatterplot, .inset = CategorizedPie, .cleared = true},
};
INSTANTIATE_TEST_SUITE_P(, EachKind, testing::ValuesIn(compositions), testing::PrintToStringParamName());

TEST_F(Pages, AnEmbeddedGraphWhoseFileIsGoneIsDropped) {
    save_inset(LinearFit);
    Nuv nuv(folder);
    draw(nuv, recipe_for(Scatterplot));
    const Picture bare = nuv.picture();
    embed(nuv, "inset");
    ASSERT_NE(nuv.picture(), bare);
    folder.remove("inset.ngf");
    // The inset was already on the page when its file went, so Space Tab has to notice the loss
    // and not reuse what was loaded.
    EXPECT_EQ(nuv.keys("Space Tab").picture(), bare);
}

TEST_F(Pages, ABoxThatIsTooNarrowForItsPieCanStillBeCancelled) {
    Nuv nuv(folder);
    draw(nuv, {.sample = "iris", .keys = "o 3 Enter 1 Enter Enter Enter"});
    // A round pie whose radius is 30 per cent of the height.
    const Picture bare = nuv.keys("Space d 9 Space Down 6 Tab 3 5 Enter Down Down 3 0 Enter Esc Esc").picture();
    save_graph(nuv, "pie");
    nuv.keys("Space m").type("pie").keys("Enter F4");
    // Four rounds make 4 steps right and 8 up, against 21 and 7 in shape_box.
    press(nuv, "Right Up Up", 4);
    ASSERT_EQ(nuv.keys("Enter").state(), "grafwin graphics");
    EXPECT_EQ(nuv.keys("Space m Down c 1 Enter").picture(), bare);
}

TEST_F(Pages, AGraphThatEmbedsItsOwnFileIsDrawnOnce) {
    save_inset(LinearFit);
    Nuv nuv(folder);
    open_first_graph_file(nuv);
    embed(nuv, "inset");
    const Picture once = nuv.keys("Space Tab").picture();
    EXPECT_EQ(nuv.keys("Space Right Enter o Space Tab").picture(), once);
}

} // namespace
} // namespace nuv::test
