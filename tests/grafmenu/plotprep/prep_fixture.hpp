#pragma once

#include "common/data/data_writer.hpp"
#include "common/graph/point_list.hpp"
#include "grafmenu/plotprep/dispatcher.hpp"
#include "grafmenu/shell/selection/compiler.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

#include <map>

namespace nuv::grafmenu {

/// Data and a request in, a finished graph description out.
class PrepFixture : public testing::Test {
protected:
    /// The missing-data code of the files made here.
    static constexpr double missing = -9999;
    using Row = std::vector<double>;
    using Roles = std::map<Role, std::vector<int>>;

    /// Opens a sample file: "iris", "cars", ...
    void use_sample(const std::string& name) {
        machine.drive_c().add_samples();
        open(name + ".nuv");
    }

    /// Makes and opens a file of the variables A, B, ... whose case i, counted from 0, is `row(i)`. The first
    /// variable has `labels`.
    void use_cases(int count, const std::function<Row(int)>& row, const std::vector<ValueLabel>& labels = {}) {
        DataFileDescription file{.case_count = count};
        for (std::size_t i = 0; i < row(0).size(); ++i)
            file.variables.push_back({.name = std::string(1, static_cast<char>('A' + i)), .missing_code = missing});
        file.variables.front().value_labels = labels;
        std::string bytes = datafile_front(file);
        for (int i = 0; i < count; ++i)
            datafile_append_case(bytes, file, "", row(i));
        machine.drive_c().write("made.nuv", bytes);
        open("made.nuv");
    }

    void use_rows(const std::vector<Row>& rows) {
        use_cases(static_cast<int>(rows.size()), [&](int i) { return rows[i]; });
    }

    /// Puts a case selection in force. With `options.select_points` on, it marks cases instead.
    void select(const std::string& condition) {
        data.selection.program = {.text = condition, .condition = selcond_compile(condition, *data.file)};
        data.selection.on = data.selection.active = true;
    }

    /// The request that the menu would make of `options`, over all cases.
    GraphRequest request(GraphNumber graph, const Roles& roles) {
        const GraphEntry& entry = *find_graph(graph);
        GraphRequest made{.entry = entry, .options = options, .offered_options = entry.options};
        for (const auto& [role, variables] : roles) {
            made.roles[role] = variables;
            made.variables.insert(made.variables.end(), variables.begin(), variables.end());
            made.group_count += role <= Role::SecondCategory ? 1 : 0;
        }
        made.last_case = data.case_count();
        made.mark_selected_cases = made.offered(Option::SelectPoints) && options.select_points.on();
        return made;
    }

    /// Prepares a graph and, if that succeeds, finishes it into `record`.
    bool prepare(const GraphRequest& wanted) {
        return prepare_graph(console, data, wanted, sampler, description) && description.finish(record);
    }
    bool prepare(GraphNumber graph, const Roles& roles) { return prepare(request(graph, roles)); }

    /// Answers the next message box, which must show this text.
    void expect_message(const std::string& text) {
        machine.then([this, text] { EXPECT_TRUE(machine.shows(text)) << machine.screen(); }).keys("Enter");
    }

    /// Every byte of the finished graph, and of the room that it leaves.
    std::vector<u8> stored_graph() {
        const std::span<const u8> arena = deref(region_.start().as<u8>(), arena_bytes);
        std::vector<u8> bytes(arena.begin(), arena.end());
        std::ranges::copy(stored_bytes(record), std::back_inserter(bytes));
        return bytes;
    }

    std::string title_text(int item) const { return deref(record.title_items.at(item)).text.str(); }

    // The parts of a finished 2D graph.
    const PlotRecord2D& plot(int slot) const { return deref(record.g2d.plot_records.at(slot)); }
    std::vector<PointXY> points(int slot) const { return PointList::open_first(plot(slot)).read_all(); }
    std::vector<PointXY> codes(int slot) const { return PointList::open_second(plot(slot)).read_all(); }
    const GeneralRecord2D& general() const { return deref(record.g2d.general_record); }

    /// The start, end and step of an axis.
    std::array<float, 3> scale(AxisId axis) const {
        const ScaleRecord& found = general().scales[axis];
        return {found.min, found.max, found.step};
    }

    test::TestMachine machine;
    Console console;
    DataSet data;
    /// As at a fresh start, but without the formula lines and bands that the OPTIONS screen switches off.
    OptionValues options{.display_function = false, .confidence_level = {std::nullopt, 0.00001f, 0.99999f}};
    SharedRecord record{};

private:
    /// What the shared block leaves for a graph.
    static constexpr int arena_bytes = 0xF000 - sizeof(SharedRecord) - sizeof(ScreenColours) - sizeof(GraphFileName);

    void open(const std::string& name) {
        data.file.emplace(name);
        data.state = DataFileState::Loaded;
    }

    machine::PrivateRegion region_{arena_bytes};
    Arena arena_{region_.start().as<u8>(), arena_bytes};

protected:
    GraphDescription description{arena_};
    /// Runs on through the graphs of a test, as through those of a run.
    Sampler sampler;
};

} // namespace nuv::grafmenu
