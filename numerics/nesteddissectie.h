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

/// The same with the vertices `eerst` (each once) eliminated first, in their order, and
/// the others after them in the nested dissection of the graph those eliminations leave
/// (each one's remaining neighbours coupled to one another). For the chains of vertices
/// inside the members of a divided frame, each from one of its ends: eliminated along the
/// chain, they fill in nothing but the coupling of its two ends, so that the rest fills in
/// as the frame without the chains does, where the whole graph's nested dissection cuts
/// through the chains and fills in more (the regular frame of 18 k equations, its members
/// divided into 60 k: 4.64·10⁹ operations of the factor against 5.67·10⁹, the frame as
/// entered 3.88·10⁹). Vertices outside the range, or listed twice, are left to the
/// dissection.
std::vector<std::size_t> NestedDissectieNa(const std::vector<std::vector<std::size_t>>& buren,
                                           const std::vector<std::size_t>& eerst);
