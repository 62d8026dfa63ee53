/*
 * Gives one way of reading and changing bar loads that the model stores in different layouts.
 * RecordLijst serves the kinds held as parallel arrays, TemperatuurLijst the temperature loads,
 * and free functions the arbitrary loads, which have a fixed row of numbers per bar. The list
 * objects hold no loads themselves: the data lives in the model, which is why methods that change
 * it are const. Moving, sorting and generating a run are built on the virtual methods and so work
 * for both list classes. Cases, bars and positions count from 1 and are stored from 0, and Open
 * keeps one spare entry after the last load.
 */
#include "loads2d/staafbelastinglijst.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <stdexcept>

#include "core/algemeen.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "numbers/bereik.h"

namespace {

// A negative number would become a huge index, so callers clamp the number or test its lower bound
// first.
std::size_t IStaafbelastinglijst(int n) { return static_cast<std::size_t>(n); }

// ---- The five kinds held as parallel arrays in a record per case ---------------------------

template <class S>
struct LastVelden {
  // The record describes a kind by pointers to members, so that the same code can reach arrays
  // with different names in different structs.
  StaafLastSoort2D soort;
  // Holds one record per base case, with the arrays of all loads of that case inside it.
  std::vector<S> ModelBelastingen::*lijst;
  TBereik ModelBelastingen::*aantal;
  // Gives the bar number per load, where 0 means that no bar has been filled in.
  std::vector<int> S::*staaf;
  // The order here fixes the index i of Waarde and ZetWaarde. Checks and conversions rely on it,
  // so a changed order would make them read a load as a place.
  std::vector<std::vector<double> S::*> waarden;
  std::vector<bool> S::*globaal;  // null: the kind has no global flag
  std::vector<bool> S::*extra;    // another flag per load kept in step (null: none)
};

template <class S>
class RecordLijst : public StaafBelastingLijst {
 public:
  explicit RecordLijst(LastVelden<S> v) : v_(std::move(v)) {}

  StaafLastSoort2D Soort() const override { return v_.soort; }
  int AantalWaarden() const override { return static_cast<int>(v_.waarden.size()); }
  bool HeeftGlobaal() const override { return v_.globaal != nullptr; }

