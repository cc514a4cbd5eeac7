#pragma once

#include <cstdint>

namespace nuv {

/// The letter that says what the shared record, a graph file or a style file describes.
enum class GraphKind : std::uint8_t {
    None = 0,
    Graph2D = '2',
    Graph3D = '3',
    Multivariate = 'M', ///< icon and matrix graphs
    Page = 'C',         ///< drawings and embedded graphs only
    Old2D = 'G',        ///< in graph files only; read as Graph2D
};

/// The graphs that share a renderer, a settings editor and an auxiliary program.
enum class GraphFamily : std::uint8_t { Graph2D, Graph3D, Multivariate, Page };

/// The family of a kind. What is no graph counts as a page.
constexpr GraphFamily family_of(GraphKind kind) {
    switch (kind) {
    case GraphKind::Graph2D:
    case GraphKind::Old2D: return GraphFamily::Graph2D;
    case GraphKind::Graph3D: return GraphFamily::Graph3D;
    case GraphKind::Multivariate: return GraphFamily::Multivariate;
    default: return GraphFamily::Page;
    }
}

} // namespace nuv
