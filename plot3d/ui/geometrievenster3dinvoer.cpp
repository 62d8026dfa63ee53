// TPlotGeometrie3D, graphical input: the mode buttons, the clicks of each mode, the hint
// and pointer at the mouse, the rubber line, the shift selections with Delete, undo and
// redo, the zoom rectangle, turning the figure and the drag-and-drop copies. The model
// edits themselves are in plot3d/geometrieinvoer3d.h; every edit first ends the open
// tables with their OK (a refusal refuses the edit) and then writes the model.
#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <type_traits>
#include <typeinfo>

#include "core/instellingen.h"
#include "core/shell.h"
#include "draw2d/ui/tekenvlak.h"
#include "draw3d/ui/snapstaafvenster.h"
#include "model/model.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/rastervlakvenster3d.h"
#include "plot3d/ui/resultaatkeuze3d.h"
#include "texts/localizer.h"
#include "windows/ui/menuknop.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

/// A button of the bar-load kinds of the load input: its kind, its form name, its sign, the
/// numbers of its hint and of the window title while it is on (0: the plot's title), and
/// its pointer.
struct LastKnop3D {
  StaafLastSoort3D soort;
  const char* naam;
  const char* teken;
  int hint;
  int titel;
  int cursor;
};
/// The kinds entered with a button: every kind with a table (not the self weight, which is
/// entered in the properties).
constexpr bool MetKnop(StaafLastSoort3D soort) { return Gegevens(soort).opslag != LastOpslag3D::Geen; }
constexpr std::size_t kLastKnopSoorten3D = [] {
  std::size_t n = 0;
  for (StaafLastSoort3D s : kStaafLastSoorten3D) n += MetKnop(s) ? 1 : 0;
  return n;
}();
/// The buttons in their order on the bar.
constexpr std::array<LastKnop3D, kLastKnopSoorten3D> kLastKnoppen3D{{
    {StaafLastSoort3D::Verdeeld, "SpeedButton14", "q", 3434, 3486, 110},
    {StaafLastSoort3D::Punt, "SpeedButton15", "F", 3435, 3487, 112},
    {StaafLastSoort3D::Temperatuur, "SpeedButton16", "T", 3436, 0, 113},
    {StaafLastSoort3D::Willekeurig, "SpeedButton17", "~", 3437, 3489, 111},
}};
// Every entered kind has exactly one row and no other kind has one: a missing row (left as
// the self weight) or a doubled one does not compile.
static_assert([] {
  for (StaafLastSoort3D s : kStaafLastSoorten3D) {
    std::size_t keer = 0;
    for (const LastKnop3D& k : kLastKnoppen3D) keer += k.soort == s ? 1 : 0;
    if (keer != (MetKnop(s) ? 1u : 0u)) return false;
  }
  return true;
}(), "every entered bar-load kind has exactly one button");

/// The button of kind `soort`; null for the self weight.
const LastKnop3D* LastKnopVan(StaafLastSoort3D soort) {
  for (const LastKnop3D& k : kLastKnoppen3D)
    if (k.soort == soort) return &k;
  return nullptr;
}

QToolButton* InvoerKnop3D(QWidget* ouder, const char* naam, const QString& tekst, const QString& hint) {
  auto* k = new QToolButton(ouder);
  k->setObjectName(naam);
  k->setText(tekst);
  k->setToolTip(hint);
  k->setCheckable(true);
  return k;
}

// The pointer of an input mode (cursors 99-114): a cross-hair with the mode's mark beside
// it, hot spot at the centre. Each number has its own picture.
QCursor InvoerCursor3D(int nummer) {
  static const char* merk[16] = {"N", "#", "A", "/", "o", "Fx", "Fy", "Fz", "Mx", "My", "Mz", "q", "~", "F", "T", "|-|"};
  static QCursor cache[16];
  static bool klaar[16] = {};
  const int i = std::clamp(nummer - 99, 0, 15);
  if (!klaar[i]) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(0, 10, 20, 10);
    p.drawLine(10, 0, 10, 20);
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(nummer == 100 || nummer == 101 ? Qt::blue : nummer >= 104 && nummer <= 113 ? Qt::red : Qt::black);
    p.drawText(QRect(12, 12, 20, 20), Qt::AlignLeft | Qt::AlignTop, merk[i]);
    p.end();
    cache[i] = QCursor(pm, 10, 10);
    klaar[i] = true;
  }
  return cache[i];
}

// The length unit of the tape measure's hint: " [m]", " [mm]", " [in]", " [ft]".
std::string MeetEenheid3D(const Model& m) {
  const std::string e = LengteEenheidTekst(m.Eenheden);
  return e.empty() ? std::string() : " [" + e + "]";
}

std::string Getal3D(double v, int breedte) {
  return instellingen().UitvoerEmachtFormaat ? FormatFloat(" 0.000E+00;-0.000E+00", v) : StrFixed(v, breedte, 3);
}

}  // namespace

// ---- buttons -----------------------------------------------------------------------------------

