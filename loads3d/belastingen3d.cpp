#include "loads3d/belastingen3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "core/algemeen.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/staaflastsoort3d.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
#include "tables/knoopbelastingtabel.h"
#include "texts/localizer.h"

namespace {

std::size_t IBelastingen3d(int i) { return static_cast<std::size_t>(i); }
std::size_t Gevallen(const Model& m) { return IBelastingen3d(std::max(m.AantalBasisBelastingen, 0)) + 1; }
bool GevalBestaat(const Model& m, int geval) { return geval >= 1 && geval <= m.AantalBasisBelastingen; }
bool StaafBestaat(const Model& m, int staaf) { return staaf >= 1 && staaf <= m.AantalStaven; }

template <class T>
void MaatBelastingen3d(std::vector<std::vector<T>>& t, std::size_t rijen, std::size_t lengte) {
  if (t.size() < rijen) t.resize(rijen);
  for (auto& r : t)
    if (r.size() < lengte) r.resize(lengte);
}

/// The targets of a bar-load copy up to the first number below 1, after the refusals.
std::vector<int> StaafKopieDoelen(const Model& m, int geval, int van, const std::vector<int>& naar) {
  if (!GevalBestaat(m, geval)) throw std::out_of_range("base load case " + std::to_string(geval));
  if (!StaafBestaat(m, van)) throw std::out_of_range("beam " + std::to_string(van));
  std::vector<int> doelen;
  for (int s : naar) {
    if (s < 1) break;
    if (!StaafBestaat(m, s)) throw std::out_of_range("beam " + std::to_string(s));
    doelen.push_back(s);
  }
  return doelen;
}

int AndereDan(const std::vector<int>& doelen, int van) {
  return static_cast<int>(std::count_if(doelen.begin(), doelen.end(), [van](int s) { return s != van; }));
}
}  // namespace

bool LeesGlobaalCel(std::string_view tekst) { return tekst.find_first_of("Nn") == std::string_view::npos; }

// ---- Node loads --------------------------------------------------------------------------

void OpenKnoopBelastingen3D(Model& m) {
  const std::size_t lengte = 6 * IBelastingen3d(std::max(m.AantalKnopen, 0)) + 1;
  if (m.KnoopBelastingen.size() < Gevallen(m)) m.KnoopBelastingen.resize(Gevallen(m));
  for (auto& r : m.KnoopBelastingen)
    if (r.size() < lengte) r.resize(lengte, 0.0);
}

double KnoopBelasting3D(const Model& m, int geval, int knoop, int d) {
  return KnoopBelastingWaarde(m, Dimensie::DrieD, geval, knoop, d);
}

bool ZetKnoopBelasting3D(Model& m, int geval, int knoop, int d, double w) {
  if (!GevalBestaat(m, geval) || knoop < 1 || knoop > m.AantalKnopen || d < 0 || d > 5) return false;
  OpenKnoopBelastingen3D(m);
  m.KnoopBelastingen[IBelastingen3d(geval - 1)][6 * IBelastingen3d(knoop - 1) + IBelastingen3d(d)] = w;
  return true;
}

std::vector<std::string> KnoopBelasting3DWaarschuwingen(const Model& m, int taal, bool emacht) {
  auto T = [taal](int n) { return TResourceLocalizer::Tekst(taal, n); };
  // Per direction the text before the value and the text after it.
  static const int richting[6][2] = {{1393, 1394}, {1395, 4366}, {3243, 3244},
                                     {3245, 1398}, {3246, 1398}, {3247, 1398}};
  std::vector<std::string> w;
  for (int g = 1; g <= m.AantalBasisBelastingen; ++g)
    for (int k = 1; k <= m.AantalKnopen; ++k)
      for (int d = 0; d < 6; ++d) {
        if (IBelastingen3d(k) >= m.Opleggingen.size() || m.Opleggingen[IBelastingen3d(k)].size() <= IBelastingen3d(d)) continue;
        const double last = KnoopBelasting3D(m, g, k, d);
        if (!(m.Opleggingen[IBelastingen3d(k)][IBelastingen3d(d)] < 1e25) || last == 0.0) continue;
        const std::string waarde = emacht ? FormatFloat(Formaat000E00, last) : StrFixed(last, 10, 3);
        w.push_back(T(1391) + std::to_string(g) + T(1392) + std::to_string(k) + T(richting[d][0]) + waarde +
                    T(richting[d][1]));
      }
  return w;
}