  // The number of cases only grows here, but the arrays of a record are set to exactly its count
  // plus one. With 3 cases and 2 loads in the first, there are at least 4 records and the first
  // has arrays of length 3.
  void Open(Model& m) const override {
    const std::size_t gevallen = IStaafbelastinglijst(std::max(m.AantalBasisBelastingen, 0)) + 1;
    auto& l = m.*v_.lijst;
    auto& a = m.*v_.aantal;
    l.resize(std::max(l.size(), gevallen));
    a.resize(std::max(a.size(), gevallen), 0);
    for (std::size_t g = 0; g < l.size(); ++g) Maat(l[g], IStaafbelastinglijst(std::max(a[g], 0)) + 1);
  }
  // A case outside the table and a negative stored count both give 0, so loops over the loads
  // simply do not run.
  int Aantal(const Model& m, int geval) const override {
    const auto& a = m.*v_.aantal;
    return geval >= 1 && IStaafbelastinglijst(geval - 1) < a.size() ? std::max(a[IStaafbelastinglijst(geval - 1)], 0) : 0;
  }
  void ZetAantal(Model& m, int geval, int n) const override {
    S* r = Record(m, geval);
    if (!r) return;
    n = std::max(n, 0);
    // The old count has to be read before the new one is stored, because it marks where the new
    // loads begin.
    const int oud = Aantal(m, geval);
    Maat(*r, IStaafbelastinglijst(n) + 1);
    // Needed besides the resizing, because the former spare entry already exists and may hold
    // data. Going from 2 to 4 loads clears indices 2 and 3 here and the new spare entry 4 below.
    for (int p = oud + 1; p <= n; ++p) Leeg(*r, IStaafbelastinglijst(p - 1));
    // When the list shrinks from 4 to 2, index 2 still holds the old third load; clearing it makes
    // the spare entry blank.
    Leeg(*r, IStaafbelastinglijst(n));
    (m.*v_.aantal)[IStaafbelastinglijst(geval - 1)] = n;
  }
  void Invoegen(Model& m, int geval, int p) const override {
    // Fetching the record also sizes its arrays to n + 1, which makes the insertion point valid up
    // to position n + 1.
    S* r = Record(m, geval);
    const int n = Aantal(m, geval);
    // The position is tested before any load moves, so a refused insertion leaves the loads and
    // their count as they were.
    if (!r || p < 1 || p > n + 1) throw std::out_of_range("position " + std::to_string(p));
    const auto at = [p](auto& vec) { return vec.begin() + (p - 1); };
    (r->*v_.staaf).insert(at(r->*v_.staaf), 0);
    for (auto w : v_.waarden) (r->*w).insert(at(r->*w), 0.0);
    if (v_.globaal) (r->*v_.globaal).insert(at(r->*v_.globaal), true);
    // The extra flag must shift along with the other arrays, or it would belong to a different
    // load afterwards.
    if (v_.extra) (r->*v_.extra).insert(at(r->*v_.extra), false);
    (m.*v_.aantal)[IStaafbelastinglijst(geval - 1)] = n + 1;
    Maat(*r, IStaafbelastinglijst(n) + 2);
  }
  void Verwijderen(Model& m, int geval, int p) const override {
    S* r = Record(m, geval);
    const int n = Aantal(m, geval);
    if (!r || p < 1 || p > n) throw std::out_of_range("position " + std::to_string(p));
    const auto at = [p](auto& vec) { return vec.begin() + (p - 1); };
    (r->*v_.staaf).erase(at(r->*v_.staaf));
    for (auto w : v_.waarden) (r->*w).erase(at(r->*w));
    if (v_.globaal) (r->*v_.globaal).erase(at(r->*v_.globaal));
    if (v_.extra) (r->*v_.extra).erase(at(r->*v_.extra));
    (m.*v_.aantal)[IStaafbelastinglijst(geval - 1)] = n - 1;
    // After the removal n − 1 loads remain, so length n again leaves one spare entry.
    Maat(*r, IStaafbelastinglijst(n));
  }
  int Staaf(const Model& m, int geval, int p) const override {
    const S* r = Record(m, geval, p);
    return r ? (r->*v_.staaf)[IStaafbelastinglijst(p - 1)] : 0;
  }
  // Does nothing for a position beyond the count: the spare entry cannot be filled this way, and
  // the count has to be raised first.
  void ZetStaaf(Model& m, int geval, int p, int staaf) const override {
    if (S* r = Record(m, geval, p)) (r->*v_.staaf)[IStaafbelastinglijst(p - 1)] = staaf;
  }
  // An unknown load or value index reads as 0, so a caller cannot tell a missing load from a value
  // 0 without asking Aantal.
  double Waarde(const Model& m, int geval, int p, int i) const override {
    const S* r = Record(m, geval, p);
    return r && i >= 0 && i < AantalWaarden() ? (r->*v_.waarden[IStaafbelastinglijst(i)])[IStaafbelastinglijst(p - 1)] : 0.0;
  }
  void ZetWaarde(Model& m, int geval, int p, int i, double w) const override {
    S* r = Record(m, geval, p);
    if (r && i >= 0 && i < AantalWaarden()) (r->*v_.waarden[IStaafbelastinglijst(i)])[IStaafbelastinglijst(p - 1)] = w;
  }
  // A kind without the flag reads as false, whereas a new load of a kind that has it starts as
  // true.
  bool Globaal(const Model& m, int geval, int p) const override {
    const S* r = Record(m, geval, p);
    return r && v_.globaal && (r->*v_.globaal)[IStaafbelastinglijst(p - 1)];
  }
  void ZetGlobaal(Model& m, int geval, int p, bool g) const override {
    S* r = Record(m, geval, p);
    if (r && v_.globaal) (r->*v_.globaal)[IStaafbelastinglijst(p - 1)] = g;
  }

 private:
  // Every array of a record at length n.
  void Maat(S& r, std::size_t n) const {
    (r.*v_.staaf).resize(n, 0);
    for (auto w : v_.waarden) (r.*w).resize(n, 0.0);
    if (v_.globaal) (r.*v_.globaal).resize(n, true);
    if (v_.extra) (r.*v_.extra).resize(n, false);
  }
  // The blank values must match the fill values of Maat, so that a new load looks the same whether
  // its entry was added or reused.
  void Leeg(S& r, std::size_t i) const {
    (r.*v_.staaf)[i] = 0;
    for (auto w : v_.waarden) (r.*w)[i] = 0.0;
    if (v_.globaal) (r.*v_.globaal)[i] = true;
    if (v_.extra) (r.*v_.extra)[i] = false;
  }
  // The record of case `geval`, sized, or null outside the cases.
  S* Record(Model& m, int geval) const {
    if (geval < 1 || geval > m.AantalBasisBelastingen) return nullptr;
    // Sizing happens on each request. A pointer obtained earlier may no longer be valid once the
    // table of cases has grown.
    Open(m);
    return &(m.*v_.lijst)[IStaafbelastinglijst(geval - 1)];
  }
  // The record when load p exists in it (every array long enough), else null.
  bool Past(const S& r, int p) const {
    // The extra flag is not tested, because the methods that read or set one load do not touch it.
    const std::size_t i = IStaafbelastinglijst(p - 1);
    if (i >= (r.*v_.staaf).size()) return false;
    for (auto w : v_.waarden)
      if (i >= (r.*w).size()) return false;
    return !v_.globaal || i < (r.*v_.globaal).size();
  }
  // Looks without sizing, since the model is const here. A table shorter than its count gives null
  // instead of a read past the end.
  const S* Record(const Model& m, int geval, int p) const {
    if (geval < 1 || p < 1 || p > Aantal(m, geval)) return nullptr;
    const auto& l = m.*v_.lijst;
    if (IStaafbelastinglijst(geval - 1) >= l.size() || !Past(l[IStaafbelastinglijst(geval - 1)], p)) return nullptr;
    return &l[IStaafbelastinglijst(geval - 1)];
  }
  S* Record(Model& m, int geval, int p) const {
    // The cast to a const model selects the other overload; without it this method would call
    // itself without end. Removing const from the result is allowed because the model passed in is
    // not const.
    return const_cast<S*>(Record(static_cast<const Model&>(m), geval, p));
  }