void GeometrieVenster3D::BouwInvoerKnoppen(QWidget* balk) {
  const PlotSoort pt = sessie().PlotType;
  const bool invoer = !sessie().Uitvoer3DPlotten;
  auto* lay = qobject_cast<QHBoxLayout*>(balk->layout());
  SpeedButton3 = InvoerKnop3D(balk, "SpeedButton3", "^", Q(T(3152)));
  SpeedButton4 = InvoerKnop3D(balk, "SpeedButton4", "o", Q(T(3153)));
  SpeedButton26 = InvoerKnop3D(balk, "SpeedButton26", "|-|", Q(T(4501)));
  Panel4 = new QWidget(balk);
  Panel4->setObjectName("Panel4");
  auto* p4 = new QHBoxLayout(Panel4);
  p4->setContentsMargins(0, 0, 0, 0);
  SpeedButton5 = InvoerKnop3D(Panel4, "SpeedButton5", "#", Q(T(3469)));
  SpeedButton6 = InvoerKnop3D(Panel4, "SpeedButton6", "A", Q(T(3469)));
  SpeedButton5->setAutoExclusive(true);
  SpeedButton6->setAutoExclusive(true);
  p4->addWidget(SpeedButton5);
  p4->addWidget(SpeedButton6);
  Panel4->hide();
  for (QWidget* w : {static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(Panel4),
                     static_cast<QWidget*>(SpeedButton4), static_cast<QWidget*>(SpeedButton26)})
    lay->addWidget(w);
  const bool geometrie = pt == PlotSoort::Geometrie && invoer;
  SpeedButton3->setVisible(geometrie);
  SpeedButton4->setVisible(geometrie);
  SpeedButton26->setVisible(pt == PlotSoort::Geometrie || IsLastPlot(pt));

  // The load input of the load plots: its switches and kinds (the dialogs of a click belong
  // to the load input; here the drag-and-drop copies and their undo).
  SpeedButton13 = InvoerKnop3D(balk, "SpeedButton13", "q", Q(T(3433)));
  Panel9 = new QWidget(balk);
  Panel9->setObjectName("Panel9");
  auto* p9 = new QHBoxLayout(Panel9);
  p9->setContentsMargins(0, 0, 0, 0);
  static_assert(std::extent_v<decltype(lastSoorten_)> == kLastKnoppen3D.size());
  for (std::size_t i = 0; i < kLastKnoppen3D.size(); ++i) {
    const LastKnop3D& k = kLastKnoppen3D[i];
    lastSoorten_[i] = InvoerKnop3D(Panel9, k.naam, k.teken, Q(T(k.hint)));
    lastSoorten_[i]->setAutoExclusive(true);
    p9->addWidget(lastSoorten_[i]);
    connect(lastSoorten_[i], &QToolButton::clicked, this, [this] {
      KnoppenBijwerken();
      StandaardHintsTonen();
    });
  }
  lastSoorten_[0]->setChecked(true);
  Panel9->hide();
  SpeedButton18 = InvoerKnop3D(balk, "SpeedButton18", "F", Q(T(3438)));
  lay->addWidget(SpeedButton13);
  lay->addWidget(Panel9);
  lay->addWidget(SpeedButton18);
  SpeedButton13->setVisible(pt == PlotSoort::StaafBelastingen && invoer);
  SpeedButton18->setVisible(pt == PlotSoort::KnoopBelastingen && invoer);

  BouwDialoogKnoppen(balk);

  Panel17 = new QWidget(balk);
  Panel17->setObjectName("Panel17");
  auto* p17 = new QHBoxLayout(Panel17);
  p17->setContentsMargins(0, 0, 0, 0);
  UndoButton = new QToolButton(Panel17);
  UndoButton->setObjectName("UndoButton");
  UndoButton->setText(Q(T(4349)));
  UndoButton->setToolTip(Q(T(4349) + " (cltr-Z)"));
  RedoButton = new QToolButton(Panel17);
  RedoButton->setObjectName("RedoButton");
  RedoButton->setText(Q(T(4348)));
  RedoButton->setToolTip(Q(T(4348) + " (cltr-Y)"));
  p17->addWidget(UndoButton);
  p17->addWidget(RedoButton);
  lay->addWidget(Panel17);
  Panel17->hide();
  connect(UndoButton, &QToolButton::clicked, this, &GeometrieVenster3D::UndoClick);
  connect(RedoButton, &QToolButton::clicked, this, &GeometrieVenster3D::RedoClick);

  for (QToolButton* k : {SpeedButton3, SpeedButton4, SpeedButton26, SpeedButton13, SpeedButton18, SpeedButton1,
                         static_cast<QToolButton*>(FEMenuSpeedButton2)})
    connect(k, &QToolButton::clicked, this, [this, k] { ModusGewijzigd(k); });
  connect(SpeedButton5, &QToolButton::clicked, this, [this] { KnoppenBijwerken(); });
  connect(SpeedButton6, &QToolButton::clicked, this, [this] { KnoppenBijwerken(); });

}

void GeometrieVenster3D::ModusGewijzigd(QToolButton* knop) {
  const Model& m = model();
  const bool aan = knop->isChecked();
  invoer_.LijnAfbreken();
  meetI_ = meetJ_ = 0;
  auto los = [](std::initializer_list<QToolButton*> knoppen) {
    for (QToolButton* k : knoppen) k->setChecked(false);
  };
  // The geometry modes (nodes on a plane, bars, supports, hinges) release each other, so
  // that one click does one thing. Support input going up takes its kinds with it.
  auto losOpleggingen = [&] {
    SpeedButton5->setAutoExclusive(false), SpeedButton6->setAutoExclusive(false);
    los({SpeedButton3, SpeedButton5, SpeedButton6});
    SpeedButton5->setAutoExclusive(true), SpeedButton6->setAutoExclusive(true);
  };
  auto losRaster = [&] {
    if (!FEMenuSpeedButton2->isChecked()) return;
    FEMenuSpeedButton2->setChecked(false);
    RasterVlakVenster3D::Sluit();
  };
  if (knop == SpeedButton1 && aan) {
    // Bar input releases the support kinds: clicks on nodes then set no supports.
    losOpleggingen();
    los({SpeedButton4, SpeedButton26});
    if (m.AantalKnopen < 2) shell_.Informatie(T(3480));
  } else if (knop == SpeedButton3) {
    if (aan) {
      if (m.AantalKnopen < 2) shell_.Informatie(T(3481));
      los({SpeedButton1, SpeedButton4});
      losRaster();
      SnapStaafVenster::Sluit();
      if (!SpeedButton6->isChecked()) SpeedButton5->setChecked(true);
      los({SpeedButton26});
    } else {
      losOpleggingen();
    }
  } else if (knop == SpeedButton4 && aan) {
    if (m.AantalStaven < 1) shell_.Informatie(T(3482));
    losOpleggingen();
    losRaster();
    los({SpeedButton26, SpeedButton1});
    SnapStaafVenster::Sluit();
  } else if (knop == FEMenuSpeedButton2 && aan) {
    // Its own handler has released bar input and closed the snap dialog.
    losOpleggingen();
    los({SpeedButton4, SpeedButton26});
  } else if (knop == SpeedButton26 && aan) {
    los({FEMenuSpeedButton2, SpeedButton1, SpeedButton3, SpeedButton4});
    SnapStaafVenster::Sluit();
    RasterVlakVenster3D::Sluit();
  } else if (knop == SpeedButton13) {
    Panel9->setVisible(aan);
    if (aan && m.AantalStaven < 1) shell_.Informatie(T(3485));
  } else if (knop == SpeedButton18) {
    Panel11->setVisible(aan);
    if (aan && m.AantalKnopen < 1) shell_.Informatie(T(3490));
  }
  invoer_.WisSelectie();
  Panel4->setVisible(SpeedButton3->isChecked());
  KnoppenBijwerken();
  StandaardHintsTonen();
  FormPaint();
}

