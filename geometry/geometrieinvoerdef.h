#pragma once
// The members of the graphical inputs' shared part (geometry/geometrieinvoer.h), included by
// the file of each dimension (plot2d/geometrieinvoer2d.cpp, plot3d/geometrieinvoer3d.cpp),
// which instantiates them for its description.

#include <algorithm>
#include <cstddef>
#include <utility>

#include "geometry/geometrieinvoer.h"
#include "geometry/knoopcoordinaten.h"
#include "geometry/kruisendestaven.h"
#include "model/model.h"
#include "model/nummering.h"
#include "model/tabellenopmaat.h"
#include "texts/localizer.h"

// ---- histories ---------------------------------------------------------------------------

template <class D>
typename GeometrieInvoerBasis<D>::Geschiedenis* GeometrieInvoerBasis<D>::Van(Modus modus, int geval) {
  return const_cast<Geschiedenis*>(static_cast<const GeometrieInvoerBasis*>(this)->Van(modus, geval));
}

template <class D>
const typename GeometrieInvoerBasis<D>::Geschiedenis* GeometrieInvoerBasis<D>::Van(Modus modus,
                                                                                 [[maybe_unused]] int geval) const {
  if (modus == Modus::Knopen) return &knopen_;
  if (modus == Modus::Staven) return &staven_;
  if (modus == Modus::Opleggingen) return &opleggingen_;
  if (modus == Modus::Scharnieren) return &scharnieren_;
  if constexpr (D::kLastStappen) {
    const auto perGeval = [geval](const std::vector<Geschiedenis>& v) -> const Geschiedenis* {
      return geval >= 0 && geval < static_cast<int>(v.size()) ? &v[static_cast<std::size_t>(geval)] : nullptr;
    };
    if (modus == Modus::KnoopLasten) return perGeval(knoopLasten_);
    if (modus == Modus::StaafLasten) return perGeval(staafLasten_);
  }
  return nullptr;
}

template <class D>
bool GeometrieInvoerBasis<D>::KanUndo(Modus modus, int geval) const {
  const Geschiedenis* g = Van(modus, geval);
  return g && g->KanUndo();
}

template <class D>
bool GeometrieInvoerBasis<D>::KanRedo(Modus modus, int geval) const {
  const Geschiedenis* g = Van(modus, geval);
  return g && g->KanRedo();
}

template <class D>
int GeometrieInvoerBasis<D>::Top(Modus modus, int geval) const {
  const Geschiedenis* g = Van(modus, geval);
  return g ? static_cast<int>(g->stappen.size()) : 0;
}

template <class D>
int GeometrieInvoerBasis<D>::Positie(Modus modus, int geval) const {
  const Geschiedenis* g = Van(modus, geval);
  return g ? g->positie : 0;
}

// ---- undo and redo -----------------------------------------------------------------------

template <class D>
bool GeometrieInvoerBasis<D>::Verwijder(Model& m, Stap& s, std::string& fout, int taalOffset) {
  const bool staven = s.soort == Soort::Staaf;
  const int aantal = staven ? m.AantalStaven : m.AantalKnopen;
  for (int n : s.nummers) {
    if (n < 1 || n > aantal) return false;
    // A node that a bar uses stays (a bar may have reached it since it was put back).
    if (!staven && KnoopAanStaaf(m, n)) {
      fout = TResourceLocalizer::Tekst(taalOffset, 522);
      return false;
    }
  }
  // 1. The model with every item still in it, for putting them back.
  s.kopie = std::make_shared<const Model>(m);
  // 2. Removed from the highest number down, so that the numbers still to go hold.
  for (auto it = s.nummers.rbegin(); it != s.nummers.rend(); ++it) {
    if (staven) VerwijderenStaaf(m, *it);
    else VerwijderenKnoop(m, *it);
  }
  return true;
}

template <class D>
bool GeometrieInvoerBasis<D>::Herstel(Model& m, const Stap& s) {
  const bool staven = s.soort == Soort::Staaf;
  const int aantal = staven ? m.AantalStaven : m.AantalKnopen;
  if (!s.kopie) return false;
  for (std::size_t k = 0; k < s.nummers.size(); ++k)
    if (s.nummers[k] > aantal + static_cast<int>(k) + 1) return false;
  // From the lowest number up: each goes to its own number again, with every row, load and
  // reference it had.
  for (int n : s.nummers) {
    if (staven) {
      TussenVoegenStaaf(m, n);
      KopieerStaafUit(m, n, *s.kopie, n);
    } else {
      TussenVoegenKnoop(m, n);
      KopieerKnoopUit(m, n, *s.kopie, n);
    }
  }
  return true;
}

template <class D>
bool GeometrieInvoerBasis<D>::PasToe(Model& m, Stap& s, bool terug, std::string& fout, int taalOffset) {
  switch (s.soort) {
    case Soort::Knoop:
    case Soort::Staaf:
      // Undo of a drawn item removes it and of a removal puts the items back; redo the other.
      if (!(s.verwijdering == terug ? Herstel(m, s) : Verwijder(m, s, fout, taalOffset))) return false;
      break;
    case Soort::Oplegging:
      if (s.nummer > m.AantalKnopen) return false;
      D::ZetOplegging(m, s.nummer, terug ? s.oplegVoor : s.oplegNa);
      break;
    case Soort::Scharnier: {
      auto& rijen = D::ScharnierRijen(m);
      if (s.nummer > m.AantalStaven || s.nummer > static_cast<int>(rijen.size())) return false;
      rijen[static_cast<std::size_t>(s.nummer - 1)] = terug ? s.scharnierVoor : s.scharnierNa;
      break;
    }
    case Soort::Lasten:
      if constexpr (D::kLastStappen) D::ZetLasten(m, s.geval, terug ? s.lastVoor : s.lastNa);
      break;
  }
  MaakTabellenOpMaat(m);
  return true;
}