  LastVelden<S> v_;
};

// ---- The temperature loads: bar and three values per load, per case ----------------------

class TemperatuurLijst : public StaafBelastingLijst {
  // A new load: no temperature yet, the expansion coefficient of steel and concrete
  // (1E-5 per degree), so that a load typed without one is not refused for a 0.
  static constexpr std::array<double, 3> kNieuw{0.0, 0.0, 1.0};

 public:
  StaafLastSoort2D Soort() const override { return StaafLastSoort2D::Temperatuur; }
  // Index 2 is the expansion coefficient, the value that the check refuses when it is 0.
  int AantalWaarden() const override { return 3; }
  bool HeeftGlobaal() const override { return false; }

  void Open(Model& m) const override {
    const std::size_t gevallen = IStaafbelastinglijst(std::max(m.AantalBasisBelastingen, 0)) + 1;
    auto& t = m.TemperatuurBelastingen2D;
    auto& a = m.AantalTemperatuurBelastingen;
    t.TempBelStaaf.resize(std::max(t.TempBelStaaf.size(), gevallen));
    t.TempBelGrootte.resize(std::max(t.TempBelGrootte.size(), gevallen));
    a.resize(std::max(a.size(), gevallen), 0);
    // The three tables can differ in length, so the loop stops at the shortest.
    for (std::size_t g = 0; g < a.size() && g < t.TempBelStaaf.size() && g < t.TempBelGrootte.size(); ++g) {
      t.TempBelStaaf[g].resize(IStaafbelastinglijst(std::max(a[g], 0)) + 1, 0);
      t.TempBelGrootte[g].resize(IStaafbelastinglijst(std::max(a[g], 0)) + 1, {0.0, 0.0, 0.0});
    }
  }
  int Aantal(const Model& m, int geval) const override {
    const auto& a = m.AantalTemperatuurBelastingen;
    return geval >= 1 && IStaafbelastinglijst(geval - 1) < a.size() ? std::max(a[IStaafbelastinglijst(geval - 1)], 0) : 0;
  }
  void ZetAantal(Model& m, int geval, int n) const override {
    if (geval < 1 || geval > m.AantalBasisBelastingen) return;
    // Opens before reading and writing, so that the row of this case exists in all three tables.
    Open(m);
    n = std::max(n, 0);
    const std::size_t g = IStaafbelastinglijst(geval - 1);
    auto& t = m.TemperatuurBelastingen2D;
    const int oud = Aantal(m, geval);
    t.TempBelStaaf[g].resize(IStaafbelastinglijst(n) + 1, 0);
    t.TempBelGrootte[g].resize(IStaafbelastinglijst(n) + 1, kNieuw);
    // Growing from 2 to 4 loads resets positions 3 and 4 and the spare entry 5. Without this,
    // position 3 would keep the zeros that Open gives a spare entry, and its coefficient of 0
    // would be refused.
    for (int p = oud + 1; p <= n + 1; ++p) {
      t.TempBelStaaf[g][IStaafbelastinglijst(p - 1)] = 0;
      t.TempBelGrootte[g][IStaafbelastinglijst(p - 1)] = kNieuw;
    }
    m.AantalTemperatuurBelastingen[g] = n;
  }
  void Invoegen(Model& m, int geval, int p) const override {
    const int n = Aantal(m, geval);
    // The test comes before Open, so a refused insertion does not even resize the tables.
    if (geval < 1 || geval > m.AantalBasisBelastingen || p < 1 || p > n + 1)
      throw std::out_of_range("position " + std::to_string(p));
    Open(m);
    const std::size_t g = IStaafbelastinglijst(geval - 1);
    auto& t = m.TemperatuurBelastingen2D;
    // After Open the arrays hold n + 1 entries, so position n + 1 inserts just before the spare
    // one.
    t.TempBelStaaf[g].insert(t.TempBelStaaf[g].begin() + (p - 1), 0);
    t.TempBelGrootte[g].insert(t.TempBelGrootte[g].begin() + (p - 1), kNieuw);
    m.AantalTemperatuurBelastingen[g] = n + 1;
  }
  void Verwijderen(Model& m, int geval, int p) const override {
    const int n = Aantal(m, geval);
    if (geval < 1 || geval > m.AantalBasisBelastingen || p < 1 || p > n)
      throw std::out_of_range("position " + std::to_string(p));
    Open(m);
    const std::size_t g = IStaafbelastinglijst(geval - 1);
    auto& t = m.TemperatuurBelastingen2D;
    t.TempBelStaaf[g].erase(t.TempBelStaaf[g].begin() + (p - 1));
    t.TempBelGrootte[g].erase(t.TempBelGrootte[g].begin() + (p - 1));
    // The arrays now hold n entries, which is the new count plus the spare entry, so no resizing
    // is needed.
    m.AantalTemperatuurBelastingen[g] = n - 1;
  }
  int Staaf(const Model& m, int geval, int p) const override {
    return Bestaat(m, geval, p) ? m.TemperatuurBelastingen2D.TempBelStaaf[IStaafbelastinglijst(geval - 1)][IStaafbelastinglijst(p - 1)] : 0;
  }
  void ZetStaaf(Model& m, int geval, int p, int staaf) const override {
    if (Bestaat(m, geval, p)) m.TemperatuurBelastingen2D.TempBelStaaf[IStaafbelastinglijst(geval - 1)][IStaafbelastinglijst(p - 1)] = staaf;
  }
  double Waarde(const Model& m, int geval, int p, int i) const override {
    return Bestaat(m, geval, p) && i >= 0 && i < 3 ? m.TemperatuurBelastingen2D.TempBelGrootte[IStaafbelastinglijst(geval - 1)][IStaafbelastinglijst(p - 1)][IStaafbelastinglijst(i)]
                                                   : 0.0;
  }
  void ZetWaarde(Model& m, int geval, int p, int i, double w) const override {
    if (Bestaat(m, geval, p) && i >= 0 && i < 3) m.TemperatuurBelastingen2D.TempBelGrootte[IStaafbelastinglijst(geval - 1)][IStaafbelastinglijst(p - 1)][IStaafbelastinglijst(i)] = w;
  }
  bool Globaal(const Model&, int, int) const override { return false; }
  // Deliberately without effect, so that Verplaats can set the flag without asking which kind it
  // handles.
  void ZetGlobaal(Model&, int, int, bool) const override {}