// ---- Distributed loads -----------------------------------------------------------------------

void OpenVerdeeldeBelastingen3D(Model& m) {
  auto& V = m.VerdeeldeBelastingen3D;
  const std::size_t c = Gevallen(m), b = IBelastingen3d(std::max(m.AantalStaven, 0)) + 1;
  MaatBelastingen3d(V.staafbelX, c, b), MaatBelastingen3d(V.staafbelY, c, b), MaatBelastingen3d(V.staafbelZ, c, b);
  MaatBelastingen3d(V.staafbelDCX, c, b), MaatBelastingen3d(V.staafbelDCY, c, b), MaatBelastingen3d(V.staafbelDCZ, c, b);
  MaatBelastingen3d(V.StaafBel3DGlobaal, c, b);
}

namespace {

// The field behind value i of bar s in case g (all sized beforehand).
double* VerdeeldVeld(TVerdeeldeStaafBel3D& V, std::size_t g, std::size_t s, int i) {
  switch (i) {
    case QIX: return &V.staafbelX[g][s].QlinksX;
    case QIY: return &V.staafbelY[g][s].QlinksY;
    case QIZ: return &V.staafbelZ[g][s].QlinksZ;
    case QJX: return &V.staafbelX[g][s].QRechtsX;
    case QJY: return &V.staafbelY[g][s].QRechtsY;
    case QJZ: return &V.staafbelZ[g][s].QRechtsZ;
    case DCX: return &V.staafbelDCX[g][s];
    case DCY: return &V.staafbelDCY[g][s];
    case DCZ: return &V.staafbelDCZ[g][s];
    default: return nullptr;
  }
}

}  // namespace

double VerdeeldeWaarde3D(const Model& m, int geval, int staaf, int i) {
  if (geval < 1 || staaf < 1 || i < 0 || i > 8) return 0.0;
  const auto& V = m.VerdeeldeBelastingen3D;
  const std::size_t g = IBelastingen3d(geval - 1), s = IBelastingen3d(staaf - 1);
  auto binnen = [&](const auto& t) { return g < t.size() && s < t[g].size(); };
  switch (i) {
    case QIX: return binnen(V.staafbelX) ? V.staafbelX[g][s].QlinksX : 0.0;
    case QIY: return binnen(V.staafbelY) ? V.staafbelY[g][s].QlinksY : 0.0;
    case QIZ: return binnen(V.staafbelZ) ? V.staafbelZ[g][s].QlinksZ : 0.0;
    case QJX: return binnen(V.staafbelX) ? V.staafbelX[g][s].QRechtsX : 0.0;
    case QJY: return binnen(V.staafbelY) ? V.staafbelY[g][s].QRechtsY : 0.0;
    case QJZ: return binnen(V.staafbelZ) ? V.staafbelZ[g][s].QRechtsZ : 0.0;
    case DCX: return binnen(V.staafbelDCX) ? V.staafbelDCX[g][s] : 0.0;
    case DCY: return binnen(V.staafbelDCY) ? V.staafbelDCY[g][s] : 0.0;
    default: return binnen(V.staafbelDCZ) ? V.staafbelDCZ[g][s] : 0.0;
  }
}

bool ZetVerdeeldeWaarde3D(Model& m, int geval, int staaf, int i, double w) {
  if (!GevalBestaat(m, geval) || !StaafBestaat(m, staaf) || i < 0 || i > 8) return false;
  OpenVerdeeldeBelastingen3D(m);
  *VerdeeldVeld(m.VerdeeldeBelastingen3D, IBelastingen3d(geval - 1), IBelastingen3d(staaf - 1), i) = w;
  return true;
}

bool VerdeeldGlobaal3D(const Model& m, int geval, int staaf) {
  const auto& G = m.VerdeeldeBelastingen3D.StaafBel3DGlobaal;
  if (geval < 1 || staaf < 1 || IBelastingen3d(geval - 1) >= G.size() || IBelastingen3d(staaf - 1) >= G[IBelastingen3d(geval - 1)].size()) return false;
  return G[IBelastingen3d(geval - 1)][IBelastingen3d(staaf - 1)];
}

