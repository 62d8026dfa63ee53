/*
 * Builds the section-shape part of a window: a choice grid with its button row, and five tabs that
 * each hold the data grid of one shape. The choice grid must exist before its column is laid out,
 * and MaakVormGrids must have filled the grid array before the scrolling is coupled or the sizes
 * are set. One shape index from 0 to 4 runs through the tabs and arrays; in the choice grid the
 * same shape sits one column higher.
 */
#include "barprops/ui/doorsnedevormgrids.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "barprops/ui/gegevensgrid.h"
#include "core/algemeen.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/uitlegplaatje.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

// The least a shape page keeps on a small screen [px]: its tab bar scrolls, a grid shows a
// few columns and rows.
constexpr int kMinsteVormBreedte = 300;
constexpr int kMinsteVormHoogte = 90;

}  // namespace

// Hands the new grid back through `grid` and returns the data layer on top of it; both are created
// with `venster` as parent. Columns 1 to `vinken` become tick columns.
GegevensGrid* MaakVormKeuze(QWidget* venster, Shell& shell, StringGrid*& grid, int kolommen, int vinken,
                            std::function<void(int kol, int rij)> gedrukt, std::function<void(int vorm)> toonVorm) {
  grid = new StringGrid(venster);
  grid->setObjectName("StringGrid1");
  grid->SetFixedRows(2);
  grid->SetColCount(kolommen);
  auto* keuze = new GegevensGrid(grid, shell, venster);
  for (int k = 1; k <= vinken; ++k) keuze->ZetVinkKolom(k);
  keuze->VinkGedrukt = std::move(gedrukt);
  // A click in a shape column (headings too) shows that shape's tab.
  auto toon = [g = grid, toonVorm = std::move(toonVorm)](int k) {
    // The signals count from the first column that is not fixed. With one fixed column, a press on
    // k = 0 gives column 1 and so shape 0; columns outside 1 to 5 are ignored. The pointer is
    // captured by value because `grid` itself is a reference to the caller's variable.
    const int kol = k + g->FixedCols();
    if (kol >= 1 && kol <= 5) toonVorm(kol - 1);
  };
  QObject::connect(grid, &QTableWidget::cellPressed, venster, [toon](int, int k) { toon(k); });
  // Headings do not send cellPressed, so they need their own connection.
  QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionPressed, venster, toon);
  return keuze;
}

QVBoxLayout* MaakVormKeuzeKolom(QWidget* venster, int taalOffset, StringGrid* grid, const std::vector<const char*>& knoppen,
                                std::function<void(int kol)> gelijk) {
  // The layout has no parent yet; the caller has to place it in the window.
  auto* links = new QVBoxLayout();
  auto* kop = new QLabel(Q(EigenTekst(taalOffset, "Keuze type doorsnede", "Choice type of section", "Wahl der Querschnittsform")),
                         venster);
  kop->setObjectName("Label1");
  links->addWidget(kop);
  links->addWidget(grid, 1);
  auto* rij = new QHBoxLayout();
  for (std::size_t i = 0; i < knoppen.size(); ++i) {
    auto* b = new QPushButton(Q(TResourceLocalizer::Tekst(taalOffset, 437)), venster);
    b->setObjectName(knoppen[i]);
    rij->addWidget(b);
    // The buttons share one caption and differ by position: the second in `knoppen` calls `gelijk`
    // with column 2. The index is captured by value, as the loop variable is gone when the click
    // comes.
    QObject::connect(b, &QPushButton::clicked, venster, [gelijk, kol = static_cast<int>(i) + 1] { gelijk(kol); });
  }
  links->addLayout(rij);
  return links;
}

