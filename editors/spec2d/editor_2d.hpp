#pragma once

#include "common/forms/form_kit.hpp"
#include "common/graph/graph_session.hpp"
#include "editors/shared/scaling/autoscale.hpp"
#include "records/fill_style_code.hpp"

namespace nuv::editors {

/// The axis whose scale and label table an axis uses.
constexpr AxisId scaled_axis_of(AxisId axis) {
    return axis == AxisId::TopX ? AxisId::LowerX : axis;
}

/// The Y axis on the other side.
constexpr AxisId other_y_axis(AxisId axis) {
    return axis == AxisId::LeftY ? AxisId::RightY : AxisId::LeftY;
}

/// The graph that the screens of spec2d edit, and what has to follow from their changes.
class Editor2D {
public:
    Editor2D(GraphSession& session, FormKit& form_kit);

    SharedRecord& record;
    Graph2D& graph;
    GeneralRecord2D& general;
    Arena& arena;
    FormKit& kit;

    /// The plot in slot 0..9.
    PlotRecord2D& plot(int slot) const;

    /// Shows an error that needs no change of screen or field.
    void report(ErrorNumber number) const;

    /// Whether a plot uses the axis.
    bool has_data(AxisId axis) const;

    /// Whether a Y scale repeats the other one: it is automatic, and only the other one has data.
    bool follows(AxisId y_scale) const;

    /// A Y scale with data gives its type, limits and step to the other one, if that follows it.
    void lead_other_y_scale(AxisId y_scale);

    /// After the points have been edited: scales the automatic axes again, and the Y scales lead each other. Gives an
    /// axis that had to be made linear; the axes after it are not scaled.
    [[nodiscard]] std::optional<AxisId> scale_to_data();

    /// Notes that points have changed, so that no fitted curve holds any longer.
    void note_changed_points() { points_changed_ = true; }

    /// For the way out: has each fit computed afresh whose points, function, Y side or scales have changed.
    void invalidate_fits() const;

    /// A look for a case that has none; each call gives another.
    FillStyleCode next_case_style();

private:
    /// The settings that a kept curve depends on.
    struct FitBasis {
        FitType type;
        std::string formula;
        YSide side;
        std::array<ScaleType, 2> scale_types;
        std::array<float, 4> limits;

        bool operator==(const FitBasis&) const = default;
    };
    FitBasis fit_basis(const PlotRecord2D& fitted) const;

    std::vector<FitBasis> first_bases_;
    bool points_changed_ = false;
    int case_styles_given_ = 0;
};

} // namespace nuv::editors