// The modes whose buttons are down, in the order of undo: nodes, bars, supports, hinges,
// bar loads, nodal loads.
std::vector<InvoerModus3D> GeometrieVenster3D::Modi() const {
  std::vector<InvoerModus3D> v;
  if (FEMenuSpeedButton2->isChecked()) v.push_back(InvoerModus3D::Knopen);
  if (SpeedButton1->isChecked()) v.push_back(InvoerModus3D::Staven);
  if (SpeedButton3->isChecked()) v.push_back(InvoerModus3D::Opleggingen);
  if (SpeedButton4->isChecked()) v.push_back(InvoerModus3D::Scharnieren);
  if (SpeedButton13->isChecked()) v.push_back(InvoerModus3D::StaafLasten);
  if (SpeedButton18->isChecked()) v.push_back(InvoerModus3D::KnoopLasten);
  return v;
}

void GeometrieVenster3D::KnoppenBijwerken() {
  bool kanUndo = false, kanRedo = false;
  for (InvoerModus3D m : Modi()) {
    kanUndo = kanUndo || invoer_.KanUndo(m, GevalGetoond());
    kanRedo = kanRedo || invoer_.KanRedo(m, GevalGetoond());
  }
  UndoButton->setEnabled(kanUndo);
  RedoButton->setEnabled(kanRedo);
  Panel17->setVisible(!Modi().empty());
  // A panel shown: the frame grows to hold the bar whole, when the workspace has the room.
  if (auto* kader = qobject_cast<QMdiSubWindow*>(parentWidget())) PasInWerkblad(kader);
  // The menu's input entries show the buttons' state.
  const std::pair<QAction*, bool> vinken[] = {
      {Staafinvoermode1, SpeedButton1->isChecked()},
      {Vasteondersteuning1, SpeedButton3->isChecked() && SpeedButton5->isChecked()},
      {Scharnierendeondersteuning1, SpeedButton3->isChecked() && SpeedButton6->isChecked()},
      {Invoerenscharnieren1, SpeedButton4->isChecked()}};
  for (const auto& [a, aan] : vinken)
    if (a) a->setChecked(aan);
}

int GeometrieVenster3D::PlotBijschrift(PlotSoort pt, bool uitvoer, bool statisch) {
  switch (pt) {
    case PlotSoort::Geometrie: return uitvoer ? 3466 : 3385;
    case PlotSoort::StaafBelastingen: return 3461;
    case PlotSoort::KnoopBelastingen: return 3462;
    case PlotSoort::Resultaten: return 3465;
    case PlotSoort::Vervormingen3D: return 3466;  // the displacements
    // The buckling modes of a static calculation, or the natural modes, as the title band
    // of the plot names them.
    case PlotSoort::Vormen3D: return statisch ? 5200 : 4335;
    case PlotSoort::Vervormingen:
    case PlotSoort::Invloedslijnen:  // 2D kinds: drawn by the 2D loads and results window
      return 3385;
  }
  return 3385;
}

// The caption of the plot kind and of the input mode that is on, and the plot's hint where
// the mouse finds nothing (the buttons keep hints of their own).
void GeometrieVenster3D::StandaardHintsTonen() {
  const PlotSoort pt = sessie().PlotType;
  const bool uitvoer = sessie().Uitvoer3DPlotten;
  int titel = PlotBijschrift(pt, uitvoer, model().StatischeBerekening3D);
  if (!uitvoer && SpeedButton26->isChecked()) {
    titel = 4501;
  } else if (!uitvoer && pt == PlotSoort::Geometrie) {
    if (SpeedButton1->isChecked()) titel = 3467;
    else if (Panel4->isVisibleTo(this) || SpeedButton3->isChecked()) titel = 3469;
    else if (SpeedButton4->isChecked()) titel = 3471;
    else if (FEMenuSpeedButton2->isChecked()) titel = 4200;
  } else if (!uitvoer && pt == PlotSoort::StaafBelastingen && SpeedButton13->isChecked()) {
    // Distributed, point and arbitrary loads say so; the temperature keeps the plot's.
    const LastKnop3D* k = LastKnopVan(LastSoort());
    if (k && k->titel) titel = k->titel;
  } else if (!uitvoer && pt == PlotSoort::KnoopBelastingen && SpeedButton18->isChecked() && KnoopLastSoort() >= 0) {
    titel = 3491 + 2 * KnoopLastSoort();
  }
  setWindowTitle(Q(T(titel)));
  // The idle hint as it is now (the mouse move asks again, RustHint).
  const QString rust = Q(T(RustHint()));
  if (hint_.isEmpty() || hint_ == rustGetoond_) ZetHint(rust, {});
  rustGetoond_ = rust;
}

int GeometrieVenster3D::RustHint() const {
  const PlotSoort pt = sessie().PlotType;
  const bool uitvoer = sessie().Uitvoer3DPlotten;
  const EenStaafVensters3D vensters = diensten_.EenStaafVenstersOpen3D ? diensten_.EenStaafVenstersOpen3D()
                                                                       : EenStaafVensters3D{};
  if (uitvoer || SpeedButton26->isChecked()) return 3459;
  switch (pt) {
    case PlotSoort::Geometrie:
      if (SpeedButton1->isChecked()) return 3151;
      if (Panel4->isVisibleTo(this) || SpeedButton3->isChecked()) return 3468;
      if (SpeedButton4->isChecked()) return 3470;
      return vensters.omhullenden ? 3458 : 3459;
    case PlotSoort::StaafBelastingen:
      // A click chooses the bar of an open per-bar window; loads are entered in base cases.
      if (vensters.diagrammen) return 3458;
      if (!Opties().basisGekozen) return 4439;
      return SpeedButton13->isChecked() ? 3460 : 3463;
    case PlotSoort::KnoopBelastingen:
      if (!Opties().basisGekozen) return 4439;
      return SpeedButton18->isChecked() ? 3464 : 3463;
    case PlotSoort::Resultaten:
    case PlotSoort::Vervormingen3D:
    case PlotSoort::Vormen3D:
    case PlotSoort::Vervormingen:
    case PlotSoort::Invloedslijnen:  // 2D kinds: drawn by the 2D loads and results window
      return 3459;
  }
  return 3459;
}

