#pragma once
// The input tables that serve the plane and the space frame alike: the supports, the
// eccentricities, the connections, the springs, the masses and the node loads. Each is one
// table over a description of its columns and of the rules that differ by dimension (which
// columns, their headings and units, how a cell reads back), made for the model's
// dimension; the window of such a table (tables/ui/) carries the form name of its
// dimension as its objectName, so that both names stay rows of the window table.

/// The frame a table serves: a plane frame (three freedoms a node) or a space frame (six).
enum class Dimensie { TweeD, DrieD };
