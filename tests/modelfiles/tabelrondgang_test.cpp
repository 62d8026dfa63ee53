// Every table of the model survives what is done to the whole model. A 2D and a 3D model
// whose every table of the table description (model/tabelbeschrijving.h) holds distinctive
// values come back the same after inserting and removing a node and a bar, after a
// snapshot and its restore, after a change of units there and back, and after a save and a
// reopen through the model files, each compared table by table through the description.
// The filling follows the description's columns and then the rules a row has beyond them
// (counts that match their lists, unread columns empty, a section's data for its shape);
// the tables a model file does not hold are named with the reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/instellingen.h"
#include "files/textfile.h"
#include "model/model.h"
#include "model/momentopname.h"
#include "model/nummering.h"
#include "model/tabelbeschrijving.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "modelfiles/leesresultaat.h"
#include "numbers/eenheden.h"
#include "support/modelvergelijking.h"
#include "support/tabeltypen.h"
#include "support/testhulp.h"

namespace tabelrondgang_test {
namespace {

using kvtest::IsArray;
using kvtest::IsVector;
using std::size_t;

// ---- The fields of a record -------------------------------------------------------------------

struct ElkVeld {
  template <class T>
  operator T() const;
};

template <class T, class... A>
constexpr size_t Velden() {
  if constexpr (requires { T{A{}..., ElkVeld{}}; })
    return Velden<T, A..., ElkVeld>();
  else
    return sizeof...(A);
}

/// Calls f(k, field) for every field of a record of up to ten fields.
template <class T, class F>
void ElkVeldVan(T& x, F&& f) {
  constexpr size_t n = Velden<T>();
  size_t k = 0;
  auto elk = [&](auto&... v) { (f(k++, v), ...); };
  if constexpr (n == 1) {
    auto& [a] = x;
    elk(a);
  } else if constexpr (n == 2) {
    auto& [a, b] = x;
    elk(a, b);
  } else if constexpr (n == 3) {
    auto& [a, b, c] = x;
    elk(a, b, c);
  } else if constexpr (n == 4) {
    auto& [a, b, c, d] = x;
    elk(a, b, c, d);
  } else if constexpr (n == 5) {
    auto& [a, b, c, d, e] = x;
    elk(a, b, c, d, e);
  } else if constexpr (n == 6) {
    auto& [a, b, c, d, e, g] = x;
    elk(a, b, c, d, e, g);
  } else if constexpr (n == 7) {
    auto& [a, b, c, d, e, g, h] = x;
    elk(a, b, c, d, e, g, h);
  } else if constexpr (n == 10) {
    auto& [a, b, c, d, e, g, h, i, j, l] = x;
    elk(a, b, c, d, e, g, h, i, j, l);
  } else {
    static_assert(n == 15, "a record of another size: add it here");
    auto& [a, b, c, d, e, g, h, i, j, l, o, p, q, r, s] = x;
    elk(a, b, c, d, e, g, h, i, j, l, o, p, q, r, s);
  }
}

std::vector<std::string_view> Tokens(std::string_view kolommen) {
  std::vector<std::string_view> t;
  size_t i = 0;
  while (i < kolommen.size()) {
    const size_t e = std::min(kolommen.find(' ', i), kolommen.size());
    if (e > i) t.push_back(kolommen.substr(i, e - i));
    i = e + 1;
  }
  return t;
}

// The records converted where they are declared that hold no length or force: flags, node
// numbers, and the prestress data in fixed units (N, mm).
const std::set<std::string_view> kRecordsZonderEenheid = {"StEig.Draad", "SchijfKnopenTotaal", "VoorspanKabels",
                                                          "VoorspanNormaalKracht", "ExtraWapeningVoorspanning"};

// Whether a column of table `naam` changes with the conversion `r`.
bool VerandertMet(const Omrekening& r, std::string_view naam, std::string_view token) {
  static const std::map<std::string_view, std::pair<int, int>> kDimensies = {
      {"L", {1, 0}},   {"L2", {2, 0}}, {"L3", {3, 0}},  {"L4", {4, 0}},  {"L6", {6, 0}},  {"1/L", {-1, 0}},
      {"F", {0, 1}},   {"FL", {1, 1}}, {"F/L", {-1, 1}}, {"F/L2", {-2, 1}}, {"?", {1, 0}}};
  if (token == "rec") return !kRecordsZonderEenheid.contains(naam);
  const auto d = kDimensies.find(token);
  return d != kDimensies.end() && r.Factor(d->second.first, d->second.second) != 1;
}

template <class T>
struct IsGetallenArray : std::false_type {};
template <class T, size_t N>
struct IsGetallenArray<std::array<T, N>> : std::is_arithmetic<T> {};

// ---- A model with every table filled ------------------------------------------------------------

constexpr int kEigen = 2;  // the loads of each kind in a case, the points of a train

int Aantal(const Model& m, TabelMaat t) {
  switch (t) {
    case TabelMaat::Knopen: return m.AantalKnopen;
    case TabelMaat::Staven: return m.AantalStaven;
    case TabelMaat::Gevallen: return m.AantalBasisBelastingen;
    case TabelMaat::Combinaties: return m.AantalCombinaties;
    case TabelMaat::VerendeKnopen: return m.AantalVerendeKnopen;
    case TabelMaat::BeddingStaven: return m.AantalBeddingStaven;
    case TabelMaat::GekoppeldeKnopen: return m.AantalGekoppeldeKnopen;
    case TabelMaat::Invloedslijnen: return m.AantalInvloedslijnen;
    case TabelMaat::LastStelsels: return m.AantalLastStelsels;
    case TabelMaat::Schijven: return m.AantalSchijven;
    case TabelMaat::Ontwerplijst: return m.OntwerpOptie.Aantal;
    case TabelMaat::Eigen: return kEigen;
    case TabelMaat::Geen: return 0;
  }
  return 0;
}

/// The design list is numbered from 1 (its readers, writers and checks leave row 0 unread);
/// its rows in the description say 0.

/// Fills every table of the description that the model's mode uses: sized at its count
/// (its inner rows at theirs), every number a value of its own, flags alternating, node
/// and bar columns valid numbers.
class Vuller {
 public:
  Vuller(Model& m, bool drieD) : m_(m), drieD_(drieD) {}

