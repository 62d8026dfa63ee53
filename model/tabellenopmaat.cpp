#include "model/tabellenopmaat.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/model.h"
#include "model/tabelbeschrijving.h"

namespace {

using std::size_t;

template <class T>
struct IsLijst : std::false_type {};
template <class T, class A>
struct IsLijst<std::vector<T, A>> : std::true_type {};

size_t AantalOfNul(int n) { return n > 0 ? static_cast<size_t>(n) : 0; }

size_t AantalVan(const Model& m, TabelMaat t) {
  switch (t) {
    case TabelMaat::Knopen: return AantalOfNul(m.AantalKnopen);
    case TabelMaat::Staven: return AantalOfNul(m.AantalStaven);
    case TabelMaat::Gevallen: return AantalOfNul(m.AantalBasisBelastingen);
    case TabelMaat::Combinaties: return AantalOfNul(m.AantalCombinaties);
    case TabelMaat::VerendeKnopen: return AantalOfNul(m.AantalVerendeKnopen);
    case TabelMaat::BeddingStaven: return AantalOfNul(m.AantalBeddingStaven);
    case TabelMaat::GekoppeldeKnopen: return AantalOfNul(m.AantalGekoppeldeKnopen);
    case TabelMaat::Invloedslijnen: return AantalOfNul(m.AantalInvloedslijnen);
    case TabelMaat::LastStelsels: return AantalOfNul(m.AantalLastStelsels);
    case TabelMaat::Schijven: return AantalOfNul(m.AantalSchijven);
    case TabelMaat::Ontwerplijst: return AantalOfNul(m.OntwerpOptie.Aantal);
    case TabelMaat::Eigen:
    case TabelMaat::Geen: return 0;
  }
  return 0;
}

// The tables of counts that size the loads of a case or the members of a combination,
// by the name the description gives them.
struct Aantallen {
  std::map<std::string_view, const TBereik*> perRij;
  std::map<std::string_view, const std::vector<std::array<int, 3>>*> perRichting;

  size_t Van(std::string_view naam, size_t rij) const {
    const auto i = perRij.find(naam);
    if (i == perRij.end() || rij >= i->second->size()) return 0;
    return AantalOfNul((*i->second)[rij]);
  }
  size_t Van(std::string_view naam, size_t rij, size_t richting) const {
    const auto i = perRichting.find(naam);
    if (i == perRichting.end() || rij >= i->second->size()) return 0;
    return AantalOfNul((*i->second)[rij][richting]);
  }
};

// The walk shared by the sizing and the check: `Zorg` either grows a list to the length
// the counts ask for or notes the first list that is shorter.
template <bool Maken>
class Maatvoering {
 public:
  Maatvoering(const Model& m, const Aantallen& a) : m_(m), aantallen_(a), drieD_(m.ProgrammaModus == "Kalvo3D") {}

  const std::string& Fout() const { return fout_; }

  template <class T>
  void Tabel(const TabelRij& r, T& t) {
    const std::string_view kolommen = drieD_ ? r.kolommen3D : r.kolommen2D;
    if (kolommen.empty() || !fout_.empty()) return;  // not used in this mode
    const size_t breedte = static_cast<size_t>(AantalKolommen(kolommen));
    using Rij = typename std::decay_t<T>::value_type;
    // A table numbered from 1 needs its unused row 0 only beside a row that is used.
    const size_t n = AantalVan(m_, r.maat);
    if (r.maat != TabelMaat::Eigen && n > 0)
      Zorg(t, n + static_cast<size_t>(r.basis), NieuwElement<Rij>(r, breedte), r.naam, Geheel, "rows");
    // The rows within the count; a row beyond it is kept as it is. A table of one level has
    // no inner rows: its rows are not walked, so that sizing a table costs nothing per row
    // and a model grown one node or bar at a time is sized in time linear in its size.
    if constexpr (!std::is_same_v<Rij, bool>) {
      if (r.binnen == TabelMaat::Geen) return;
      const size_t rijen =
          r.maat == TabelMaat::Eigen ? t.size() : std::min(t.size(), n > 0 ? n + static_cast<size_t>(r.basis) : 0);
      for (size_t i = 0; i < rijen && fout_.empty(); ++i) Binnen(r, t[i], breedte, i);
    }
  }

 private:
  template <class E>
  static E NieuwElement(const TabelRij& r, size_t breedte) {
    const bool vrij = r.nieuw == NieuweWaarde::Vrij;
    if constexpr (std::is_same_v<E, std::vector<double>>) {
      return std::vector<double>(breedte, vrij ? VrijeWaarde : 0.0);
    } else if constexpr (std::is_same_v<E, double>) {
      return vrij ? VrijeWaarde : 0.0;
    } else if constexpr (std::is_same_v<E, bool>) {
      return r.nieuw == NieuweWaarde::Waar;
    } else if constexpr (std::is_same_v<E, TStaafAansluitingen>) {
      E e{};
      if (vrij) e.AanSluitStijfheid = {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde};
      return e;
    } else {
      return E{};
    }
  }

  // No row of the table: the table itself.
  static constexpr size_t Geheel = static_cast<size_t>(-1);

