/*
 * Fills in the record of an icon or matrix graph, whose variables hold one byte of code per case.
 * The constructor fixes the numbers of variables and cases, and the later methods size their
 * arrays and spans by them. `set_matrix` and `set_icons` choose between the two kinds through the
 * same flag, so the later call decides. `finish` then numbers the variables and ties them to the
 * face features.
 */
#include "grafmenu/plotprep/builders/builder_mv.hpp"

#include "records/images.hpp"

namespace nuv::grafmenu {

BuilderMv::BuilderMv(Arena& arena, const GraphMvOptions& options)
    : Builder(arena, GraphKind::Multivariate, options.font_index, 0) {
    record_.gmv = graph_mv_image();
    graph().variable_count = static_cast<u8>(std::clamp(options.variable_count, 0, GraphMv::max_variables));
    graph().case_count = static_cast<std::uint16_t>(std::clamp(options.case_count, 0, UINT16_MAX));
    // Just the variables counted here get a record, so `var_create` must be given an index below
    // `variable_count`.
    for (FarPtr<MvVariable>& variable : std::span(graph().mv_variables).first(graph().variable_count))
        variable = arena_.add_low(mv_variable_image());
    graph().case_label_count = std::min<std::uint16_t>(graph().case_count, max_case_labels);
    graph().case_labels = arena_.add_high(CaseLabel(""), graph().case_label_count);
    graph().fit.function = arena_.add_low(UserFunctionText(""));
}

std::span<u8> BuilderMv::var_create(int index, std::string_view name, std::string_view label) {
    MvVariable& variable = deref(graph().mv_variables.at(static_cast<std::size_t>(index)));
    variable.name = name;
    variable.label = label;
    variable.codes = arena_.add_high(MvVariable::missing_code, graph().case_count);
    return deref(variable.codes, graph().case_count);
}

void BuilderMv::set_matrix(const MatrixOptions& options) {
    GraphMv& part = graph();
    part.icons = false;
    part.matrix_type = options.type;
    part.rows = static_cast<u8>(options.rows);
    part.columns = static_cast<u8>(options.columns);
    part.half_matrix = options.half;
    part.histograms_on = options.histograms;
    part.styles.scatter.on = part.styles.area.on = part.styles.column.on = true;
}

void BuilderMv::set_icons(const IconOptions& options) {
    GraphMv& part = graph();
    part.icons = true;
    part.icon_type = options.type;
    part.standardized = options.standardized;
    part.legend_on = options.legend;
    part.label_variable = static_cast<std::int16_t>(options.label_variable);
    part.features = arena_.add_low(chernoff_features_image());

    // The length is kept in one byte, so the text is cut to 255 characters first. One more byte is
    // taken and stays '\0', which ends the text: 300 characters are stored as 255 in 256 bytes.
    const std::string_view criterion = options.criterion.substr(0, UINT8_MAX);
    part.criterion_length = static_cast<u8>(criterion.size());
    part.criterion = arena_.add_low('\0', criterion.size() + 1);
    std::copy(criterion.begin(), criterion.end(), deref(part.criterion, part.criterion_length).begin());
}

void BuilderMv::set_case_labels(std::span<const std::string> labels) {
    store_case_labels(deref(graph().case_labels, graph().case_label_count), labels);
}

void BuilderMv::set_case_mark(int index, bool marked) {
    // An index outside the table is ignored. The limit is the size of the table and not the number
    // of cases.
    if (index >= 0 && index < max_case_labels)
        graph().framed_icons[static_cast<std::size_t>(index)] = marked;
}

void BuilderMv::alloc_case_bits(std::span<const u8> marks) {
    graph().marked_cases = {graph().case_count, add_case_bits(graph().case_count, marks)};
}

const SharedRecord& BuilderMv::finish() {
    u8 position = 0;
    for (const FarPtr<MvVariable> variable : graph().variables())
        deref(variable).position = ++position;

    if (graph().features) {
        std::int16_t number = 0;
        for (ChernoffFeature& feature : deref(graph().features))
            if (++number <= graph().variable_count)
                feature.variable = number;
    }
    return record_;
}

} // namespace nuv::grafmenu
