// Times whole processes, from the start of nuv to the graph on the screen, side by side with gnuplot, which reads the
// same values as binary floats and writes PostScript, and with a plain read of the data file as often as the graph
// passes over it. Prints a table of medians.
//
// bench --blocks FOLDER writes instead the shared block of every graph of the table, and of the large histogram and
// scatterplot, into FOLDER, so that two builds can be shown to describe every graph alike. bench --data FOLDER writes
// the large file there, for a profiler.

#include "common/data/data_writer.hpp"
#include "tests/support/graph_table.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace nuv;
using namespace nuv::test;
using Clock = std::chrono::steady_clock;

constexpr int rounds = 11;
constexpr std::string_view scatterplot_keys = "s 1 Enter x 1 Enter y 2 Enter Enter Enter";
constexpr std::string_view histogram_keys = "h 1 Enter 1 Enter Enter Enter";
/// Both graphs read the file twice: once for the ranges, once for the bars or the cells of the mean points.
constexpr int histogram_passes = 2, scatterplot_passes = 2;

struct Cost {
    double milliseconds = 0;
    double megabytes = 0; ///< Of the largest of the processes.
};

double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class Measure>
Cost median_of(Measure measure) {
    std::array<Cost, rounds> costs;
    std::ranges::generate(costs, measure);
    std::ranges::sort(costs, {}, &Cost::milliseconds);
    return costs[rounds / 2];
}

/// Writes PATH.nuv, and the same values as plain floats to PATH.bin: four normal variables, the first two correlated.
void make_data(const std::string& path, int cases) {
    const DataFileDescription description{.variables = {{"A"}, {"B"}, {"C"}, {"D"}}, .case_count = cases};
    std::ofstream ours(path + ".nuv", std::ios::binary);
    std::ofstream theirs(path + ".bin", std::ios::binary);
    ours << datafile_front(description);

    std::mt19937 random(1);
    std::normal_distribution<double> normal(50, 10);
    for (int i = 0; i < cases; ++i) {
        const double first = normal(random);
        std::string bytes;
        datafile_append_case(bytes, description, "",
                             std::array{first, first + normal(random), normal(random), normal(random)});
        ours << bytes;
        theirs << bytes;
    }
}

/// Runs a command with its output in the folder's file "output".
Cost run(const Folder& folder, std::vector<std::string> words) {
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, folder.path("output").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);

    const auto start = Clock::now();
    pid_t process = 0;
    int status = -1;
    rusage usage{};
    if (posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ) == 0)
        wait4(process, &status, 0, &usage);
    const Cost cost{milliseconds_since(start), static_cast<double>(usage.ru_maxrss) / 1024};
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0)
        throw std::runtime_error(words[0] + " failed");
    return cost;
}

Cost time_nuv(const Folder& folder, const GraphRecipe& recipe) {
    std::string script;
    for (const std::string& line : script_of(recipe))
        script += line + '\n';
    folder.write("script", script);
    return median_of([&] {
        folder.remove("conf_nuv");
        const Cost cost = run(folder, {program_path("nuv"), "--script", folder.path("script"), folder.path()});
        if (!folder.read("output").ends_with("ok grafwin graphics\n"))
            throw std::runtime_error("no graph came of " + std::string(recipe.keys));
        return cost;
    });
}

/// Starts nuv on the folder and ends it as soon as grafmenu waits for its first key.
Cost time_start(const Folder& folder) {
    folder.write("script", "");
    return median_of([&] {
        folder.remove("conf_nuv");
        return run(folder, {program_path("nuv"), "--script", folder.path("script"), folder.path()});
    });
}

/// Reads the file from its start to its end, `passes` times, as a program reads a data file.
Cost time_reading(const std::string& path, int passes) {
    return median_of([&] {
        std::array<char, 128 * 1024> buffer;
        const auto start = Clock::now();
        for (int pass = 0; pass < passes; ++pass) {
            const int file = open(path.c_str(), O_RDONLY);
            if (file < 0)
                throw std::runtime_error("cannot read " + path);
            while (read(file, buffer.data(), buffer.size()) > 0) {
            }
            close(file);
        }
        return Cost{milliseconds_since(start)};
    });
}

Cost time_gnuplot(const Folder& folder, const std::string& name, const std::string& how) {
    const std::string commands =
        "set terminal postscript color; plot '" + folder.path(name + ".bin") + "' binary format='%4float' " + how;
    return median_of([&] { return run(folder, {"gnuplot", "-e", commands}); });
}

void print_row(const char* work, double ours, double reference, double target) {
    std::printf("| %s | %.1f | %.1f | %.2f | %.1f |\n", work, ours, reference, ours / reference, target);
    std::fflush(stdout);
}