 private:
  // Guards each read and write of a single load: the position must lie within the count and both
  // tables must reach it.
  bool Bestaat(const Model& m, int geval, int p) const {
    if (geval < 1 || p < 1 || p > Aantal(m, geval)) return false;
    const auto& t = m.TemperatuurBelastingen2D;
    const std::size_t g = IStaafbelastinglijst(geval - 1);
    return g < t.TempBelStaaf.size() && g < t.TempBelGrootte.size() && IStaafbelastinglijst(p - 1) < t.TempBelStaaf[g].size() &&
           IStaafbelastinglijst(p - 1) < t.TempBelGrootte[g].size();
  }
};

}  // namespace

// Here q is the place after the move. With loads A, B, C, D, moving 1 to 3 gives B, C, A, D and
// moving 4 to 2 gives A, D, B, C. Equal positions or positions outside the list change nothing.
void StaafBelastingLijst::Verplaats(Model& m, int geval, int p, int q) const {
  const int n = Aantal(m, geval);
  if (p < 1 || q < 1 || p > n || q > n || p == q) return;
  // A load is its bar, its values and its flag; it travels as one.
  const int staaf = Staaf(m, geval, p);
  std::vector<double> w(IStaafbelastinglijst(AantalWaarden()));
  // The values are saved before the removal, because afterwards position p belongs to another load
  // or to none.
  for (int i = 0; i < AantalWaarden(); ++i) w[IStaafbelastinglijst(i)] = Waarde(m, geval, p, i);
  const bool g = Globaal(m, geval, p);
  Verwijderen(m, geval, p);
  // The removal leaves n − 1 loads, so q = n is still a valid place to insert: the end of the
  // list.
  Invoegen(m, geval, q);
  ZetStaaf(m, geval, q, staaf);
  for (int i = 0; i < AantalWaarden(); ++i) ZetWaarde(m, geval, q, i, w[IStaafbelastinglijst(i)]);
  ZetGlobaal(m, geval, q, g);
}