bool ZetVerdeeldGlobaal3D(Model& m, int geval, int staaf, bool globaal) {
  if (!GevalBestaat(m, geval) || !StaafBestaat(m, staaf)) return false;
  OpenVerdeeldeBelastingen3D(m);
  m.VerdeeldeBelastingen3D.StaafBel3DGlobaal[IBelastingen3d(geval - 1)][IBelastingen3d(staaf - 1)] = globaal;
  return true;
}

StaafProjecties3D StaafLengteEnProjecties3D(const Model& m, int staaf) {
  StaafProjecties3D p;
  if (!StaafBestaat(m, staaf) || IBelastingen3d(staaf - 1) >= m.StaafKnopen.size()) return p;
  const auto& kn = m.StaafKnopen[IBelastingen3d(staaf - 1)];
  if (kn[0] < 1 || kn[0] > m.AantalKnopen || kn[1] < 1 || kn[1] > m.AantalKnopen) return p;
  const StaafEinden3D e = StaafEindenEnLengte3D(m, staaf, Excentriciteit::Met);
  const double dx = e.X2 - e.X1, dy = e.Y2 - e.Y1, dz = e.Z2 - e.Z1;
  p.L = std::sqrt(dx * dx + dy * dy + dz * dz);
  p.XY = std::sqrt(dx * dx + dy * dy);
  p.XZ = std::sqrt(dx * dx + dz * dz);
  p.YZ = std::sqrt(dy * dy + dz * dz);
  p.geldig = true;
  return p;
}

double ConversieFactor3D(const Model& m, int staaf, int richting) {
  const StaafProjecties3D p = StaafLengteEnProjecties3D(m, staaf);
  if (!(p.L > 0)) return 0.0;
  return (richting == 0 ? p.YZ : richting == 1 ? p.XZ : p.XY) / p.L;
}

void Conversie3D::Neem(const Model& m) {
  rijen_.assign(IBelastingen3d(std::max(m.AantalBasisBelastingen, 0)), std::vector<Rij>(IBelastingen3d(std::max(m.AantalStaven, 0))));
  for (int g = 1; g <= m.AantalBasisBelastingen; ++g)
    for (int s = 1; s <= m.AantalStaven; ++s) {
      Rij& r = rijen_[IBelastingen3d(g - 1)][IBelastingen3d(s - 1)];
      for (int i = QIX; i <= QJZ; ++i) r.waarden[IBelastingen3d(i)] = VerdeeldeWaarde3D(m, g, s, i);
      r.globaal = VerdeeldGlobaal3D(m, g, s);
    }
}

Conversie3D::Rij* Conversie3D::Zoek(int geval, int staaf) {
  if (geval < 1 || staaf < 1 || IBelastingen3d(geval - 1) >= rijen_.size() || IBelastingen3d(staaf - 1) >= rijen_[IBelastingen3d(geval - 1)].size())
    return nullptr;
  return &rijen_[IBelastingen3d(geval - 1)][IBelastingen3d(staaf - 1)];
}

const Conversie3D::Rij* Conversie3D::Zoek(int geval, int staaf) const {
  return const_cast<Conversie3D*>(this)->Zoek(geval, staaf);
}

bool Conversie3D::Aan(int geval, int staaf, int richting) const {
  const Rij* r = Zoek(geval, staaf);
  return r && richting >= 0 && richting < 3 && r->aan[IBelastingen3d(richting)];
}

void Conversie3D::Zet(Model& m, int geval, int staaf, int richting, bool aan) {
  Rij* r = Zoek(geval, staaf);
  if (!r || richting < 0 || richting > 2) return;
  r->aan[IBelastingen3d(richting)] = aan;
  // 1. The direction's two values: the entered ones, times the factor when on.
  const double f = aan ? ConversieFactor3D(m, staaf, richting) : 1.0;
  ZetVerdeeldeWaarde3D(m, geval, staaf, QIX + richting, f * r->waarden[IBelastingen3d(QIX + richting)]);
  ZetVerdeeldeWaarde3D(m, geval, staaf, QJX + richting, f * r->waarden[IBelastingen3d(QJX + richting)]);
  // 2. A converted load acts along the global axis; with no conversion left, the flag
  //    as entered.
  const bool enigeAan = r->aan[0] || r->aan[1] || r->aan[2];
  ZetVerdeeldGlobaal3D(m, geval, staaf, enigeAan ? true : r->globaal);
}

