/*
 * Keeps a small table of two ratios per design-list entry in step with the model, without an OK
 * step. InitierenWaarden copies the model into the table; from then on a typed text goes through
 * ZetVerhouding into columns 10 and 11 of Eigenschappen3D. A closed cell editor adds a step to
 * undo_, and Undo and Redo replay such steps into both the table and the model. Table row r
 * belongs to entry r - 1, since two heading rows come first and entries count from 1.
 */
#include "barprops/ui/verhoudingenvenster3d.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "barprops/ontwerplijstbestand.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "model/model.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

VerhoudingenVenster3D::VerhoudingenVenster3D(InvoerDocument& document, QWidget* eigenaar, StringGrid* lijst)
    : QWidget(eigenaar, Qt::Tool), document_(document), eigenaar_(eigenaar) {
  setObjectName("TAanvullendDesignList3DForm");
  const int to = instellingen().TaalOffset;
  setWindowTitle(Q(TResourceLocalizer::Tekst(to, 351)));
  auto* v = new QVBoxLayout(this);
  StringGrid1 = new StringGrid(this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(3);
  StringGrid1->ZetCel(0, 0, TResourceLocalizer::Tekst(to, 352));
  StringGrid1->ZetCel(0, 1, TResourceLocalizer::Tekst(to, 353));
  StringGrid1->ZetCel(1, 0, TResourceLocalizer::Tekst(to, 354));
  StringGrid1->ZetCel(1, 1, TResourceLocalizer::Tekst(to, 355));
  StringGrid1->ZetCel(2, 0, TResourceLocalizer::Tekst(to, 354));
  StringGrid1->ZetCel(2, 1, TResourceLocalizer::Tekst(to, 356));
  StringGrid1->ZetTekens(1, TekensGetalMetSpatie);
  StringGrid1->ZetTekens(2, TekensGetalMetSpatie);
  auto* knoppen = new QHBoxLayout;
  UndoButton1 = new QPushButton(Q(TResourceLocalizer::Tekst(to, 4349)), this);
  UndoButton1->setObjectName("UndoButton1");
  UndoButton1->setToolTip(Q(TResourceLocalizer::Tekst(to, 4349) + " (ctrl-Z)"));
  RedoButton1 = new QPushButton(Q(TResourceLocalizer::Tekst(to, 4348)), this);
  RedoButton1->setObjectName("RedoButton1");
  RedoButton1->setToolTip(Q(TResourceLocalizer::Tekst(to, 4348) + " (ctrl-Y)"));
  knoppen->addWidget(UndoButton1);
  knoppen->addWidget(RedoButton1);
  knoppen->addStretch(1);
  v->addLayout(knoppen);
  KolommenOpKopBreedte(StringGrid1);
  v->addWidget(StringGrid1);
  connect(UndoButton1, &QPushButton::clicked, this, &VerhoudingenVenster3D::Undo);
  connect(RedoButton1, &QPushButton::clicked, this, &VerhoudingenVenster3D::Redo);
  connect(StringGrid1, &StringGrid::HerstelToets, this, &VerhoudingenVenster3D::Undo);
  connect(StringGrid1, &StringGrid::RedoToets, this, &VerhoudingenVenster3D::Redo);
  // An editor closed without a change adds no step, so that each press of Undo has a change to
  // take back.
  connect(StringGrid1, &StringGrid::EditorGesloten, this, [this](int k, int r, const QString& voor, const QString& na) {
    if (voor == na || r < 2 || (k != 1 && k != 2)) return;
    undo_.Voeg({{k, r, voor.toStdString(), na.toStdString(), false}});
    Knoppen();
  });
  Knoppen();
  InitierenWaarden();
  // As wide as the table with its widened columns, so that no column hides.
  int breed = 2 * StringGrid1->frameWidth() + StringGrid1->verticalHeader()->sizeHint().width() +
              StringGrid1->verticalScrollBar()->sizeHint().width();
  for (int k = 0; k < StringGrid1->columnCount(); ++k) breed += StringGrid1->columnWidth(k);
  const QMargins rand = v->contentsMargins();
  resize(std::max(260, breed + rand.left() + rand.right()), 320);

  // Connected after the first fill, so that InitierenWaarden above cannot come back through
  // ZetVerhouding.
  connect(StringGrid1, &StringGrid::TekstGetypt, this, &VerhoudingenVenster3D::ZetVerhouding);
  // The two tables hold one row per entry and scroll together.
  if (lijst) {
    QScrollBar* a = lijst->verticalScrollBar();
    QScrollBar* b = StringGrid1->verticalScrollBar();
    // Each bar sets the other; the comparison ends the exchange once both stand at the same value.
    // The bar being set is the context object, so the connection goes when that bar does.
    connect(a, &QScrollBar::valueChanged, b, [b](int w) {
      if (b->value() != w) b->setValue(w);
    });
    connect(b, &QScrollBar::valueChanged, a, [a](int w) {
      if (a->value() != w) a->setValue(w);
    });
  }
  // The owner may be moved at any time (also as a workspace child, which sends it no move
  // event): follow it by a short timer.
  auto* volg = new QTimer(this);
  volg->setInterval(50);
  connect(volg, &QTimer::timeout, this, &VerhoudingenVenster3D::Volg);
  volg->start();
}

void VerhoudingenVenster3D::Volg() {
  if (!eigenaar_ || !eigenaar_->isVisible()) return;
  const QPoint hoek = eigenaar_->mapToGlobal(QPoint(0, 0));
  // The frame height counts the title bar too. An owner at 300 with a window 350 high gives -50,
  // which becomes 0.
  const QPoint doel(hoek.x(), std::max(0, hoek.y() - frameGeometry().height()));
  // Moves on a difference alone, as the timer comes here twenty times a second.
  if (pos() != doel) move(doel);
}

void VerhoudingenVenster3D::InitierenWaarden() {
  auto& o = model().OntwerpOptie;
  MaatOntwerpLijst(o);
  // An empty list still gets one blank row under the headings: 0 entries give 3 rows, 5 entries
  // give 7.
  StringGrid1->SetRowCount(std::max(o.Aantal, 1) + 2);
  for (int e = 1; e <= o.Aantal; ++e) {
    auto& r = o.Eigenschappen3D[static_cast<std::size_t>(e)];
    // The test is written as "not at least 1", so that a NaN becomes 1 as well: 0.8 turns into 1.0
    // and 1.25 stays.
    for (int k : {10, 11})
      if (!(r[static_cast<std::size_t>(k)] >= 1)) r[static_cast<std::size_t>(k)] = 1.0;
    StringGrid1->ZetCel(0, e + 1, StrInt(e, 4));
    StringGrid1->ZetCel(1, e + 1, StrFixed(r[10], 6, 3));
    StringGrid1->ZetCel(2, e + 1, StrFixed(r[11], 6, 3));
  }
}

void VerhoudingenVenster3D::ZetVerhouding(int kol, int rij, const QString& tekst) {
  auto& o = model().OntwerpOptie;
  const int e = rij - 1;
  double x = 0;
  // A text that is no number, such as a half-typed one, leaves the ratio stored before it in
  // place.
  if (e < 1 || e > o.Aantal || (kol != 1 && kol != 2) || !ParseCellReal(tekst.trimmed().toStdString(), x)) return;
  MaatOntwerpLijst(o);
  o.Eigenschappen3D[static_cast<std::size_t>(e)][kol == 1 ? 10 : 11] = x;
}

void VerhoudingenVenster3D::Undo() {
  // The editor closes before the undo list is asked, so that a step added by EditorGesloten is
  // already in it.
  StringGrid1->SluitEditor();
  if (const UndoRedoStap* s = undo_.Undo())
    for (auto it = s->rbegin(); it != s->rend(); ++it) {
      StringGrid1->ZetCel(it->ACol, it->ARow, it->ValueUndo);
      ZetVerhouding(it->ACol, it->ARow, QString::fromStdString(it->ValueUndo));
    }
  Knoppen();
}

void VerhoudingenVenster3D::Redo() {
  StringGrid1->SluitEditor();
  if (const UndoRedoStap* s = undo_.Redo())
    for (const auto& c : *s) {
      StringGrid1->ZetCel(c.ACol, c.ARow, c.ValueRedo);
      ZetVerhouding(c.ACol, c.ARow, QString::fromStdString(c.ValueRedo));
    }
  Knoppen();
}

void VerhoudingenVenster3D::Knoppen() {
  // Must run after every change of undo_, or the buttons show the state before it.
  UndoButton1->setEnabled(undo_.KanUndo());
  RedoButton1->setEnabled(undo_.KanRedo());
}