int GeometrieVenster3D::GevalGetoond() const {
  return TabSet1 && TabSet1->currentIndex() >= 0 ? TabSet1->currentIndex() : 0;
}

StaafLastSoort3D GeometrieVenster3D::LastSoort() const {
  for (std::size_t i = 0; i < kLastKnoppen3D.size(); ++i)
    if (lastSoorten_[i] && lastSoorten_[i]->isChecked()) return kLastKnoppen3D[i].soort;
  return StaafLastSoort3D::Verdeeld;
}

// ---- writing the model -------------------------------------------------------------------------

bool GeometrieVenster3D::SchrijfModel(const std::function<void()>& schrijf) {
  bool geschreven = false;
  try {
    // The bar-property window first ends with its OK as well (a refusal refuses the edit)
    // and opens again afterwards on the bars as they are then: a bar inserted or removed
    // here renumbers the bars after it under the window's rows.
    const auto heropen = diensten_.BeeindigEigenschappen();
    if (!heropen) return false;
    TabelVenster::OKEnHeropenAlle(model(), TabelVenster::OpenTabelVensters(), [&] {
      schrijf();
      geschreven = true;
    });
    (*heropen)();
  } catch (const std::exception& e) {
    shell_.Fout(std::string(typeid(e).name()) + T(4940) + e.what() + T(4466));
  }
  if (geschreven) NaWijziging();
  return geschreven;
}

void GeometrieVenster3D::NaWijziging() {
  KnopenBijgewerkt();
  shell_.Herteken();
  KnoppenBijwerken();
  FormPaint();
}

// ---- clicks ------------------------------------------------------------------------------------

void GeometrieVenster3D::Klik(QPoint p, bool shift) {
  if (sessie().AutomatischeExport) return;
  // R. The whole-structure result plot with the result chooser open: a bar clicked opens
  // its diagrams; nothing else runs.
  if (ResultaatKlik(p)) return;
  Model& m = model();
  const TekenUitkomst3D& beeld = uitkomst_;
  const int x = p.x(), y = p.y();
  const bool geometrie = sessie().PlotType == PlotSoort::Geometrie && !sessie().Uitvoer3DPlotten;
  // K. The shift selection for the Delete key.
  if (shift) {
    if (SpeedButton1->isChecked()) {
      const StaafTreffer3D t = ZoekStaafOnderMuis3D(m, beeld.knoopPosities, x, y);
      if (t.staaf) invoer_.SelecteerStaaf(m, t.staaf);
    }
    if (FEMenuSpeedButton2->isChecked()) {
      const int k = ZoekKnoopOpScherm3D(beeld.knoopPosities, m.AantalKnopen, x, y);
      if (k) invoer_.SelecteerKnoop(m, k);
    }
    Image1->update();
    return;
  }
  invoer_.WisSelectie();
  // B. Bars and the tape measure.
  const bool meetlint = SpeedButton26->isChecked();
  if ((SpeedButton1->isChecked() && geometrie) || meetlint) {
    const SnapStaafType snap = instellingen().SnapStaaf;
    KlikUitkomst3D u;
    auto klik = [&] { u = invoer_.StaafKlik(model(), beeld, x, y, snap, meetlint, shell_, instellingen().TaalOffset); };
    if (invoer_.StaafKlikWijzigt(m, beeld, x, y, snap, meetlint)) {
      if (!SchrijfModel(klik)) invoer_.LijnAfbreken();
    } else {
      klik();
    }
    if (u.snapMislukt && y >= std::lround(0.1 * Image1->height())) {
      shell_.Notitie(T(366) + "\n" + T(meetlint ? 4234 : 367), 4000);
    }
    if (u.meetKnoopJ) {
      meetI_ = u.meetKnoopI, meetJ_ = u.meetKnoopJ;
      const auto& a = model().KnoopCoordinaten[static_cast<std::size_t>(meetI_ - 1)];
      const auto& b = model().KnoopCoordinaten[static_cast<std::size_t>(meetJ_ - 1)];
      const double d = std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                                 (b[2] - a[2]) * (b[2] - a[2]));
      const std::string getal = instellingen().UitvoerEmachtFormaat ? FormatFloat(" 0.000E+00;-0.000E+00", d)
                                                                    : StrFixed(d, 7, 3);
      ZetHint(Q(T(4232) + getal + MeetEenheid3D(model())), p);
    } else if (u.lijnBezig) {
      meetI_ = meetJ_ = 0;
    }
    Image1->update();
  }
  // M, N. The bar-load and nodal-load dialogs of the load input.
  if (OpenKlikDialoog(p)) {
    KnoppenBijwerken();
    return;
  }
  // H. With the per-bar or envelope window open a bar clicked is shown there (in place of
  // a hinge); bar, support and node input and the tape measure keep their own clicks.
  bool staafGekozen = false;
  if (diensten_.StaafVensterKiest3D && !meetlint && !SpeedButton1->isChecked() && !SpeedButton3->isChecked() &&
      !FEMenuSpeedButton2->isChecked()) {
    const StaafTreffer3D t = ZoekStaafOnderMuis3D(m, beeld.knoopPosities, x, y);
    if (t.staaf && t.staaf <= m.AantalStaven && diensten_.StaafVensterKiest3D(t.staaf)) {
      MarkeerAparteStaafInRood3D(t.staaf - 1);
      staafGekozen = true;
    }
  }
  if (!geometrie) {
    // Result plots and load plots take no geometry input.
  } else {
    // S. Supports.
    if (SpeedButton3->isChecked() && (SpeedButton5->isChecked() || SpeedButton6->isChecked())) {
      const int k = ZoekKnoopOpScherm3D(beeld.knoopPosities, m.AantalKnopen, x, y);
      const OplegSoort3D soort = SpeedButton5->isChecked() ? OplegSoort3D::Vast : OplegSoort3D::Scharnierend;
      if (k) SchrijfModel([&] { invoer_.OplegKlik(model(), k, soort); });
    }
    // H. Hinges.
    if (SpeedButton4->isChecked() && m.AantalKnopen >= 2 && !staafGekozen) {
      const StaafTreffer3D t = ZoekStaafOnderMuis3D(m, beeld.knoopPosities, x, y);
      if (t.staaf) {
        const int einde = ScharnierEinde3D(t.afstandI, t.schermLengte);
        SchrijfModel([&] { invoer_.ScharnierKlik(model(), t.staaf, einde); });
      }
    }
    // L. A node on the lattice plane (a node under the mouse is there already).
    if (FEMenuSpeedButton2->isChecked() && !ZoekKnoopOpScherm3D(beeld.knoopPosities, m.AantalKnopen, x, y)) {
      const int n = static_cast<int>(beeld.rasterPunten.size()) - 1;
      const int r = ZoekKnoopOpScherm3D(beeld.rasterPosities, n, x, y);
      if (r) {
        const Vector3 punt = beeld.rasterPunten[static_cast<std::size_t>(r)];
        bool bestaat = false;
        for (int i = 0; i < m.AantalKnopen; ++i) {
          const auto& c = m.KnoopCoordinaten[static_cast<std::size_t>(i)];
          if (c.size() >= 3 && c[0] == punt.x && c[1] == punt.y && c[2] == punt.z) bestaat = true;
        }
        if (!bestaat) SchrijfModel([&] { invoer_.KnoopKlik(model(), punt); });
      }
    }
    // A bar clicked without an input mode: a table that picks bars takes it.
    if (!InvoerModus() && !SpeedButton3->isChecked() && !SpeedButton4->isChecked() && !meetlint &&
        diensten_.StaafAangeklikt3D && !staafGekozen) {
      const StaafTreffer3D t = ZoekStaafOnderMuis3D(m, beeld.knoopPosities, x, y);
      if (t.staaf && diensten_.StaafAangeklikt3D(t.staaf)) MarkeerAparteStaafInRood3D(t.staaf - 1);
    }
  }
  KnoppenBijwerken();
}