void compare_with_gnuplot() {
    const Folder folder;
    make_data(folder.path("small"), 150);
    make_data(folder.path("million"), 1'000'000);
    make_data(folder.path("ten"), 10'000'000);
    // The files' writeback must not fall into the timings.
    sync();
    const std::string points = "using 1:2 with points";
    const std::string bars = "using 1 bins=20 with boxes";

    std::puts("| work | ours, ms | reference, ms | ratio | at most |\n|---|---|---|---|---|");
    print_row("scatterplot of 150 cases, against gnuplot",
              time_nuv(folder, {.sample = "small", .keys = scatterplot_keys}).milliseconds,
              time_gnuplot(folder, "small", points).milliseconds, 1.0);
    const double start = time_start(folder).milliseconds;
    std::printf("| start of nuv with no graph | %.1f | | | |\n", start);
    for (const auto& [kind, keys, how, passes, bound] :
         {std::tuple{"histogram", histogram_keys, bars, histogram_passes, 3.0},
          {"scatterplot", scatterplot_keys, points, scatterplot_passes, 4.0}}) {
        const Cost million = time_nuv(folder, {.sample = "million", .keys = keys});
        const Cost ten = time_nuv(folder, {.sample = "ten", .keys = keys});
        print_row((kind + std::string(" of 1,000,000 cases, against gnuplot")).c_str(), million.milliseconds,
                  time_gnuplot(folder, "million", how).milliseconds, 0.2);
        print_row("the same of 10,000,000, against ours of 1,000,000", ten.milliseconds, million.milliseconds, 11);
        const std::string reading =
            "the same, against reading the file " + std::to_string(passes) + " times and starting nuv";
        print_row(reading.c_str(), ten.milliseconds, time_reading(folder.path("ten.nuv"), passes).milliseconds + start,
                  bound);
        std::printf("| its largest process, in MB | %.1f | %.1f | | 32 MB |\n", ten.megabytes, million.megabytes);
    }
}

Cost time_last_key(const GraphRecipe& recipe) {
    const Folder folder;
    folder.add_samples();
    Nuv nuv(folder);
    const std::size_t last_key = recipe.keys.rfind(' ');
    draw(nuv, {recipe.graph, recipe.sample, recipe.keys.substr(0, last_key)});
    const std::string before = nuv.state();
    const auto start = Clock::now();
    nuv.keys(recipe.keys.substr(last_key));
    const Cost cost{milliseconds_since(start)};
    if (before != "grafmenu text" || nuv.state() != "grafwin graphics")
        throw std::runtime_error("the last key does not draw the graph: " + std::string(recipe.keys));
    return cost;
}

void time_all_graphs() {
    std::vector<std::pair<double, int>> times;
    for (const GraphRecipe& recipe : graph_table())
        times.emplace_back(median_of([&] { return time_last_key(recipe); }).milliseconds,
                           static_cast<int>(recipe.graph));
    std::ranges::sort(times);
    std::printf("| last key to picture: the median of the %zu graphs | %.1f | | | 50 ms |\n", times.size(),
                times[times.size() / 2].first);
    std::printf("| the slowest of them, graph %d | %.1f | | | 50 ms |\n", times.back().second, times.back().first);
}

void write_block(const Folder& folder, const GraphRecipe& recipe, const std::string& path) {
    Nuv nuv(folder);
    draw(nuv, recipe);
    if (nuv.state() != "grafwin graphics")
        throw std::runtime_error("no graph came of " + std::string(recipe.keys));
    nuv.command("block " + path);
}

void write_blocks(const std::string& into) {
    for (const GraphRecipe& recipe : graph_table()) {
        const Folder folder;
        folder.add_samples();
        write_block(folder, recipe, into + '/' + std::to_string(static_cast<int>(recipe.graph)) + ".block");
    }
    const Folder folder;
    make_data(folder.path("ten"), 10'000'000);
    write_block(folder, {.sample = "ten", .keys = histogram_keys}, into + "/histogram-ten.block");
    write_block(folder, {.sample = "ten", .keys = scatterplot_keys}, into + "/scatterplot-ten.block");
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::string_view(argv[1]) == "--blocks") {
            write_blocks(argv[2]);
            return 0;
        }
        if (argc == 3 && std::string_view(argv[1]) == "--data") {
            make_data(std::string(argv[2]) + "/ten", 10'000'000);
            return 0;
        }
        compare_with_gnuplot();
        time_all_graphs();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench: %s\n", failure.what());
        return 1;
    }
}
