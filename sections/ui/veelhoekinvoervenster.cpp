/*
 * Shows the outline and the holes as two tables of coordinates and turns the cells back into
 * points on request. The constructor copies the given points into the cells, after which the
 * tables stand alone: changes reach the caller only through Lees. Each table's count box sets its
 * number of rows, so a count must be set before cells are filled. In the second table a hole
 * number on each row tells which points belong together.
 */
#include "sections/ui/veelhoekinvoervenster.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

namespace {

std::string ViTekst(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

/// "Row r: "s" is not a number."
std::string ViRijFout(int r, const std::string& s) {
  // The row number goes in first, so a "%d" typed in the refused cell is not taken for the marker.
  // A translation that lacks a marker is left without that part.
  std::string t = ViTekst(9896);
  if (auto p = t.find("%d"); p != std::string::npos) t.replace(p, 2, std::to_string(r));
  if (auto p = t.find("%s"); p != std::string::npos) t.replace(p, 2, s);
  return t;
}

/// A grid of numbered points with `kolommen` value columns and its point-count box.
StringGrid* ViTabel(QWidget* ouder, const char* naam, const std::vector<std::string>& koppen, QSpinBox*& aantal,
                    const char* aantalNaam, QVBoxLayout* v) {
  // Column 0 holds the point numbers, so heading k lands in column k + 1 and the grid has one
  // column more than there are headings.
  auto* g = new StringGrid(ouder);
  g->setObjectName(naam);
  g->SetFixedRows(1);
  g->SetFixedCols(1);
  g->SetColCount(static_cast<int>(koppen.size()) + 1);
  g->ZetCel(0, 0, "");
  for (std::size_t k = 0; k < koppen.size(); ++k) {
    g->ZetCel(static_cast<int>(k) + 1, 0, koppen[k]);
    g->ZetTekens(static_cast<int>(k) + 1, TekensGetalMetSpatie);
  }
  auto* h = new QHBoxLayout;
  h->addWidget(new QLabel(Q(ViTekst(9891)), ouder));
  aantal = new QSpinBox(ouder);
  aantal->setObjectName(aantalNaam);
  aantal->setRange(0, 10000);
  h->addWidget(aantal);
  h->addStretch(1);
  v->addLayout(h);
  v->addWidget(g, 1);
  // Row 0 is the heading, so a count of 4 gives rows 0 to 4, numbered 1 to 4. With the grid as
  // context the connection ends when the grid does.
  QObject::connect(aantal, &QSpinBox::valueChanged, g, [g](int n) {
    g->SetRowCount(n + 1);
    for (int r = 1; r <= n; ++r) g->ZetCel(0, r, StrInt(r, 4));
  });
  return g;
}

}  // namespace

VeelhoekInvoerVenster::VeelhoekInvoerVenster(const InvoerDocument& document, const Veelhoek& omtrek,
                                             const std::vector<Veelhoek>& gaten, QWidget* eigenaar)
    : QWidget(eigenaar, Qt::Tool) {
  MeldOpen(this);
  setObjectName("TDoorsnedeInvoer");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(ViTekst(9883)));
  const TEenheden& e = document.model().Eenheden;
  const std::string l = e[0] == 1 ? (e[1] == 2 || e[1] == 4 ? "mm" : "m") : (e[1] == 2 ? "ft" : "in");
  auto* h = new QHBoxLayout(this);
  auto* g1 = new QGroupBox(Q(ViTekst(9881)), this);
  auto* v1 = new QVBoxLayout(g1);
  StringGrid1 = ViTabel(g1, "StringGrid1", {"X [" + l + "]", "Y [" + l + "]"}, SpinEdit1, "SpinEdit1", v1);
  auto* g2 = new QGroupBox(Q(ViTekst(9882)), this);
  auto* v2 = new QVBoxLayout(g2);
  StringGrid2 = ViTabel(g2, "StringGrid2", {ViTekst(9892), "X [" + l + "]", "Y [" + l + "]"}, SpinEdit2, "SpinEdit2", v2);
  h->addWidget(g1);
  h->addWidget(g2);
  // The points held so far.
  SpinEdit1->setValue(std::max(static_cast<int>(omtrek.size()), 4));
  // The count box shows at least 4 points: an outline of three fills rows 1 to 3 and leaves row 4
  // blank, which Lees skips.
  for (std::size_t i = 0; i < omtrek.size(); ++i) {
    StringGrid1->ZetCel(1, static_cast<int>(i) + 1, FloatToStr(omtrek[i].x));
    StringGrid1->ZetCel(2, static_cast<int>(i) + 1, FloatToStr(omtrek[i].y));
  }
  int n = 0;
  // All holes share one table, so its length is the sum of their points: holes of 4 and 3 points
  // need 7 rows.
  for (const Veelhoek& g : gaten) n += static_cast<int>(g.size());
  SpinEdit2->setValue(n);
  int r = 1;
  for (std::size_t k = 0; k < gaten.size(); ++k)
    for (const VeelhoekPunt& p : gaten[k]) {
      // Hole numbers start at 1, while the vector starts at 0. In the example of 4 and 3 points,
      // rows 1 to 4 get "1" and rows 5 to 7 get "2".
      StringGrid2->ZetCel(1, r, std::to_string(k + 1));
      StringGrid2->ZetCel(2, r, FloatToStr(p.x));
      StringGrid2->ZetCel(3, r, FloatToStr(p.y));
      ++r;
    }
  resize(sizeHint().expandedTo(QSize(560, 380)));
}

