#pragma once

#include "grafmenu/plotprep/builders/builder_2d.hpp"
#include "grafmenu/plotprep/builders/builder_3d.hpp"
#include "grafmenu/plotprep/builders/builder_mv.hpp"

#include <variant>

namespace nuv::grafmenu {

/// The graph that the front end is laying out: begun by a plot routine, filled through its builder, and finished when
/// the program ends. A full arena throws `ArenaFull`.
class GraphDescription {
public:
    /// Graphs take what is free in the arena now.
    explicit GraphDescription(Arena& arena) : arena_(arena), empty_(arena) {}

    /// Each begins a graph in place of the one before.
    Builder2D& begin_2d(int font_index) { return begin<Builder2D>(font_index); }
    Builder3D& begin_3d(const Graph3DOptions& options) { return begin<Builder3D>(options); }
    BuilderMv& begin_mv(const GraphMvOptions& options) { return begin<BuilderMv>(options); }

    /// Drops the graph and gives its room back.
    void discard();

    /// What `Builder::free_bytes` will be just after a graph is begun: the room for its data.
    std::int32_t room_2d() const;
    std::int32_t room_mv(int variable_count) const; ///< with labels for `max_case_labels` cases

    /// The builder of the graph, when that is a 2D graph; else null.
    Builder2D* graph_2d() { return std::get_if<Builder2D>(&builder_); }

    /// Completes the graph, writes it over the whole record and gives its family; nothing when none was begun.
    std::optional<GraphFamily> finish(SharedRecord& shared);

private:
    template <class FamilyBuilder, class Options>
    FamilyBuilder& begin(const Options& options) {
        discard();
        return builder_.emplace<FamilyBuilder>(arena_, options);
    }

    Arena& arena_;
    Arena empty_;
    std::variant<std::monostate, Builder2D, Builder3D, BuilderMv> builder_;
};

/// The number that the front end's fatal-error box shows for a full arena: minus the paragraphs that were asked for.
constexpr int arena_error_number(const ArenaFull& error) {
    return -static_cast<int>(error.requested_bytes / 16);
}

} // namespace nuv::grafmenu
