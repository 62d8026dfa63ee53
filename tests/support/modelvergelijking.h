#pragma once
// Comparing two models table by table, for the tests that read, write and read a model
// file again: every count, every switch and every table of the model, each element
// compared exactly (doubles by value, the R form carries them whole; two NaNs are equal).
//
// A table that one model lacks altogether equals one that holds only freshly sized
// elements (zero, false, empty): an older file leaves out whole sections whose tables a
// newer file sizes. A table that holds elements on both sides is compared in full, its
// length included.
//
// Every table of the table description (model/tabelbeschrijving.h) is compared row by row
// under its name; the other members of the model's records (counts, switches, single
// values) and the records inside a table's rows are compared field by field. The field
// lists are checked against the records: a member that is neither named there nor a
// described table is reported as a difference by every comparison (and a vector member
// of the model that the description lacks fails the description's own test), so no
// member can slip past the comparison.

#include <string>
#include <type_traits>
#include <vector>

class Model;

namespace kvtest {

/// The differences between `a` and `b`, each as the path of the element and both values:
/// "StEig.SE[2][13]: 313.125 / 0", "StEig.EC3CirkelVormWarmVervaardigd: 3 / 0 elements".
/// At most `grens` are listed; one more line then says how many there were in all. Empty
/// when the two models hold the same. With `relTol`, two numbers that differ by no more
/// than that share of the larger are the same (a conversion of units there and back).
std::vector<std::string> ModelVerschillen(const Model& a, const Model& b, std::size_t grens = 25, double relTol = 0);

struct VergelijkOpties {
  std::size_t grens = 25;  ///< the differences listed at most
  double relTol = 0;       ///< two numbers within this share of the larger are the same
  /// Each table up to its count only (TabelMaat), from its first row that is read (row 1 of
  /// a table numbered from 1); a row that one side lacks reads as a freshly sized row. For
  /// a model that a reader sized against one built in memory, whose tables may hold rows
  /// past their count or never-read rows.
  bool totAantal = false;
};
std::vector<std::string> ModelVerschillen(const Model& a, const Model& b, const VergelijkOpties& opties);

/// Whether a table holds nothing entered: every element zero, false or empty, at any depth.
/// A model at its counts holds its tables so before anything is typed into them; a window
/// that writes nothing leaves them so.
template <class T>
bool NietsIngevuld(const T& t) {
  if constexpr (requires { t.begin(); t.end(); } && !std::is_same_v<T, std::string>) {
    for (const auto& x : t)
      if (!NietsIngevuld(x)) return false;
    return true;
  } else {
    return t == T{};
  }
}

}  // namespace kvtest
