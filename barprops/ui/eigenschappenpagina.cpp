/*
 * Builds the shared parts of a bar-property page and shows or closes the window that holds it. The
 * makers put their buttons in a list and mark them with dynamic properties. The page builder reads
 * those marks to sort the buttons into the row above the grid, the arrow row or the row under the
 * grid. Arrows and column buttons stand in no layout: placing routines compute their position from
 * the grid's header, and callers get these routines to run again after a change that the header
 * does not signal.
 */
#include "barprops/ui/eigenschappenpagina.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "barprops/eigenschappentabel.h"
#include "barprops/ui/eigenschappengrid.h"
#include "barprops/ui/kopieerpijl.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "model/model.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"

namespace {
std::string Tekst(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

QLabel* EigenschappenNoot(const QString& tekst, QWidget* ouder, bool rood) {
  auto* l = new QLabel(tekst, ouder);
  l->setWordWrap(true);
  if (rood) l->setStyleSheet("color: red;");
  return l;
}

namespace {

// Answers a click on a note with a question for help.
class HelpKlik : public QObject {
 public:
  // The label owns its filter, so the filter lives exactly as long as the label it watches.
  explicit HelpKlik(QLabel* noot) : QObject(noot) { noot->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // Events other than a button release pass on to the label; the release itself is consumed.
    if (e->type() != QEvent::MouseButtonRelease) return false;
    VraagHelp(static_cast<QWidget*>(o)->window(), KlembordNootHulp);
    return true;
  }
};

}  // namespace

void HelpBijKlik(QLabel* noot) {
  new HelpKlik(noot);
  noot->setCursor(Qt::PointingHandCursor);
  noot->setProperty(HelpLabelEigenschap, true);
}

QPushButton* NietGebouwdeKnop(const char* naam, const QString& tekst, QWidget* ouder) {
  auto* b = new QPushButton(tekst, ouder);
  b->setObjectName(naam);
  b->setEnabled(false);  // its window is not built yet
  return b;
}

EigenschappenGrid* MaakEigenschappenGrid(QWidget* venster, StringGrid* grid, std::unique_ptr<EigenschappenTabel> bron,
                                         int soort, InvoerDocument& document, Shell& shell, const char* undo,
                                         const char* redo, std::vector<QWidget*>& onder) {
  auto* e = new EigenschappenGrid(grid, std::move(bron), soort, document, shell, venster);
  auto* u = new QPushButton(Q(Tekst(4349)), venster);
  u->setObjectName(undo);
  u->setToolTip(Q(Tekst(4349) + " (cltr-Z)"));
  auto* r = new QPushButton(Q(Tekst(4348)), venster);
  r->setObjectName(redo);
  r->setToolTip(Q(Tekst(4348) + " (cltr-Y)"));
  e->ZetUndoKnoppen(u, r);
  // The order in the list is the order on the page: undo stands left of redo. Neither has a "kol"
  // property, which is what sends them to the row above the grid.
  onder.push_back(u);
  onder.push_back(r);
  return e;
}

QPushButton* MaakGelijkKnop(QWidget* venster, const char* naam, int kol, std::function<void()> klik,
                            std::vector<QWidget*>& onder) {
  auto* b = new QPushButton(Q(Tekst(437)), venster);
  b->setObjectName(naam);
  b->setToolTip(Q(Tekst(438)));
  // The placing routine shows the button only while "aan" is true. Changing it moves no header
  // section, so the routines in `plaatsers` must run before the change is seen.
  b->setProperty("aan", true);
  b->setProperty("kol", kol);
  QObject::connect(b, &QPushButton::clicked, venster, std::move(klik));
  onder.push_back(b);
  return b;
}

KopieerPijl* MaakKolomPijl(QWidget* venster, const char* naam, int links, std::function<void(bool naarRechts)> klik,
                          std::vector<QWidget*>& onder) {
  auto* p = new KopieerPijl(venster);
  p->setObjectName(naam);
  // One number serves twice: grid column `links` is the left one of the pair, and header section
  // `links`, counted from 0 without the fixed column, is the right one. With 3, section 3 shows
  // grid column 4, so its left edge is the border between columns 3 and 4.
  p->setProperty("tussen", links);
  QObject::connect(p, &KopieerPijl::Gekozen, venster, std::move(klik));
  onder.push_back(p);
  return p;
}

QWidget* BouwEigenschappenPagina(QWidget* venster, StringGrid* grid, QWidget* paneel, const std::vector<QWidget*>& onder,
                                 std::vector<std::function<void()>>& plaatsers) {
  auto* p = new QWidget(venster);
  auto* h = new QHBoxLayout(p);
  auto* links = new QVBoxLayout();
  // Undo and redo above the grid; each "Equal ^" under its own column.
  auto* boven = new QHBoxLayout();
  auto* rij = new QWidget(p);
  auto* pijlRij = new QWidget(p);
  std::vector<QPushButton*> gelijk;
  std::vector<KopieerPijl*> pijlen;
  for (QWidget* w : onder) {
    auto* b = qobject_cast<QPushButton*>(w);
    // The mark decides, not the type alone: a push button without "kol" falls through to the upper
    // row.
    if (b && b->property("kol").isValid()) {
      b->setParent(rij);
      gelijk.push_back(b);
    } else if (auto* a = qobject_cast<KopieerPijl*>(w)) {
      a->setParent(pijlRij);
      pijlen.push_back(a);
    } else {
      boven->addWidget(w);
    }
  }
  boven->addStretch(1);
  links->addLayout(boven);
  if (!pijlen.empty()) {
    // Its children are placed by hand, so without a fixed height the layout would give this row no
    // room.
    pijlRij->setFixedHeight(pijlen.front()->sizeHint().height());
    links->addWidget(pijlRij);
    // The lists are captured by value because the routine outlives this function, in the
    // connections and in `plaatsers`.
    auto plaats = [grid, pijlen] {
      for (KopieerPijl* a : pijlen) {
        // Over the border between its two columns (header section `links` starts there).
        const int k = a->property("tussen").toInt();
        // The section position already allows for horizontal scrolling, which is why the scroll
        // bar triggers this too. With a frame of 1, a row header of 40 and a section at 120, x is
        // 161; an arrow 20 wide then starts at 151.
        const int x = grid->frameWidth() + (grid->verticalHeader()->isVisible() ? grid->verticalHeader()->width() : 0) +
                      grid->horizontalHeader()->sectionViewportPosition(k);
        a->move(x - a->width() / 2, 0);
        // An arrow without an "uit" property counts as switched on. It also disappears when either
        // of its columns is hidden.
        a->setVisible(!a->property("uit").toBool() && !grid->isColumnHidden(k - 1) && !grid->isColumnHidden(k));
      }
    };
    QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionResized, pijlRij, plaats);
    QObject::connect(grid->horizontalHeader(), &QHeaderView::geometriesChanged, pijlRij, plaats);
    QObject::connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, pijlRij, plaats);
    plaatsers.push_back(plaats);
  } else {
    // Left alive, the empty row would remain a child of the page outside any layout.
    delete pijlRij;
  }
  links->addWidget(grid, 1);
  if (!gelijk.empty()) {
    rij->setFixedHeight(gelijk.front()->sizeHint().height());
    links->addWidget(rij);
    auto plaats = [grid, gelijk] {
      for (QPushButton* b : gelijk) {
        // Grid column 1 is header section 0, since the fixed column is not a section.
        const int k = b->property("kol").toInt() - 1;
        const int x = grid->frameWidth() + (grid->verticalHeader()->isVisible() ? grid->verticalHeader()->width() : 0) +
                      grid->horizontalHeader()->sectionViewportPosition(k);
        b->setGeometry(x, 0, grid->columnWidth(k), b->sizeHint().height());
        b->setVisible(b->property("aan").toBool() && !grid->isColumnHidden(k));
      }
    };
    QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionResized, rij, plaats);
    QObject::connect(grid->horizontalHeader(), &QHeaderView::geometriesChanged, rij, plaats);
    QObject::connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, rij, plaats);
    plaatsers.push_back(plaats);
  } else {
    delete rij;
  }
  h->addLayout(links, 1);
  if (paneel) h->addWidget(paneel);
  return p;
}