VeelhoekInvoerVenster::~VeelhoekInvoerVenster() { MeldGesloten(this); }

// On false, `fout` names the table and the row, and the outputs may hold the points read before
// the refused cell; a caller that must keep its old points passes temporaries.
bool VeelhoekInvoerVenster::Lees(Veelhoek& omtrek, std::vector<Veelhoek>& gaten, std::string& fout) const {
  auto leeg = [](const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; };
  auto getal = [&](const StringGrid* g, int k, int r, double& x) {
    const std::string s = g->Cel(k, r);
    if (ParseCellReal(s, x)) return true;
    fout = ViRijFout(r, s);
    return false;
  };
  omtrek.clear();
  gaten.clear();
  for (int r = 1; r < StringGrid1->RowCount(); ++r) {
    // Only a row that is blank in both cells is skipped; a half-filled row goes to the parser.
    // Blank rows may stand between points, since the row number is not stored.
    if (leeg(StringGrid1->Cel(1, r)) && leeg(StringGrid1->Cel(2, r))) continue;
    VeelhoekPunt p;
    // Reading stops at the first refused cell, so the message concerns X when both are wrong.
    if (!getal(StringGrid1, 1, r, p.x) || !getal(StringGrid1, 2, r, p.y)) {
      fout = ViTekst(9881) + ": " + fout;
      return false;
    }
    omtrek.push_back(p);
  }
  // Collects points by hole number, so the rows of one hole need not be adjacent; within a hole
  // they keep their row order.
  std::map<int, Veelhoek> perGat;
  for (int r = 1; r < StringGrid2->RowCount(); ++r) {
    if (leeg(StringGrid2->Cel(1, r)) && leeg(StringGrid2->Cel(2, r)) && leeg(StringGrid2->Cel(3, r))) continue;
    int gat = 0;
    VeelhoekPunt p;
    // A number below 1 is refused with the same message as text that is no whole number.
    if (!ParseInteger(StringGrid2->Cel(1, r), gat) || gat < 1) {
      fout = ViTekst(9882) + ": " + ViRijFout(r, StringGrid2->Cel(1, r));
      return false;
    }
    if (!getal(StringGrid2, 2, r, p.x) || !getal(StringGrid2, 3, r, p.y)) {
      fout = ViTekst(9882) + ": " + fout;
      return false;
    }
    perGat[gat].push_back(p);
  }
  // The map runs in rising order and the numbers themselves are dropped: holes typed as 2 and 5
  // become entries 0 and 1, and show as 1 and 2 when the window is next filled from them.
  for (auto& [nr, g] : perGat) gaten.push_back(std::move(g));
  return true;
}
