#include "grafmenu/shell/menu/roles.hpp"
#include "tests/grafmenu/plotprep/prep_fixture.hpp"

namespace nuv::grafmenu {
namespace {

using enum GraphNumber;

/// Files that mean the same must give the same graph, byte for byte.
class EquivalentData : public PrepFixture {
protected:
    static constexpr int weight_variable = 7;

    EquivalentData() {
        options.x_categories = options.y_categories = TextOption(TextMode::EqualSteps, 5);
        options.fitted_function = HistogramFit::Normal;
        options.linear_fit = true;
        options.confidence_level.set(0.9f);
        options.ellipse = EllipseChoice::Confidence;
        options.ellipse_coefficient.set(0.9f);
    }

    /// Two category variables, four measurements with gaps, and a weight from 0 to 3.
    static Row made_case(int i) {
        Row row{1.0 * (i % 2), 1.0 * (i % 3)};
        for (const int period : {17, 19, 23, 29})
            row.push_back(i % period == 5 ? missing : i * i % period / 4.0);
        row.push_back(i % 7 % 4);
        return row;
    }

    /// The cases, each as often as `copies` says for its weight.
    void use_copies(int count, int (*copies)(int weight)) {
        std::vector<Row> rows;
        for (int i = 0; i < count; ++i) {
            Row row = made_case(i);
            const int weight = static_cast<int>(row.back());
            // A case that is to be left out would show in any scale.
            if (weight == 0)
                std::fill(row.begin(), row.end() - 1, 1000);
            rows.insert(rows.end(), copies(weight), row);
        }
        use_rows(rows);
    }

    std::vector<u8> prepared(const GraphEntry& entry) {
        Roles roles;
        int measurement = 0;
        for (const RoleLine& line : role_lines(entry, false))
            for (int count = line.is_list() && entry.graph != PieChart ? 2 : 1; count > 0; --count) {
                const bool category = line.role <= Role::SecondCategory;
                roles[line.role].push_back(category ? 1 + static_cast<int>(line.role) : 3 + measurement++ % 4);
            }
        sampler = Sampler(); // a large matrix takes the same sample only in a run of its own
        EXPECT_TRUE(prepare(entry.graph, roles));
        return stored_graph();
    }
};

TEST_F(EquivalentData, ExcludedCasesLeaveNoTraceInAnyGraph) {
    for (const int count : {60, 12000})
        for (int number = static_cast<int>(BasicHistogram); number <= static_cast<int>(PieChart); ++number) {
            const GraphEntry& entry = *find_graph(static_cast<GraphNumber>(number));
            // Icons are captioned by their numbers in the file.
            if (entry.type == GraphType::Icons)
                continue;
            use_copies(count, [](int) { return 1; });
            select("V7>0");
            const std::vector<u8> selected = prepared(entry);
            use_copies(count, [](int weight) { return std::min(weight, 1); });
            EXPECT_TRUE(prepared(entry) == selected) << "graph " << number << " of " << count << " cases";
        }
}

TEST_F(EquivalentData, AWeightCountsLikeSoManyCasesInEveryGraphOfCounts) {
    for (const int count : {60, 600})
        for (const GraphNumber graph :
             {BoxPlot, Histogram, CumulativeHistogram, DoubleYHistogram, HangingBars, FrequencyScatterplot,
              CategorizedHistogram, CategorizedBoxPlot, CategorizedPie, Histogram3D, NormalProbability,
              HalfNormalProbability, PieCount, MultiPatternBar}) {
            use_copies(count, [](int) { return 1; });
            data.weight.on = true;
            data.weight.variable = weight_variable;
            const std::vector<u8> weighted = prepared(*find_graph(graph));
            data.weight.on = false;
            use_copies(count, [](int weight) { return weight; });
            EXPECT_TRUE(prepared(*find_graph(graph)) == weighted) << find_graph(graph)->name << ", " << count;
        }
}

} // namespace
} // namespace nuv::grafmenu
