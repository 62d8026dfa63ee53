/*
 * Turns the typed case list of the envelope dialogs into numbers through the shared list reader,
 * giving it the message texts for base cases or combinations, and proposes the full range as text.
 */
#include "plot2d/omhullendenbereik.h"

#include "core/instellingen.h"
#include "core/shell.h"
#include "numbers/bereik.h"
#include "texts/localizer.h"

bool LeesBereikOmhullenden(const std::string& tekst, bool basis, int aantal, const Instellingen& in, Shell& shell,
                           std::vector<int>& lijst) {
  const int taal = in.TaalOffset;
  // An empty list chooses nothing: refused as an empty item.
  if (tekst.empty()) {
    if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    shell.Fout(TResourceLocalizer::Tekst(taal, 1418));
    return false;
  }
  BereikMeldingen meld;
  meld.Tekens = 1417;
  meld.Nul = 1418;
  meld.TeGroot = TResourceLocalizer::Tekst(taal, basis ? 1419 : 1421) + TResourceLocalizer::Tekst(taal, basis ? 1420 : 1422);
  bool fout = false;
  std::int32_t laatste = -1;
  TBereik gelezen;
  LeesGeneratieInvoer(tekst, fout, laatste, gelezen, aantal, in, shell, meld);
  if (fout || laatste < 0) return false;
  // `laatste` is the index of the last number read, not a count: "1,3-6" gives 4 and so five
  // numbers. `lijst` is first touched here, after the last refusal.
  lijst.assign(gelezen.begin(), gelezen.begin() + laatste + 1);
  return true;
}

std::string VolledigBereik(int aantal) { return aantal == 1 ? "1" : "1-" + std::to_string(aantal); }
