#pragma once
// The kinds of 3D bar load, named once: the enum that every place switches on, from the
// realisation the solver, the distribution and the load plot read to the model file, the
// bar-load chooser, the graphical input and the echo, and the list `kStaafLastSoorten3D`
// that every place walks that treats all kinds alike (case insert and delete, the snapshot
// parts, the presence of bar loads). `Gegevens` says what each kind needs: how its loads
// are held, its part of the model and the form names of its table and generator.
//
// A new kind: a value here, its row in `Gegevens` and its place in the list (without either
// this header does not compile), its tables in `model/modelbelastingen.h` and in
// `VoorGevalTabellen3D`; the compiler's -Wswitch then names every switch that must learn it,
// tests/model/staaflastsoort3d_test.cpp, which walks the list, every table place, and
// tests/mainwindow/ui/staaflastvensters_test.cpp the rows, help topics and pictures of its
// windows.

#include <array>
#include <cstddef>

#include "model/modelbelastingen.h"
#include "model/momentopname.h"

class Model;

/// The kinds of 3D bar load; the entered kinds numbered 1 to 4 as the bar-load chooser
/// numbers them.
enum class StaafLastSoort3D : unsigned char {
  EigenGewicht = 0,  ///< the bars' self weight: base case 1, along the gravity axis, over the whole bar; no table
  Verdeeld = 1,      ///< over the whole bar, the three directions in one record
  Temperatuur = 2,
  Punt = 3,
  Willekeurig = 4,   ///< a polyline per direction
};

/// Every kind, in the order of its value.
inline constexpr std::array<StaafLastSoort3D, 5> kStaafLastSoorten3D = {
    StaafLastSoort3D::EigenGewicht, StaafLastSoort3D::Verdeeld, StaafLastSoort3D::Temperatuur,
    StaafLastSoort3D::Punt,         StaafLastSoort3D::Willekeurig,
};

/// How the loads of a kind are held in the model.
enum class LastOpslag3D : unsigned char {
  Geen,      ///< no table: the self weight follows from the bars and `EigenGewichtBerekenen`
  PerStaaf,  ///< one load per bar and base case (the temperature and arbitrary loads behind a switch of the model)
  Lijst,     ///< a list per base case and direction with its counts
};

/// What a kind needs.
struct StaafLastSoortGegevens3D {
  const char* naam = nullptr;  ///< its name in messages for developers (English); null: not a kind
  LastOpslag3D opslag = LastOpslag3D::Geen;
  /// The part of the model its table belongs to (the table window's Cancel); none for the self weight.
  ModelDeel deel{};
  /// The form name (objectName) of its input table, "TForm101"; the section of the table's
  /// stored position is the same without its leading "T". Null for the self weight.
  const char* tabel = nullptr;
  /// The form name of the generator its table opens, "TForm107" (its stored position
  /// likewise without the "T"); null: the table has no generator.
  const char* generator = nullptr;
};

// A kind without its row here, or without its tables in VoorGevalTabellen3D below, does
// not compile.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr StaafLastSoortGegevens3D Gegevens(StaafLastSoort3D soort) {
  using S = StaafLastSoort3D;
  switch (soort) {
    case S::EigenGewicht: return {"self weight", LastOpslag3D::Geen, ModelDeel{}, nullptr, nullptr};
    case S::Verdeeld:
      return {"distributed", LastOpslag3D::PerStaaf, ModelDeel::VerdeeldeBelastingen3D, "TForm101", "TForm107"};
    case S::Temperatuur:
      return {"temperature", LastOpslag3D::PerStaaf, ModelDeel::TemperatuurBelastingen3D, "TKv2_3DTempBel",
              "TKv2_3DGenTempBelast"};
    case S::Punt:
      return {"point", LastOpslag3D::Lijst, ModelDeel::Puntlasten3D, "TDrieDPuntLastInvoer", "TKv2_3DPuntlastGeneratie"};
    case S::Willekeurig:
      return {"arbitrary", LastOpslag3D::PerStaaf, ModelDeel::WillekeurigeBelastingen3D, "TForm3DWilBel", nullptr};
  }
  return {};  // a value that is no kind
}

/// The kinds of `volgorde` are those of the list, each once: an order in which a place
/// walks the kinds (its static_assert fails when a kind is missing from it).
template <std::size_t N>
constexpr bool IsVolgorde(const std::array<StaafLastSoort3D, N>& volgorde) {
  if (N != kStaafLastSoorten3D.size()) return false;
  for (StaafLastSoort3D s : kStaafLastSoorten3D) {
    int keer = 0;
    for (StaafLastSoort3D v : volgorde) keer += v == s ? 1 : 0;
    if (keer != 1) return false;
  }
  return true;
}

// The list holds every value that `Gegevens` knows, and only those.
static_assert([] {
  for (int v = 0; v < 256; ++v) {
    const auto s = static_cast<StaafLastSoort3D>(v);
    bool inLijst = false;
    for (StaafLastSoort3D k : kStaafLastSoorten3D) inLijst = inLijst || k == s;
    if (inLijst != (Gegevens(s).naam != nullptr)) return false;
  }
  return true;
}(), "every kind of StaafLastSoort3D has its row in Gegevens and its place in kStaafLastSoorten3D");

/// Calls `vlak(tabel)` on every table of kind `soort` held per base case (a vector over
/// case − 1) whose row is one record (the point loads' counts and lists of the three
/// directions, the arbitrary loads of every bar), and `perStaaf(tabel)` on each whose row
/// holds an entry per bar. The self weight holds none. `Belastingen` is `ModelBelastingen`
/// or `const ModelBelastingen` (or a `Model`).
template <class Belastingen, class Vlak, class PerStaaf>
void VoorGevalTabellen3D(Belastingen& m, StaafLastSoort3D soort, Vlak&& vlak, PerStaaf&& perStaaf) {
  using S = StaafLastSoort3D;
  switch (soort) {
    case S::EigenGewicht: return;
    case S::Verdeeld: {
      auto& v = m.VerdeeldeBelastingen3D;
      perStaaf(v.staafbelX), perStaaf(v.staafbelY), perStaaf(v.staafbelZ);
      perStaaf(v.staafbelDCX), perStaaf(v.staafbelDCY), perStaaf(v.staafbelDCZ);
      perStaaf(v.StaafBel3DGlobaal);
      return;
    }
    case S::Temperatuur: perStaaf(m.TemperatuurBelastingen3D); return;
    case S::Punt: vlak(m.AantalPuntlasten3D), vlak(m.Puntlasten3D); return;
    case S::Willekeurig: vlak(m.WillekeurigeBelastingen3D); return;
  }
}
#pragma GCC diagnostic pop

/// Case `c` (from 0) holds loads of kind `soort`: a distributed load with a value not 0, a
/// point load counted in the case. The temperature and arbitrary loads answer their switch
/// of the whole model, whatever the case. False for a case beyond the tables and for the
/// self weight, which is no entered load.
bool HeeftStaafLasten3D(const Model& m, StaafLastSoort3D soort, std::size_t c);
/// Some case holds loads of kind `soort`: every row of the distributed loads, the point
/// loads of the base cases (`Puntlasten3DAanwezig`), the switches of the others.
bool HeeftStaafLasten3D(const Model& m, StaafLastSoort3D soort);
/// Case `c` (from 0) holds loads of some kind, as `HeeftStaafLasten3D` says.
bool HeeftStaafLastenInGeval3D(const Model& m, std::size_t c);