template <class D>
bool GeometrieInvoerBasis<D>::Terug(Model& m, Geschiedenis* g, std::string& fout, int taalOffset) {
  fout.clear();
  if (!g || !g->KanUndo()) return false;
  Stap& s = g->stappen[static_cast<std::size_t>(g->positie - 1)];
  if (!PasToe(m, s, true, fout, taalOffset)) return false;
  --g->positie;
  return true;
}

template <class D>
bool GeometrieInvoerBasis<D>::Vooruit(Model& m, Geschiedenis* g, std::string& fout, int taalOffset) {
  fout.clear();
  if (!g || !g->KanRedo()) return false;
  Stap& s = g->stappen[static_cast<std::size_t>(g->positie)];
  if (!PasToe(m, s, false, fout, taalOffset)) return false;
  ++g->positie;
  return true;
}

// ---- new nodes and bars ------------------------------------------------------------------

template <class D>
int GeometrieInvoerBasis<D>::NieuweKnoop(Model& m, std::vector<double> coordinaten) {
  const int n = m.AantalKnopen + 1;
  const std::size_t N = static_cast<std::size_t>(n);
  TussenVoegenKnoop(m, n);
  D::ZorgKnoopRijen(m, n);
  if (m.KnoopCoordinaten.size() < N) m.KnoopCoordinaten.resize(N);
  m.KnoopCoordinaten[N - 1] = std::move(coordinaten);
  knopen_.Stapel(Stap(Soort::Knoop, n, false));
  return n;
}

template <class D>
int GeometrieInvoerBasis<D>::NieuweStaaf(Model& m, int ki, int kj, Shell& shell, int taalOffset) {
  const int n = m.AantalStaven + 1;
  TussenVoegenStaaf(m, n);
  const std::size_t i = static_cast<std::size_t>(n - 1);
  if (m.StaafKnopen.size() <= i) m.StaafKnopen.resize(i + 1, {0, 0});
  m.StaafKnopen[i] = {ki, kj};
  D::ZorgStaafRijen(m, n);
  // The properties of the bar numbered one below it (it stays as it is), with rigid ends
  // and no offsets.
  if (n > 1) KopieerStaafRijen(m, n - 1, n);
  D::ZetStijveEinden(m, n);
  if (i < m.Excentriciteiten.size()) std::fill(m.Excentriciteiten[i].begin(), m.Excentriciteiten[i].end(), 0.0);
  staven_.Stapel(Stap(Soort::Staaf, n, false));
  SnijVraag vraag;
  vraag.Melding = true;
  vraag.GetekendStaafNr = n;
  vraag.TaalOffset = taalOffset;
  D::ControleSnijden(m, vraag, shell);
  return n;
}

// ---- supports and the Delete key ---------------------------------------------------------

template <class D>
void GeometrieInvoerBasis<D>::OplegStap(int knoop, typename D::Oplegging voor, typename D::Oplegging na) {
  Stap s(Soort::Oplegging, knoop);
  s.oplegVoor = std::move(voor);
  s.oplegNa = std::move(na);
  opleggingen_.Voeg(std::move(s));
}

template <class D>
bool GeometrieInvoerBasis<D>::VerwijderGeselecteerd(Model& m, Modus modus, Stap& s) {
  const bool staven = modus == Modus::Staven;
  if (!staven && modus != Modus::Knopen) return false;
  s = Stap(staven ? Soort::Staaf : Soort::Knoop, 0, true);
  s.nummers = selectie_.TeVerwijderen(m, staven);
  WisSelectie();
  if (s.nummers.empty()) return false;
  std::string fout;
  if (!Verwijder(m, s, fout, 0)) return false;
  // The support and hinge steps name nodes and bars by numbers that moved: they go.
  if (staven) scharnieren_ = {};
  else opleggingen_ = {};
  return true;
}

// ---- the copy of bar properties ----------------------------------------------------------

namespace geometrieinvoer {

// Row `i` of `rijen` as it is, put back by Zet (when the row existed).
template <class Rij>
struct BewaardeRij {
  BewaardeRij(std::vector<Rij>& r, std::size_t index) : rijen(r), i(index), er(index < r.size()) {
    if (er) waarde = r[i];
  }
  void Zet() const {
    if (er) rijen[i] = waarde;
  }
  std::vector<Rij>& rijen;
  std::size_t i;
  bool er;
  Rij waarde{};
};

}  // namespace geometrieinvoer

template <class D>
bool GeometrieInvoerBasis<D>::KopieerStaafEigenschappen(Model& m, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron == doel || bron > m.AantalStaven || doel > m.AantalStaven) return false;
  const std::size_t d = static_cast<std::size_t>(doel - 1);
  // The target keeps its connections and offsets: they belong to where it lies.
  const geometrieinvoer::BewaardeRij aansl(D::ScharnierRijen(m), d);
  const geometrieinvoer::BewaardeRij exc(m.Excentriciteiten, d);
  const geometrieinvoer::BewaardeRij codes(m.Scharniercodes3D, d);
  KopieerStaafRijen(m, bron, doel);
  aansl.Zet();
  exc.Zet();
  codes.Zet();
  return true;
}