void GeometrieVenster3D::Dubbelklik(QPoint p) {
  invoer_.LijnAfbreken();
  const Model& m = model();
  if (OpenDubbelklikDialoog(p)) return;
  const bool geometrie = sessie().PlotType == PlotSoort::Geometrie && !sessie().Uitvoer3DPlotten;
  if (!geometrie) return;
  // Support removal: the node free in all six directions.
  if (SpeedButton3->isChecked()) {
    const int k = ZoekKnoopOpScherm3D(uitkomst_.knoopPosities, m.AantalKnopen, p.x(), p.y());
    if (k) SchrijfModel([&] { invoer_.VerwijderOplegging(model(), k); });
    return;
  }
  // Hinge removal: the end by the same rule as its placing becomes rigid.
  if (SpeedButton4->isChecked()) {
    const StaafTreffer3D t = ZoekStaafOnderMuis3D(m, uitkomst_.knoopPosities, p.x(), p.y());
    if (t.staaf) {
      const int einde = ScharnierEinde3D(t.afstandI, t.schermLengte);
      SchrijfModel([&] { invoer_.VerwijderScharnier(model(), t.staaf, einde); });
    }
    return;
  }
  if (InvoerModus() || SpeedButton26->isChecked() || !diensten_.OpenStaafEigenschappen3D) return;
  // A double click on a bar of the geometry input opens its properties.
  const StaafTreffer3D t = ZoekStaafOnderMuis3D(m, uitkomst_.knoopPosities, p.x(), p.y());
  if (!t.staaf) return;
  MarkeerAparteStaafInRood3D(t.staaf - 1);
  diensten_.OpenStaafEigenschappen3D(t.staaf);
}

// ---- undo, redo, Delete ----------------------------------------------------------------------------

void GeometrieVenster3D::UndoClick() {
  const auto modi = Modi();
  const int c = GevalGetoond();
  bool iets = false;
  for (InvoerModus3D md : modi) iets = iets || invoer_.KanUndo(md, c);
  if (!iets) return;  // nothing recorded: Ctrl+Z does nothing
  SchrijfModel([&] {
    for (InvoerModus3D md : modi) invoer_.Undo(model(), md, c);
  });
}

void GeometrieVenster3D::RedoClick() {
  const auto modi = Modi();
  const int c = GevalGetoond();
  bool iets = false;
  for (InvoerModus3D md : modi) iets = iets || invoer_.KanRedo(md, c);
  if (!iets) return;
  SchrijfModel([&] {
    for (InvoerModus3D md : modi) invoer_.Redo(model(), md, c);
  });
}

void GeometrieVenster3D::DeleteToets() {
  std::vector<InvoerModus3D> modi;
  if (SpeedButton1->isChecked() && !invoer_.GeselecteerdeStaven().empty()) modi.push_back(InvoerModus3D::Staven);
  if (FEMenuSpeedButton2->isChecked() && !invoer_.GeselecteerdeKnopen().empty()) modi.push_back(InvoerModus3D::Knopen);
  if (modi.empty()) return;
  const std::vector<int> staven = invoer_.GeselecteerdeStaven(), knopen = invoer_.GeselecteerdeKnopen();
  SchrijfModel([&] {
    for (InvoerModus3D md : modi) {
      // The selection of each mode goes in turn (the other waits in `staven`, `knopen`).
      invoer_.WisSelectie();
      if (md == InvoerModus3D::Staven)
        for (int s : staven) invoer_.SelecteerStaaf(model(), s);
      else
        for (int k : knopen) invoer_.SelecteerKnoop(model(), k);
      invoer_.VerwijderSelectie(model(), md);
    }
  });
  invoer_.WisSelectie();
  FormPaint();
}

void GeometrieVenster3D::keyPressEvent(QKeyEvent* e) {
  // Delete, Ctrl+Z and Ctrl+Y of the graphical input; the fields keep their own keys.
  if (e->key() == Qt::Key_Delete) {
    DeleteToets();
  } else if (e->modifiers() & Qt::ControlModifier && e->key() == Qt::Key_Z) {
    UndoClick();
  } else if (e->modifiers() & Qt::ControlModifier && e->key() == Qt::Key_Y) {
    RedoClick();
  } else {
    QWidget::keyPressEvent(e);
    return;
  }
  e->accept();
}

// ---- the mouse -----------------------------------------------------------------------------------