void Conversie3D::Bewerkt(const Model& m, int geval, int staaf, int i) {
  Rij* r = Zoek(geval, staaf);
  if (!r) return;
  auto neem = [&](int d) {
    r->aan[IBelastingen3d(d)] = false;
    r->waarden[IBelastingen3d(QIX + d)] = VerdeeldeWaarde3D(m, geval, staaf, QIX + d);
    r->waarden[IBelastingen3d(QJX + d)] = VerdeeldeWaarde3D(m, geval, staaf, QJX + d);
  };
  if (i < 0) {
    // The flag is for all three directions: every conversion of the bar ends.
    for (int d = 0; d < 3; ++d) neem(d);
    r->globaal = VerdeeldGlobaal3D(m, geval, staaf);
  } else if (i <= QJZ) {
    neem(i % 3);
  }
}

// ---- Temperature loads ---------------------------------------------------------------------

void OpenTemperatuurBelastingen3D(Model& m) {
  MaatBelastingen3d(m.TemperatuurBelastingen3D, Gevallen(m), IBelastingen3d(std::max(m.AantalStaven, 0)) + 1);
  if (!m.TemperatuurBelasting3DAanwezig)
    for (auto& g : m.TemperatuurBelastingen3D)
      for (auto& t : g) t[0] = t[1] = t[2] = 0.0;
}

double TemperatuurWaarde3D(const Model& m, int geval, int staaf, int i) {
  const auto& T = m.TemperatuurBelastingen3D;
  if (geval < 1 || staaf < 1 || i < 0 || i > 3 || IBelastingen3d(geval - 1) >= T.size() || IBelastingen3d(staaf - 1) >= T[IBelastingen3d(geval - 1)].size())
    return 0.0;
  return T[IBelastingen3d(geval - 1)][IBelastingen3d(staaf - 1)][IBelastingen3d(i)];
}

bool ZetTemperatuurWaarde3D(Model& m, int geval, int staaf, int i, double w) {
  if (!GevalBestaat(m, geval) || !StaafBestaat(m, staaf) || i < 0 || i > 3) return false;
  MaatBelastingen3d(m.TemperatuurBelastingen3D, Gevallen(m), IBelastingen3d(m.AantalStaven) + 1);
  m.TemperatuurBelastingen3D[IBelastingen3d(geval - 1)][IBelastingen3d(staaf - 1)][IBelastingen3d(i)] = w;
  return true;
}

bool TemperatuurAanwezig3D(const Model& m) {
  for (int g = 1; g <= m.AantalBasisBelastingen; ++g)
    for (int s = 1; s <= m.AantalStaven; ++s)
      for (int i = 0; i < 3; ++i)
        if (TemperatuurWaarde3D(m, g, s, i) != 0.0) return true;
  return false;
}

// ---- Point loads -----------------------------------------------------------------------------

void OpenPuntlasten3D(Model& m) {
  const std::size_t c = Gevallen(m);
  if (m.AantalPuntlasten3D.size() < c) m.AantalPuntlasten3D.resize(c, {0, 0, 0});
  if (m.Puntlasten3D.size() < c) m.Puntlasten3D.resize(c);
  for (std::size_t g = 0; g < m.AantalPuntlasten3D.size(); ++g)
    for (std::size_t d = 0; d < 3; ++d) {
      int& n = m.AantalPuntlasten3D[g][d];
      n = std::clamp(n, 0, MaxPuntlasten3D);
      if (g < m.Puntlasten3D.size() && m.Puntlasten3D[g][d].size() < IBelastingen3d(n)) m.Puntlasten3D[g][d].resize(IBelastingen3d(n));
    }
}

