#pragma once

#include "common/graph/arena.hpp"

#include <optional>

namespace nuv::grafmenu {

/// The stiffness of the smoothing fits unless the user gives one.
inline constexpr float default_smoothing = 0.5f;

/// A fitted function, for a 2D plot or the cells of a matrix.
struct FitOptions {
    FitType type = FitType::Off;
    int order = FitRecord::min_order; ///< of a polynomial; one outside 2..5 becomes 2
    FitLogBase log_base = FitLogBase::Natural;
    std::string_view function; ///< the formula of a custom fit
    bool mark_points = false;  ///< of a 2D plot: its points get diamonds
};

/// What the builders of the three families share: a working copy of the shared record, and the titles.
/// Whatever takes room throws `ArenaFull` when there is none. Texts that are too long are cut.
class Builder {
public:
    /// The bytes still to be had, less those that finishing will take.
    std::int32_t free_bytes() const { return std::max(arena_.free_bytes() - finishing_bytes_, 0); }

    /// Sets the text of a title item (see `nuv::title`); an item that does not exist is ignored.
    void set_title(int item, std::string_view text);

    /// Sets the sample size of the smoothing fits (0 for none) and their stiffness.
    void set_fit_params(int sample_size, float smoothing);

    /// Exchanges x and y, or not.
    void set_orientation(bool horizontal) { record_.horizontal = horizontal; }

protected:
    Builder(Arena& arena, GraphKind kind, int font_index, std::int32_t finishing_bytes);

    /// Adds a set of `case_count` bits and copies as many bytes of `marks` as there are.
    FarPtr<u8> add_case_bits(int case_count, std::span<const u8> marks);

    /// Adds a row to an axis' table, which the first row of a run on that axis starts afresh. False when the table is
    /// full or there is no room for one; once a table could not be had, no label is added for the rest of the graph.
    bool add_label(FarPtr<AxisDescTable>& table, AxisStyle& axis, float coordinate, std::string_view text);

    /// Fills a `PlotFit` or a `MatrixFit`.
    template <class Fit>
    void store_fit(Fit& fit, const FitOptions& options) {
        const bool valid_order = options.order >= FitRecord::min_order && options.order <= FitRecord::max_order;
        fit.record =
            arena_.add_low(FitRecord{.order = static_cast<u8>(valid_order ? options.order : FitRecord::min_order)});
        fit.has_record = true;
        fit.type = options.type;
        fit.log_base = options.log_base;
        deref(fit.function) = options.function;
        fit.function_length = static_cast<u8>(deref(fit.function).view().size());
    }

    Arena& arena_;
    SharedRecord record_;

private:
    std::int32_t finishing_bytes_;
    FarPtr<AxisDescTable> open_table_{};
    bool labels_failed_ = false;
    std::size_t next_row_ = 0;
};

/// Copies case names into a label area, as far as both reach.
void store_case_labels(std::span<CaseLabel> area, std::span<const std::string> labels);

} // namespace nuv::grafmenu
