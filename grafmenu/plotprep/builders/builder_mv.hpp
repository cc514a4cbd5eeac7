#pragma once

#include "grafmenu/plotprep/builders/builder.hpp"

namespace nuv::grafmenu {

/// What an icon or matrix graph is begun with.
struct GraphMvOptions {
    int font_index = 0;
    int variable_count = 0; ///< at most `GraphMv::max_variables`
    int case_count = 0;
};

/// The arrangement of a matrix graph. Rows and columns of 0 are chosen when it is drawn.
struct MatrixOptions {
    MatrixType type = MatrixType::SquareScatter;
    int rows = 0;
    int columns = 0;
    bool half = false;
    bool histograms = false;
};

/// The look of an icon graph.
struct IconOptions {
    IconType type = IconType::ChernoffFaces;
    bool standardized = false;
    std::string_view criterion; ///< the text of the case selection
    /// Where the case labels come from, for the settings editor to show: a variable's number, 0 for the cases
    /// themselves, -1 for nowhere.
    int label_variable = -1;
    bool legend = true;
};

/// Lays out an icon or a matrix graph.
class BuilderMv : public Builder {
public:
    /// Begins a graph whose cases have blank labels.
    BuilderMv(Arena& arena, const GraphMvOptions& options);

    /// Names and labels a variable, counted from 0, and gives its code for each case, missing until the caller writes
    /// it.
    std::span<u8> var_create(int index, std::string_view name, std::string_view label);

    /// Makes it a matrix graph.
    void set_matrix(const MatrixOptions& options);

    /// Makes it an icon graph.
    void set_icons(const IconOptions& options);

    /// Gives the cells of a matrix a fitted function.
    void set_fit(const FitOptions& options) { store_fit(graph().fit, options); }

    /// Names the cases, up to `max_case_labels` of them.
    void set_case_labels(std::span<const std::string> labels);

    /// Frames the icon of a case, or not. Only the first `max_case_labels` can be framed.
    void set_case_mark(int index, bool marked);

    /// Marks cases of a matrix: bit i % 8 of byte i / 8 for case i.
    void alloc_case_bits(std::span<const u8> marks);

    /// Completes the description: the variables are shown in their order.
    const SharedRecord& finish();

private:
    GraphMv& graph() { return record_.gmv; }
};

} // namespace nuv::grafmenu