int AantalPuntlasten(const Model& m, int geval, int richting) {
  if (geval < 1 || richting < 0 || richting > 2 || IBelastingen3d(geval - 1) >= m.AantalPuntlasten3D.size()) return 0;
  return std::max(m.AantalPuntlasten3D[IBelastingen3d(geval - 1)][IBelastingen3d(richting)], 0);
}

void ZetAantalPuntlasten(Model& m, int geval, int richting, int n) {
  if (!GevalBestaat(m, geval) || richting < 0 || richting > 2)
    throw std::out_of_range("base load case " + std::to_string(geval));
  if (n < 0 || n > MaxPuntlasten3D) throw std::out_of_range("count " + std::to_string(n));
  OpenPuntlasten3D(m);
  m.AantalPuntlasten3D[IBelastingen3d(geval - 1)][IBelastingen3d(richting)] = n;
  m.Puntlasten3D[IBelastingen3d(geval - 1)][IBelastingen3d(richting)].resize(IBelastingen3d(n));
}

void VoegPuntlastIn(Model& m, int geval, int richting, int p) {
  const int n = AantalPuntlasten(m, geval, richting);
  if (p < 1 || p > n + 1) throw std::out_of_range("position " + std::to_string(p));
  ZetAantalPuntlasten(m, geval, richting, n + 1);
  auto& l = m.Puntlasten3D[IBelastingen3d(geval - 1)][IBelastingen3d(richting)];
  std::rotate(l.begin() + (p - 1), l.end() - 1, l.end());
  l[IBelastingen3d(p - 1)] = Puntlast3D{};
}

void VerwijderPuntlast(Model& m, int geval, int richting, int p) {
  const int n = AantalPuntlasten(m, geval, richting);
  if (p < 1 || p > n) throw std::out_of_range("position " + std::to_string(p));
  auto& l = m.Puntlasten3D[IBelastingen3d(geval - 1)][IBelastingen3d(richting)];
  l.erase(l.begin() + (p - 1));
  m.AantalPuntlasten3D[IBelastingen3d(geval - 1)][IBelastingen3d(richting)] = n - 1;
}

void SorteerPuntlasten3D(Model& m) {
  OpenPuntlasten3D(m);
  for (std::size_t g = 0; g < m.Puntlasten3D.size() && g < m.AantalPuntlasten3D.size(); ++g)
    for (std::size_t d = 0; d < 3; ++d) {
      auto& l = m.Puntlasten3D[g][d];
      const auto n = std::min(l.size(), IBelastingen3d(m.AantalPuntlasten3D[g][d]));
      std::stable_sort(l.begin(), l.begin() + static_cast<std::ptrdiff_t>(n),
                       [](const Puntlast3D& a, const Puntlast3D& b) { return a.StaafNr < b.StaafNr; });
    }
}

Puntlast3DWeigering ZoekPuntlastFout3D(const Model& m, int taal) {
  auto T = [taal](int n) { return TResourceLocalizer::Tekst(taal, n); };
  static const int richtingTekst[3] = {3697, 3698, 3699};
  for (int g = 1; g <= m.AantalBasisBelastingen; ++g)
    for (int d = 0; d < 3; ++d) {
      const int n = AantalPuntlasten(m, g, d);
      if (n == 0 || IBelastingen3d(g - 1) >= m.Puntlasten3D.size()) continue;
      const auto& l = m.Puntlasten3D[IBelastingen3d(g - 1)][IBelastingen3d(d)];
      for (int k = 1; k <= n && IBelastingen3d(k - 1) < l.size(); ++k) {
        const Puntlast3D& p = l[IBelastingen3d(k - 1)];
        const std::string voor = T(3700) + std::to_string(g) + T(richtingTekst[d]);
        const std::string pos = std::to_string(k);
        std::string fout;
        if (p.StaafNr <= 0)
          fout = voor + T(3701) + pos + T(656);
        else if (p.StaafNr > m.AantalStaven)
          fout = voor + T(3701) + pos + ": " + std::to_string(p.StaafNr) +
                 EigenTekst(taal, " is geen staaf van het model (1 tot ", " is not a beam of the model (1 to ",
                            " ist kein Balken des Modells (1 bis ") +
                 std::to_string(m.AantalStaven) + ").";
        else if (p.Grootte == 0.0)
          fout = voor + T(3702) + pos + T(3703);
        else if (p.Plaats <= 0.0)
          fout = voor + T(3704) + pos + T(656);
        else if (p.Plaats >= StaafLengte3D(m, p.StaafNr))
          fout = voor + T(3704) + pos + T(3705);
        if (!fout.empty()) return {g, d, k, fout};
      }
    }
  return {};
}

