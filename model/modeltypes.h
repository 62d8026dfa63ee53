#pragma once
// The shared small types and the constants of the model. The record types of each topic
// are declared in their own header (model/modelgeometrie.h, model/modeleigenschappen.h,
// model/modelbelastingen.h, model/modelkoppelingen.h, model/modelschijven.h,
// model/modelvoorspanning.h, model/modelberekening.h); model/model.h puts them together.
//
// Conventions that hold for every type below:
// - Every member is zero, false or empty after value-initialisation (`T{}`), exactly as a
//   Delphi SetLength leaves a new element; a record never starts at the free-value
//   sentinel. `std::vector::resize` therefore gives the same new rows as the original.
// - Node and bar numbers stored in tables are `int` (32-bit). The original used unsigned
//   16-bit words; the wider type keeps models beyond 65535 nodes correct. Readers and
//   writers treat them as the same unpadded integers.
// - Index comments: "[bar−1]" = row is the number minus 1; "[node]" = row is the number
//   itself, row 0 never read; "[case−1]" = base-case number minus 1; "1..n" = Delphi
//   array[1..n] kept 1-based (element 0 present and never read). "len" is the length the
//   model-file readers set.
// - One-letter codes are `char` (the letters are ASCII); texts are UTF-8 std::string.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

using XYZ_Array = std::array<double, 3>;               // a point X, Y, Z
using TBereik = std::vector<int>;                      // counts per case, parsed number lists, node orders
using TKrachtsverdeling = std::vector<double>;         // a quantity at the division points of a bar

/// The free-value sentinel: a free support direction, a rigid bar-end connection, a free
/// disc edge, a value not given. Never compare with it for equality: use the thresholds
/// and tests below, which are the only places that name the numbers.
inline constexpr double VrijeWaarde = 1.1e28;
/// A support value below this is prescribed (0 fixed); from here up the direction is free.
inline constexpr double VoorgeschrevenGrens = 9e27;
/// A value of this size or more is the sentinel itself (a rigid connection, a free edge).
inline constexpr double VrijGrens = 1e28;
/// An end-connection stiffness of this size or more counts as rigid in the spring and
/// connection tests; below it (and above 0) it is a spring. The hinged-node and tied-node
/// checks also take a support value below it as held.
inline constexpr double StijfGrens = 1e20;

/// A support value that prescribes its direction (NaN prescribes nothing).
constexpr bool IsVoorgeschreven(double v) { return v < VoorgeschrevenGrens; }
/// The sentinel itself: a rigid connection, a free disc edge, a value not given.
constexpr bool IsVrijeWaarde(double v) { return v >= VrijGrens; }

inline constexpr std::string_view TekensGetal = "+-.0123456789Ee";
inline constexpr std::string_view TekensGetalMetSpatie = "+-.0123456789Ee ";
inline constexpr std::string_view TekensCijfers = "0123456789";
inline constexpr std::string_view TekensCijfersMetSpatie = "0123456789 ";
inline constexpr std::string_view TekensGetalVrijVast = "+-.0123456789 EFVefv";
inline constexpr std::string_view TekensGetalVrijVastHS = "+-.0123456789 EFVefvHShs";
inline constexpr std::string_view TekensGetalVrijVastHS2 = "+-.0123456789EFVefvHShs";
inline constexpr std::string_view TekensScharnierCode = "1234567FVfv";
inline constexpr std::string_view TekensRichting = "BFLRbflr";
inline constexpr std::string_view TekensJaNee = "JNYjny";
inline constexpr std::string_view TekensBereik = ",-0123456789";

inline constexpr std::string_view Formaat00E0 = " 0.00E+0;-0.00E+0";
inline constexpr std::string_view Formaat00E00 = " 0.00E+00;-0.00E+00";
inline constexpr std::string_view Formaat000E00 = " 0.000E+00;-0.000E+00";
inline constexpr std::string_view Formaat0000E00 = " 0.0000E+00;-0.0000E+00";
inline constexpr std::string_view Formaat00000E00 = " 0.00000E+00;-0.00000E+00";

inline constexpr int OntwerpSchermBreedte = 1024;
inline constexpr int OntwerpSchermHoogte = 768;

inline constexpr std::string_view ProgrammaVersie = "10.60";
inline constexpr std::string_view VoorbeeldenDirectory = "C:\\Orvendal Programs\\Examples";

inline constexpr bool SchijvenBeschikbaar = false;
inline constexpr bool VoorspanningBeschikbaar = true;
inline constexpr bool AlgemeneMethodeBeschikbaar = true;


/// At most this many influence lines in one model.
inline constexpr int MaxAantalInvloedslijnen = 50;

namespace tabelindex {
/// A row number as a vector index, unchecked: the caller checks the bounds.
constexpr std::size_t Idx(int i) { return static_cast<std::size_t>(i); }
/// A row number as a vector index, a negative number taken as row 0.
constexpr std::size_t Ix(int i) { return static_cast<std::size_t>(i < 0 ? 0 : i); }
}  // namespace tabelindex
