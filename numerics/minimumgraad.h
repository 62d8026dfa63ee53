#pragma once
// A fill-reducing elimination order of a graph by approximate minimum degree (AMD of
// SuiteSparse). The only file that sees AMD.

#include <cstddef>
#include <vector>

/// The elimination order of the graph whose vertex v has the neighbours `buren[v]`
/// (0-based, symmetric, v itself not listed): element k is the vertex eliminated k-th. A
/// graph without edges keeps its own order. Throws std::bad_alloc when memory is short,
/// std::runtime_error when AMD refuses the graph.
std::vector<std::size_t> MinimumGraad(const std::vector<std::vector<std::size_t>>& buren);