// ---- Arbitrary loads ---------------------------------------------------------------------

void OpenWillekeurigeBelastingen3D(Model& m) {
  auto& W = m.WillekeurigeBelastingen3D;
  if (W.size() < Gevallen(m)) W.resize(Gevallen(m));
  const std::size_t b = IBelastingen3d(std::max(m.AantalStaven, 0));
  for (auto& g : W)
    for (auto* r : {&g.XRichting, &g.YRichting, &g.ZRichting})
      if (r->size() < b) r->resize(b);
}

WilStaafBelTypN3D* WillekeurigeLast3D(Model& m, int geval, int staaf, int richting) {
  return const_cast<WilStaafBelTypN3D*>(WillekeurigeLast3D(static_cast<const Model&>(m), geval, staaf, richting));
}

const WilStaafBelTypN3D* WillekeurigeLast3D(const Model& m, int geval, int staaf, int richting) {
  const auto& W = m.WillekeurigeBelastingen3D;
  if (geval < 1 || staaf < 1 || richting < 0 || richting > 2 || IBelastingen3d(geval - 1) >= W.size()) return nullptr;
  const auto& g = W[IBelastingen3d(geval - 1)];
  const auto& r = richting == 0 ? g.XRichting : richting == 1 ? g.YRichting : g.ZRichting;
  return IBelastingen3d(staaf - 1) < r.size() ? &r[IBelastingen3d(staaf - 1)] : nullptr;
}

bool WillekeurigVoorbijStaafEinde3D(double x, double L) { return !(x <= L * 1.000001); }

std::vector<std::string> WillekeurigeFouten3D(const Model& m, int geval, int staaf, int richting, int taal,
                                              bool emacht) {
  const WilStaafBelTypN3D* w = WillekeurigeLast3D(m, geval, staaf, richting);
  if (!w) return {};
  auto T = [taal](int n) { return TResourceLocalizer::Tekst(taal, n); };
  // Per direction: negative place, beyond the length, single place, not increasing.
  static const int teksten[3][4] = {{3606, 3607, 3609, 3610}, {3611, 3612, 3613, 3614}, {3615, 3616, 3617, 3618}};
  const int* t = teksten[richting];
  const std::string voor = T(1474) + std::to_string(geval) + T(3605) + std::to_string(staaf);
  const double L = StaafLengte3D(m, staaf);
  const auto& b = w->Belasting;
  std::vector<std::string> fouten;
  // 1. Every negative place; while none failed, a place beyond the length.
  for (int k = 0; k < 10; ++k) {
    const double x = b[IBelastingen3d(2 * k)];
    if (x < 0)
      fouten.push_back(voor + T(t[0]));
    else if (fouten.empty() && WillekeurigVoorbijStaafEinde3D(x, L))
      fouten.push_back(voor + T(t[1]) + " (" + (emacht ? FormatFloat(Formaat000E00, L) : StrFixed(L, 10, 3)) +
                       T(1369));
  }
  if (!fouten.empty()) return fouten;
  // 2. One place alone, the first.
  int positief = 0;
  for (int k = 0; k < 10; ++k)
    if (b[IBelastingen3d(2 * k)] > 0) ++positief;
  if (positief == 1 && b[0] > 0) return {voor + T(t[2])};
  // 3. Places that go back (a place of 0 is not compared).
  for (int k = 2; k <= 20; k += 2)
    if (b[IBelastingen3d(k)] > 0 && b[IBelastingen3d(k)] < b[IBelastingen3d(k - 2)]) return {voor + T(t[3])};
  return {};
}

Willekeurig3DWeigering ZoekWillekeurigeFout3D(const Model& m, int taal, bool emacht) {
  for (int g = 1; g <= m.AantalBasisBelastingen; ++g)
    for (int s = 1; s <= m.AantalStaven; ++s)
      for (int d = 0; d < 3; ++d) {
        auto f = WillekeurigeFouten3D(m, g, s, d, taal, emacht);
        if (!f.empty()) return {g, s, d, std::move(f)};
      }
  return {};
}

