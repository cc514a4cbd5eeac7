/*
 * Runs the screen of settings that hold for the whole graph, with a sketch of the graph beside the
 * axis block. The constructor notes what the plots have in common, then `run` shows the form and
 * compares the graph with a copy taken before it. A changed graph type or figures setting is
 * passed on to the plots once the form has ended. Changes of other fields act on the records at
 * once and redraw the preview.
 */
#include "editors/spec2d/general/general_screen.hpp"

#include "common/text/strings.hpp"
#include "editors/shared/forms/list_fields.hpp"
#include "editors/shared/forms/number_fields.hpp"
#include "editors/shared/layout/screen_parts.hpp"
#include "editors/spec2d/all_plots.hpp"
#include "editors/spec2d/general/axis_rows.hpp"
#include "editors/spec2d/general/categorized_window.hpp"
#include "editors/spec2d/general/preview.hpp"
#include "editors/spec2d/help.hpp"

namespace nuv::editors {

namespace {

/// The columns left of the axis block, which hold the preview.
constexpr int preview_width = 25;

/// The entries of a choice for all plots. "MIXED" can be kept, but not brought about.
template <std::size_t Size>
ChoiceTexts with_mixed_if(bool mixed, const vocabulary::Words<Size>& words) {
    return mixed ? ChoiceTexts(vocabulary::with(words, "MIXED")) : ChoiceTexts(words);
}

// Lives for one run of the screen. The form's callbacks hold `this`, so the object must outlast
// the form, as it does while `run` is active.
class GeneralScreen {
public:
    explicit GeneralScreen(Editor2D& editor)
        : editor_(editor), record_(editor.record), graph_(editor.graph), general_(editor.general),
          categorized_mode_(graph_.categorized() ? graph_.mode : Graph2DMode::CategorizedByOne) {
        // Must come before the rows are built, because they test the graph's type and figures for
        // Mixed.
        note_common_settings(graph_);
    }

    RequestCode run() {
        // Taken after the common settings were noted, so that noting them does not count as a
        // change by the user.
        const Graph2D before = graph_;
        Form form(editor_.kit, layout_form());
        form.goto_field(graph_.editor.general_field);
        form.draw();
        // The loop gives a value when Ctrl-D has finished the form; an end without one leads to
        // the graph.
        const bool to_data = form.loop().has_value();
        graph_.editor.general_field = static_cast<u8>(form.current());

        // A type left at MIXED is equal to the old one, so the plots keep their different types.
        if (graph_.plot_type != before.plot_type)
            apply_global_type(graph_);
        // Comparing the stored bytes covers mode, colour and size together. A value changed and
        // put back has no effect on the plots.
        if (!std::ranges::equal(stored_bytes(graph_.figures), stored_bytes(before.figures)))
            apply_global_figures(graph_);
        return to_data ? RequestCode::DataLayout : RequestCode::ShowGraph;
    }

private:
    /// The form of GENERAL/LAYOUT, with the preview beside the axes.
    FormSpec layout_form() {
        FormSpec spec{.vertical_moves = VerticalMoves::ByColumn,
                      .panels = {side_panel},
                      .on_key = [this](Form& running, KeyCode key) { return gen2d_keys(running, key); },
                      .on_change = [this](Form& running) { gen2d_field_changed(running); },
                      .on_draw = [this](Form&) { gen2d_preview(editor_); }};
        return with_rows(std::move(spec), screen_rows());
    }

    std::vector<FormRow> screen_rows() {
        std::vector<FormRow> rows = {heading_bar("2D GRAPHS", "GENERAL/LAYOUT")};
        const std::vector<FormRow> axes = axis_rows(editor_);
        // The row must be a reference, as the last one is known by its address. Ten rows get a
        // blank stretch for the preview; the last gets the graph type, whose 12 + 12 + 1 columns
        // fill the same 25.
        for (const FormRow& row : axes)
            rows.push_back((&row == &axes.back() ? graph_type_slot() : std::string(preview_width, ' ')) + row);
        rows.push_back(ruler());
        for (const FormRow& row : title_rows_beside(record_, global_settings()))
            rows.push_back(row);
        rows.emplace_back(footer_bar({arrow_keys, "^D-Data/Layout", "F9-Help", "<esc>-Show graph", "^Q-Quit"}));
        return rows;
    }