// Calls `knoppen` once for each shape while its page is being built, so that the caller can add
// its own buttons to the row. It must be callable, as it is not tested for being empty.
void MaakVormGrids(QWidget* venster, Shell& shell, QTabWidget* tabs, int taalOffset, std::array<StringGrid*, 5>& grids,
                   std::array<GegevensGrid*, 5>& gegevens,
                   const std::function<void(int vorm, GegevensGrid* gg, QWidget* pagina, QHBoxLayout* rij)>& knoppen) {
  auto T = [taalOffset](const char* nl, const char* en, const char* de) { return EigenTekst(taalOffset, nl, en, de); };
  auto Tekst = [taalOffset](int n) { return TResourceLocalizer::Tekst(taalOffset, n); };
  // The order is that of the shapes, not of the numbers in the names, and must stay in step with
  // the titles and pictures below.
  const char* namen[] = {"StringGrid4", "StringGrid2", "StringGrid3", "StringGrid5", "StringGrid9"};
  const std::string titels[] = {T("Rechthoekige massieve doorsnede", "Rectangular massive shape", "Rechteckiger Vollquerschnitt"),
                                T("I- of H-doorsnede", "I or H shape", "I- oder H-Querschnitt"),
                                T("Rechthoekige holle doorsnede", "Rectangular hollow shape", "Rechteckhohlprofil"),
                                T("Ronde holle doorsnede", "Circular hollow shape", "Rundhohlprofil"),
                                T("U-doorsnede", "U shape", "U-Querschnitt")};
  for (int v = 0; v < 5; ++v) {
    const auto i = static_cast<std::size_t>(v);
    auto* pagina = new QWidget(tabs);
    auto* lay = new QVBoxLayout(pagina);
    auto* g = new StringGrid(pagina);
    g->setObjectName(namen[i]);
    g->SetFixedRows(2);
    grids[i] = g;
    auto* gg = new GegevensGrid(g, shell, venster);
    gegevens[i] = gg;
    // The shape's picture with its dimensions, beside the grid (not for the massive rectangle).
    static const char* const vormPlaatjes[] = {"", "ihprofiel", "kokerprofiel", "buisprofiel", "uprofiel"};
    auto* bovenRij = new QHBoxLayout();
    bovenRij->addWidget(g, 1);
    if (*vormPlaatjes[i]) {
      const std::string beeld = QString("VormPlaatje%1").arg(v).toStdString();
      // Without a label the grid simply takes the whole row. The object name carries the shape
      // index, and PasVormGridsAan looks up "VormPlaatje1" by it.
      if (QLabel* l = MaakUitlegLabel(pagina, vormPlaatjes[i], instellingen().TaalKeuzeNr, beeld.c_str()))
        bovenRij->addWidget(l, 0, Qt::AlignTop);
    }
    lay->addLayout(bovenRij, 1);
    auto* rij = new QHBoxLayout();
    // By now the array entries of this shape and of the earlier ones are filled, but those of
    // later shapes are not. The stretch that follows pushes undo and redo to the right of the
    // caller's buttons.
    knoppen(v, gg, pagina, rij);
    rij->addStretch(1);
    auto* undo = new QPushButton(Q(Tekst(4349)), pagina);
    // These names count from 1, so shape 0 has UndoButton1, whereas the picture names use the
    // index itself.
    undo->setObjectName(QString("UndoButton%1").arg(v + 1));
    auto* redo = new QPushButton(Q(Tekst(4348)), pagina);
    redo->setObjectName(QString("RedoButton%1").arg(v + 1));
    undo->setToolTip(Q(Tekst(4349) + " (cltr-Z)"));
    redo->setToolTip(Q(Tekst(4348) + " (cltr-Y)"));
    rij->addWidget(undo);
    rij->addWidget(redo);
    gg->ZetUndoKnoppen(undo, redo);
    lay->addLayout(rij);
    if (v == 3)
      lay->addWidget(new QLabel(Q(T("Invoer wanddikte is voldoende", "Input wall thickness is sufficient",
                                    "Eingabe der Wanddicke genügt") +
                                  "\n" +
                                  T("uit oppervlak en traagheidsmoment volgt de diameter al",
                                    "from area and moment of inertia the diameter can be calculated already",
                                    "aus Fläche und Trägheitsmoment folgt der Durchmesser bereits")),
                                pagina));
    tabs->addTab(pagina, Q(titels[i]));
  }
}