bool WillekeurigAanwezig3D(const Model& m) {
  for (int g = 1; g <= m.AantalBasisBelastingen; ++g)
    for (int s = 1; s <= m.AantalStaven; ++s)
      for (int d = 0; d < 3; ++d)
        if (const WilStaafBelTypN3D* w = WillekeurigeLast3D(m, g, s, d))
          for (int k = 0; k < 20; ++k)
            if (w->Belasting[IBelastingen3d(k)] != 0.0) return true;
  return false;
}

// ---- The kinds present -------------------------------------------------------------------

// ---- The generators ---------------------------------------------------------------------------

int GenereerKnoopBelastingen3D(Model& m, int geval, int d, double waarde, const std::vector<int>& knopen) {
  ControleerKnoopBelastingGeneratie(m, Dimensie::DrieD, geval, d, knopen);
  OpenKnoopBelastingen3D(m);
  return ZetKnoopBelastingen(m, Dimensie::DrieD, geval, d, waarde, knopen);
}

std::vector<std::string> StaafBereikFouten3D(int taal, int begin, int eind, int aantalStaven) {
  auto T = [taal](int n) { return TResourceLocalizer::Tekst(taal, n); };
  std::vector<std::string> f;
  if (begin > aantalStaven) f.push_back(T(1148) + StrInt(aantalStaven, 3));
  if (begin < 1) f.push_back(T(1149));
  if (eind > aantalStaven) f.push_back(T(1150) + StrInt(aantalStaven, 3));
  if (eind < 1) f.push_back(T(1151));
  if (eind < begin) f.push_back(T(1152));
  return f;
}

int GenereerTemperatuur3D(Model& m, int geval, int begin, int eind, const std::array<double, 4>& waarden) {
  if (!GevalBestaat(m, geval)) throw std::out_of_range("base load case " + std::to_string(geval));
  if (!StaafBereikFouten3D(0, begin, eind, m.AantalStaven).empty())
    throw std::invalid_argument("bars " + std::to_string(begin) + "-" + std::to_string(eind));
  OpenTemperatuurBelastingen3D(m);
  for (int s = begin; s <= eind; ++s)
    for (int i = 0; i < 4; ++i) ZetTemperatuurWaarde3D(m, geval, s, i, waarden[IBelastingen3d(i)]);
  m.TemperatuurBelasting3DAanwezig = TemperatuurAanwezig3D(m);
  return eind - begin + 1;
}

int GenereerVerdeeld3D(Model& m, int geval, int begin, int eind, bool knoopJ, const std::array<double, 3>& q,
                       bool globaal) {
  if (!GevalBestaat(m, geval)) throw std::out_of_range("base load case " + std::to_string(geval));
  if (!StaafBereikFouten3D(0, begin, eind, m.AantalStaven).empty())
    throw std::invalid_argument("bars " + std::to_string(begin) + "-" + std::to_string(eind));
  for (int s = begin; s <= eind; ++s) {
    for (int r = 0; r < 3; ++r) ZetVerdeeldeWaarde3D(m, geval, s, (knoopJ ? QJX : QIX) + r, q[IBelastingen3d(r)]);
    ZetVerdeeldGlobaal3D(m, geval, s, globaal);
  }
  return eind - begin + 1;
}

int GenereerPuntlasten3D(Model& m, int geval, int richting, int start, int eerste, int laatste, double plaats,
                         double grootte, bool globaal) {
  if (!GevalBestaat(m, geval) || richting < 0 || richting > 2)
    throw std::out_of_range("base load case " + std::to_string(geval));
  const int oud = AantalPuntlasten(m, geval, richting);
  if (!ReeksFouten(0, start, eerste, laatste, oud, m.AantalStaven).empty())
    throw std::invalid_argument("run " + std::to_string(start) + ": " + std::to_string(eerste) + "-" +
                                std::to_string(laatste));
  const int tot = std::max(oud, start + laatste - eerste);
  if (tot > MaxPuntlasten3D) throw std::out_of_range("count " + std::to_string(tot));
  ZetAantalPuntlasten(m, geval, richting, tot);
  auto& l = m.Puntlasten3D[IBelastingen3d(geval - 1)][IBelastingen3d(richting)];
  for (int k = 0; k <= laatste - eerste; ++k) {
    Puntlast3D& p = l[IBelastingen3d(start + k - 1)];
    p.StaafNr = eerste + k;
    p.Plaats = plaats;
    p.Grootte = grootte;
    p.Globaal = globaal;
  }
  return laatste - eerste + 1;
}