    FormRow graph_type_slot() {
        const ChoiceTexts types = with_mixed_if(graph_.plot_type == PlotType2D::Mixed, vocabulary::plot_types);
        return "Graph type: " + slot(12, list_field(graph_.plot_type, types)) + " ";
    }

    FormRow ruler() {
        constexpr int choices_width = 30;
        const FormRow choices = "Mode: " + slot(7, mode_field()) + "  Font: " + slot(font_width, font_field(record_));
        return padded(choices, choices_width) + title_ruler(title_row_width - choices_width) + side_ruler();
    }

    FormField mode_field() {
        constexpr int categorized = 2;
        // Both categorized modes share entry 2, so the record's mode cannot be used as the index
        // itself. The first two entries are cast to and from Graph2DMode. A graph categorized by
        // two that is set to LAYERED and then to CATEG'D gets its two variables back from
        // `categorized_mode_`.
        const IntegerRef choice(
            [this] { return graph_.categorized() ? categorized : static_cast<int>(graph_.mode); },
            [this](int chosen) { graph_.mode = chosen == categorized ? categorized_mode_ : Graph2DMode(chosen); });
        return list_field(choice, {"REGULAR", "LAYERED", "CATEG'D"}).on_change([this](Form&) {
            if (!graph_.categorized())
                return;
            // The window can switch between one and two variables, so the mode is remembered after
            // it has closed.
            categorized_multiplot_window(editor_);
            categorized_mode_ = graph_.mode;
        });
    }

    std::array<SideSetting, title::count> global_settings() {
        const FormField grid_mode = list_field(general_.grid_mode, {"NONE", "X", "LeftY", "BOTH"});
        // clang-format off
        return {{
            {"Gridlines:",            slot(5, grid_mode) + " " + line_style_slots(general_.gridline)},
            {"Scale values:",         text_style_slots(general_.axes[AxisId::LowerX].value_style)},
            {"Figures in gr:",        figures_slots()},
            border_setting(record_.border),
            background_setting(record_.background_colour),
            {"Control limits:",       word_slot(7, list_field(general_.limit_mode, {"OFF", "LINES", "BOX"}))},
            {"        value    line", ""},
            {"Y1:",                   limit_slots(ControlLimitId::Y1)},
            {"Y2:",                   limit_slots(ControlLimitId::Y2)},
            {"X1:",                   limit_slots(ControlLimitId::X1)},
            {"X2:",                   limit_slots(ControlLimitId::X2)},
        }};
        // clang-format on
    }

    // The test for Mixed is handed to both fields as a function, so colour and size open as soon
    // as a definite mode is chosen, without a new form.
    FormRow figures_slots() {
        Figures& figures = graph_.figures;
        const auto mixed = [&figures] { return figures.mode == FiguresMode::Mixed; };
        return {"^w[7] ^w[2] ^w[1]",
                {list_field(figures.mode, with_mixed_if(mixed(), vocabulary::figures)),
                 colour_field(figures.style.colour).protected_when(mixed),
                 size_field(figures.style.size).protected_when(mixed)}};
    }

    FormRow limit_slots(ControlLimitId id) {
        ControlLimit& limit = general_.limits[id];
        return slot(3, switch_field(limit.on)) + " " + slot(8, float_field(limit.value)) + " " +
               line_style_slots(limit.line);
    }

    bool gen2d_keys(Form& form, KeyCode key) {
        if (key != key::ctrl('d'))
            return screen_keys(key, [this] { gen2d_help(editor_.kit); });
        // Finishing with the current field gives the loop its value, which `run` takes as the wish
        // for DATA/LAYOUT.
        form.finish(form.current());
        return true;
    }

    /// A field's own callback has done what its change asks; the preview and the other fields may show it.
    void gen2d_field_changed(Form& form) {
        gen2d_preview(editor_);
        form.show_fields();
    }

    Editor2D& editor_;
    SharedRecord& record_;
    Graph2D& graph_;
    GeneralRecord2D& general_;
    // Must stay below `graph_`, which its initialiser reads. It starts as CategorizedByOne when
    // the graph is in another mode.
    Graph2DMode categorized_mode_; ///< What CATEG'D stands for.
};

} // namespace

RequestCode gen2d_screen(Editor2D& editor) {
    return GeneralScreen(editor).run();
}

} // namespace nuv::editors