// Keeps the rows of the choice grid and the five shape grids level. The two-way connections do not
// run on forever, because a scroll bar reports a value only when it has changed.
void KoppelVormScrollen(QWidget* venster, StringGrid* keuze, const std::array<StringGrid*, 5>& grids) {
  for (StringGrid* g : grids) {
    QObject::connect(keuze->verticalScrollBar(), &QScrollBar::valueChanged, g->verticalScrollBar(), &QScrollBar::setValue);
    QObject::connect(g->verticalScrollBar(), &QScrollBar::valueChanged, keuze->verticalScrollBar(), &QScrollBar::setValue);
    // A scroll bar limits a value to its range, so a grid whose range was still too short missed
    // the position; it is fetched again once the range changes.
    QObject::connect(g->verticalScrollBar(), &QScrollBar::rangeChanged, venster,
                     [keuze, g] { g->verticalScrollBar()->setValue(keuze->verticalScrollBar()->value()); });
  }
}

// Sets the sizes from the contents, so the grids should hold their headings and rows by now. It
// first asks for the wanted sizes and then takes back what the screen cannot give.
void PasVormGridsAan(StringGrid* keuze, QTabWidget* tabs, const std::array<StringGrid*, 5>& grids, int rijen) {
  for (StringGrid* g : grids) {
    g->resizeColumnsToContents();
    // At most 8 rows count towards the minimum height, and never more than 320 pixels; with 20
    // rows the grid asks for 8 and scrolls the rest.
    g->setMinimumHeight(std::min(g->VolledigeMaat(std::min(rijen, 8)).height(), 320));
  }
  keuze->resizeColumnsToContents();
  keuze->setMinimumWidth(keuze->VolledigeMaat(1).width());
  // The I or H page holds its grid and the shape's picture beside it.
  const QLabel* plaatje = tabs->count() > 1 ? tabs->widget(1)->findChild<QLabel*>("VormPlaatje1") : nullptr;
  // The 6 pixels are added only when there is a picture.
  const int naast = plaatje ? plaatje->sizeHint().width() + 6 : 0;
  // The wider of the page contents and the tab bar decides, up to 900. A grid of 600 with a
  // picture of 200 gives 600 + 30 + 206 = 836, which wins from a tab bar of 700 + 10.
  tabs->setMinimumWidth(
      std::min(std::max(grids[1]->VolledigeMaat(1).width() + 30 + naast, tabs->tabBar()->sizeHint().width() + 10), 900));
  // On a small screen the window still fits, its frame counted in: the tabs give up width
  // (their grids scroll sideways) and the grids height (they scroll their rows).
  QWidget* venster = tabs->window();
  // Falls back on the primary screen; with no screen at all there is nothing to fit to.
  const QScreen* scherm = venster->screen() ? venster->screen() : QGuiApplication::primaryScreen();
  if (!scherm) return;
  const QSize ruimte = scherm->availableGeometry().size() - KaderRand(venster);
  // If the window needs 1300 and 1200 is available, a tab width of 836 drops to 736. The choice
  // grid keeps its full width, and the tabs stop at their least width even if the window is then
  // still too wide.
  if (const int teBreed = venster->minimumSizeHint().width() - ruimte.width(); teBreed > 0)
    tabs->setMinimumWidth(std::max(tabs->minimumWidth() - teBreed, kMinsteVormBreedte));
  // Each grid gives up the whole excess rather than a share, since the pages lie behind one
  // another and their heights do not add up. A grid of 250 with an excess of 200 stops at 90.
  if (const int teHoog = venster->minimumSizeHint().height() - ruimte.height(); teHoog > 0)
    for (StringGrid* g : grids) g->setMinimumHeight(std::max(g->minimumHeight() - teHoog, kMinsteVormHoogte));
  // Leaves no cell current in any of the grids.
  keuze->setCurrentItem(nullptr);
  for (StringGrid* g : grids) g->setCurrentItem(nullptr);
}
