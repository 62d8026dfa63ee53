/*
 * Edits one number for each entry of the 2D design list. The constructor fills the grid from the
 * working model, with entry j in grid row j + 1, and OKUitvoeren reads the cells into a copy,
 * checks the list and then writes element 5 of each entry to the model.
 */
#include "barprops/ui/knikontwerpgegevensvenster.h"

#include <QLabel>
#include <QVBoxLayout>

#include "barprops/ontwerpgegevens.h"
#include "barprops/ui/gegevensgrid.h"
#include "barprops/ui/knikgegevenshulp.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

using namespace knikgegevens;

KnikOntwerpGegevensVenster::KnikOntwerpGegevensVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GegevensVenster(document, shell, eigenaar, "TKV2KnikAanvullendOntwerpoptie", "KV2KnikAanvullendOntwerpoptie") {
  MeldOpen(this);
  const int to = TaalOffset();
  setWindowTitle(Q(E(to, "Stijfheid UIT het vlak Euler-knik", "Stiffness OUT of plane Eulerian buckling",
                     "Steifigkeit AUS der Ebene für Knicken nach Euler")));
  StringGrid1 = MaakGrid(this, "StringGrid1", 2, {{{Tekst(823), "   [-]"}}, {{Tekst(824), "  " + TraagheidsEenheid(werk())}}});
  StringGrid1->ZetTekens(1, TekensGetalMetSpatie);
  StringGrid1->setToolTip(Q(E(to, "Invoer traagheidsmoment UIT het vlak", "Input moment of inertia OUT of plane",
                              "Eingabe Trägheitsmoment AUS der Ebene")));
  StringGrid1->ZetNummerHint(Q(Tekst(440) + Tekst(4451)));
  grid_ = new GegevensGrid(StringGrid1, shell, this);
  QVBoxLayout* v = Inhoud();
  v->addWidget(Vet(E(to, "Traagheidsmoment UIT het vlak", "Moment of inertia OUT of plane", "Trägheitsmoment AUS der Ebene"), this));
  v->addWidget(StringGrid1, 1);
  MaakOnderregel(Tekst(436));

  // The list's values: entry j at element j.
  Model& m = werk();
  const int n = m.OntwerpOptie.Aantal;
  // Entries count from 1 and element 0 is left unused, so 3 entries need a list of 4. The list
  // only grows here; a longer one keeps its length.
  if (m.OntwerpOptie.Eigenschappen2D.size() < static_cast<std::size_t>(n + 1))
    m.OntwerpOptie.Eigenschappen2D.resize(static_cast<std::size_t>(n + 1));
  StringGrid1->SetRowCount(n + 2);
  for (int j = 1; j <= n; ++j) {
    const double i = m.OntwerpOptie.Eigenschappen2D[static_cast<std::size_t>(j)][5];
    StringGrid1->ZetCel(0, j + 1, StrInt(j, 4));
    // The grid gets the number itself beside its formatted text.
    grid_->ZetWaarde(1, j + 1, i, FormatFloat(Formaat00000E00, i));
  }
  grid_->Wis();
  GridMaat(StringGrid1, n);
}

KnikOntwerpGegevensVenster::~KnikOntwerpGegevensVenster() {
  MeldGesloten(this);
}

// Works on the copy w, so the first cell that cannot be read, or a failed list check, returns
// false before anything is written to the model.
bool KnikOntwerpGegevensVenster::OKUitvoeren() {
  StringGrid1->SluitEditor();
  Model w = werk();
  auto fout = [this](const std::string& f) { Fout(f); };
  for (int j = 1; j <= w.OntwerpOptie.Aantal; ++j)
    if (!LeesCel(grid_, 1, j, w.OntwerpOptie.Eigenschappen2D[static_cast<std::size_t>(j)][5], fout, true)) return false;
  if (const std::string f = ControleKnikOntwerpLijst(w, TaalOffset()); !f.empty()) {
    Fout(f);
    return false;
  }
  auto& doel = model().OntwerpOptie.Eigenschappen2D;
  // The constructor may have lengthened the working list while the model's list stayed short, so
  // that one is made long enough before the loop indexes it.
  if (doel.size() < w.OntwerpOptie.Eigenschappen2D.size()) doel.resize(w.OntwerpOptie.Eigenschappen2D.size());
  // Assigns element 5 alone; the other properties of each entry stay as the model has them.
  for (int j = 1; j <= w.OntwerpOptie.Aantal; ++j)
    doel[static_cast<std::size_t>(j)][5] = w.OntwerpOptie.Eigenschappen2D[static_cast<std::size_t>(j)][5];
  return true;
}
