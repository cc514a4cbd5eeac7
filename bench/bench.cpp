// Times whole processes, from the start of nuv to the graph on the screen, side by side with gnuplot, which reads the
// same values as binary floats and writes PostScript. Prints a table of medians.

#include "common/data/data_writer.hpp"
#include "tests/support/graph_table.hpp"

#include <algorithm>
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

/// Writes NAME.nuv, and the same values as plain floats to NAME.bin: four normal variables, the first two correlated.
void make_data(const Folder& folder, const std::string& name, int cases) {
    const DataFileDescription description{.variables = {{"A"}, {"B"}, {"C"}, {"D"}}, .case_count = cases};
    std::ofstream ours(folder.path(name + ".nuv"), std::ios::binary);
    std::ofstream theirs(folder.path(name + ".bin"), std::ios::binary);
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
    make_data(folder, "small", 150);
    make_data(folder, "million", 1'000'000);
    make_data(folder, "ten", 10'000'000);
    // The files' writeback must not fall into the timings.
    sync();
    const std::string points = "using 1:2 with points";
    const std::string bars = "using 1 bins=20 with boxes";

    std::puts("| work | ours, ms | reference, ms | ratio | at most |\n|---|---|---|---|---|");
    print_row("scatterplot of 150 cases, against gnuplot",
              time_nuv(folder, {.sample = "small", .keys = scatterplot_keys}).milliseconds,
              time_gnuplot(folder, "small", points).milliseconds, 1.0);
    for (const auto& [kind, keys, how] :
         {std::tuple{"histogram", histogram_keys, bars}, {"scatterplot", scatterplot_keys, points}}) {
        const Cost million = time_nuv(folder, {.sample = "million", .keys = keys});
        const Cost ten = time_nuv(folder, {.sample = "ten", .keys = keys});
        print_row((kind + std::string(" of 1,000,000 cases, against gnuplot")).c_str(), million.milliseconds,
                  time_gnuplot(folder, "million", how).milliseconds, 0.2);
        print_row("the same of 10,000,000, against ours of 1,000,000", ten.milliseconds, million.milliseconds, 11);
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

} // namespace

int main() {
    try {
        compare_with_gnuplot();
        time_all_graphs();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench: %s\n", failure.what());
        return 1;
    }
}