void GeometrieVenster3D::ZetHint(const QString& tekst, QPoint p) {
  hint_ = tekst;
  Image1->setToolTip(tekst);
  // The new hint shows at once where the pointer is, through whichever hint window is in
  // force (the program's own, or the plain tooltip): a hint event, as the pointer resting
  // there would send.
  if (!tekst.isEmpty() && isVisible() && Image1->underMouse()) {
    const QPoint hier = Image1->mapFromGlobal(QCursor::pos());
    QHelpEvent e(QEvent::ToolTip, hier, QCursor::pos());
    QCoreApplication::sendEvent(Image1, &e);
  }
  (void)p;
}

QString GeometrieVenster3D::Hint() const { return hint_; }

std::string GeometrieVenster3D::LastWaardeTekst3D(const LastWaarde3D& w) const {
  const bool punt = w.soort == LastWaardeSoort3D::Punt;
  const std::string tekst = instellingen().UitvoerEmachtFormaat ? FormatFloat(" 0.00E+00;-0.00E+00", w.waarde)
                                                                : StrFixed(w.waarde, punt ? 10 : 9, 3);
  double terug = 0;
  if (!LeesGetalCel(tekst, terug) || terug == 0) return {};
  if (w.soort == LastWaardeSoort3D::Verdeeld || punt) return tekst + T(w.globaal ? 3478 : 3479) + (w.globaal ? ")" : "");
  return tekst;
}

bool GeometrieVenster3D::RubberLijnActief() const { return invoer_.LijnBezig(); }

QRect GeometrieVenster3D::ZoomRechthoek() const {
  if (!rechthoek_ || !(muisNeer_.x() < rechthoekEind_.x() && muisNeer_.y() < rechthoekEind_.y())) return {};
  return QRect(muisNeer_, rechthoekEind_);
}

void GeometrieVenster3D::MuisNeer(QPoint p, bool links) {
  kopieVanStaaf_ = plakNaarStaaf_ = kopieVanKnoop_ = plakNaarKnoop_ = -2;
  staafEigenschappenKopieren_ = staafBelastingKopieren_ = knoopBelastingKopieren_ = false;
  muisNeer_ = p;
  rechthoekEind_ = {};
  muisKnopIngedrukt_ = links;
  rechthoek_ = draaien_ = false;
  if (!links) return;
  const Model& m = model();
  const bool opKnoop = ZoekKnoopOpScherm3D(uitkomst_.knoopPosities, m.AantalKnopen, p.x(), p.y()) != 0;
  const bool opStaaf = m.AantalKnopen >= 2 && ZoekStaafOnderMuis3D(m, uitkomst_.knoopPosities, p.x(), p.y()).staaf;
  const bool invoerKnop = SpeedButton1->isChecked() || SpeedButton3->isChecked() || SpeedButton4->isChecked() ||
                          SpeedButton13->isChecked() || SpeedButton18->isChecked() || SpeedButton26->isChecked() ||
                          FEMenuSpeedButton2->isChecked();
  if (instellingen().MuisBeweging3D) {
    // The zoom setting: a press on nothing under the pointer starts the rectangle.
    rechthoek_ = !opKnoop && !opStaaf;
  } else {
    ZetHint(Q(T(3484)), p);
    draaien_ = !opKnoop && !opStaaf && !invoerKnop;
    draaiBijNeer_ = camera_.Draaiingsvector;
  }
}

