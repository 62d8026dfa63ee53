/*
 * Keeps the mass and the inertias of each node in a row of KnoopMassas, one value per grid column,
 * and converts them to and from cell text. Two constant descriptions hold what differs between
 * plane and space frames: the number of columns, the reserve row and when checking stops. Values
 * are read through WaardeMassatabel, and writing functions size the table first.
 */
#include "tables/massatabel.h"

#include <algorithm>

#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

namespace {

using tabelindex::Idx;

const MassaKolommen kMassa2D{Dimensie::TweeD, "Form41", "TForm41", 1, 150, 150, 0, true, true, true, false};
const MassaKolommen kMassa3D{Dimensie::DrieD, "Form93", "TForm93", 3, 130, 175, 4336, false, false, false, true};

bool Metrisch(const Model& m) { return m.Eenheden[0] == 1; }

// Node 4, column 2 is read from [3][1]; a value that is not stored counts as 0, so a table that
// was never sized can still be shown and checked.
double WaardeMassatabel(const Model& m, int knoop, int kol) {
  const auto& k = m.KnoopMassas;
  const std::size_t r = Idx(knoop - 1), c = Idx(kol - 1);
  return knoop >= 1 && r < k.size() && c < k[r].size() ? k[r][c] : 0.0;
}

bool IsMassaKolom(Dimensie d, int kol) { return kol >= KolomMassa && kol <= MassaKolommenVan(d).LaatsteKolom(); }

}  // namespace

const MassaKolommen& MassaKolommenVan(Dimensie d) { return d == Dimensie::TweeD ? kMassa2D : kMassa3D; }

void OpenMassaTabel(Model& m, Dimensie d) {
  const MassaKolommen& k = MassaKolommenVan(d);
  // Ten nodes give 11 rows of 2 values in a plane frame and 10 rows of 4 in space.
  const std::size_t n = Idx(std::max(m.AantalKnopen, 0)) + (k.reserveRij ? 1 : 0);
  const std::size_t breed = Idx(k.LaatsteKolom());
  if (m.KnoopMassas.size() < n) m.KnoopMassas.resize(n);
  for (auto& r : m.KnoopMassas)
    if (r.size() < breed) r.resize(breed, 0.0);
}

std::string MassaEenheid(const Model& m) { return Metrisch(m) ? "kg" : "lb"; }

std::string TraagheidEenheid(const Model& m) {
  // Code 2 means mm2 here but ft2 below, so the mass unit has to be settled first.
  if (Metrisch(m)) return (m.Eenheden[1] == 2 || m.Eenheden[1] == 4) ? "kg.mm2" : "kg.m2";
  return m.Eenheden[1] == 2 ? "lb.ft2" : "lb.in2";
}

std::string MassaCelTekst(const Model& m, int knoop, int kol) {
  return FormatFloat(Formaat00000E00, WaardeMassatabel(m, knoop, kol));
}

bool SchrijfMassaCel(Model& m, Dimensie d, int knoop, int kol, const std::string& tekst) {
  if (knoop < 1 || knoop > m.AantalKnopen || !IsMassaKolom(d, kol)) return false;
  double w = 0;
  if (!LeesGetalCel(tekst, w)) return false;
  OpenMassaTabel(m, d);
  m.KnoopMassas[Idx(knoop - 1)][Idx(kol - 1)] = w;
  return true;
}

std::string MassaCelFout(int taalOffset, int knoop, const std::string& kop, const std::string& tekst) {
  double w = 0;
  if (LeesGetalCel(tekst, w)) return {};
  // An empty cell is no number either, but gets its own message; it is not read as 0.
  return CelFoutTekst(taalOffset, true, knoop, kop, tekst, IsLegeCel(tekst) ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal);
}

std::vector<std::string> ControleerMassas(const Model& m, Dimensie d, int taalOffset) {
  const MassaKolommen& beschrijving = MassaKolommenVan(d);
  std::vector<std::string> fouten;
  for (int k = 1; k <= m.AantalKnopen; ++k) {
    // Written as a negated comparison so that a NaN is refused along with negative values.
    if (!(WaardeMassatabel(m, k, KolomMassa) >= 0)) {
      fouten.push_back(TResourceLocalizer::Tekst(taalOffset, 1592) + std::to_string(k));
      break;
    }
    for (int c = KolomTraagheid; c <= beschrijving.LaatsteKolom(); ++c)
      if (!(WaardeMassatabel(m, k, c) >= 0)) {
        fouten.push_back(TResourceLocalizer::Tekst(taalOffset, 1593) + std::to_string(k));
        // Leaves only the column loop, so a node with two negative inertias is reported once.
        break;
      }
    // In space the loop goes on: a negative inertia at node 2 and a negative mass at node 5 give
    // two messages, in a plane frame only the first.
    if (beschrijving.traagheidStopt && !fouten.empty()) break;
  }
  return fouten;
}

void KopieerMassaWaarde(Model& m, Dimensie d, int kol, int bron, int doel) {
  if (bron < 1 || doel < 1 || bron > m.AantalKnopen || doel > m.AantalKnopen || !IsMassaKolom(d, kol)) return;
  OpenMassaTabel(m, d);
  // Copies the stored double, not the rounded cell text, so no digits are lost.
  m.KnoopMassas[Idx(doel - 1)][Idx(kol - 1)] = WaardeMassatabel(m, bron, kol);
}