  template <class Tabel>
  void operator()(const TabelRij& rij, Tabel& tabel) {
    tokens_ = Tokens(drieD_ ? rij.kolommen3D : rij.kolommen2D);
    if (tokens_.empty()) return;
    tabel.resize(static_cast<size_t>(Aantal(m_, rij.maat) + rij.basis));
    using Rij = typename Tabel::value_type;
    for (size_t i = 0; i < tabel.size(); ++i) {
      if constexpr (std::is_same_v<Rij, bool>) {
        tabel[i] = Vlag();
      } else {
        Rij& x = tabel[i];
        if constexpr (IsVector<Rij>::value) {
          if (rij.binnen != TabelMaat::Geen) {
            const size_t n = static_cast<size_t>(Aantal(m_, rij.binnen));
            x.resize(rij.plat ? n * tokens_.size() + 1 : n);
            if (rij.plat) {
              for (size_t k = 0; k < x.size(); ++k) VulWaarde(x[k], tokens_[k % tokens_.size()]);
            } else if constexpr (std::is_same_v<Rij, std::vector<bool>>) {
              for (size_t k = 0; k < x.size(); ++k) x[k] = Vlag();
            } else {
              for (size_t k = 0; k < x.size(); ++k) VulRij(x[k]);
            }
            continue;
          }
        }
        VulRij(x);
      }
    }
  }

 private:
  // One row: its columns by the tokens, or a record's fields by them.
  template <class T>
  void VulRij(T& x) {
    if constexpr (std::is_same_v<T, std::vector<double>> || std::is_same_v<T, std::vector<bool>>) {
      x.resize(tokens_.size());
      for (size_t k = 0; k < x.size(); ++k) VulWaarde(x[k], tokens_[k]);
    } else if constexpr (IsGetallenArray<T>::value) {
      for (size_t k = 0; k < x.size(); ++k) VulWaarde(x[k], k < tokens_.size() ? tokens_[k] : "-");
    } else if constexpr (std::is_same_v<T, TGroottePlaatsHoekToelichting>) {
      VulWaarde(x, "-");
    } else if constexpr (std::is_class_v<T> && !IsVector<T>::value && !IsArray<T>::value &&
                         !std::is_same_v<T, std::string> && std::is_aggregate_v<T>) {
      const bool perVeld = Velden<T>() == tokens_.size();
      ElkVeldVan(x, [&](size_t k, auto& veld) { VulWaarde(veld, perVeld ? tokens_[k] : "-"); });
    } else {
      VulWaarde(x, tokens_[0]);
    }
  }

  void VulWaarde(std::vector<bool>::reference x, std::string_view) { x = Vlag(); }

  template <class T>
  void VulWaarde(T& x, std::string_view token) {
    if constexpr (std::is_same_v<T, double>) {
      x = Getal();
    } else if constexpr (std::is_same_v<T, bool>) {
      x = Vlag();
    } else if constexpr (std::is_same_v<T, char>) {
      x = static_cast<char>('A' + ++n_ % 3);
    } else if constexpr (std::is_integral_v<T>) {
      if (token == "knoop")
        x = static_cast<T>(1 + ++n_ % m_.AantalKnopen);
      else if (token == "staaf")
        x = static_cast<T>(1 + ++n_ % m_.AantalStaven);
      else
        x = static_cast<T>(1 + ++n_ % 2);
    } else if constexpr (std::is_same_v<T, std::string>) {
      x = "t" + std::to_string(++n_);
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
      if (x.empty()) x.resize(kEigen);
      for (size_t k = 0; k < x.size(); ++k) x[k] = Vlag();
    } else if constexpr (IsVector<T>::value) {
      if (x.empty()) x.resize(kEigen);
      for (auto& y : x) VulWaarde(y, token);
    } else if constexpr (IsArray<T>::value) {
      for (auto& y : x) VulWaarde(y, token);
    } else if constexpr (std::is_same_v<T, TGroottePlaatsHoekToelichting>) {
      // One series of one cable of each kind; the curvatures are worked out, not input.
      for (int vorm = 1; vorm <= 4; ++vorm)
        x.PuntenVoor(vorm, 1, 1).assign(1, TVoorspanPunt{Getal(), Getal(), Getal(), 0, 0, "t" + std::to_string(++n_)});
    } else if constexpr (std::is_aggregate_v<T> && Velden<T>() <= 15) {
      ElkVeldVan(x, [&](size_t, auto& veld) { VulWaarde(veld, token); });
    }
  }