// Puts bars `eerste` to `laatste` at consecutive positions from `start`, all with the same values.
// The tests come before the first write, so a refused run changes nothing.
int StaafBelastingLijst::GenereerReeks(Model& m, int geval, int start, int eerste, int laatste,
                                       const std::vector<double>& waarden, bool globaal) const {
  if (geval < 1 || geval > m.AantalBasisBelastingen) throw std::invalid_argument("base case " + std::to_string(geval));
  if (static_cast<int>(waarden.size()) != AantalWaarden()) throw std::invalid_argument("values of the kind");
  const int oud = Aantal(m, geval);
  if (!ReeksFouten(0, start, eerste, laatste, oud, m.AantalStaven).empty())
    throw std::invalid_argument("run " + std::to_string(start) + ": " + std::to_string(eerste) + "-" +
                                std::to_string(laatste));
  // Start 3 with bars 5 to 8 ends at position 6, and the function returns 4.
  const int tot = start + laatste - eerste;
  // The count is only raised. Loads already at positions in the run are overwritten, and those
  // after it stay.
  if (tot > oud) ZetAantal(m, geval, tot);
  for (int k = 0; k <= laatste - eerste; ++k) {
    const int p = start + k;
    ZetStaaf(m, geval, p, eerste + k);
    for (int i = 0; i < AantalWaarden(); ++i) ZetWaarde(m, geval, p, i, waarden[IStaafbelastinglijst(i)]);
    if (HeeftGlobaal()) ZetGlobaal(m, geval, p, globaal);
  }
  return laatste - eerste + 1;
}

void StaafBelastingLijst::Sorteer(Model& m, int geval) const {
  // Insertion sort by moving loads: stable, and every field travels with its load.
  const int n = Aantal(m, geval);
  // Before each pass positions 1 to p − 1 are in order of bar number. Bars 3, 1, 2 become 1, 3, 2
  // and then 1, 2, 3. Loads on the same bar keep their order, because only a larger number is
  // passed.
  for (int p = 2; p <= n; ++p) {
    const int s = Staaf(m, geval, p);
    int q = p;
    while (q > 1 && Staaf(m, geval, q - 1) > s) --q;
    if (q != p) Verplaats(m, geval, p, q);
  }
}

// Binds each kind to its arrays in the model. The caller owns the returned object, which keeps no
// reference to any model.
std::unique_ptr<StaafBelastingLijst> MaakStaafBelastingLijst(StaafLastSoort2D soort) {
  using S = StaafLastSoort2D;
  switch (soort) {
    case S::Verdeeld:
      return std::make_unique<RecordLijst<TStaafVerdeeldeBelasting>>(LastVelden<TStaafVerdeeldeBelasting>{
          soort, &ModelBelastingen::StaafVerdeeldeBelastingen, &ModelBelastingen::AantalVerdeeldeBelastingen,
          &TStaafVerdeeldeBelasting::QQSN,
          {&TStaafVerdeeldeBelasting::Q1, &TStaafVerdeeldeBelasting::Q2, &TStaafVerdeeldeBelasting::HQ},
          &TStaafVerdeeldeBelasting::HQGlobaal, nullptr});
    // Gives the value order place, load, place, load, angle, on which BlokFout and
    // ProjectieConversie depend.
    case S::Blok:
      return std::make_unique<RecordLijst<TStaafBlokBelasting>>(LastVelden<TStaafBlokBelasting>{
          soort, &ModelBelastingen::StaafBlokBelastingen, &ModelBelastingen::AantalBlokBelastingen,
          &TStaafBlokBelasting::BBSN,
          {&TStaafBlokBelasting::B1, &TStaafBlokBelasting::F1, &TStaafBlokBelasting::B2, &TStaafBlokBelasting::F2,
           &TStaafBlokBelasting::HB},
          &TStaafBlokBelasting::HBGlobaal, nullptr});
    case S::Driehoek:
      return std::make_unique<RecordLijst<TStaafDriehoekBelasting>>(LastVelden<TStaafDriehoekBelasting>{
          soort, &ModelBelastingen::StaafDriehoekBelastingen, &ModelBelastingen::AantalDriehoekBelastingen,
          &TStaafDriehoekBelasting::DRSN,
          {&TStaafDriehoekBelasting::XD, &TStaafDriehoekBelasting::DF, &TStaafDriehoekBelasting::HD},
          &TStaafDriehoekBelasting::HDGlobaal, nullptr});
    case S::Punt:
      return std::make_unique<RecordLijst<TStaafPuntBelasting>>(LastVelden<TStaafPuntBelasting>{
          soort, &ModelBelastingen::StaafPuntBelastingen, &ModelBelastingen::AantalPuntBelastingen,
          &TStaafPuntBelasting::FFSN,
          {&TStaafPuntBelasting::XF, &TStaafPuntBelasting::FF, &TStaafPuntBelasting::HF},
          &TStaafPuntBelasting::HFGlobaal, nullptr});
    // Moments have no angle and no global flag, but they do carry an extra flag that must stay in
    // step with the loads.
    case S::Moment:
      return std::make_unique<RecordLijst<TStaafMomentBelasting>>(LastVelden<TStaafMomentBelasting>{
          soort, &ModelBelastingen::StaafMomentBelastingen, &ModelBelastingen::AantalMomentBelastingen,
          &TStaafMomentBelasting::MMSN, {&TStaafMomentBelasting::MX, &TStaafMomentBelasting::MM}, nullptr,
          &TStaafMomentBelasting::PlastischMoment});
    case S::Temperatuur:
      return std::make_unique<TemperatuurLijst>();
    // These kinds are not stored as a list of loads, so asking for one throws. The arbitrary loads
    // have their own functions below.
    case S::EigenGewicht:
    case S::Willekeurig:
      break;
  }
  throw std::invalid_argument("bar-load kind " + std::to_string(static_cast<int>(soort)) + " is not a list");
}

