#pragma once
// The kinds of 2D bar load, named once: the enum that every place switches on, from the
// tables and the graphical input to the solver, the diagrams, the plot and the echo, and the
// list `kStaafLastSoorten2D` that every place walks that treats all kinds alike (case insert
// and delete, the snapshot parts, the presence of bar loads, the kinds of the bar-load chooser
// and of the graphical input). `Gegevens` says what each kind needs: how its loads are held,
// its part of the model and the form names of its table and generator.
//
// A new kind: a value here, its row in `Gegevens` and its place in the list (without either
// this header does not compile), its tables in `model/modelbelastingen.h` and in
// `VoorGevalTabellen2D`; the compiler's -Wswitch then names every switch that must learn it,
// tests/model/staaflastsoort2d_test.cpp, which walks the list, every table place, and
// tests/mainwindow/ui/staaflastvensters_test.cpp the rows, help topics and pictures of its
// windows.

#include <array>
#include <cstddef>

#include "model/modelbelastingen.h"
#include "model/momentopname.h"

/// The kinds of 2D bar load; the entered kinds numbered from 1 as the bar-load chooser and
/// the graphical input number them.
enum class StaafLastSoort2D : unsigned char {
  EigenGewicht = 0,  ///< the bars' self weight: base case 1, along the gravity direction; no table
  Verdeeld = 1,      ///< over the whole bar
  Blok = 2,
  Driehoek = 3,      ///< zero at both ends, the top at a place along the bar
  Punt = 4,
  Moment = 5,
  Temperatuur = 6,
  Willekeurig = 7,   ///< a polyline of up to ten pairs, one load per bar and base case; realised per segment
};

/// Every kind, in the order of its value.
inline constexpr std::array<StaafLastSoort2D, 8> kStaafLastSoorten2D = {
    StaafLastSoort2D::EigenGewicht, StaafLastSoort2D::Verdeeld, StaafLastSoort2D::Blok,
    StaafLastSoort2D::Driehoek,     StaafLastSoort2D::Punt,     StaafLastSoort2D::Moment,
    StaafLastSoort2D::Temperatuur,  StaafLastSoort2D::Willekeurig,
};

/// How the loads of a kind are held in the model.
enum class LastOpslag2D : unsigned char {
  Geen,      ///< no table: the self weight follows from the bars and `EigenGewichtBerekenen`
  Lijst,     ///< a list per base case (records of parallel arrays, or the temperature rows) with its count
  PerStaaf,  ///< one load per bar and base case, with a presence flag per case
};

/// What a kind needs.
struct StaafLastSoortGegevens2D {
  const char* naam = nullptr;  ///< its name in messages for developers (English); null: not a kind
  LastOpslag2D opslag = LastOpslag2D::Geen;
  ModelDeel deel{};            ///< the part of the model its table belongs to (the table window's Cancel); none for the self weight
  /// The form name (objectName) of its input table, "TForm26"; the section of the table's
  /// stored position is the same without its leading "T". Null for the self weight.
  const char* tabel = nullptr;
  /// The form name of the generator its table opens, "TForm35" (its stored position likewise
  /// without the "T"); null: the table has no generator.
  const char* generator = nullptr;
};

// A kind without its row here, or without its tables in VoorGevalTabellen2D below, does
// not compile.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr StaafLastSoortGegevens2D Gegevens(StaafLastSoort2D soort) {
  using S = StaafLastSoort2D;
  switch (soort) {
    case S::EigenGewicht: return {"self weight", LastOpslag2D::Geen, ModelDeel{}, nullptr, nullptr};
    case S::Verdeeld: return {"distributed", LastOpslag2D::Lijst, ModelDeel::VerdeeldeBelastingen, "TForm26", "TForm35"};
    case S::Blok: return {"block", LastOpslag2D::Lijst, ModelDeel::BlokBelastingen, "TForm27", "TForm36"};
    case S::Driehoek: return {"triangular", LastOpslag2D::Lijst, ModelDeel::DriehoekBelastingen, "TForm28", "TForm34"};
    case S::Punt: return {"point", LastOpslag2D::Lijst, ModelDeel::PuntBelastingen, "TForm29", "TForm32"};
    case S::Moment: return {"moment", LastOpslag2D::Lijst, ModelDeel::MomentBelastingen, "TForm30", "TForm33"};
    case S::Temperatuur:
      return {"temperature", LastOpslag2D::Lijst, ModelDeel::TemperatuurBelastingen2D, "TForm37", "TForm38"};
    case S::Willekeurig:
      return {"arbitrary", LastOpslag2D::PerStaaf, ModelDeel::WillekeurigeBelastingen2D, "TForm89", nullptr};
  }
  return {};  // a value that is no kind
}

