/*
 * Writes and reads the part of an icon or matrix graph file that follows the head. Both directions
 * use the same helpers to pick out the runs of fields, which keeps the two layouts equal. Reading
 * starts from the image and then replaces what the file holds. Counts have to arrive before the
 * data they measure: the criterion length before the criterion, the variable count before the
 * features, and the case count before the variables, which come near the end.
 */
#include "grafwin/window/files/format/kinds.hpp"

#include "records/files.hpp"
#include "records/images.hpp"

namespace nuv::grafwin {
namespace {

/// The runs of fields that a file holds before the criterion, and after it.
auto first_fields(GraphMv& graph) {
    // The last run ends with criterion_length, which the reader needs right afterwards to size the
    // criterion.
    return std::array{bytes_from_to(graph.variable_count, graph.columns), stored_bytes(graph.carried1),
                      bytes_from_to(graph.label_variable, graph.criterion_length)};
}

auto further_fields(GraphMv& graph) {
    return std::array{bytes_from_to(graph.frame, graph.carried6),
                      bytes_from_to(graph.case_label_count, graph.framed_icons)};
}

/// With its NUL; an empty criterion is left out.
std::span<char> stored_criterion(const GraphMv& graph) {
    // A length of 5 gives 6 characters, and a length of 0 gives none.
    return deref(graph.criterion, graph.criterion_length > 0 ? graph.criterion_length + 1 : 0);
}

void read_criterion(GraphReader& in, GraphMv& graph) {
    // Room for the NUL is taken even when the criterion is empty, so the pointer leads to a proper
    // empty string.
    graph.criterion = in.arena.add_low('\0', graph.criterion_length + 1);
    in.read_array(stored_criterion(graph));
    // Sets the end once more, whatever character the file had in that place.
    deref(graph.criterion + graph.criterion_length) = '\0';
}

bool is_valid(GraphMv& graph) {
    const bool known_type =
        graph.icons ? graph.icon_type <= IconType::Profiles : graph.matrix_type <= MatrixType::RectangularColumn;
    // The flag comes from the file as a raw byte and could hold something other than 0 or 1, so
    // the byte itself is tested. The variable count checked here later serves as the bound for
    // features and positions.
    return known_type && byte_of(graph.icons) <= 1 && graph.variable_count > 0 &&
           graph.variable_count <= GraphMv::max_variables && graph.case_label_count <= max_case_labels;
}

/// The editor takes any number for a feature's variable. One that names no variable means none.
FarPtr<ChernoffFeatures> read_features(GraphReader& in, int variable_count) {
    auto features = in.read<ChernoffFeatures>();
    // With 8 variables, the numbers 0 to 8 stay as they are, while 9 or -1 becomes 0.
    for (ChernoffFeature& feature : features)
        if (feature.variable < 0 || feature.variable > variable_count)
            feature.variable = 0;
    return in.arena.add_low(features);
}

FarPtr<MvVariable> read_variable(GraphReader& in, const GraphMv& graph) {
    auto variable = in.read<MvVariable>();
    require_valid(variable.position <= graph.variable_count || variable.position == MvVariable::not_shown);
    end_text(variable.name);
    end_text(variable.label);
    // There is one code byte for each case, directly behind the variable's record.
    variable.codes = in.read_high<u8>(graph.case_count);
    return in.arena.add_low(variable);
}

} // namespace

void gfile_write_mv(ByteWriter& out, SharedRecord& record) {
    GraphMv& graph = record.gmv;
    write_titles(out, record);
    write_print_settings(out, record);
    for (const std::span<u8> fields : first_fields(graph))
        out.write_bytes(fields);
    out.write_array(stored_criterion(graph));
    for (const std::span<u8> fields : further_fields(graph))
        out.write_bytes(fields);
    out.write_array(deref(graph.case_labels, graph.case_label_count));
    out.write(graph.styles);
    if (graph.icons)
        out.write(deref(graph.features));
    out.write(graph.case_count);
    write_case_bits(out, graph.marked_cases);
    out.write_bytes(bytes_from_to(graph.fit.log_base, graph.fit.type));
    write_fit_parts(out, graph.fit);
    // In this kind of file the count stands right in front of the drawing objects. The reader puts
    // it into the record at the same point, where read_draw_objects looks for it.
    out.write(record.object_count);
    write_draw_objects(out, record);
    for (const FarPtr<MvVariable> variable : graph.variables()) {
        out.write(deref(variable));
        out.write_array(deref(deref(variable).codes, graph.case_count));
    }
    write_embedded_graphs(out, record);
    out.write(graph_file_end_mark);
}

void gfile_read_mv(GraphReader& in, SharedRecord& record) {
    GraphMv& graph = record.gmv = graph_mv_image();
    read_titles(in, record);
    read_print_settings(in);
    for (const std::span<u8> fields : first_fields(graph))
        in.read_bytes(fields);
    read_criterion(in, graph);
    for (const std::span<u8> fields : further_fields(graph))
        in.read_bytes(fields);
    // Has to wait for the further fields, which hold case_label_count, but must come before that
    // count sizes the labels below.
    require_valid(is_valid(graph));
    graph.case_labels = in.read_high<CaseLabel>(graph.case_label_count);
    in.read(graph.styles);
    if (graph.icons)
        graph.features = read_features(in, graph.variable_count);
    in.read(graph.case_count);
    graph.marked_cases = read_case_bits(in);
    // These fields include the fit's type, which read_fit_parts checks.
    in.read_bytes(bytes_from_to(graph.fit.log_base, graph.fit.type));
    read_fit_parts(in, graph.fit);
    in.read(record.object_count);
    read_draw_objects(in, record);
    for (int slot = 0; slot < graph.variable_count; ++slot)
        graph.mv_variables[slot] = read_variable(in, graph);
    read_embedded_graphs(in, record);
    in.skip(sizeof graph_file_end_mark);
}

} // namespace nuv::grafwin
