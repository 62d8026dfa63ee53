/*
 * Edits the 3D model for the load and node dialogs: it reads, sets, copies and removes nodal,
 * distributed, point, temperature and arbitrary loads of one base case, moves or removes a node,
 * and builds unit labels. A write first checks case, node or bar and direction, then the entered
 * values, and grows the load tables only after that, so a refusal leaves the loads as they were.
 * Functions given a GeometrieInvoer3D wrap the change in BeginLastStap and EindLastStap for undo;
 * the copies and removals over a typed list record no step. Base cases count from 0, nodes and
 * bars from 1, directions 0 to 2 are X, Y and Z.
 */
#include "plot3d/grafischelasten3d.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "core/instellingen.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/nummering.h"
#include "numbers/bereik.h"
#include "numbers/eenheden.h"
#include "plot3d/geometrieinvoer3d.h"
#include "texts/localizer.h"

namespace {

std::string TekstGL3D(int taalOffset, int n) { return TResourceLocalizer::Tekst(taalOffset, n); }

// The sound depends on the user's setting; the message itself is shown either way.
void FoutMetGeluid3D(Shell& shell, const Instellingen& inst, const std::string& tekst) {
  if (inst.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
  shell.Fout(tekst);
}

void WaarschuwingMetGeluid3D(Shell& shell, const Instellingen& inst, const std::string& tekst) {
  if (inst.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
  shell.Waarschuwing(tekst);
}

// A parsed list of numbers 1 .. hoogste, or false after the parser's own message.
bool LeesLijstGL3D(const std::string& tekst, bool knopen, int hoogste, std::vector<int>& uit, Shell& shell,
                   const Instellingen& inst) {
  bool fout = false;
  // The parser gives back the index of the last number it filled in, so -1 stands for an empty
  // list.
  std::int32_t laatste = -1;
  TBereik lijst;
  if (knopen)
    LeesGeneratieInvoerKnopen(tekst, fout, laatste, lijst, hoogste, inst, shell);
  else
    LeesGeneratieInvoer(tekst, fout, laatste, lijst, hoogste, inst, shell);
  if (fout) return false;
  // Only the entries up to index laatste belong to the list: laatste 2 copies three numbers, -1
  // copies none and leaves uit empty.
  uit.assign(lijst.begin(), lijst.begin() + (laatste + 1));
  return true;
}

// A case number is an index from 0, while the bar number below runs from 1; the table lookups
// therefore use c as it is and s - 1.
bool BestaatGeval3D(const Model& m, int c) { return c >= 0 && c < m.AantalBasisBelastingen; }
bool BestaatStaaf3D(const Model& m, int s) { return s >= 1 && s <= m.AantalStaven; }

// Grows the table to at least the given cases and bars and never shrinks it, so loads already
// entered keep their place. Growing can move the rows, so references into a table must be taken
// afterwards.
template <class T>
void MaakRijen3D(std::vector<std::vector<T>>& v, std::size_t gevallen, std::size_t staven) {
  if (v.size() < gevallen) v.resize(gevallen);
  for (auto& r : v)
    if (r.size() < staven) r.resize(staven);
}

// The two values of a distributed load in direction d.
std::pair<double*, double*> VerdeeldeWaarden3D(Model& m, int c, int s, int d) {
  // No range is checked here: the caller has either grown the tables with MaakStaafLastTabellen3D
  // or tested the indices itself. The pointers go straight into the table and hold until its rows
  // are resized.
  auto& v = m.VerdeeldeBelastingen3D;
  const std::size_t C = static_cast<std::size_t>(c), S = static_cast<std::size_t>(s - 1);
  if (d == 0) return {&v.staafbelX[C][S].QlinksX, &v.staafbelX[C][S].QRechtsX};
  if (d == 1) return {&v.staafbelY[C][S].QlinksY, &v.staafbelY[C][S].QRechtsY};
  return {&v.staafbelZ[C][S].QlinksZ, &v.staafbelZ[C][S].QRechtsZ};
}

void MaakKnoopLasten3D(Model& m) {
  // One row more than there are cases and one column more than six per node; with 4 nodes a row
  // holds 25 values. New places start at 0.
  const std::size_t rijen = static_cast<std::size_t>(std::max(m.AantalBasisBelastingen, 0)) + 1;
  if (m.KnoopBelastingen.size() < rijen) m.KnoopBelastingen.resize(rijen);
  for (auto& r : m.KnoopBelastingen)
    if (r.size() < static_cast<std::size_t>(6 * m.AantalKnopen + 1)) r.resize(static_cast<std::size_t>(6 * m.AantalKnopen + 1), 0.0);
}

// Brings each point load list and its separate count into agreement, so that later code may use
// either one.
void MaakPuntLasten3D(Model& m) {
  const std::size_t n = static_cast<std::size_t>(std::max(m.AantalBasisBelastingen, 0));
  if (m.Puntlasten3D.size() < n) m.Puntlasten3D.resize(n);
  if (m.AantalPuntlasten3D.size() < n) m.AantalPuntlasten3D.resize(n, {0, 0, 0});
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t d = 0; d < 3; ++d) {
      auto& lijst = m.Puntlasten3D[c][d];
      int& aantal = m.AantalPuntlasten3D[c][d];
      // The count decides how much of the list is in use: 5 loads with count 3 are cut to 3, while
      // a count of 7 over 5 loads becomes 5. A negative count becomes 0 and empties the list.
      aantal = std::clamp(aantal, 0, static_cast<int>(lijst.size()));
      lijst.resize(static_cast<std::size_t>(aantal));
    }
}

}  // namespace

// ---- units ------------------------------------------------------------------------------------

std::string LengteEenheid3D(const Model& m) {
  const std::string l = LengteEenheidTekst(m.Eenheden);
  // Without a unit text the label stays empty instead of showing a bare pair of brackets.
  return l.empty() ? std::string() : "[" + l + "]";
}

std::string KrachtEenheid3D(const Model& m) {
  const std::string f = KrachtEenheidTekst(m.Eenheden);
  return f.empty() ? std::string() : "[" + f + "]";
}

std::string MomentEenheid3D(const Model& m) {
  const std::string f = KrachtEenheidTekst(m.Eenheden), l = LengteEenheidTekst(m.Eenheden);
  // A compound unit needs both parts; if force or length has no text, the whole label is left out.
  return f.empty() || l.empty() ? std::string() : "[" + f + "." + l + "]";
}

std::string LijnlastEenheid3D(const Model& m) {
  const std::string f = KrachtEenheidTekst(m.Eenheden), l = LengteEenheidTekst(m.Eenheden);
  return f.empty() || l.empty() ? std::string() : "[" + f + "/" + l + "]";
}

double KnoopAfstandStaaf3D(const Model& m, int s) {
  // The length is measured from node to node, without the end offsets of the bar. A missing bar or
  // a node number outside the coordinate table gives 0.
  if (!BestaatStaaf3D(m, s) || static_cast<std::size_t>(s) > m.StaafKnopen.size()) return 0;
  const auto& sk = m.StaafKnopen[static_cast<std::size_t>(s - 1)];
  const int i = sk[0], j = sk[1];
  if (i < 1 || j < 1 || i > static_cast<int>(m.KnoopCoordinaten.size()) || j > static_cast<int>(m.KnoopCoordinaten.size()))
    return 0;
  const auto& a = m.KnoopCoordinaten[static_cast<std::size_t>(i - 1)];
  const auto& b = m.KnoopCoordinaten[static_cast<std::size_t>(j - 1)];
  double som = 0;
  // Only components that both nodes hold are summed, so a short coordinate row is not read past
  // its end. Differences of 2, 3 and 6 give the root of 49, which is 7.
  for (std::size_t k = 0; k < 3 && k < a.size() && k < b.size(); ++k) som += (b[k] - a[k]) * (b[k] - a[k]);
  return std::sqrt(som);
}

// ---- node dialog --------------------------------------------------------------------------

bool VerwijderKnoop3D(Model& m, int knoop, Shell& shell, const Instellingen& inst) {
  if (knoop < 1 || knoop > m.AantalKnopen) return false;
  // Removing a node that a bar still uses would leave that bar without an end, so the first bar
  // found at this node stops the removal with a message.
  for (int s = 0; s < m.AantalStaven && s < static_cast<int>(m.StaafKnopen.size()); ++s) {
    const auto& sk = m.StaafKnopen[static_cast<std::size_t>(s)];
    if (sk[0] == knoop || sk[1] == knoop) {
      FoutMetGeluid3D(shell, inst, TekstGL3D(inst.TaalOffset, 522));
      return false;
    }
  }
  VerwijderenKnoop(m, knoop);
  return true;
}

bool ZetKnoopCoordinaten3D(Model& m, int knoop, double x, double y, double z) {
  if (knoop < 1 || knoop > m.AantalKnopen || knoop > static_cast<int>(m.KnoopCoordinaten.size())) return false;
  auto& c = m.KnoopCoordinaten[static_cast<std::size_t>(knoop - 1)];
  // A row with fewer than three coordinates is filled up first, because the next line writes all
  // three.
  if (c.size() < 3) c.resize(3, 0.0);
  c[0] = x, c[1] = y, c[2] = z;
  return true;
}

// ---- one picked value ---------------------------------------------------------------------

WaardeDoel3D WaardeDoelVan3D(const Model& m, WaardeSoort3D soort, int nummer, int geval, int richting) {
  WaardeDoel3D d;
  d.soort = soort;
  d.richting = richting;
  switch (soort) {
    case WaardeSoort3D::KnoopLast:
      // Nodal values are numbered through from 0, six to a node: number 14 is component 2 of node
      // 3.
      d.knoop = nummer / 6 + 1;
      d.component = nummer % 6;
      break;
    case WaardeSoort3D::PuntLast: {
      d.punt = nummer;
      // The bar is looked up only when the case and the list entry exist; otherwise staaf keeps
      // its default. The clamp keeps the direction index inside the three lists.
      const std::size_t C = static_cast<std::size_t>(std::max(geval, 0)), R = static_cast<std::size_t>(std::clamp(richting, 0, 2));
      if (geval >= 0 && C < m.Puntlasten3D.size() && nummer >= 0 &&
          static_cast<std::size_t>(nummer) < m.Puntlasten3D[C][R].size())
        d.staaf = m.Puntlasten3D[C][R][static_cast<std::size_t>(nummer)].StaafNr;
      break;
    }
    case WaardeSoort3D::VerdeeldeLast:
      // The start values of all bars come first, then the end values. With 8 bars, number 7 is the
      // start value of bar 8 and number 10 is the end value of bar 3.
      d.eindJ = nummer >= m.AantalStaven;
      d.staaf = (d.eindJ ? nummer - m.AantalStaven : nummer) + 1;
      break;
  }
  return d;
}

// Reads the value that a target points at; a case, node, bar or list entry that the tables do not
// hold reads as 0.
double LeesWaarde3D(const Model& m, const WaardeDoel3D& d, int c) {
  // The cast is needed because VerdeeldeWaarden3D hands out writable pointers; they are only read
  // from here.
  Model& mm = const_cast<Model&>(m);  // read only
  const std::size_t C = static_cast<std::size_t>(std::max(c, 0));
  switch (d.soort) {
    case WaardeSoort3D::KnoopLast: {
      const int p = KnoopLastPlaats3D(d.knoop, d.component);
      if (c >= 0 && C < m.KnoopBelastingen.size() && p >= 0 && static_cast<std::size_t>(p) < m.KnoopBelastingen[C].size())
        return m.KnoopBelastingen[C][static_cast<std::size_t>(p)];
      return 0;
    }
    case WaardeSoort3D::PuntLast:
      if (c >= 0 && C < m.Puntlasten3D.size() && d.punt >= 0 &&
          static_cast<std::size_t>(d.punt) < m.Puntlasten3D[C][static_cast<std::size_t>(d.richting)].size())
        return m.Puntlasten3D[C][static_cast<std::size_t>(d.richting)][static_cast<std::size_t>(d.punt)].Grootte;
      return 0;
    case WaardeSoort3D::VerdeeldeLast: {
      const auto& v = m.VerdeeldeBelastingen3D;
      const std::size_t S = static_cast<std::size_t>(d.staaf - 1);
      // VerdeeldeWaarden3D does not check its indices, so all three direction tables are tested
      // first. The test on staaf comes before S is used, since bar 0 would wrap S to a huge index.
      const bool er = c >= 0 && d.staaf >= 1 && C < v.staafbelX.size() && C < v.staafbelY.size() &&
                      C < v.staafbelZ.size() && S < v.staafbelX[C].size() && S < v.staafbelY[C].size() &&
                      S < v.staafbelZ[C].size();
      if (!er) return 0;
      const auto w = VerdeeldeWaarden3D(mm, c, d.staaf, d.richting);
      return d.eindJ ? *w.second : *w.first;
    }
  }
  return 0;
}

// Counterpart of LeesWaarde3D. It records no load step itself: the nodal case passes a null
// invoer, and the other two write straight into the table.
bool ZetWaarde3D(Model& m, const WaardeDoel3D& d, int c, double waarde) {
  if (!BestaatGeval3D(m, c)) return false;
  switch (d.soort) {
    case WaardeSoort3D::KnoopLast:
      return ZetKnoopLast3D(m, c, d.knoop, d.component, waarde, nullptr);
    case WaardeSoort3D::PuntLast: {
      // A point load must already exist to get a new size; unlike the distributed case, nothing is
      // created for a missing entry.
      if (static_cast<std::size_t>(c) >= m.Puntlasten3D.size()) return false;
      auto& lijst = m.Puntlasten3D[static_cast<std::size_t>(c)][static_cast<std::size_t>(d.richting)];
      if (d.punt < 0 || static_cast<std::size_t>(d.punt) >= lijst.size()) return false;
      lijst[static_cast<std::size_t>(d.punt)].Grootte = waarde;
      return true;
    }
    case WaardeSoort3D::VerdeeldeLast: {
      if (!BestaatStaaf3D(m, d.staaf)) return false;
      MaakStaafLastTabellen3D(m);
      const auto w = VerdeeldeWaarden3D(m, c, d.staaf, d.richting);
      *(d.eindJ ? w.second : w.first) = waarde;
      return true;
    }
  }
  return false;
}

std::string WaardeLabel3D(const Model& m, const WaardeDoel3D& d, int t) {
  switch (d.soort) {
    case WaardeSoort3D::KnoopLast:
      // Components 0 to 2 are forces and 3 to 5 moments, each with its own unit; component 4 takes
      // text 3354 and the moment unit.
      if (d.component < 3) return TekstGL3D(t, 3350 + d.component) + KrachtEenheid3D(m);
      return TekstGL3D(t, 3353 + d.component - 3) + MomentEenheid3D(m);
    case WaardeSoort3D::PuntLast:
      return TekstGL3D(t, 3350 + d.richting) + KrachtEenheid3D(m);
    case WaardeSoort3D::VerdeeldeLast:
      // The label is put together from the direction text, the unit and the text for the bar end,
      // 3361 for end J and 3360 for end I.
      return TekstGL3D(t, 3357 + d.richting) + LijnlastEenheid3D(m) + TekstGL3D(t, d.eindJ ? 3361 : 3360);
  }
  return {};
}

// ---- nodal loads --------------------------------------------------------------------------

bool ZetKnoopLast3D(Model& m, int c, int knoop, int k, double waarde, GeometrieInvoer3D* invoer) {
  if (!BestaatGeval3D(m, c) || knoop < 1 || knoop > m.AantalKnopen || k < 0 || k > 5) return false;
  // The table is grown before the step begins, so the values kept for undo come from a row that
  // already holds this node.
  MaakKnoopLasten3D(m);
  // Begin has to come before the write and Eind after it, as each takes the loads as they are at
  // that moment. Bar 0 marks the step as one of a node.
  if (invoer) invoer->BeginLastStap(m, c, 0, knoop);
  m.KnoopBelastingen[static_cast<std::size_t>(c)][static_cast<std::size_t>(KnoopLastPlaats3D(knoop, k))] = waarde;
  if (invoer) invoer->EindLastStap(m);
  return true;
}

bool KopieerKnoopLast3D(Model& m, int c, int knoop, int k, double waarde, const std::string& lijst, Shell& shell,
                        const Instellingen& inst) {
  if (!BestaatGeval3D(m, c) || knoop < 1 || knoop > m.AantalKnopen || k < 0 || k > 5) return false;
  // A zero is refused with a warning, so copying cannot be used to clear loads;
  // VerwijderKnoopLast3D does that.
  if (waarde == 0) {
    WaarschuwingMetGeluid3D(shell, inst, TekstGL3D(inst.TaalOffset, 4128));
    return false;
  }
  std::vector<int> nummers;
  // The list is read before anything is written, so a list with an error leaves every node as it
  // was.
  if (!LeesLijstGL3D(lijst, true, m.AantalKnopen, nummers, shell, inst)) return false;
  MaakKnoopLasten3D(m);
  auto& r = m.KnoopBelastingen[static_cast<std::size_t>(c)];
  // The source node gets the value too, so a value just typed in the dialog is stored along with
  // its copies.
  r[static_cast<std::size_t>(KnoopLastPlaats3D(knoop, k))] = waarde;
  for (int j : nummers)
    if (j != knoop) r[static_cast<std::size_t>(KnoopLastPlaats3D(j, k))] = waarde;
  shell.Informatie(TekstGL3D(inst.TaalOffset, 4119));
  return true;
}

// Clears component k at the listed nodes. The node of the dialog is skipped even when the list
// names it, so its own value stays.
bool VerwijderKnoopLast3D(Model& m, int c, int knoop, int k, const std::string& lijst, Shell& shell,
                          const Instellingen& inst) {
  if (!BestaatGeval3D(m, c) || k < 0 || k > 5) return false;
  std::vector<int> nummers;
  if (!LeesLijstGL3D(lijst, true, m.AantalKnopen, nummers, shell, inst)) return false;
  MaakKnoopLasten3D(m);
  auto& r = m.KnoopBelastingen[static_cast<std::size_t>(c)];
  for (int j : nummers)
    if (j != knoop) r[static_cast<std::size_t>(KnoopLastPlaats3D(j, k))] = 0;
  shell.Informatie(TekstGL3D(inst.TaalOffset, 4121));
  return true;
}

// ---- bar loads ----------------------------------------------------------------------------

void MaakStaafLastTabellen3D(Model& m) {
  // Brings every bar load table up to the current number of cases and bars, with one spare bar
  // column. Call it before indexing for a write and before taking references, because growing can
  // move the rows. Calling it again without a change in the model does nothing further.
  const std::size_t c = static_cast<std::size_t>(std::max(m.AantalBasisBelastingen, 0));
  const std::size_t s = static_cast<std::size_t>(std::max(m.AantalStaven, 0)) + 1;
  auto& v = m.VerdeeldeBelastingen3D;
  MaakRijen3D(v.staafbelX, c, s);
  MaakRijen3D(v.staafbelY, c, s);
  MaakRijen3D(v.staafbelZ, c, s);
  MaakRijen3D(v.staafbelDCX, c, s);
  MaakRijen3D(v.staafbelDCY, c, s);
  MaakRijen3D(v.staafbelDCZ, c, s);
  if (v.StaafBel3DGlobaal.size() < c) v.StaafBel3DGlobaal.resize(c);
  for (auto& r : v.StaafBel3DGlobaal)
    if (r.size() < s) r.resize(s, false);
  MaakRijen3D(m.TemperatuurBelastingen3D, c, s);
  if (m.WillekeurigeBelastingen3D.size() < c) m.WillekeurigeBelastingen3D.resize(c);
  for (auto& w : m.WillekeurigeBelastingen3D)
    for (auto* r : {&w.XRichting, &w.YRichting, &w.ZRichting})
      if (r->size() < s) r->resize(s);
  MaakPuntLasten3D(m);
}

VerdeeldeLast3D LeesVerdeeldeLast3D(const Model& m, int c, int s, int d) {
  VerdeeldeLast3D q;
  WaardeDoel3D doel;
  doel.soort = WaardeSoort3D::VerdeeldeLast;
  doel.staaf = s, doel.richting = d;
  q.qi = LeesWaarde3D(m, doel, c);
  doel.eindJ = true;
  q.qj = LeesWaarde3D(m, doel, c);
  const auto& g = m.VerdeeldeBelastingen3D.StaafBel3DGlobaal;
  const std::size_t C = static_cast<std::size_t>(std::max(c, 0)), S = static_cast<std::size_t>(std::max(s - 1, 0));
  q.globaal = c >= 0 && s >= 1 && C < g.size() && S < g[C].size() && g[C][S];
  return q;
}

void ZetVerdeeldeLast3D(Model& m, int c, int s, int d, const VerdeeldeLast3D& q, bool verwijder,
                        GeometrieInvoer3D* invoer) {
  if (!BestaatGeval3D(m, c) || !BestaatStaaf3D(m, s) || d < 0 || d > 2) return;
  // Growing comes before the pointers are taken further down; the other way round they could point
  // into released storage.
  MaakStaafLastTabellen3D(m);
  if (invoer) invoer->BeginLastStap(m, c, s, 0);
  const auto w = VerdeeldeWaarden3D(m, c, s, d);
  *w.first = verwijder ? 0 : q.qi;
  *w.second = verwijder ? 0 : q.qj;
  // One flag serves all three directions of a bar in a case. Removing the load in one direction
  // therefore leaves the flag alone, as the other two may still rely on it; setting a load changes
  // it for all three.
  if (!verwijder) m.VerdeeldeBelastingen3D.StaafBel3DGlobaal[static_cast<std::size_t>(c)][static_cast<std::size_t>(s - 1)] = q.globaal;
  if (invoer) invoer->EindLastStap(m);
}

bool KopieerVerdeeldeLast3D(Model& m, int c, int s, int d, const VerdeeldeLast3D& q, const std::string& lijst,
                            Shell& shell, const Instellingen& inst) {
  if (!BestaatGeval3D(m, c) || !BestaatStaaf3D(m, s) || d < 0 || d > 2) return false;
  // The copy is refused only when both ends are 0; a triangular load with 0 at one end is copied.
  if (q.qi == 0 && q.qj == 0) {
    WaarschuwingMetGeluid3D(shell, inst, TekstGL3D(inst.TaalOffset, 4118));
    return false;
  }
  std::vector<int> staven;
  if (!LeesLijstGL3D(lijst, false, m.AantalStaven, staven, shell, inst)) return false;
  MaakStaafLastTabellen3D(m);
  // The source bar goes in front of the list and is written like the others. If the list names it
  // as well, it merely gets the same values twice.
  staven.insert(staven.begin(), s);
  for (int b : staven) {
    const auto w = VerdeeldeWaarden3D(m, c, b, d);
    *w.first = q.qi, *w.second = q.qj;
    m.VerdeeldeBelastingen3D.StaafBel3DGlobaal[static_cast<std::size_t>(c)][static_cast<std::size_t>(b - 1)] = q.globaal;
  }
  shell.Informatie(TekstGL3D(inst.TaalOffset, 4119));
  return true;
}

bool VerwijderVerdeeldeLast3D(Model& m, int c, int s, int d, bool globaal, const std::string& lijst, Shell& shell,
                              const Instellingen& inst) {
  if (!BestaatGeval3D(m, c) || d < 0 || d > 2) return false;
  // The question comes before the list is parsed, with No as the default answer; without a yes
  // nothing is read or changed.
  if (!shell.VraagJaNeeStandaardNee(TekstGL3D(inst.TaalOffset, 4120), BoxSoort::Informatie)) return false;
  std::vector<int> staven;
  if (!LeesLijstGL3D(lijst, false, m.AantalStaven, staven, shell, inst)) return false;
  MaakStaafLastTabellen3D(m);
  for (int b : staven) {
    // The bar of the dialog keeps its load here, even when it is in the list.
    if (b == s) continue;
    const auto w = VerdeeldeWaarden3D(m, c, b, d);
    *w.first = 0, *w.second = 0;
    m.VerdeeldeBelastingen3D.StaafBel3DGlobaal[static_cast<std::size_t>(c)][static_cast<std::size_t>(b - 1)] = globaal;
  }
  shell.Informatie(TekstGL3D(inst.TaalOffset, 4121));
  return true;
}

// Gives the index of the last point load on bar s in this direction, or -1 without one. With loads
// on bars 4, 2 and 4, asking for bar 4 gives 2.
int ZoekPuntLast3D(const Model& m, int c, int d, int s) {
  if (c < 0 || d < 0 || d > 2 || static_cast<std::size_t>(c) >= m.Puntlasten3D.size()) return -1;
  const auto& lijst = m.Puntlasten3D[static_cast<std::size_t>(c)][static_cast<std::size_t>(d)];
  int n = static_cast<int>(lijst.size());
  // Entries past the stored count are not in use and are left out of the search.
  if (static_cast<std::size_t>(c) < m.AantalPuntlasten3D.size()) n = std::min(n, m.AantalPuntlasten3D[static_cast<std::size_t>(c)][static_cast<std::size_t>(d)]);
  int gevonden = -1;
  for (int i = 0; i < n; ++i)
    if (lijst[static_cast<std::size_t>(i)].StaafNr == s) gevonden = i;
  return gevonden;
}

bool ZetPuntLast3D(Model& m, int c, int d, int s, int index, double plaats, double grootte, bool globaal,
                   Shell& shell, const Instellingen& inst, GeometrieInvoer3D* invoer) {
  if (!BestaatGeval3D(m, c) || !BestaatStaaf3D(m, s) || d < 0 || d > 2) return false;
  const double L = KnoopAfstandStaaf3D(m, s);
  // Both ends of the bar are allowed places. The finite test is there for a NaN, which passes both
  // comparisons; it gets message 385, the same as a place beyond the bar.
  if (plaats < 0 || plaats > L || !std::isfinite(plaats)) {
    FoutMetGeluid3D(shell, inst, TekstGL3D(inst.TaalOffset, plaats < 0 ? 384 : 385));
    return false;
  }
  MaakStaafLastTabellen3D(m);
  auto& lijst = m.Puntlasten3D[static_cast<std::size_t>(c)][static_cast<std::size_t>(d)];
  // This test follows the growing of the tables, which may have cut the list to its count, and
  // precedes the step, so a refused index leaves no step open.
  if (index >= static_cast<int>(lijst.size())) return false;
  if (invoer) invoer->BeginLastStap(m, c, s, 0);
  // A negative index asks for a new load at the end of the list; the stored count is raised along
  // with it.
  if (index < 0) {
    lijst.push_back({});
    index = static_cast<int>(lijst.size()) - 1;
    m.AantalPuntlasten3D[static_cast<std::size_t>(c)][static_cast<std::size_t>(d)] = static_cast<int>(lijst.size());
  }
  // The reference is taken only after push_back, which may move the entries.
  Puntlast3D& p = lijst[static_cast<std::size_t>(index)];
  p.StaafNr = s, p.Plaats = plaats, p.Grootte = grootte, p.Globaal = globaal;
  if (invoer) invoer->EindLastStap(m);
  return true;
}

bool VerwijderPuntLast3D(Model& m, int c, int d, int s, int index, GeometrieInvoer3D* invoer) {
  if (!BestaatGeval3D(m, c) || d < 0 || d > 2) return false;
  MaakStaafLastTabellen3D(m);
  auto& lijst = m.Puntlasten3D[static_cast<std::size_t>(c)][static_cast<std::size_t>(d)];
  if (index < 0 || index >= static_cast<int>(lijst.size())) return false;
  // Bar 0 would make this a nodal step, so the number is kept at 1 or above.
  if (invoer) invoer->BeginLastStap(m, c, std::max(s, 1), 0);
  // Later loads move down one place, so an index kept from before the removal no longer fits them:
  // after removing 1, the old 2 is 1.
  lijst.erase(lijst.begin() + index);
  m.AantalPuntlasten3D[static_cast<std::size_t>(c)][static_cast<std::size_t>(d)] = static_cast<int>(lijst.size());
  if (invoer) invoer->EindLastStap(m);
  return true;
}

std::array<double, 4> LeesTemperatuurLast3D(const Model& m, int c, int s) {
  std::array<double, 4> t{0, 0, 0, 0};
  const auto& tb = m.TemperatuurBelastingen3D;
  if (c >= 0 && s >= 1 && static_cast<std::size_t>(c) < tb.size() &&
      static_cast<std::size_t>(s - 1) < tb[static_cast<std::size_t>(c)].size())
    t = tb[static_cast<std::size_t>(c)][static_cast<std::size_t>(s - 1)];
  // A fourth value of 0 is read as 1, because ZetTemperatuurLast3D refuses 0; a bar without a
  // temperature load thus starts with a value that can be entered.
  if (t[3] == 0) t[3] = 1;
  return t;
}

bool ZetTemperatuurLast3D(Model& m, int c, int s, const std::array<double, 4>& t, bool verwijder, Shell& shell,
                          const Instellingen& inst, GeometrieInvoer3D* invoer) {
  if (!BestaatGeval3D(m, c) || !BestaatStaaf3D(m, s)) return false;
  if (!verwijder && t[3] == 0) {
    FoutMetGeluid3D(shell, inst, TekstGL3D(inst.TaalOffset, 3224));
    return false;
  }
  MaakStaafLastTabellen3D(m);
  if (invoer) invoer->BeginLastStap(m, c, s, 0);
  auto& r = m.TemperatuurBelastingen3D[static_cast<std::size_t>(c)][static_cast<std::size_t>(s - 1)];
  if (verwijder) {
    // Only the first three values are cleared; the fourth stays as entered and is shown again by
    // the next read.
    r[0] = r[1] = r[2] = 0;
  } else {
    r = t;
    m.TemperatuurBelasting3DAanwezig = true;
  }
  if (invoer) invoer->EindLastStap(m);
  return true;
}

bool KopieerTemperatuurLast3D(Model& m, int c, int s, const std::array<double, 4>& t, const std::string& lijst,
                              Shell& shell, const Instellingen& inst) {
  if (!BestaatGeval3D(m, c) || !BestaatStaaf3D(m, s)) return false;
  // A copy needs a fourth value other than 0 and at least one of the first three other than 0;
  // otherwise there is no load to copy.
  if (t[3] == 0 || (t[0] == 0 && t[1] == 0 && t[2] == 0)) {
    WaarschuwingMetGeluid3D(shell, inst, TekstGL3D(inst.TaalOffset, 4118));
    return false;
  }
  std::vector<int> staven;
  if (!LeesLijstGL3D(lijst, false, m.AantalStaven, staven, shell, inst)) return false;
  MaakStaafLastTabellen3D(m);
  staven.insert(staven.begin(), s);
  for (int b : staven) m.TemperatuurBelastingen3D[static_cast<std::size_t>(c)][static_cast<std::size_t>(b - 1)] = t;
  m.TemperatuurBelasting3DAanwezig = true;
  shell.Informatie(TekstGL3D(inst.TaalOffset, 4119));
  return true;
}

bool VerwijderTemperatuurLast3D(Model& m, int c, int s, const std::string& lijst, Shell& shell,
                                const Instellingen& inst) {
  if (!BestaatGeval3D(m, c)) return false;
  if (!shell.VraagJaNeeStandaardNee(TekstGL3D(inst.TaalOffset, 4120), BoxSoort::Informatie)) return false;
  std::vector<int> staven;
  if (!LeesLijstGL3D(lijst, false, m.AantalStaven, staven, shell, inst)) return false;
  MaakStaafLastTabellen3D(m);
  // All four values go to 0 here, and LeesTemperatuurLast3D then returns the fourth as 1.
  for (int b : staven)
    if (b != s) m.TemperatuurBelastingen3D[static_cast<std::size_t>(c)][static_cast<std::size_t>(b - 1)] = {0, 0, 0, 0};
  shell.Informatie(TekstGL3D(inst.TaalOffset, 4121));
  return true;
}

std::vector<int> ControleerWillekeurigeLast3D(const std::array<double, 20>& w, double L, int richting) {
  // Each direction has four messages in a row: X starts at 3124, Y at 3128 and Z at 3132. A
  // direction outside 0 to 2 is clamped.
  const int basis = 3124 + 4 * std::clamp(richting, 0, 2);
  std::vector<int> f;
  // 1. Negative X-coordinates, one refusal each; else the first beyond the bar.
  for (int p = 0; p < 10; ++p)
    if (w[static_cast<std::size_t>(2 * p)] < 0) f.push_back(basis);
  if (f.empty())
    for (int p = 0; p < 10; ++p)
      if (w[static_cast<std::size_t>(2 * p)] > L) {
        f.push_back(basis + 1);
        break;
      }
  if (!f.empty()) return f;
  // 2. A polyline needs two points: x1 alone above 0 is one point.
  int positief = 0;
  for (int p = 0; p < 10; ++p)
    if (w[static_cast<std::size_t>(2 * p)] > 0) ++positief;
  // A first point at 0 is not counted as positive, so positions 0 and 3 also give a count of 1 but
  // are accepted as two points.
  if (positief == 1 && w[0] > 0) return {basis + 2};
  // 3. The points in rising order (pairs not in use hold 0).
  for (int p = 1; p < 10; ++p) {
    const double x = w[static_cast<std::size_t>(2 * p)], vorige = w[static_cast<std::size_t>(2 * p - 2)];
    // Equal positions are allowed, which lets the load jump at one place. Positions 1, 4, 3 are
    // refused at the third point, since 3 is less than 4.
    if (x > 0 && x < vorige) return {basis + 3};
  }
  return {};
}

bool ZetWillekeurigeLast3D(Model& m, int c, int s, int d, const std::array<double, 20>& w, bool globaal,
                           bool verwijder, Shell& shell, const Instellingen& inst, GeometrieInvoer3D* invoer) {
  if (!BestaatGeval3D(m, c) || !BestaatStaaf3D(m, s) || d < 0 || d > 2) return false;
  if (!verwijder) {
    const std::vector<int> f = ControleerWillekeurigeLast3D(w, KnoopAfstandStaaf3D(m, s), d);
    // All messages are shown before the refusal, so two negative positions give two messages.
    for (int n : f) FoutMetGeluid3D(shell, inst, TekstGL3D(inst.TaalOffset, n));
    if (!f.empty()) return false;
  }
  MaakStaafLastTabellen3D(m);
  if (invoer) invoer->BeginLastStap(m, c, s, 0);
  auto& geval = m.WillekeurigeBelastingen3D[static_cast<std::size_t>(c)];
  // The three direction lists are put in an array so that d can pick one of them.
  std::vector<WilStaafBelTypN3D>* r[3] = {&geval.XRichting, &geval.YRichting, &geval.ZRichting};
  WilStaafBelTypN3D& b = (*r[d])[static_cast<std::size_t>(s - 1)];
  // Each direction has its own flag here, so removal can clear it without touching the other two.
  b.Globaal = !verwijder && globaal;
  for (std::size_t i = 0; i < 20; ++i) b.Belasting[i] = verwijder ? 0 : w[i];
  m.WillekeurigeBelasting3DAanwezig = true;
  if (invoer) invoer->EindLastStap(m);
  return true;
}

// The text counts as global when the first letter of text 2892 occurs anywhere in it, in upper or
// lower case. Without that text in the chosen language the answer is false.
bool IsGlobaalTekst3D(const std::string& tekst, int taalOffset) {
  const std::string letter = TekstGL3D(taalOffset, 2892);
  if (letter.empty()) return false;
  // The cast to unsigned char is required, as toupper is undefined for negative char values such
  // as accented letters can have.
  const char l = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
  return std::any_of(tekst.begin(), tekst.end(),
                     [l](char ch) { return std::toupper(static_cast<unsigned char>(ch)) == l; });
}