void GeometrieVenster3D::MuisBeweging(QPoint p, bool links) {
  muis_ = p;
  const Model& m = model();
  const int x = p.x(), y = p.y();
  if (links && muisKnopIngedrukt_ && rechthoek_) {
    rechthoekEind_ = p;
    Image1->update();
    return;
  }
  if (links && muisKnopIngedrukt_ && draaien_) {
    // Turning: the rotation vector's X and Y from the drag over the image.
    const QSize b = ZichtGrootte();
    const DraaiStand3D u = DraaiVanSleep3D(muisNeer_.x() - x, b.width());
    const DraaiStand3D v = DraaiVanSleep3D(muisNeer_.y() - y, b.height());
    edits_[6]->setText(Q(StrFixed(u.u, 5, 3)).trimmed());
    edits_[7]->setText(Q(StrFixed(v.u, 5, 3)).trimmed());
    CameraVeldenToepassen();
    Image1->setCursor(Qt::SizeAllCursor);
    return;
  }
  const int k = ZoekKnoopOpScherm3D(uitkomst_.knoopPosities, m.AantalKnopen, x, y);
  const StaafTreffer3D t =
      k || m.AantalKnopen < 2 ? StaafTreffer3D{} : ZoekStaafOnderMuis3D(m, uitkomst_.knoopPosities, x, y);
  // A drag from a bar or a node copies (the move setting off, or on a picked item).
  if (links && muisKnopIngedrukt_ && !instellingen().MuisBeweging3D) {
    if (SpeedButton18->isChecked() && k) {
      knoopBelastingKopieren_ = true;
      if (kopieVanKnoop_ < 1) {
        kopieVanKnoop_ = k;
        ZetHint(Q(T(4096) + IntToStr(k)), p);
      } else if (k != kopieVanKnoop_) {
        plakNaarKnoop_ = k;
        ZetHint(Q(T(4096) + IntToStr(kopieVanKnoop_) + T(4097) + IntToStr(k)), p);
      }
      Image1->setCursor(Qt::DragCopyCursor);
      return;
    }
    if (t.staaf && !knoopBelastingKopieren_) {
      if (kopieVanStaaf_ < 1) {
        staafBelastingKopieren_ = SpeedButton13->isChecked();
        staafEigenschappenKopieren_ = !staafBelastingKopieren_;
        kopieVanStaaf_ = t.staaf;
        ZetHint(Q(T(staafBelastingKopieren_ ? 4087 : 4084) + IntToStr(t.staaf)), p);
      } else {
        plakNaarStaaf_ = t.staaf;
        if (t.staaf != kopieVanStaaf_)
          ZetHint(Q(T(staafBelastingKopieren_ ? 4087 : 4084) + IntToStr(kopieVanStaaf_) + T(4070) + IntToStr(t.staaf)),
                  p);
      }
      Image1->setCursor(Qt::DragCopyCursor);
      return;
    }
    if (!t.staaf) plakNaarStaaf_ = -2;
  }
  // The hint and the pointer.
  QString hint;
  const PlotSoort pt = sessie().PlotType;
  const bool lastPlot = !sessie().Uitvoer3DPlotten && IsLastPlot(pt) && Opties().basisGekozen &&
                        !(pt == PlotSoort::StaafBelastingen && SpeedButton13->isChecked()) &&
                        !(pt == PlotSoort::KnoopBelastingen && SpeedButton18->isChecked());
  const LastWaarde3D lw = lastPlot ? LastWaardeOnderMuis3D(m, uitkomst_, PlotNummer(pt), x, y) : LastWaarde3D{};
  const int rs = lw.soort == LastWaardeSoort3D::Geen ? ResultaatStaafOnderMuis(p) : 0;
  if (rs != resultaatStaaf_) {
    resultaatStaaf_ = rs;
    Image1->update();
  }
  if (lw.soort != LastWaardeSoort3D::Geen) {
    // A load value written in the plot: the load as entered, empty when it reads as 0.
    hint = Q(LastWaardeTekst3D(lw));
  } else if (rs > 0) {
    // Result plots where a click shows the bar: its number.
    hint = Q(T(347) + IntToStr(rs));
  } else if (sessie().Uitvoer3DPlotten && sessie().PlotType == PlotSoort::Resultaten &&
             OpenVenster<ResultaatKeuze3D>() && !instellingen().Vensters.WaardenOpSchermTonen &&
             !OplegreactiesGekozen()) {
    hint = Q(T(4496));
  } else if (OplegreactiesGekozen()) {
    // The support reactions write their values in the plot, or say where to switch them on.
    hint = instellingen().WaardenPlottenBelastingen3D ? QString() : Q(T(4611) + T(2108) + "/" + T(1288));
  } else if (sessie().Uitvoer3DPlotten) {
    // Result plots: the value under the mouse.
    const std::string u = VerplaatsingBijKnoop(p);
    const std::string w = u.empty() ? WaardeBijPixel(p) : std::string();
    hint = Q(!u.empty() ? u : w.empty() ? T(3400) : T(4608) + w);
  } else if (k) {
    const auto& c = m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
    hint = Q(T(1971) + " (" + Getal3D(c[0], 10) + "," + Getal3D(c[1], 10) + "," + Getal3D(c[2], 10) + ")");
    if (SpeedButton3->isChecked()) hint = Q(T(3473) + IntToStr(k) + T(3474));
    if (SpeedButton1->isChecked()) hint = Q(T(3475));
  } else if (t.staaf) {
    const std::size_t b = static_cast<std::size_t>(t.staaf - 1);
    const std::string type = b < m.StEig.STAAFTYPE.size() ? m.StEig.STAAFTYPE[b] : std::string();
    hint = Q(T(347) + IntToStr(t.staaf) + " (" + type + ")");
    if (SpeedButton4->isChecked()) hint = Q(T(3477));
    if (SpeedButton1->isChecked()) {
      // The point on the bar, its distance to node I and the bar's length.
      const auto e = StaafEindPunten3D(m, t.staaf);
      const Vector3 d{e[1].x - e[0].x, e[1].y - e[0].y, e[1].z - e[0].z};
      const double L = VectorLengte(d);
      const Vector3 P{e[0].x + d.x * t.fractie, e[0].y + d.y * t.fractie, e[0].z + d.z * t.fractie};
      std::string tekst = T(1971) + " (" + Getal3D(P.x, 10) + "," + Getal3D(P.y, 10) + "," + Getal3D(P.z, 10) + "); ";
      const double a = t.fractie * L;
      if (L > 0 && t.fractie >= 0.1 && t.fractie <= 0.9)
        tekst += T(4499) + IntToStr(m.StaafKnopen[b][0]) + ": " + Getal3D(a, 7) + " (" + T(380) + Getal3D(L, 10) + ")";
      else if (L > 0)
        tekst += T(4500);
      hint = Q(tekst);
    }
  } else if (SpeedButton1->isChecked()) {
    hint = Q(T(4497));
  } else {
    const std::string w = WaardeBijPixel(p);
    hint = w.empty() ? Q(T(RustHint())) : Q(w);
  }
  if (hint != hint_) ZetHint(hint, p);
  if (k || t.staaf || rs || lw.soort != LastWaardeSoort3D::Geen) {
    Image1->setCursor(Qt::CrossCursor);
  } else {
    // The pointer of the input mode that is on.
    int nr = 0;
    if (FEMenuSpeedButton2->isChecked()) nr = 99;
    else if (SpeedButton3->isChecked() && SpeedButton5->isChecked()) nr = 100;
    else if (SpeedButton3->isChecked() && SpeedButton6->isChecked()) nr = 101;
    else if (SpeedButton1->isChecked()) nr = 102;
    else if (SpeedButton4->isChecked()) nr = 103;
    else if (SpeedButton18->isChecked() && KnoopLastSoort() >= 0) nr = 104 + KnoopLastSoort();
    else if (SpeedButton13->isChecked()) {
      if (const LastKnop3D* k = LastKnopVan(LastSoort())) nr = k->cursor;
    } else if (SpeedButton26->isChecked()) nr = 114;
    if (nr) Image1->setCursor(InvoerCursor3D(nr));
    else Image1->setCursor(Qt::ArrowCursor);
  }
  if (invoer_.LijnBezig()) Image1->update();
}