  // The list `lijst` (row `rij` of table `naam`, or the table) at least n long.
  template <class L, class W>
  void Zorg(L& lijst, size_t n, const W& waarde, std::string_view naam, size_t rij, const char* wat) {
    if (lijst.size() >= n) return;
    if constexpr (Maken) {
      lijst.resize(n, waarde);
    } else {
      if (!fout_.empty()) return;
      fout_ = std::string(naam);
      if (rij != Geheel) fout_ += "[" + std::to_string(rij) + "]";
      fout_ += ": " + std::to_string(lijst.size()) + " " + wat + " of " + std::to_string(n);
    }
  }

  // The inner rows of a table of tables.
  template <class RC>
  void Binnen(const TabelRij& r, RC& rij, size_t breedte, size_t i) {
    using R = std::remove_const_t<RC>;
    if (r.binnen == TabelMaat::Eigen) {
      if (r.aantal.empty()) return;  // no count of its own
      if constexpr (std::is_same_v<R, std::array<std::vector<Puntlast3D>, 3>>) {
        for (size_t d = 0; d < rij.size(); ++d)
          Zorg(rij[d], aantallen_.Van(r.aantal, i, d), Puntlast3D{}, r.naam, i, "loads");
      } else {
        const size_t n = aantallen_.Van(r.aantal, i);
        if constexpr (IsLijst<R>::value)
          Zorg(rij, n, typename R::value_type{}, r.naam, i, "entries");
        else
          Velden(rij, n, r, i);
      }
      return;
    }
    const size_t n = AantalVan(m_, r.binnen) * (r.plat ? breedte : 1);
    // The bars of a case hold a row only when the case has loads of that kind: the files
    // write and read the bars of those cases alone, so that a model with many bars and
    // cases but few loads takes the memory its file backs up. An empty row is no load.
    const bool perStaafAlleenBelast = r.maat == TabelMaat::Gevallen && r.binnen == TabelMaat::Staven;
    if constexpr (std::is_same_v<R, TypeWilBel3DPerBelastinggeval>) {
      if (perStaafAlleenBelast && rij.XRichting.empty() && rij.YRichting.empty() && rij.ZRichting.empty()) return;
      for (auto* richting : {&rij.XRichting, &rij.YRichting, &rij.ZRichting})
        Zorg(*richting, n, WilStaafBelTypN3D{}, r.naam, i, "rows");
    } else if constexpr (IsLijst<R>::value) {
      if (perStaafAlleenBelast && rij.empty()) return;
      Zorg(rij, n, typename R::value_type{}, r.naam, i, "rows");
    }
  }

  // The parallel fields of the loads of one case (2D bar loads).
  template <class... V>
  void Alle(size_t n, std::string_view naam, size_t rij, V&... velden) {
    (Zorg(velden, n, typename std::decay_t<V>::value_type{}, naam, rij, "loads"), ...);
  }
  template <class RC>
  void Velden(RC& b, size_t n, const TabelRij& r, size_t i) {
    using R = std::remove_const_t<RC>;
    if constexpr (std::is_same_v<R, TStaafMomentBelasting>)
      Alle(n, r.naam, i, b.MMSN, b.MX, b.MM, b.PlastischMoment);
    else if constexpr (std::is_same_v<R, TStaafVerdeeldeBelasting>)
      Alle(n, r.naam, i, b.QQSN, b.Q1, b.Q2, b.HQ, b.HQGlobaal);
    else if constexpr (std::is_same_v<R, TStaafBlokBelasting>)
      Alle(n, r.naam, i, b.BBSN, b.B1, b.F1, b.B2, b.F2, b.HB, b.HBGlobaal);
    else if constexpr (std::is_same_v<R, TStaafDriehoekBelasting>)
      Alle(n, r.naam, i, b.DRSN, b.XD, b.DF, b.HD, b.HDGlobaal);
    else if constexpr (std::is_same_v<R, TStaafPuntBelasting>)
      Alle(n, r.naam, i, b.FFSN, b.XF, b.HF, b.FF, b.HFGlobaal);
    else if constexpr (!Maken)  // a row that names a count its record cannot take
      if (fout_.empty()) fout_ = std::string(r.naam) + ": no sizing for the count " + std::string(r.aantal);
  }

  const Model& m_;
  const Aantallen& aantallen_;
  bool drieD_;
  std::string fout_;
};

Aantallen VerzamelAantallen(const Model& m) {
  Aantallen a;
  VoorElkeTabel(m, [&a](const TabelRij& r, const auto& tabel) {
    using Tabel = std::decay_t<decltype(tabel)>;
    if constexpr (std::is_same_v<Tabel, TBereik>)
      a.perRij[r.naam] = &tabel;
    else if constexpr (std::is_same_v<Tabel, std::vector<std::array<int, 3>>>)
      a.perRichting[r.naam] = &tabel;
  });
  return a;
}

}  // namespace

void MaakTabellenOpMaat(Model& m) {
  const Aantallen a = VerzamelAantallen(m);
  Maatvoering<true> maat(m, a);
  VoorElkeTabel(m, [&maat](const TabelRij& r, auto& tabel) { maat.Tabel(r, tabel); });
}

std::string TabelBuitenMaat(const Model& m) {
  const Aantallen a = VerzamelAantallen(m);
  Maatvoering<false> maat(m, a);
  VoorElkeTabel(m, [&maat](const TabelRij& r, const auto& tabel) { maat.Tabel(r, tabel); });
  return maat.Fout();
}
