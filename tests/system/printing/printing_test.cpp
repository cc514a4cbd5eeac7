/*
 * Checks what printing, plotting, metafile export and batches write, and how they can be
 * interrupted. The fixture keeps one folder and an optional Nuv, which show_graph starts afresh
 * and mark_three_files leaves at a marked batch list. Screen and paper differ in size and
 * resolution, so their pictures are reduced to coarse sketches before they are compared. The other
 * tests go by the files in the folder, the state, and the programs that ended.
 */
#include "tests/support/graph_files.hpp"
#include "tests/support/graph_table.hpp"

#include <gmock/gmock.h>

#include <numeric>

namespace nuv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view job_list = "$192837.del";
constexpr std::size_t job_line_length = 73;

/// The squares of a grid over the inked part of a picture that have ink: a sketch that any device must agree on.
std::vector<bool> sketch_of(const Picture& picture) {
    constexpr int columns = 24, rows = 18;
    const auto inked = [&](int x, int y) {
        // A pixel takes three bytes, and the first pixel of the picture stands for the background,
        // so whatever differs from it counts as ink.
        const auto pixel = picture.rgb.begin() + 3 * (y * picture.width + x);
        return !std::equal(pixel, pixel + 3, picture.rgb.begin());
    };
    // The scan goes row by row, so the first entry holds the topmost inked row and the last entry
    // the lowest. The scaling below depends on that order.
    std::vector<std::pair<int, int>> ink;
    int left = picture.width, right = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (inked(x, y)) {
                ink.emplace_back(x, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    std::vector<bool> sketch(columns * rows);
    for (const auto& [x, y] : ink) {
        // Adding 1 keeps the last row inside the grid. With ink from row 100 to 459, the height is
        // 360 and row 459 gives 359 * 18 / 360 = 17; without it, the result would be 18, one too
        // many. A picture without ink skips the loop and yields an empty sketch.
        const int row = (y - ink.front().second) * rows / (ink.back().second - ink.front().second + 1);
        sketch[row * columns + (x - left) * columns / (right - left + 1)] = true;
    }
    return sketch;
}

// Counts the squares in which one sketch has ink and the other has not, from 0 up to 24 * 18 =
// 432.
int difference(const Picture& a, const Picture& b) {
    const std::vector<bool> first = sketch_of(a), second = sketch_of(b);
    return std::inner_product(first.begin(), first.end(), second.begin(), 0, std::plus{}, std::not_equal_to{});
}

class Printing : public testing::Test {
protected:
    Printing() { folder.add_samples(); }

    void show_graph(GraphNumber graph = GraphNumber::Histogram) {
        nuv.emplace(folder);
        draw(*nuv, recipe_for(graph));
        // Asking for the ended programs here uses up those of the drawing, so that a later call in
        // a test lists just what ended since.
        nuv->ended();
    }

    /// Saves three graph files, and marks them all in the list of a batch.
    void mark_three_files() {
        show_graph();
        for (const char* name : {"a", "b", "c"})
            save_graph(*nuv, name);
        nuv->keys("Space Esc z b Space Down Space Down Space").ended();
    }

    /// What an independent reader, which is to write out.png, makes of an output.
    Picture rendered(const std::string& command) {
        const CommandResult result = run_shell("cd " + folder.path() + " && " + command);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.output, "");
        return read_png(folder.path("out.png"));
    }

    std::vector<std::string> spooled() const { return folder.list("spool"); }

    Folder folder;
    // Declared after the folder, so it is destroyed first, while the folder it works in still
    // exists. It is optional because some tests have to set limits or type keys before a graph is
    // drawn.
    std::optional<Nuv> nuv;
};

TEST_F(Printing, ThePrinterAndThePlotterShowWhatTheScreenDoes) {
    show_graph(GraphNumber::LinearFit);
    const Picture other_graph = nuv->picture();
    show_graph();
    const Picture screen = nuv->picture();
    nuv->keys("Space Enter Space t");
    EXPECT_EQ(nuv->picture(), screen);
    ASSERT_THAT(spooled(), ElementsAre("job00001.ps", "job00002.plt"));
    EXPECT_FALSE(folder.has(job_list));

    // Up to 24 of the 432 squares may differ between paper and screen. A different graph must
    // differ in more than 100, which shows that the sketch can tell graphs apart.
    constexpr int tolerance = 25;
    const Picture page = rendered("gs -q -dSAFER -sDEVICE=png16m -r150 -o out.png spool/job00001.ps");
    // To hp2xx, -r is a rotation in degrees and -d the resolution, whereas -r sets the resolution
    // in the gs command above.
    const Picture plot = rendered("hp2xx -q -m png -r 270 -d 150 -f out.png spool/job00002.plt");
    EXPECT_LT(difference(page, screen), tolerance);
    EXPECT_LT(difference(plot, screen), tolerance);
    EXPECT_GT(difference(page, other_graph), 4 * tolerance);
}

TEST_F(Printing, MetafilesAreNumberedAndListed) {
    show_graph();
    nuv->keys("Space e Space e");
    EXPECT_EQ(folder.read("metaf001.cgm"), folder.read("metaf002.cgm"));
    const std::string jobs = folder.read(job_list);
    // Two entries make 146 characters, and the second one starts at 73.
    ASSERT_EQ(jobs.size(), 2 * job_line_length);
    EXPECT_THAT(jobs.substr(job_line_length), HasSubstr("metaf002.cgm"));
}

TEST_F(Printing, AFailedOutputIsReportedAndNotListed) {
    nuv.emplace(folder);
    // The limit is set before drawing, and the export is the step expected to hit it. The partly
    // written metafile must be gone afterwards.
    nuv->limit_disk(2000);
    draw(*nuv, recipe_for(GraphNumber::Scatterplot));
    nuv->keys("Space e");
    EXPECT_EQ(nuv->state(), "errbox text");
    EXPECT_FALSE(folder.has("metaf001.cgm"));
    EXPECT_FALSE(folder.has(job_list));
}

TEST_F(Printing, ABatchPrintsTheMarkedFilesButNotOneThatCannotBeLoaded) {
    mark_three_files();
    // The file is spoilt after it was marked, so the batch meets it between two good ones and
    // still prints a and c.
    folder.write("b.ngf", "no graph");
    nuv->keys("Enter").expect("Unable to load this file").keys("Esc");
    EXPECT_THAT(nuv->ended(), ElementsAre("grafwin 213"));
    EXPECT_EQ(spooled().size(), 2u);
}

TEST_F(Printing, EscEndsABatchAfterTheCurrentGraph) {
    mark_three_files();
    nuv->command("burst Enter Esc");
    EXPECT_THAT(nuv->ended(), ElementsAre("grafwin 213"));
    // Esc is typed ahead with Enter, yet the first graph is still printed in full; Ctrl+C in the
    // same place leaves no job.
    EXPECT_EQ(spooled().size(), 1u);
}

TEST_F(Printing, CtrlCEndsABatchAtOnce) {
    mark_three_files();
    nuv->command("burst Enter Ctrl+C");
    EXPECT_THAT(nuv->ended(), ElementsAre("grafwin 213"));
    EXPECT_THAT(spooled(), IsEmpty());
}

TEST_F(Printing, CtrlBreakAsksWhetherToGoOn) {
    show_graph();
    const Picture screen = nuv->picture();
    nuv->keys("Space").command("burst Enter Ctrl+Break").expect("CtrlBreak pressed").keys("c");
    // Answering c lets the interrupted job finish. Answering a below drops the second job, so the
    // count stays at 1, and the same graph is back on the screen.
    EXPECT_EQ(spooled().size(), 1u);

    nuv->keys("Space").command("burst Enter Ctrl+Break").keys("a");
    EXPECT_THAT(nuv->ended(), ElementsAre("grafwin 205"));
    EXPECT_EQ(spooled().size(), 1u);
    EXPECT_EQ(nuv->picture(), screen);
}

TEST_F(Printing, APrinterThatIsNotReadyCanBeTriedAgain) {
    mark_three_files();
    // A plain file named spool stands where the folder for the jobs should be, so no job can be
    // written until it is removed.
    folder.write("spool", "in the way");
    nuv->keys("Enter").expect("Device not ready").expect("Press <esc> to break").expect("Driver: PSCOLOR");
    folder.remove("spool");
    nuv->keys("r");
    EXPECT_EQ(spooled().size(), 3u);
}

TEST_F(Printing, PrintAndReturnNeverShowsTheGraph) {
    nuv.emplace(folder);
    nuv->keys("F1").type("iris").keys("Enter F4 F4 PgUp z r Esc s 1 Enter Enter Enter");
    EXPECT_THAT(nuv->ended(), ElementsAre("grafmenu 202", "scale2d 205", "grafwin 213"));
    EXPECT_EQ(spooled().size(), 1u);
}

TEST_F(Printing, TheFrontEndsBatchWritesANumberedFileForEachVariable) {
    nuv.emplace(folder);
    nuv->keys("F1").type("iris").keys("Enter F4 PgUp p b 1 Enter").type("1-3").keys("Enter Enter Enter");
    nuv->keys("Ctrl+Backspace").type("page.ps").keys("Enter Enter");
    EXPECT_EQ(nuv->state(), "grafmenu text");
    // The range 1-3 gives three graphs, and each puts its number before the extension of page.ps.
    // The folder also holds the samples, hence a superset.
    EXPECT_THAT(folder.list(), testing::IsSupersetOf({"page001.ps", "page002.ps", "page003.ps"}));
}

TEST_F(Printing, WithoutAnOutputTheBatchIsShownOnTheScreenUntilEsc) {
    nuv.emplace(folder);
    nuv->keys("F1").type("iris").keys("Enter p b 1 Enter").type("1-3").keys("Enter Enter Enter");
    const Picture first = nuv->picture();
    EXPECT_NE(nuv->keys("Space").picture(), first);
    nuv->keys("Esc").expect("Break current action?");
}

TEST_F(Printing, ALoadedGraphTurnsThePaperAsItWasSaved) {
    show_graph();
    // The paper is turned before the graph is saved and turned back after it. The first job thus
    // shows the current setting, Portrait, and the second must take Landscape from the loaded
    // file.
    nuv->keys("Space o Space Esc");
    save_graph(*nuv, "wide");
    nuv->keys("Space o Space Esc Space Enter Space Esc z b Space Enter");
    EXPECT_THAT(folder.read("spool/job00001.ps"), HasSubstr("Orientation: Portrait"));
    EXPECT_THAT(folder.read("spool/job00002.ps"), HasSubstr("Orientation: Landscape"));
}

} // namespace
} // namespace nuv::test