/// The kinds of `volgorde` are those of the list, each once: an order in which a place
/// walks the kinds (its static_assert fails when a kind is missing from it).
template <std::size_t N>
constexpr bool IsVolgorde(const std::array<StaafLastSoort2D, N>& volgorde) {
  if (N != kStaafLastSoorten2D.size()) return false;
  for (StaafLastSoort2D s : kStaafLastSoorten2D) {
    int keer = 0;
    for (StaafLastSoort2D v : volgorde) keer += v == s ? 1 : 0;
    if (keer != 1) return false;
  }
  return true;
}

// The list holds every value that `Gegevens` knows, and only those.
static_assert([] {
  for (int v = 0; v < 256; ++v) {
    const auto s = static_cast<StaafLastSoort2D>(v);
    bool inLijst = false;
    for (StaafLastSoort2D k : kStaafLastSoorten2D) inLijst = inLijst || k == s;
    if (inLijst != (Gegevens(s).naam != nullptr)) return false;
  }
  return true;
}(), "every kind of StaafLastSoort2D has its row in Gegevens and its place in kStaafLastSoorten2D");

/// The number of kinds entered in a table: every kind but the self weight, valued 1 to this
/// number (the kinds of the bar-load chooser and of the graphical input).
inline constexpr std::size_t kIngevoerdeStaafLastSoorten2D = [] {
  std::size_t n = 0;
  for (StaafLastSoort2D s : kStaafLastSoorten2D) n += Gegevens(s).tabel != nullptr ? 1 : 0;
  return n;
}();
static_assert([] {
  for (StaafLastSoort2D s : kStaafLastSoorten2D) {
    const std::size_t v = static_cast<std::size_t>(s);
    if ((Gegevens(s).tabel != nullptr) != (v >= 1 && v <= kIngevoerdeStaafLastSoorten2D)) return false;
  }
  return true;
}(), "the kinds with a table are the values 1 and on, the self weight before them");

/// Calls `vlak(tabel)` on every table of kind `soort` held per base case (a vector over
/// case − 1) whose row is one record, one count or one flag, and `perStaaf(tabel)` on each
/// whose row holds an entry per bar. The self weight holds none. `Belastingen` is
/// `ModelBelastingen` or `const ModelBelastingen` (or a `Model`).
template <class Belastingen, class Vlak, class PerStaaf>
void VoorGevalTabellen2D(Belastingen& m, StaafLastSoort2D soort, Vlak&& vlak, PerStaaf&& perStaaf) {
  using S = StaafLastSoort2D;
  switch (soort) {
    case S::EigenGewicht: return;
    case S::Verdeeld: vlak(m.StaafVerdeeldeBelastingen), vlak(m.AantalVerdeeldeBelastingen); return;
    case S::Blok: vlak(m.StaafBlokBelastingen), vlak(m.AantalBlokBelastingen); return;
    case S::Driehoek: vlak(m.StaafDriehoekBelastingen), vlak(m.AantalDriehoekBelastingen); return;
    case S::Punt: vlak(m.StaafPuntBelastingen), vlak(m.AantalPuntBelastingen); return;
    case S::Moment: vlak(m.StaafMomentBelastingen), vlak(m.AantalMomentBelastingen); return;
    case S::Temperatuur:
      vlak(m.TemperatuurBelastingen2D.TempBelStaaf), vlak(m.TemperatuurBelastingen2D.TempBelGrootte);
      vlak(m.AantalTemperatuurBelastingen);
      return;
    case S::Willekeurig:
      perStaaf(m.WillekeurigeBelastingen2D.Globaal), perStaaf(m.WillekeurigeBelastingen2D.Belasting);
      vlak(m.WillekeurigeBelastingAanwezig);
      return;
  }
}
#pragma GCC diagnostic pop

/// Case `c` (from 0) holds entered loads of kind `soort`: a count above 0, or for the
/// arbitrary loads the case's presence flag. False for a case beyond the tables and for
/// the self weight, which is no entered load.
bool HeeftStaafLasten2D(const ModelBelastingen& m, StaafLastSoort2D soort, std::size_t c);
/// Some case holds entered loads of kind `soort`.
bool HeeftStaafLasten2D(const ModelBelastingen& m, StaafLastSoort2D soort);
/// Case `c` (from 0) holds entered loads of some kind.
bool HeeftStaafLastenInGeval2D(const ModelBelastingen& m, std::size_t c);
