#pragma once
// The input tables that serve the plane and the space frame alike: the supports, the
// eccentricities, the connections, the springs, the masses and the node loads. Each is one
// table over a description of its columns and of the rules that differ by dimension (which
// columns, their headings and units, how a cell reads back), made for the model's
// dimension; the window of such a table (tables/ui/) carries the form name of its
// dimension as its objectName, so that both names stay rows of the window table.

/// The frame a table serves: a plane frame (three freedoms a node) or a space frame (six).
enum class Dimensie { TweeD, DrieD };

/// The columns of a table with one row a bar and the values of each bar end: column 0 the
/// bar number, column 1 node I, then the values at I, then node J, then the values at J.
struct StaafEindKolommen {
  int perEinde;  // the values at one bar end

  int KnoopI() const { return 1; }
  int KnoopJ() const { return 2 + perEinde; }
  int Kolommen() const { return 3 + 2 * perEinde; }
  /// The values of a bar: first those at I, then those at J.
  int Waarden() const { return 2 * perEinde; }
  /// The grid column of value `index`.
  int Kolom(int index) const { return index < perEinde ? 2 + index : 3 + index; }
  /// The value of grid column `kolom`; -1 for the number and node columns.
  int Index(int kolom) const {
    if (kolom > KnoopI() && kolom < KnoopJ()) return kolom - 2;
    if (kolom > KnoopJ() && kolom < Kolommen()) return kolom - 3;
    return -1;
  }
};