// A load added without a bar has number 0 and is therefore found here too. The default result
// means that every bar number lies in the model.
StaafNummerFout ZoekStaafNummerFout(const Model& m, const StaafBelastingLijst& lijst) {
  for (int g = 1; g <= m.AantalBasisBelastingen; ++g)
    for (int p = 1; p <= lijst.Aantal(m, g); ++p) {
      const int s = lijst.Staaf(m, g, p);
      if (s < 1 || s > m.AantalStaven) return {g, p, s};
    }
  return {};
}

// For case 2, position 3, bar 9 and a model of 7 bars the English text begins "Base load case 2,
// position 3: beam 9 is not between 1 and 7".
std::string StaafNummerFoutTekst(int taal, const StaafNummerFout& f, int aantalStaven) {
  return EigenTekst(taal, "Basisbelastinggeval ", "Base load case ", "Grundlastfall ") + std::to_string(f.geval) +
         EigenTekst(taal, ", positie ", ", position ", ", Position ") + std::to_string(f.positie) + ": " +
         EigenTekst(taal, "staaf ", "beam ", "Balken ") + std::to_string(f.staaf) +
         EigenTekst(taal, " ligt niet tussen 1 en ", " is not between 1 and ", " liegt nicht zwischen 1 und ") +
         std::to_string(aantalStaven) +
         EigenTekst(taal, ". De invoer is niet aangenomen.", ". The input has not been accepted.",
                    ". Die Eingabe wurde nicht übernommen.");
}

// Replaces the stored rows by a copy of the values and the global flag of one case. Bar numbers
// are not kept. The number of values is remembered, so that rows added later get the right width.
void ConversieOpslag::Neem(const Model& m, const StaafBelastingLijst& lijst, int geval) {
  waarden_ = lijst.AantalWaarden();
  rijen_.assign(IStaafbelastinglijst(lijst.Aantal(m, geval)), Rij{});
  for (int p = 1; p <= lijst.Aantal(m, geval); ++p) {
    Rij& r = rijen_[IStaafbelastinglijst(p - 1)];
    r.waarden.resize(IStaafbelastinglijst(waarden_));
    for (int i = 0; i < waarden_; ++i) r.waarden[IStaafbelastinglijst(i)] = lijst.Waarde(m, geval, p, i);
    r.globaal = lijst.Globaal(m, geval, p);
  }
}

// Asking for a row beyond the end adds zero rows up to it, and a number below 1 gives the first
// row. Do not hold on to the reference while rows are being added or removed.
ConversieOpslag::Rij& ConversieOpslag::operator[](int p) {
  const std::size_t i = IStaafbelastinglijst(std::max(p, 1) - 1);
  while (rijen_.size() <= i) rijen_.push_back(Rij{std::vector<double>(IStaafbelastinglijst(waarden_), 0.0)});
  return rijen_[i];
}

// The position is brought within the rows or just after the last. Callers repeat each insertion in
// the list here, or the rows no longer match the loads.
void ConversieOpslag::Invoegen(int p) {
  const std::size_t i = std::min(IStaafbelastinglijst(std::max(p, 1) - 1), rijen_.size());
  rijen_.insert(rijen_.begin() + static_cast<std::ptrdiff_t>(i), Rij{std::vector<double>(IStaafbelastinglijst(waarden_), 0.0)});
}

// Unlike the removal from a list, a position outside the rows is ignored and does not throw.
void ConversieOpslag::Verwijderen(int p) {
  if (p >= 1 && IStaafbelastinglijst(p - 1) < rijen_.size()) rijen_.erase(rijen_.begin() + (p - 1));
}

// ---- The arbitrary loads ----------------------------------------------------------------

