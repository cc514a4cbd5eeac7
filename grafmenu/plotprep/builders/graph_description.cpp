/*
 * Keeps at most one graph under construction and rewinds the arena to its saved state whenever
 * that graph is dropped or replaced. The room queries begin a trial graph in memory of their own,
 * so the real one is not disturbed.
 */
#include "grafmenu/plotprep/builders/graph_description.hpp"

namespace nuv::grafmenu {
namespace {

/// Begins a graph in a private arena as large as `empty`, which may hold a graph by now, and sees what is left.
template <class FamilyBuilder, class Options>
std::int32_t room_after_begin(const Arena& empty, const Options& options) {
    const machine::PrivateRegion region(static_cast<std::size_t>(empty.free_bytes()));
    Arena trial(region.start().as<u8>(), empty.free_bytes());
    return FamilyBuilder(trial, options).free_bytes();
}

} // namespace

void GraphDescription::discard() {
    builder_.emplace<std::monostate>();
    // Undoes what was taken since this object was made, so the builder that points into that room
    // is destroyed first.
    arena_ = empty_;
}

std::int32_t GraphDescription::room_2d() const {
    return room_after_begin<Builder2D>(empty_, 0);
}

std::int32_t GraphDescription::room_mv(int variable_count) const {
    return room_after_begin<BuilderMv>(empty_,
                                       GraphMvOptions{.variable_count = variable_count, .case_count = max_case_labels});
}

std::optional<GraphFamily> GraphDescription::finish(SharedRecord& shared) {
    if (auto* flat = std::get_if<Builder2D>(&builder_))
        shared = flat->finish();
    else if (auto* spatial = std::get_if<Builder3D>(&builder_))
        shared = spatial->finish();
    else if (auto* multivariate = std::get_if<BuilderMv>(&builder_))
        shared = multivariate->finish();
    else
        return std::nullopt;
    return family_of(shared.graph_kind);
}

} // namespace nuv::grafmenu