  double Getal() { return 1 + ++n_ / 64.0; }
  bool Vlag() { return ++n_ % 2 == 0; }

  Model& m_;
  bool drieD_;
  int n_ = 0;
  std::vector<std::string_view> tokens_;
};

/// What the rows' rules require beyond the description's columns: counts that match their
/// lists, columns that no one reads left empty, one list per bar where a record holds them.
void VoorElkeRegel(Model& m, bool drieD) {
  const size_t staven = static_cast<size_t>(m.AantalStaven);
  // Outlines and holes: as many points as their count says; a disc's holes counted.
  for (auto& p : m.SchijfKnopen) p.AantalPolynoomPunten = static_cast<int>(p.PolynoomPunten.size());
  for (auto& gaten : m.SchijfGaten)
    for (auto& p : gaten) p.AantalPolynoomPunten = static_cast<int>(p.PolynoomPunten.size());
  for (size_t d = 0; d < m.SchijfNetten.size() && d < m.SchijfGaten.size(); ++d)
    m.SchijfNetten[d].NumberOfHoles = static_cast<int>(m.SchijfGaten[d].size());
  // The loads of each kind in a case and the cases of a combination: as many as listed.
  for (TBereik* t : {&m.AantalMomentBelastingen, &m.AantalVerdeeldeBelastingen, &m.AantalBlokBelastingen,
                     &m.AantalDriehoekBelastingen, &m.AantalPuntBelastingen, &m.AantalTemperatuurBelastingen})
    for (int& n : *t) n = kEigen;
  // The first combination holds no terms: its groups stand without a pair under them,
  // the next combination's label right after them.
  m.CombinatieBasisBelastingen[0].clear();
  m.CombinatieFactoren[0].clear();
  for (size_t c = 0; c < m.AantalBasisBelastingenInCombinatie.size(); ++c)
    m.AantalBasisBelastingenInCombinatie[c] = static_cast<int>(m.CombinatieBasisBelastingen[c].size());
  for (size_t g = 0; g < m.AantalPuntlasten3D.size(); ++g)
    for (size_t r = 0; r < 3; ++r) m.AantalPuntlasten3D[g][r] = static_cast<int>(m.Puntlasten3D[g][r].size());
  // The 3D arbitrary loads: a list per direction with a load per bar; value 20 is no load's.
  for (auto& geval : m.WillekeurigeBelastingen3D)
    for (auto* richting : {&geval.XRichting, &geval.YRichting, &geval.ZRichting}) {
      richting->resize(staven);
      for (auto& w : *richting) w.Belasting[20] = 0;
    }
  // Unread columns: column 0 of the springs (and 4 to 6 in 2D), of the bedding, of the 2D
  // concrete row, of the 2D arbitrary loads and of the influence-line train; kind 0 of the
  // prestress; the second column of the tying offsets (the influence-line calculation's).
  for (auto& v : m.VerendeKnopen.Veerstijfh) {
    v[0] = 0;
    if (!drieD) v[4] = v[5] = v[6] = 0;
  }
  for (auto& b : m.Bedding.BeddingGrootte) b[0] = 0;
  if (!drieD)
    for (auto& b : m.StEig.StaafGewapendbeton) b[0] = 0;
  for (auto& geval : m.WillekeurigeBelastingen2D.Belasting)
    for (auto& w : geval) w[0] = 0;
  for (auto& l : m.InvloedslijnLastStelsel) l[0] = 0;
  for (auto& k : m.VoorspanKabels) k[0] = {};
  for (auto& v : m.VoorgespannenStaven) v[0] = false;
  for (auto& t : m.GekoppeldeKnopen)
    for (auto& c : t.C) c[1] = 0;
  // What a calculation sets and a reader clears: the hinges formed in the plastic
  // calculation, the bars gone in a case of the non-linear one; a 2D bar is reinforced
  // concrete where it has a concrete grade.
  for (auto& a : m.StaafAansluitingen) a.PlastischScharnier = a.TochPlastischScharnierTekenen = {false, false};
  for (auto& d : m.StEig.Draad) d.StaafNietAanwezig.clear();
  if (!drieD)
    for (size_t b = 0; b < m.StEig.WapeningsStaaf.size() && b < m.StEig.StaafGewapendbeton.size(); ++b)
      m.StEig.WapeningsStaaf[b] = m.StEig.StaafGewapendbeton[b][1] != 0;
  // The loads of a case: each list one longer than its count, as the readers size them.
  auto langer = [](auto&... lijsten) { (lijsten.emplace_back(), ...); };
  for (auto& b : m.StaafMomentBelastingen) langer(b.MMSN, b.MX, b.MM, b.PlastischMoment);
  for (auto& b : m.StaafVerdeeldeBelastingen) langer(b.QQSN, b.Q1, b.Q2, b.HQ, b.HQGlobaal);
  for (auto& b : m.StaafBlokBelastingen) langer(b.BBSN, b.B1, b.F1, b.B2, b.F2, b.HB, b.HBGlobaal);
  for (auto& b : m.StaafDriehoekBelastingen) langer(b.DRSN, b.XD, b.DF, b.HD, b.HDGlobaal);
  for (auto& b : m.StaafPuntBelastingen) langer(b.FFSN, b.XF, b.HF, b.FF, b.HFGlobaal);
  for (size_t g = 0; g < m.TemperatuurBelastingen2D.TempBelStaaf.size(); ++g)
    langer(m.TemperatuurBelastingen2D.TempBelStaaf[g], m.TemperatuurBelastingen2D.TempBelGrootte[g]);
  for (auto& b : m.StaafMomentBelastingen) b.PlastischMoment.assign(b.PlastischMoment.size(), false);  // plastic calculation's
  // A bar's EC3 section: the dimensions and flags of the shapes it has; the others empty.
  TStEig& e = m.StEig;
  for (size_t b = 0; b < static_cast<size_t>(m.AantalStaven); ++b) {
    const auto leeg = [b](bool vorm, auto&... lijsten) {
      if (!vorm) ((lijsten[b] = {}), ...);
    };
    leeg(e.EC3RechthoekigeDoorsnede[b], e.BreedteEC3RechthoekigeDoorsnede, e.HoogteEC3RechthoekigeDoorsnede);
    leeg(e.EC3IofHDoorsnede[b], e.BreedteEC3IofHDoorsnede, e.HoogteEC3IofHDoorsnede, e.DikteLijfEC3IofHDoorsnede,
         e.DikteFlensEC3IofHDoorsnede, e.AfrondingEC3IofHDoorsnede, e.EC3GewalstProfiel);
    leeg(e.EC3RechthoekigeHolleDoorsnede[b], e.BreedteEC3RechthoekigeHolleDoorsnede,
         e.HoogteEC3RechthoekigeHolleDoorsnede, e.WandDikteEC3RechthoekigeHolleDoorsnede,
         e.AfrondingEC3RechthoekigeHolleDoorsnede, e.EC3RechthoekigeDoorsnedeWarmVervaardigd);
    leeg(e.EC3CirkelVormigHol[b], e.WanddikteEC3CirkelVormigHol, e.EC3CirkelVormWarmVervaardigd);
    leeg(e.EC3UVormigeDoorsnede[b], e.BreedteEC3UVormigeDoorsnede, e.HoogteEC3UVormigeDoorsnede,
         e.EC3UVormigeDoorsnedeDikteLijf, e.EC3UVormigeDoorsnedeDikteFlens, e.EC3UVormigeDoorsnedeStraal);
    if (drieD) {
      leeg(e.EC3UVormigeDoorsnede[b], e.EC3UYs, e.EC3UYm);
    } else {
      leeg(e.EC3RechthoekigeDoorsnede[b], e.EC3SterkeAsRechthoekigeDoorsnede);
      leeg(e.EC3IofHDoorsnede[b], e.EC3SterkeAsIofHDoorsnede);
      leeg(e.EC3RechthoekigeHolleDoorsnede[b], e.EC3SterkeAsRechthoekigeHolleDoorsnede);
      leeg(e.EC3UVormigeDoorsnede[b], e.EC3SterkeAsUVormigeDoorsnede, e.EXOnderUVormig);
    }
  }
  // A design section: the first of its shapes that applies, in the order of the files'
  // questions (I or H, hollow rectangle, rectangle, circular hollow, U), with its data.
  TOntwerpOptie& o = m.OntwerpOptie;
  for (size_t k = 1; k <= static_cast<size_t>(o.Aantal); ++k) {
    bool gekozen = false;
    const auto vorm = [&](std::vector<bool>& vlag, auto&... lijsten) {
      if (vlag[k] && !gekozen) {
        gekozen = true;
        return;
      }
      vlag[k] = false;
      ((k < lijsten.size() ? void(lijsten[k] = {}) : void()), ...);  // a 2D-only list is empty in 3D
    };
    vorm(o.EC3IofHDoorsnede, o.BreedteEC3IofHDoorsnede, o.HoogteEC3IofHDoorsnede, o.DikteLijfEC3IofHDoorsnede,
         o.DikteFlensEC3IofHDoorsnede, o.AfrondingEC3IofHDoorsnede, o.EC3SterkeAsIofHDoorsnede);
    vorm(o.EC3RechthoekigeHolleDoorsnede, o.BreedteEC3RechthoekigeHolleDoorsnede,
         o.HoogteEC3RechthoekigeHolleDoorsnede, o.WandDikteEC3RechthoekigeHolleDoorsnede,
         o.AfrondingEC3RechthoekigeHolleDoorsnede, o.EC3SterkeAsRechthoekigeHolleDoorsnede);
    vorm(o.EC3RechthoekigeDoorsnede, o.BreedteEC3RechthoekigeDoorsnede, o.HoogteEC3RechthoekigeDoorsnede,
         o.EC3SterkeAsRechthoekigeDoorsnede);
    vorm(o.EC3CirkelVormigHol, o.WanddikteEC3CirkelVormigHol);
    vorm(o.EC3UVormigeDoorsnede, o.BreedteEC3UVormigeDoorsnede, o.HoogteEC3UVormigeDoorsnede,
         o.EC3UVormigeDoorsnedeDikteLijf, o.EC3UVormigeDoorsnedeDikteFlens, o.EC3UVormigeDoorsnedeStraal,
         o.EC3SterkeAsUVormigeDoorsnede);
  }
  // Discs: of the mesh record only the prescribed edge displacements (one per outline
  // edge) and the number of holes are input; the mesh itself is made from them.
  for (size_t d = 0; d < m.SchijfNetten.size(); ++d) {
    TypePlotDriehoekenMesh net;
    net.NumberOfHoles = m.SchijfNetten[d].NumberOfHoles;
    net.BorderConditions = m.SchijfNetten[d].BorderConditions;
    net.BorderConditions.resize(static_cast<size_t>(std::max(m.SchijfKnopen[d].AantalPolynoomPunten - 1, 0)));
    m.SchijfNetten[d] = net;
  }
  // Prestress: a kind's cables as many as its count says, each with the values of its
  // kind's geometry (Rm for kinds 2 and 3, Rn for 2 and 4); the force series of the kinds
  // a bar is prestressed with.
  for (size_t b = 0; b < m.VoorspanKabels.size(); ++b)
    for (int vorm = 1; vorm <= 4; ++vorm) {
      TVoorspanningKabelType& kt = m.VoorspanKabels[b][static_cast<size_t>(vorm)];
      kt.Aantalkabels = static_cast<int>(kt.Kabels.size());
      kt.AantalPunten = 0;
      kt.FVoorspanning.clear();
      kt.FVoorspanningTekst.clear();
      for (TVoorspanKabel& k : kt.Kabels) {
        k.Xb_m = k.Xb_n = k.Yb_m_mm = k.Yb_n_mm = k.AII = 0;
        k.KabelOmschrijving.clear();
        if (vorm == 1 || vorm == 4) k.Rm = 0;
        if (vorm == 1 || vorm == 3) k.Rn = 0;
      }
      if (!m.VoorgespannenStaven[b][static_cast<size_t>(vorm)])
        std::erase_if(m.VoorspanNormaalKracht[b].Reeksen.Schrijven(), [vorm](const auto& r) { return r.first[0] == vorm; });
    }
}

/// The tables a model file does not hold, each with its reason; a reopened model has them
/// empty. A table the writer drops that is input does not belong here: it is lost input.
const std::map<std::string_view, std::string_view> kNietInBestand = {
    {"StEig.KnikLengteVerhouding", "worked out by the buckling check"},
    {"StEig.Gewijzigd", "never read"},
    {"StEig.Aangepast", "set by the design optimisation"},
    {"StEig.MomentShifted", "a working flag of the reinforcement evaluation"},
    {"StEig.MomentShiftedCombStaaf", "a working value of the reinforcement evaluation"},
    {"KnikEnKip2D.OntwerpOptieKnikVerhoudingInHetVlakBerekend", "nothing sets or reads it"},
    {"KnikEnKip2D.OntwerpOptieRechtHoekigeHoutDoorsnede", "nothing sets or reads it"},
    {"KnikEnKip2D.OntwerpOptieHardHout", "nothing sets or reads it"},
    {"OntwerpOptie.KleinsteProfiel", "a result of the design optimisation"},
    {"OntwerpOptie.GrootsteProfiel", "a result of the design optimisation"},
    {"OntwerpOptie.KleinsteProfielA", "a result of the design optimisation"},
    {"OntwerpOptie.GrootsteProfielA", "a result of the design optimisation"},
    {"OntwerpOptie.KleinsteProfielYAs", "a result of the design optimisation"},
    {"OntwerpOptie.GrootsteProfielYAs", "a result of the design optimisation"},
    {"OntwerpOptie.KleinsteProfielZAs", "a result of the design optimisation"},
    {"OntwerpOptie.GrootsteProfielZAs", "a result of the design optimisation"},
    {"KnoopBelastingAanwezig", "a working flag that the node-load table and the readers clear"},
    {"AantalKnoopBelastingen", "worked out from the node loads"},
    {"MobielLaststelsel.Trein", "the moving-load window's input, kept while the program runs"},
    {"MobielLaststelsel.StaafAktief", "the moving-load window's input, kept while the program runs"},
    {"MobielLaststelsel.AantalPosities", "the moving-load window's input, kept while the program runs"},
    {"VerendeKnopen.PlastischXBereikt", "a result of the non-linear calculation"},
    {"VerendeKnopen.PlastischYBereikt", "a result of the non-linear calculation"},
    {"VerendeKnopen.PlastischRotBereikt", "a result of the non-linear calculation"},
    {"SchijfKnopenTotaal", "made with the disc mesh"},
    {"SchijfKnoopCoordinaten", "held by a calculation's copy of the model"},
    {"KrimpRelaxatie.RH", "nothing sets or reads it"},
    {"KrimpRelaxatie.Omtrek", "nothing sets or reads it"},
    {"KrimpRelaxatie.fck", "nothing sets or reads it"},
    {"KrimpRelaxatie.t0", "nothing sets or reads it"},
    {"KrimpRelaxatie.CementSoort", "nothing sets or reads it"},
    {"Data3Dplot.DoorkoppelenKnoop", "held by the portal file, not the model file"},
};

Model Gevuld(bool drieD) {
  Model m;
  Instellingen instellingen;
  m.ProgrammaModus = drieD ? "Kalvo3D" : "Kalvo2D";
  NieuwProbleemGegevens(m, instellingen);  // the model-wide values a new model starts with
  m.Eenheden = {1, 1};
  m.AantalKnopen = 4;
  m.AantalStaven = 3;
  m.AantalBasisBelastingen = 2;
  m.AantalCombinaties = m.AantalVerendeKnopen = m.AantalBeddingStaven = 2;
  m.OntwerpOptie.Aantal = 2;
  if (!drieD) m.AantalGekoppeldeKnopen = m.AantalInvloedslijnen = m.AantalLastStelsels = m.AantalSchijven = 2;
  VoorElkeTabel(m, Vuller(m, drieD));
  VoorElkeRegel(m, drieD);
  // The second case of the 3D file holds no node loads, no distributed and no arbitrary
  // loads: their groups say so and stand without rows.
  if (drieD) {
    std::fill(m.KnoopBelastingen[1].begin(), m.KnoopBelastingen[1].end(), 0.0);
    TVerdeeldeStaafBel3D& v = m.VerdeeldeBelastingen3D;
    v.staafbelX[1].clear(), v.staafbelY[1].clear(), v.staafbelZ[1].clear();
    v.staafbelDCX[1].clear(), v.staafbelDCY[1].clear(), v.staafbelDCZ[1].clear();
    v.StaafBel3DGlobaal[1].clear();
    m.WillekeurigeBelastingen3D[1] = {};
  }
  // The switches under which the files store the tables they govern.
  (drieD ? m.GeometrischNietLineair3D : m.GeometrischNietLineair2D) = true;
  m.ImperfectieAangegeven = true;
  m.StEig.EC3DataAanwezig = true;
  (drieD ? m.SpanningsBerekening3D : m.SpanningsBerekening2D) = true;
  m.KnikControleElastisch = m.KnikControleEC3 = m.KnikControleEC5 = m.SpanningsControleEC5 = true;
  (drieD ? m.Wapening3DAanwezig : m.WapeningsBerekening2D) = true;
  m.OntwerpOptie.Ingeschakeld = true;
  m.GekoppeldeKnopenBerekenen = !drieD;
  m.SchijvenBerekenen = !drieD;
  m.VoorspanningAanwezig = !drieD;
  m.ExtraWapeningAanwezig = !drieD;
  m.TemperatuurBelasting3DAanwezig = m.WillekeurigeBelasting3DAanwezig = drieD;
  m.PlastischeScharnierenBerekenen = !drieD;
  m.MomentVerschuiving2D = m.MomentVerschuiving3D = true;
  if (!drieD) m.EigenschappenVoorsp.γs = 1.15;  // what the reader gives for none
  m.VerendeKnopen.PlastischeVeren = !drieD;
  return m;
}

std::string Lijst(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& r : v) s += "\n  " + r;
  return s;
}

// ---- The tests ------------------------------------------------------------------------------------

std::vector<TabelRij> Rijen() {
  std::vector<TabelRij> rijen;
  const Model m;
  VoorElkeTabel(m, [&](const TabelRij& r, const auto&) { rijen.push_back(r); });
  return rijen;
}

void ExpectGelijk(const Model& a, const Model& b, const kvtest::VergelijkOpties& opties = {}) {
  const std::vector<std::string> v = kvtest::ModelVerschillen(a, b, opties);
  EXPECT_TRUE(v.empty()) << Lijst(v);
}

// Inserting a node or a bar and removing it again leaves every table as it was: each row
// moved up with its number and back.
TEST(TabelRondgang, NummeringHeenEnTerug) {
  for (bool drieD : {false, true}) {
    SCOPED_TRACE(drieD ? "3D" : "2D");
    const Model voor = Gevuld(drieD);
    Model m = voor;
    TussenVoegenKnoop(m, 2);
    ASSERT_EQ(m.AantalKnopen, voor.AantalKnopen + 1);
    VerwijderenKnoop(m, 2);
    ExpectGelijk(voor, m);
    TussenVoegenStaaf(m, 2);
    ASSERT_EQ(m.AantalStaven, voor.AantalStaven + 1);
    VerwijderenStaaf(m, 2);
    ExpectGelijk(voor, m);
  }
}

// A snapshot of a part puts back every table of that part, whatever happened to them
// meanwhile; for every part that a table of the description names, and for the parts of a
// renumbering together.
TEST(TabelRondgang, MomentopnameZetElkDeelTerug) {
  std::set<unsigned> delen{static_cast<unsigned>(NummeringsDelen)};
  for (const TabelRij& r : Rijen())
    if (static_cast<unsigned>(r.deel) != 0) delen.insert(static_cast<unsigned>(r.deel));
  for (bool drieD : {false, true})
    for (unsigned d : delen) {
      SCOPED_TRACE(std::string(drieD ? "3D" : "2D") + " part " + std::to_string(d));
      const ModelDeel deel = static_cast<ModelDeel>(d);
      const Model voor = Gevuld(drieD);
      Model m = voor;
      const ModelMomentopname opname(m, deel);
      int geleegd = 0;
      VoorElkeTabel(m, [&](const TabelRij& r, auto& tabel) {
        if (static_cast<unsigned>(r.deel) & d) {
          tabel = {};
          ++geleegd;
        }
      });
      ASSERT_GT(geleegd, 0);
      opname.Herstel(m);
      ExpectGelijk(voor, m);
    }
}

// A change of units there and back: on the way every table with a unit column changes, and
// back every number is what it was but for the rounding of the two scalings.
TEST(TabelRondgang, EenhedenHeenEnTerug) {
  struct Geval {
    TEenheden van, naar;
  };
  const Geval gevallen[] = {{{1, 1}, {1, 4}}, {{1, 3}, {1, 2}}, {{0, 1}, {0, 2}}};
  for (bool drieD : {false, true})
    for (const Geval& g : gevallen) {
      SCOPED_TRACE(std::string(drieD ? "3D " : "2D ") + std::to_string(g.van[0]) + std::to_string(g.van[1]) + " to " +
                   std::to_string(g.naar[0]) + std::to_string(g.naar[1]));
      Model voor = Gevuld(drieD);
      voor.Eenheden = g.van;
      Model m = voor;
      const Omrekening heenOm = *OmrekeningTussen(g.van, g.naar);
      SchaalModel(m, heenOm);
      // Every table with a column that the conversion changes differs on the way.
      const std::vector<std::string> heen = kvtest::ModelVerschillen(voor, m, {100000, 0, false});
      for (const TabelRij& r : Rijen()) {
        const std::vector<std::string_view> t = Tokens(drieD ? r.kolommen3D : r.kolommen2D);
        if (std::none_of(t.begin(), t.end(), [&](std::string_view x) { return VerandertMet(heenOm, r.naam, x); }))
          continue;
        const std::string naam(r.naam);
        EXPECT_TRUE(std::any_of(heen.begin(), heen.end(), [&](const std::string& v) { return v.starts_with(naam + "["); }))
            << naam << " was not converted";
      }
      SchaalModel(m, *OmrekeningTussen(g.naar, g.van));
      ExpectGelijk(voor, m, {25, 1e-15, false});
    }
}

}  // namespace
}  // namespace tabelrondgang_test
namespace tabelrondgang_test {
namespace {
TEST(TabelRondgang, OpslaanEnHeropenen) {
  for (bool drieD : {false, true}) {
    SCOPED_TRACE(drieD ? "3D" : "2D");
    Model m = Gevuld(drieD);
    m.SchijfNetGegenereerd = m.SchijvenBerekenen && m.AantalSchijven > 0;  // what the reader concludes
    const std::string bytes = Utf8ToCp1252(drieD ? InvoerTekst3D(m) : InvoerTekst2D(m));
    ModelLeesResultaat r = drieD ? LeesModel3D(Cp1252ToUtf8(bytes)) : LeesModel2D(Cp1252ToUtf8(bytes));
    ASSERT_TRUE(r.Volledig()) << r.Fout->Tekst();
    // Each table up to its count.
    std::vector<std::string> verschillen;
    for (const std::string& v : kvtest::ModelVerschillen(m, r.model, {100000, 0, true}))
      if (!kNietInBestand.contains(v.substr(0, v.find_first_of("[:")))) verschillen.push_back(v);
    EXPECT_TRUE(verschillen.empty()) << Lijst(verschillen);
  }
}
}  // namespace
}  // namespace tabelrondgang_test
namespace tabelrondgang_test {
namespace {
/// The first line where two file texts differ, with both versions of it.
std::string EersteVerschil(const std::string& a, const std::string& b) {
  size_t begin = 0;
  int regel = 1;
  for (size_t i = 0; i < std::min(a.size(), b.size()) && a[i] == b[i]; ++i)
    if (a[i] == '\n') {
      begin = i + 1;
      ++regel;
    }
  auto lijn = [begin](const std::string& t) { return t.substr(begin, t.find('\r', begin) - begin); };
  return "line " + std::to_string(regel) + ":\n  laid down: " + lijn(b) + "\n  written:   " + lijn(a);
}

// The files of the two full models are, byte for byte, the files laid down under
// tests/data/modelbestanden: every group of both formats, in the layout the program has
// always written. A change of a writer's layout shows as the first line that differs. A
// new table in the table description fills the models with other values: then lay the
// files down again (KV_VASTLEGGEN=1 writes them) and check the difference by eye.
TEST(TabelRondgang, BestandGelijkAanVastgelegd) {
  for (bool drieD : {false, true}) {
    SCOPED_TRACE(drieD ? "3D" : "2D");
    const Model m = Gevuld(drieD);
    const std::string bytes = Utf8ToCp1252(drieD ? InvoerTekst3D(m) : InvoerTekst2D(m));
    const std::string pad = kvtest::TestData(drieD ? "modelbestanden/vol3d.k3i.vastgelegd" : "modelbestanden/vol2d.kvi.vastgelegd");
    if (std::getenv("KV_VASTLEGGEN")) kvtest::SchrijfBestand(pad, bytes);
    const std::string vastgelegd = kvtest::LeesBestand(pad);
    ASSERT_FALSE(vastgelegd.empty()) << pad;
    EXPECT_TRUE(bytes == vastgelegd) << EersteVerschil(bytes, vastgelegd);
  }
}
}  // namespace
}  // namespace tabelrondgang_test
namespace tabelrondgang_test {
namespace {
// A text that begins with "&" (a section or bar description "&End" taken from a design list
// or the bar-property workbook, a load case named "&Tyings") does not end or open a
// section of the file: every text the writers put first on a line comes back whole through
// both formats, the backslash in front of "&" included, and the file keeps its form.
TEST(TabelRondgang, TekstenDieMetEenAmpersandBeginnenKomenTerug) {
  const std::vector<std::string> namen = {"&End",          "&Tyings",  "&BeamProperties", "\\&End", "\\\\&Tyings",
                                          "&",             "\\plain", "a & b",           "&End & more"};
  const auto U = [](int i) { return static_cast<std::size_t>(i); };
  std::size_t n = 0;
  const auto naam = [&] { return namen[n++ % namen.size()]; };
  for (bool drieD : {false, true}) {
    SCOPED_TRACE(drieD ? "3D" : "2D");
    Model m = Gevuld(drieD);
    m.SchijfNetGegenereerd = m.SchijvenBerekenen && m.AantalSchijven > 0;  // what the reader concludes
    for (int rondje = 0; rondje < 2; ++rondje) {
      SCOPED_TRACE(rondje);
      // Every name in every field, shifted by one field each round.
      n = static_cast<std::size_t>(rondje);
      m.KopTekst = naam() + "\r" + naam() + "\r";
      for (int b = 1; b <= m.AantalStaven; ++b) m.StEig.STAAFTYPE[U(b - 1)] = naam();
      for (int c = 1; c <= m.AantalBasisBelastingen; ++c) m.BasisBelastingTeksten[U(c)] = naam();
      for (int c = 1; c <= m.AantalCombinaties; ++c) m.CombinatieTeksten[U(c)] = naam();
      for (int o = 1; o <= m.OntwerpOptie.Aantal; ++o) m.OntwerpOptie.Beschrijving[U(o)] = naam();
      if (!drieD) {
        for (int s = 1; s <= m.EigenschappenVoorsp.Aantal; ++s) m.EigenschappenVoorsp.KabelOmschrijving[U(s)] = naam();
        int zijden = 0, toelichtingen = 0;
        for (int b = 1; b <= m.AantalStaven; ++b) {
          for (int vorm = 1; vorm <= 4; ++vorm)
            for (TVoorspanKabel& k : m.VoorspanKabels[U(b - 1)][U(vorm)].Kabels) k.VoorspanZijde = naam(), ++zijden;
          for (auto& [sleutel, reeks] : m.VoorspanNormaalKracht[U(b - 1)].Reeksen.Schrijven())
            for (TVoorspanPunt& p : reeks) p.Toelichting = naam(), ++toelichtingen;
        }
        ASSERT_GT(zijden, 0);
        ASSERT_GT(toelichtingen, 0);
      }
      const std::string tekst = drieD ? InvoerTekst3D(m) : InvoerTekst2D(m);
      EXPECT_NE(tekst.find("\\&End"), std::string::npos);
      const auto vorm = ControleerModelVorm(tekst);
      EXPECT_FALSE(vorm.has_value()) << LeesFoutTekst(*vorm);
      EXPECT_EQ(HerkenModelSoort(tekst), drieD ? ModelBestandSoort::DrieD : ModelBestandSoort::TweeD);
      ModelLeesResultaat r = drieD ? LeesModel3D(Cp1252ToUtf8(Utf8ToCp1252(tekst)))
                                   : LeesModel2D(Cp1252ToUtf8(Utf8ToCp1252(tekst)));
      ASSERT_TRUE(r.Volledig()) << r.Fout->Tekst();
      std::vector<std::string> verschillen;
      for (const std::string& v : kvtest::ModelVerschillen(m, r.model, {100000, 0, true}))
        if (!kNietInBestand.contains(v.substr(0, v.find_first_of("[:")))) verschillen.push_back(v);
      EXPECT_TRUE(verschillen.empty()) << Lijst(verschillen);
      EXPECT_EQ(r.model.KopTekst, m.KopTekst);
      for (int b = 1; b <= m.AantalStaven; ++b) EXPECT_EQ(r.model.StEig.STAAFTYPE[U(b - 1)], m.StEig.STAAFTYPE[U(b - 1)]);
      // Written again, the same file.
      EXPECT_EQ(drieD ? InvoerTekst3D(r.model) : InvoerTekst2D(r.model), tekst);
    }
  }
}

// A file of an earlier version holds no backslash before "&": its texts read as they
// stand, a backslash elsewhere included.
TEST(TabelRondgang, TekstenZonderOntsnappingLezenAlsVoorheen) {
  for (bool drieD : {false, true}) {
    SCOPED_TRACE(drieD ? "3D" : "2D");
    Model m = Gevuld(drieD);
    m.SchijfNetGegenereerd = m.SchijvenBerekenen && m.AantalSchijven > 0;
    m.StEig.STAAFTYPE[0] = "\\\\server\\IPE 300";
    m.StEig.STAAFTYPE[1] = "HEA 200 \\& more";
    m.BasisBelastingTeksten[1] = "\\wind";
    const std::string tekst = drieD ? InvoerTekst3D(m) : InvoerTekst2D(m);
    EXPECT_NE(tekst.find("    \\\\server\\IPE 300\r\n"), std::string::npos);  // written as it is
    ModelLeesResultaat r = drieD ? LeesModel3D(tekst) : LeesModel2D(tekst);
    ASSERT_TRUE(r.Volledig()) << r.Fout->Tekst();
    for (std::size_t b = 0; b < 3; ++b) EXPECT_EQ(r.model.StEig.STAAFTYPE[b], m.StEig.STAAFTYPE[b]);
    EXPECT_EQ(r.model.BasisBelastingTeksten[1], "\\wind");
  }
}
}  // namespace
}  // namespace tabelrondgang_test