void GeometrieVenster3D::MuisOp(QPoint p, bool links) {
  if (!links) {
    if (!invoer_.LijnBezig()) HerschalenClick();  // the right button: the view again
    muisKnopIngedrukt_ = false;
    return;
  }
  const bool gesleept = (p - muisNeer_).manhattanLength() > 2;
  if (rechthoek_ && muisKnopIngedrukt_) {
    // The zoom rectangle: the view point to its centre and the eye angle to its size.
    rechthoekEind_ = p;
    const QSize b = ZichtGrootte();
    const ZoomRechthoekUitkomst3D z = ZoomRechthoek3D(muisNeer_.x(), muisNeer_.y(), p.x(), p.y(), b.width(),
                                                      b.height(), camera_.ModelGrenzen, camera_.BerekendeOoghoek);
    if (z.zoomen && gesleept) {
      invlakAfbeelden_ = true;
      edits_[0]->setText(Q(StrFixed(z.kijkX, 10, 3)).trimmed());
      edits_[1]->setText(Q(StrFixed(z.kijkY, 10, 3)).trimmed());
      invlakAfbeelden_ = false;
      edits_[9]->setText(Q(StrFixed(z.ooghoek / std::numbers::pi * 180, 5, 3)).trimmed());
      CameraVeldenToepassen();
    }
  }
  if ((kopieVanStaaf_ > 0 || kopieVanKnoop_ > 0) && gesleept) VoerKopieUit();
  const bool klik = !gesleept && !draaien_;
  muisKnopIngedrukt_ = rechthoek_ = draaien_ = false;
  kopieVanStaaf_ = plakNaarStaaf_ = kopieVanKnoop_ = plakNaarKnoop_ = -2;
  staafEigenschappenKopieren_ = staafBelastingKopieren_ = knoopBelastingKopieren_ = false;
  Image1->setCursor(Qt::ArrowCursor);
  Image1->update();
  if (klik) Klik(p, QApplication::keyboardModifiers() & Qt::ShiftModifier);
}

void GeometrieVenster3D::VoerKopieUit() {
  Model& m = model();
  const int c = GevalGetoond();
  if (staafEigenschappenKopieren_ && kopieVanStaaf_ > 0 && plakNaarStaaf_ > 0 && kopieVanStaaf_ != plakNaarStaaf_) {
    const int bron = kopieVanStaaf_, doel = plakNaarStaaf_;
    if (SchrijfModel([&] { GeometrieInvoer3D::KopieerStaafEigenschappen(model(), bron, doel); }) &&
        instellingen().GeluidBoodschap)
      shell_.Speel(Geluid::Sterretje);
  } else if (staafBelastingKopieren_ && kopieVanStaaf_ > 0 && plakNaarStaaf_ > 0 && kopieVanStaaf_ != plakNaarStaaf_) {
    const int bron = kopieVanStaaf_, doel = plakNaarStaaf_;
    const StaafLastSoort3D soort = LastSoort();
    if (!GeometrieInvoer3D::StaafLengtesGelijk(m, bron, doel, soort)) {
      shell_.Waarschuwing(T(4101));
      return;
    }
    KopieerUitkomst3D u;
    SchrijfModel([&] { u = invoer_.KopieerStaafBelastingen(model(), bron, doel, c, soort); });
    if (u.melding) shell_.Informatie(T(u.melding) + (u.eigenGewichtNoot ? T(4110) : std::string()));
    else if (u.gekopieerd && instellingen().GeluidBoodschap) shell_.Speel(Geluid::Sterretje);
  } else if (knoopBelastingKopieren_ && kopieVanKnoop_ > 0 && plakNaarKnoop_ > 0 && kopieVanKnoop_ != plakNaarKnoop_) {
    const int bron = kopieVanKnoop_, doel = plakNaarKnoop_;
    if (!GeometrieInvoer3D::KnoopHeeftBelasting(m, bron, c)) {
      shell_.Informatie(T(4100));
      return;
    }
    if (SchrijfModel([&] { invoer_.KopieerKnoopBelastingen(model(), bron, doel, c); }) &&
        instellingen().GeluidBoodschap)
      shell_.Speel(Geluid::Sterretje);
  }
}

// ---- over the cached picture -------------------------------------------------------------------

void GeometrieVenster3D::TekenInvoerOver(QPainter& p) {
  const Model& m = model();
  const auto& pos = uitkomst_.knoopPosities;
  auto pixel = [&](int k) -> std::optional<QPoint> {
    if (k < 1 || k >= static_cast<int>(pos.size())) return std::nullopt;
    return QPoint(pos[static_cast<std::size_t>(k)].x, pos[static_cast<std::size_t>(k)].y);
  };
  p.save();
  // The rubber line from the first pick to the pointer: red, dotted for the tape measure.
  if (invoer_.LijnBezig())
    if (const auto a = pixel(invoer_.EersteKnoop())) {
      p.setPen(QPen(Qt::red, 1, SpeedButton26->isChecked() ? Qt::DotLine : Qt::SolidLine));
      p.drawLine(*a, muis_);
    }
  // The last measured distance.
  if (meetI_ && meetJ_)
    if (const auto a = pixel(meetI_), b = pixel(meetJ_); a && b) {
      p.setPen(QPen(Qt::red, 1, Qt::DotLine));
      p.drawLine(*a, *b);
    }
  // The bar of the result plot under the pointer, over the diagrams that may hide it.
  if (resultaatStaaf_ >= 1 && resultaatStaaf_ <= static_cast<int>(m.StaafKnopen.size()))
    if (const auto a = pixel(m.StaafKnopen[static_cast<std::size_t>(resultaatStaaf_ - 1)][0]),
        b = pixel(m.StaafKnopen[static_cast<std::size_t>(resultaatStaaf_ - 1)][1]);
        a && b) {
      p.setPen(QPen(QColor(255, 140, 0), 4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(*a, *b);
    }
  // The shift selection: bars in red, loose nodes as red squares.
  p.setPen(QPen(Qt::red, 2));
  for (int s : invoer_.GeselecteerdeStaven()) {
    if (s < 1 || s > static_cast<int>(m.StaafKnopen.size())) continue;
    const auto a = pixel(m.StaafKnopen[static_cast<std::size_t>(s - 1)][0]);
    const auto b = pixel(m.StaafKnopen[static_cast<std::size_t>(s - 1)][1]);
    if (a && b) p.drawLine(*a, *b);
  }
  const int r = std::max(2, static_cast<int>(std::lround(0.005 * ZichtGrootte().width())));
  for (int k : invoer_.GeselecteerdeKnopen())
    if (const auto a = pixel(k)) p.fillRect(QRect(*a - QPoint(r, r), *a + QPoint(r, r)), Qt::red);
  // The node of an open nodal-load dialog: a red square.
  if (const auto a = pixel(gemarkeerdeKnoop_)) p.fillRect(QRect(*a - QPoint(r + 1, r + 1), *a + QPoint(r + 1, r + 1)), Qt::red);
  // The zoom rectangle: black, dotted.
  const QRect z = ZoomRechthoek();
  if (!z.isEmpty()) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(z);
  }
  p.restore();
}