namespace {

// Arbitrary loads are found by case and bar, not by position. Each bar has 22 numbers: element 1
// is the angle, and pair k has its place in element 2k and its value in 2k + 1.
bool WilBestaat(const Model& m, int geval, int staaf) {
  const auto& w = m.WillekeurigeBelastingen2D;
  return geval >= 1 && staaf >= 1 && IStaafbelastinglijst(geval - 1) < w.Belasting.size() && IStaafbelastinglijst(staaf - 1) < w.Belasting[IStaafbelastinglijst(geval - 1)].size();
}

// The element index is not tested here; the functions that pass it keep it within the row.
double WilElement(const Model& m, int geval, int staaf, int i) {
  return WilBestaat(m, geval, staaf) ? m.WillekeurigeBelastingen2D.Belasting[IStaafbelastinglijst(geval - 1)][IStaafbelastinglijst(staaf - 1)][IStaafbelastinglijst(i)] : 0.0;
}

void ZetWilElement(Model& m, int geval, int staaf, int i, double w) {
  // Writing outside the tables is ignored, so OpenWillekeurigeBelastingen has to run before values
  // are set for a new case or bar.
  if (WilBestaat(m, geval, staaf)) m.WillekeurigeBelastingen2D.Belasting[IStaafbelastinglijst(geval - 1)][IStaafbelastinglijst(staaf - 1)][IStaafbelastinglijst(i)] = w;
}

}  // namespace

void OpenWillekeurigeBelastingen(Model& m) {
  const std::size_t gevallen = IStaafbelastinglijst(std::max(m.AantalBasisBelastingen, 0)) + 1;
  const std::size_t staven = IStaafbelastinglijst(std::max(m.AantalStaven, 0));
  auto& w = m.WillekeurigeBelastingen2D;
  // Tables only grow, so data of cases or bars beyond the present numbers stays. Added bars start
  // with 22 zeros.
  w.Globaal.resize(std::max(w.Globaal.size(), gevallen));
  w.Belasting.resize(std::max(w.Belasting.size(), gevallen));
  for (auto& g : w.Globaal) g.resize(std::max(g.size(), staven), false);
  for (auto& b : w.Belasting) b.resize(std::max(b.size(), staven), std::array<double, 22>{});
  m.WillekeurigeBelastingAanwezig.resize(std::max(m.WillekeurigeBelastingAanwezig.size(), gevallen), false);
}

bool WillekeurigGlobaal(const Model& m, int geval, int staaf) {
  const auto& g = m.WillekeurigeBelastingen2D.Globaal;
  return geval >= 1 && staaf >= 1 && IStaafbelastinglijst(geval - 1) < g.size() && IStaafbelastinglijst(staaf - 1) < g[IStaafbelastinglijst(geval - 1)].size() &&
         g[IStaafbelastinglijst(geval - 1)][IStaafbelastinglijst(staaf - 1)];
}

void ZetWillekeurigGlobaal(Model& m, int geval, int staaf, bool globaal) {
  auto& g = m.WillekeurigeBelastingen2D.Globaal;
  if (geval >= 1 && staaf >= 1 && IStaafbelastinglijst(geval - 1) < g.size() && IStaafbelastinglijst(staaf - 1) < g[IStaafbelastinglijst(geval - 1)].size())
    g[IStaafbelastinglijst(geval - 1)][IStaafbelastinglijst(staaf - 1)] = globaal;
}

double WillekeurigeHoek(const Model& m, int geval, int staaf) { return WilElement(m, geval, staaf, 1); }
void ZetWillekeurigeHoek(Model& m, int geval, int staaf, double hoek) { ZetWilElement(m, geval, staaf, 1, hoek); }

// Pair 3 has its place in element 6 and its value in element 7. A pair number out of range reads
// as 0.
double WillekeurigePlaats(const Model& m, int geval, int staaf, int k) {
  return k >= 1 && k <= kWillekeurigeParen ? WilElement(m, geval, staaf, 2 * k) : 0.0;
}
double WillekeurigeWaarde(const Model& m, int geval, int staaf, int k) {
  return k >= 1 && k <= kWillekeurigeParen ? WilElement(m, geval, staaf, 2 * k + 1) : 0.0;
}
void ZetWillekeurigePlaats(Model& m, int geval, int staaf, int k, double x) {
  if (k >= 1 && k <= kWillekeurigeParen) ZetWilElement(m, geval, staaf, 2 * k, x);
}
void ZetWillekeurigeWaarde(Model& m, int geval, int staaf, int k, double q) {
  if (k >= 1 && k <= kWillekeurigeParen) ZetWilElement(m, geval, staaf, 2 * k + 1, q);
}

// Searches from the last pair back, so empty pairs in between are counted in. A pair is in use
// when either number is not 0: pairs (0, 5), (0, 0) and (4, 0) give 3.
int WillekeurigeParenInGebruik(const Model& m, int geval, int staaf) {
  for (int k = kWillekeurigeParen; k >= 1; --k)
    if (WillekeurigePlaats(m, geval, staaf, k) != 0 || WillekeurigeWaarde(m, geval, staaf, k) != 0) return k;
  return 0;
}

