/*
 * Lays out, finds and reads the sheets of the load tables. For export, LastBladNamen gives the
 * sheet names and MaakLastBlad a sheet with its headings, ready for data rows. For import,
 * ZoekLastBladen matches such names against the sheets read, after which the other functions check
 * the rows and read single cells, throwing WerkboekInvoerFout on what they refuse. No state is
 * kept between calls.
 */
#include "workbooks/werkboekbelastingen.h"

#include <cmath>
#include <limits>

#include "core/algemeen.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"

namespace {

std::string WblTekst(int taalOffset, int positie) { return TResourceLocalizer::Tekst(taalOffset, positie); }

/// "Nothing has been copied from the workbook. Sheet "X", cell B3"
std::string WblCelPlaats(const GelezenBlad& blad, int rij, int kol, int taalOffset) {
  return NietsGekopieerdCel(blad, rij, kol, taalOffset);
}

std::string WblCelTekst(const WerkboekWaarde& w) {
  switch (w.soort) {
    case WerkboekWaarde::Soort::Tekst:
      return w.tekst;
    case WerkboekWaarde::Soort::Waarheid:
      return w.getal != 0 ? "TRUE" : "FALSE";
    case WerkboekWaarde::Soort::Getal:
      return ExacteGetalTekst(w.getal);
    case WerkboekWaarde::Soort::Leeg:
      break;
  }
  return {};
}

}  // namespace

std::string LastCelPlaats(const GelezenBlad& blad, int rij, int kol, int taalOffset) {
  return WblCelPlaats(blad, rij, kol, taalOffset);
}

std::vector<std::string> LastBladNamen(int gevallen, bool richtingGewijs, int taalOffset) {
  const std::string richtingen[3] = {WblTekst(taalOffset, 370), WblTekst(taalOffset, 371), WblTekst(taalOffset, 372)};
  // "Load no. " and the case: two blanks before the number, as the tabs show it.
  return BladNamen(WblTekst(taalOffset, 1399), std::max(gevallen, 1), richtingGewijs, richtingen);
}

Werkblad MaakLastBlad(std::string naam, std::vector<WerkbladKolom> kolommen,
                      std::vector<std::vector<std::string>> koppen, bool actief) {
  Werkblad b;
  b.Naam = std::move(naam);
  b.Kolommen = std::move(kolommen);
  b.Koppen = std::move(koppen);
  // Counted on b.Koppen, since koppen has been moved from by now.
  b.BevriesRij = static_cast<int>(b.Koppen.size());
  b.BevriesKolom = 0;
  b.KoppenKleur = LastKopKleur;
  b.Actief = actief;
  return b;
}

// The pointers returned point into bladen, so that vector must outlive them unchanged. A name is
// tried as it stands, then in the other languages, and last as the only sheet of a table of one
// sheet.
std::vector<const GelezenBlad*> ZoekLastBladen(const std::vector<GelezenBlad>& bladen,
                                               const std::vector<std::string>& namen, int taalOffset) {
  std::vector<const GelezenBlad*> gevonden;
  for (const std::string& naam : namen) {
    const GelezenBlad* blad = nullptr;
    for (const GelezenBlad& b : bladen)
      if (b.Naam == naam) blad = &b;
    // A workbook written while another language was chosen names its sheets in that language.
    for (int taal : {10000, 20000, 30000}) {
      if (blad || taal == taalOffset) break;
      std::string ander = naam;
      for (int positie : {1399, 370, 371, 372}) {
        const std::string hier = WblTekst(taalOffset, positie), daar = WblTekst(taal, positie);
        // Swaps the translated parts and keeps the case number: in "X-direction; Load no.  2"
        // texts 1399 and 370 are replaced and the 2 stays. An empty text would be found at
        // position 0 and put the other text in front, hence the test.
        if (const size_t p = ander.find(hier); !hier.empty() && p != std::string::npos) ander.replace(p, hier.size(), daar);
      }
      for (const GelezenBlad& b : bladen)
        if (b.Naam == ander) blad = &b;
    }
    // A file converted from another format names its one sheet after itself.
    if (!blad && namen.size() == 1 && bladen.size() == 1) blad = &bladen.front();
    if (!blad) throw WerkboekInvoerFout(WblTekst(taalOffset, 9691) + "\"" + naam + "\".");
    gevonden.push_back(blad);
  }
  return gevonden;
}

bool LeesGlobaalVlag(const GelezenBlad& blad, int rij, int kol, int taalOffset) {
  const WerkboekWaarde& w = blad.Cel(rij, kol);
  if (w.IsLeeg()) return false;
  // A number or a boolean leaves t empty and so ends in the refusal below; 1 or TRUE is not taken
  // as global.
  const std::string t = w.soort == WerkboekWaarde::Soort::Tekst ? HoofdLetters(Bijgesneden(w.tekst)) : std::string();
  if (t == "Y" || t == "J") return true;
  if (t == "N") return false;
  throw WerkboekInvoerFout(WblCelPlaats(blad, rij, kol, taalOffset) + ": \"" + WblCelTekst(w) + "\"" +
                           WblTekst(taalOffset, 9920));
}

double LeesLastWaarde(const GelezenBlad& blad, int rij, int kol, int taalOffset, double model) {
  if (blad.Cel(rij, kol).IsLeeg()) return 0.0;
  return LeesWerkboekGetal(blad, rij, kol, taalOffset, model);
}

void ControleerPerRijBlad(const GelezenBlad& blad, int n, bool perKnoop, int taalOffset) {
  ControleerWerkboekVolgorde(blad, n, taalOffset);
  const int rijen = WerkboekDataRijen(blad);
  if (rijen <= n) return;
  // A row after the last node or bar: a number beyond the model is refused as such, any
  // other row as one too many.
  const int rij = EersteWerkboekRij + n;
  // Called for its exception alone: with n = 5 the row looked at is 7, where a 6 or an empty cell
  // is refused here, while a repeated 3 goes on to the refusal below.
  LeesWerkboekNummer(blad, rij, 1, n, taalOffset);
  throw WerkboekInvoerFout(WblCelPlaats(blad, rij, 1, taalOffset) + ": " +
                           WblTekst(taalOffset, perKnoop ? 9697 : 9698) + std::to_string(n) + ".");
}

int LijstRijen(const GelezenBlad& blad, int eersteRij, int kol) {
  // Starts one row before the list, so that no filled cell gives 0; with eersteRij 3 and the last
  // bar number in row 7 the result is 5, empty rows in between included.
  int laatste = eersteRij - 1;
  for (const auto& [plaats, w] : blad.Cellen)
    if (plaats.second == kol && plaats.first >= eersteRij && !w.IsLeeg()) laatste = std::max(laatste, plaats.first);
  return laatste - eersteRij + 1;
}
