#pragma once
// A fill-reducing elimination order of a graph by nested dissection (METIS). The only
// file that sees METIS.

#include <cstddef>
#include <vector>

/// The elimination order of the graph whose vertex v has the neighbours
/// `buren[v]` (0-based, symmetric, v itself not listed): element k is the vertex
/// eliminated k-th. A graph without edges keeps its own order. Throws std::bad_alloc when
/// memory is short, std::runtime_error when METIS refuses the graph.
std::vector<std::size_t> NestedDissectie(const std::vector<std::vector<std::size_t>>& buren);