void WillekeurigeAanwezigBijwerken(Model& m) {
  OpenWillekeurigeBelastingen(m);
  const auto& w = m.WillekeurigeBelastingen2D;
  for (std::size_t g = 0; g < m.WillekeurigeBelastingAanwezig.size(); ++g) {
    bool aanwezig = false;
    // The flag table may be longer than the load table, and a case without loads there gets false.
    // The scan starts at element 2, so an angle alone does not count as a load.
    if (g < w.Belasting.size())
      for (const auto& b : w.Belasting[g])
        for (int i = 2; i < 22 && !aanwezig; ++i) aanwezig = b[IStaafbelastinglijst(i)] != 0;
    m.WillekeurigeBelastingAanwezig[g] = aanwezig;
  }
}

int KopieerWillekeurigeBelasting(Model& m, int geval, int van, const std::vector<int>& naar) {
  if (geval < 1 || geval > m.AantalBasisBelastingen) throw std::out_of_range("base load case " + std::to_string(geval));
  if (van < 1 || van > m.AantalStaven) throw std::out_of_range("beam " + std::to_string(van));
  // All targets are tested before anything is written, including those after a number below 1.
  // Such a number itself passes, because it marks the end of the list.
  for (int s : naar)
    if (s > m.AantalStaven) throw std::out_of_range("beam " + std::to_string(s));
  OpenWillekeurigeBelastingen(m);
  auto& w = m.WillekeurigeBelastingen2D;
  const std::size_t g = IStaafbelastinglijst(geval - 1);
  const bool globaal = w.Globaal[g][IStaafbelastinglijst(van - 1)];
  // This is a copy, not a reference, so the source row stays intact while the targets are written.
  const auto bron = w.Belasting[g][IStaafbelastinglijst(van - 1)];
  int anders = 0;
  for (int s : naar) {
    if (s < 1) break;
    // A target named twice is counted twice, and the source bar itself is not counted.
    if (s != van) ++anders;
    w.Globaal[g][IStaafbelastinglijst(s - 1)] = globaal;
    // Element 0 is not a value of the load; it stays.
    for (int i = 1; i < 22; ++i) w.Belasting[g][IStaafbelastinglijst(s - 1)][IStaafbelastinglijst(i)] = bron[IStaafbelastinglijst(i)];
  }
  // Runs after the copying, because a case may have gained its first load or lost its last one.
  WillekeurigeAanwezigBijwerken(m);
  return anders;
}

// ---- The projection conversion --------------------------------------------------------

double ProjectieFactor(const Model& m, int staaf, bool horizontaal) {
  // Without bars the factor is 1, which leaves values unchanged in a conversion. This also keeps
  // the clamp below valid, since it needs at least one bar.
  if (m.AantalStaven < 1) return 1.0;
  const StaafEinden2D e = StaafEindenEnLengte2D(m, std::clamp(staaf, 1, m.AantalStaven), Excentriciteit::Met);
  if (!(e.Lengte > 0)) return 1.0;
  return std::abs(horizontaal ? e.Cos() : e.Sin());
}

// Turns loads given per length of projection into loads per length of bar. With e = 0.8 a place 2
// becomes 2.5 and a load 10 becomes 8, so a block of length 2 keeps its total: 2 · 10 = 2.5 · 8 =
// 20.
std::vector<double> ProjectieConversie(StaafLastSoort2D soort, const std::vector<double>& voor, double e,
                                       bool horizontaal) {
  // Which values are places [L] and which are loads [F/L]; the angle is the last value.
  std::vector<bool> plaats;
  switch (soort) {
    case StaafLastSoort2D::Verdeeld:
      plaats = {false, false};
      break;
    case StaafLastSoort2D::Blok:
      plaats = {true, false, true, false};
      break;
    case StaafLastSoort2D::Driehoek:
      plaats = {true, false};
      break;
    case StaafLastSoort2D::EigenGewicht:
    case StaafLastSoort2D::Punt:
    case StaafLastSoort2D::Moment:
    case StaafLastSoort2D::Temperatuur:
    case StaafLastSoort2D::Willekeurig:
      throw std::invalid_argument("bar-load kind " + std::to_string(static_cast<int>(soort)) + " has no conversion");
  }
  // One entry more than the places and loads, for the angle at the end.
  std::vector<double> na(plaats.size() + 1, 0.0);
  for (std::size_t i = 0; i < plaats.size(); ++i) {
    // Values missing from the input count as 0, so a short row still gives a complete result.
    const double v = i < voor.size() ? voor[i] : 0.0;
    // A bar at right angles to the projection has e = 0. Its places become 0 to avoid a division
    // by zero, and its loads become 0 as well.
    na[i] = plaats[i] ? (e > 0 ? v / e : 0.0) : e * v;
  }
  // The angle that came in is not used; the result takes 90 or 0 according to the chosen
  // projection.
  na.back() = horizontaal ? 90.0 : 0.0;
  return na;
}