// Columns only grow, so a wider one keeps its width. With headings of 50 and 72 pixels the need is
// 88: a column of 64 becomes 88, one of 100 stays. The current header font is measured, so call
// this again after the font is scaled.
void KolommenOpKopBreedte(StringGrid* g) {
  const QFontMetrics fm = g->horizontalHeader()->fontMetrics();
  for (int k = 1; k < g->ColCount(); ++k) {
    const int nodig =
        std::max(fm.horizontalAdvance(g->Cells(k, 0)), g->FixedRows() > 1 ? fm.horizontalAdvance(g->Cells(k, 1)) : 0) + 16;
    if (g->ColWidth(k) < nodig) g->SetColWidth(k, nodig);
  }
}

void VeiligUitvoeren(Shell& shell, const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    // Reporting the error can itself throw; that second exception is dropped here so that it does
    // not escape into Qt's event handling.
    try {
      BehandelVensterFout(e, shell, 0);
    } catch (...) {
    }
  }
}

QMdiSubWindow* ToonEigenschappenVenster(QWidget* venster, QMdiArea* werkblad, const std::string& sectie) {
  QWidget* doel = venster;
  QMdiSubWindow* sub = nullptr;
  if (werkblad) {
    sub = werkblad->addSubWindow(venster);
    doel = sub;
  }
  // 1. Shown before it is measured: until then the layouts leave out every control that
  //    was not shown by name (the tables among them), and the window would come out
  //    narrower than a table with its panel of notes beside it, the panel drawn over it.
  doel->show();
  // Activating the layout now makes the size hints read below count the controls just shown.
  if (QLayout* l = venster->layout()) l->activate();
  venster->setMinimumSize(venster->minimumSizeHint());
  // The window may grow to its hint but does not shrink here.
  doel->resize(doel->sizeHint().expandedTo(doel->size()));
  // 2. The stored position, kept on the screen (or in the workspace).
  HerstelVensterPositie(doel, sectie);
  if (sub) {
    const QRect vlak = werkblad->viewport()->rect();
    // The height is cut to the workspace, taken as at least 300, but not below the frame's minimum
    // hint. A window 700 high becomes 600 in a workspace of 600, and 300 in one of 250, if its
    // minimum allows.
    sub->resize(sub->width(), std::max(sub->minimumSizeHint().height(), std::min(sub->height(), std::max(vlak.height(), 300))));
    QPoint p = sub->pos();
    // The inner maximum keeps the upper bound from falling below 0, which std::clamp requires. In
    // a workspace 800 wide, a window of 500 stored at x 450 moves to 300; one of 900 goes to 0, so
    // its left edge stays visible.
    p.setX(std::clamp(p.x(), 0, std::max(0, vlak.width() - sub->width())));
    p.setY(std::clamp(p.y(), 0, std::max(0, vlak.height() - sub->height())));
    sub->move(p);
  }
  return sub;
}

void SluitEigenschappenVenster(QWidget* venster) {
  // In the workspace the parent is the frame; closing the frame also sends `venster` its own close
  // event, which can still refuse.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(venster->parentWidget()))
    sub->close();
  else
    venster->close();
}