std::array<bool, 5> AanwezigeStaafbelastingen3D(Model& m) {
  OpenVerdeeldeBelastingen3D(m);
  OpenPuntlasten3D(m);
  OpenWillekeurigeBelastingen3D(m);
  std::array<bool, 5> a{};
  for (StaafLastSoort3D soort : kStaafLastSoorten3D) {
    bool aanwezig = false;
    switch (soort) {
      case StaafLastSoort3D::EigenGewicht: continue;  // entered with the properties
      case StaafLastSoort3D::Verdeeld:
        for (int g = 1; g <= m.AantalBasisBelastingen && !aanwezig; ++g)
          for (int s = 1; s <= m.AantalStaven && !aanwezig; ++s)
            for (int i = QIX; i <= QJZ; ++i)
              if (VerdeeldeWaarde3D(m, g, s, i) != 0.0) aanwezig = true;
        break;
      case StaafLastSoort3D::Temperatuur: aanwezig = m.TemperatuurBelasting3DAanwezig; break;
      case StaafLastSoort3D::Punt:
        for (int g = 1; g <= m.AantalBasisBelastingen; ++g)
          for (int d = 0; d < 3; ++d)
            if (AantalPuntlasten(m, g, d) > 0) aanwezig = true;
        break;
      case StaafLastSoort3D::Willekeurig: aanwezig = WillekeurigAanwezig3D(m); break;
    }
    a[static_cast<std::size_t>(soort) - 1] = aanwezig;  // the chooser numbers the kinds from 1
  }
  a[4] = m.Aardbeving.Ingeschakeld;
  return a;
}

// ---- The copy dialogs ----------------------------------------------------------------------

int KopieerKnoopBelastingen3D(Model& m, int geval, int van, const std::vector<int>& naar) {
  if (!GevalBestaat(m, geval)) throw std::out_of_range("base load case " + std::to_string(geval));
  OpenKnoopBelastingen3D(m);
  return KopieerKnoopBelastingen(m, Dimensie::DrieD, geval, van, naar);
}

int KopieerVerdeeldeBelasting3D(Model& m, int geval, int van, const std::vector<int>& naar) {
  const std::vector<int> doelen = StaafKopieDoelen(m, geval, van, naar);
  std::array<double, 9> bron{};
  for (int i = QIX; i <= DCZ; ++i) bron[IBelastingen3d(i)] = VerdeeldeWaarde3D(m, geval, van, i);
  const bool globaal = VerdeeldGlobaal3D(m, geval, van);
  for (int s : doelen) {
    for (int i = QIX; i <= DCZ; ++i) ZetVerdeeldeWaarde3D(m, geval, s, i, bron[IBelastingen3d(i)]);
    ZetVerdeeldGlobaal3D(m, geval, s, globaal);
  }
  return AndereDan(doelen, van);
}

int KopieerTemperatuurBelasting3D(Model& m, int geval, int van, const std::vector<int>& naar) {
  const std::vector<int> doelen = StaafKopieDoelen(m, geval, van, naar);
  std::array<double, 4> bron{};
  for (int i = 0; i < 4; ++i) bron[IBelastingen3d(i)] = TemperatuurWaarde3D(m, geval, van, i);
  for (int s : doelen)
    for (int i = 0; i < 4; ++i) ZetTemperatuurWaarde3D(m, geval, s, i, bron[IBelastingen3d(i)]);
  // Present once a copied temperature is: the next sizing would clear it otherwise.
  if (!doelen.empty() && (bron[0] != 0.0 || bron[1] != 0.0 || bron[2] != 0.0)) m.TemperatuurBelasting3DAanwezig = true;
  return AndereDan(doelen, van);
}
