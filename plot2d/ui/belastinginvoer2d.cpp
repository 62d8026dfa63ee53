/*
 * Runs the graphical input of bar and node loads on the load plot: buttons and menus choose a load
 * kind or direction, and mouse clicks and drags then act on the bar or node that was hit. The down
 * state of the buttons is the input state itself; no separate mode is stored. A press, the moves
 * and the release build up one gesture, which ends as a click that opens a popup or marks a node,
 * or as a drag that copies loads. Copies are recorded as undo steps per kind and load case. Input
 * works only while base cases are plotted.
 */
#include "plot2d/ui/belastinginvoer2d.h"

#include <QAction>
#include <QButtonGroup>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <map>

#include "calculation/ui/document.h"
#include "core/shell.h"
#include "model/model.h"
#include "plot2d/geometriepicks2d.h"
#include "plot2d/ui/belastingplotvenster2d.h"
#include "plot2d/ui/knoopbelastingpopup2d.h"
#include "plot2d/ui/staafbelastingpopup2d.h"
#include "plot2d/ui/willekeurigebelastingpopup2d.h"
#include "texts/localizer.h"
#include "texts/tekstgebruik.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/tabelvenster.h"

namespace {

// Per kind with a table: button, menu item, cursor, caption, button hint, menu text, symbol.
struct InvoerSoortGegevens {
  StaafLastSoort2D soort;
  const char* knop;
  const char* item;
  // Key of the drawn cursor in InvoerCursor; the same picture also serves as the icon of the
  // button.
  int cursor;
  // Number of the window caption shown while this kind is chosen.
  int titel;
  int hint;
  int menu;
  const char* teken;
};
using S2D = StaafLastSoort2D;
constexpr std::array<InvoerSoortGegevens, kIngevoerdeStaafLastSoorten2D> kInvoerSoorten{{
    {S2D::Verdeeld, "SpeedButton11", "Verdeeldebelasting1", 110, 1950, 1932, 1921, "q"},
    {S2D::Blok, "SpeedButton12", "Blokbelasting1", 111, 1951, 1933, 1922, "B"},
    {S2D::Driehoek, "SpeedButton13", "Driehoeksbelasting1", 112, 1952, 1934, 1923, "D"},
    {S2D::Punt, "SpeedButton14", "Puntlast1", 114, 1953, 1936, 1925, "F"},
    {S2D::Moment, "SpeedButton15", "Moment2", 115, 1954, 1937, 1919, "M"},
    {S2D::Temperatuur, "SpeedButton16", "Temperatuurbelasting1", 116, 1955, 1938, 1926, "T"},
    {S2D::Willekeurig, "SpeedButton17", "WillekeurigeBel1", 113, 1956, 1935, 1924, "W"},
}};
// Every entered kind (all but the self weight, which has no table) has its row, at its value
// less one: a kind without a row leaves the row of the self weight there.
static_assert([] {
  for (std::size_t i = 0; i < kInvoerSoorten.size(); ++i)
    if (static_cast<std::size_t>(kInvoerSoorten[i].soort) != i + 1) return false;
  return true;
}(), "every entered bar-load kind has its button");
// The button of kind `soort` (one with a table) in SoortKnop and SoortItem.
std::size_t InvoerIndex(StaafLastSoort2D soort) { return static_cast<std::size_t>(soort) - 1; }
struct InvoerRichtingGegevens {
  const char* knop;
  const char* item;
  int cursor;
  int titel;
  int hint;
  int menu;
  const char* teken;
};
// The position in this table is the direction number used throughout: 0 for X, 1 for Y, 2 for the
// moment. KnoopDubbelKlik also uses it as the offset within a node's three load values, so the
// order must stay.
const std::array<InvoerRichtingGegevens, 3> kInvoerRichtingen{{
    {"SpeedButton7", "Xrichting1", 117, 1961, 1939, 1917, "X"},
    {"SpeedButton8", "Yrichting1", 118, 1962, 1940, 1918, "Y"},
    {"SpeedButton9", "Moment1", 119, 1963, 1941, 1919, "M"},
}};

// The table windows of each kind of graphical input (objectNames).
std::vector<std::string> InvoerTabelNamen(int soort) {
  // Node loads have one fixed table window. A bar-load kind is matched by its number, and a kind
  // without a table, or an unknown number, gives an empty list.
  if (soort == kInvoerKnoopBelasting) return {"TForm23"};
  for (StaafLastSoort2D s : kStaafLastSoorten2D)
    if (static_cast<int>(s) == soort && Gegevens(s).tabel) return {Gegevens(s).tabel};
  return {};
}

}  // namespace

// The constructor calls this for the button icons, so the cursors of the listed kinds and
// directions are already made before the mouse reaches the plot. A number found in neither table
// gets a question mark.
QCursor InvoerCursor(int nummer) {
  // Made once per kind: an arrow with the kind's symbol beside its point.
  static std::map<int, QCursor> gemaakt;
  if (const auto it = gemaakt.find(nummer); it != gemaakt.end()) return it->second;
  QPixmap beeld(32, 32);
  beeld.fill(Qt::transparent);
  QPainter p(&beeld);
  p.setRenderHint(QPainter::Antialiasing);
  const QPolygon pijl({QPoint(0, 0), QPoint(0, 15), QPoint(4, 11), QPoint(7, 17), QPoint(9, 16), QPoint(6, 10),
                       QPoint(11, 10)});
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(Qt::black);
  p.drawPolygon(pijl);
  const char* teken = "?";
  for (const auto& s : kInvoerSoorten)
    if (s.cursor == nummer) teken = s.teken;
  for (const auto& r : kInvoerRichtingen)
    if (r.cursor == nummer) teken = r.teken;
  QFont f;
  f.setPixelSize(13);
  f.setBold(true);
  p.setFont(f);
  // Numbers from 117 are the node-load directions, drawn in blue; the bar-load kinds, 110 to 116,
  // are red.
  p.setPen(nummer >= 117 ? QColor(0, 0, 200) : QColor(200, 0, 0));
  p.drawText(QRect(12, 12, 20, 20), Qt::AlignCenter, QString::fromLatin1(teken));
  // The painter must let go of the pixmap before the cursor takes a copy of it.
  p.end();
  // The hot spot (0, 0) is the tip of the drawn arrow, so the point that is picked is the point
  // the arrow shows.
  return gemaakt.emplace(nummer, QCursor(beeld, 0, 0)).first->second;
}

std::string BelastingInvoer2D::T(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

Model& BelastingInvoer2D::model() const { return document_.model(); }

// The window is the Qt parent of this object and of the buttons and panels, so they are deleted
// along with it. The panels start hidden and the undo buttons disabled; choosing an input brings
// them to life.
BelastingInvoer2D::BelastingInvoer2D(Document& document, BelastingPlotVenster2D& venster, Shell& shell, QMenuBar* menu,
                                     QHBoxLayout* gereedschap, QHBoxLayout* balk)
    : QObject(&venster), document_(document), v_(venster), shell_(shell) {
  QWidget* ouder = &venster;
  const auto knop = [ouder](const char* naam, const QString& tekst, const QString& hint) {
    auto* k = new QToolButton(ouder);
    k->setObjectName(naam);
    k->setText(tekst);
    k->setToolTip(hint);
    k->setCheckable(true);
    k->setAutoRaise(true);
    return k;
  };
  SpeedButton10 = knop("SpeedButton10", Q(T(1945)), Q(T(1931)));
  SpeedButton6 = knop("SpeedButton6", Q(T(1944)), Q(ZonderSneltoets(T(1916))));
  gereedschap->addWidget(SpeedButton10);
  gereedschap->addWidget(SpeedButton6);
  connect(SpeedButton10, &QToolButton::clicked, this, &BelastingInvoer2D::StaafInvoerClick);
  connect(SpeedButton6, &QToolButton::clicked, this, &BelastingInvoer2D::KnoopInvoerClick);

  // The kind bar and the direction bar: one button down at a time, a down button stays down.
  DocPanel2 = new QWidget(ouder);
  DocPanel2->setObjectName("DocPanel2");
  DocPanel2->setToolTip(Q(T(1942)));
  auto* d2 = new QHBoxLayout(DocPanel2);
  d2->setContentsMargins(0, 0, 0, 0);
  d2->setSpacing(1);
  // A button group is exclusive by default, so checking one kind, by mouse or from code, releases
  // the previous one. Soort() relies on at most one being down.
  auto* soorten = new QButtonGroup(DocPanel2);
  for (const InvoerSoortGegevens& g : kInvoerSoorten) {
    // The button is stored at its kind's index rather than in the order of creation, since
    // KiesSoort and Soort() look it up by kind.
    QToolButton*& k = SoortKnop[InvoerIndex(g.soort)];
    k = knop(g.knop, QString::fromLatin1(g.teken), Q(T(g.hint)));
    k->setIcon(QIcon(InvoerCursor(g.cursor).pixmap()));
    k->setToolButtonStyle(Qt::ToolButtonIconOnly);
    k->setIconSize(QSize(24, 24));
    soorten->addButton(k);
    d2->addWidget(k);
    // `clicked` comes from the user and not from setChecked, so KiesSoort can check this button
    // itself without being called again.
    connect(k, &QToolButton::clicked, this, [this, soort = g.soort] { KiesSoort(soort); });
  }
  DocPanel1 = new QWidget(ouder);
  DocPanel1->setObjectName("DocPanel1");
  DocPanel1->setToolTip(Q(T(1942)));
  auto* d1 = new QHBoxLayout(DocPanel1);
  d1->setContentsMargins(0, 0, 0, 0);
  d1->setSpacing(1);
  auto* richtingen = new QButtonGroup(DocPanel1);
  for (int i = 0; i < 3; ++i) {
    RichtingKnop[i] = knop(kInvoerRichtingen[i].knop, QString::fromLatin1(kInvoerRichtingen[i].teken), Q(T(kInvoerRichtingen[i].hint)));
    RichtingKnop[i]->setIcon(QIcon(InvoerCursor(kInvoerRichtingen[i].cursor).pixmap()));
    RichtingKnop[i]->setToolButtonStyle(Qt::ToolButtonIconOnly);
    RichtingKnop[i]->setIconSize(QSize(24, 24));
    richtingen->addButton(RichtingKnop[i]);
    d1->addWidget(RichtingKnop[i]);
    connect(RichtingKnop[i], &QToolButton::clicked, this, [this, i] { KiesRichting(i); });
  }
  Panel2 = new QWidget(ouder);
  Panel2->setObjectName("Panel2");
  auto* p2 = new QHBoxLayout(Panel2);
  p2->setContentsMargins(0, 0, 0, 0);
  Label6 = new QLabel(Q(T(4088)), Panel2);
  Label6->setObjectName("Label6");
  Label6->setWordWrap(true);
  Label6->setMaximumWidth(260);
  p2->addWidget(Label6);
  Panel3 = new QWidget(ouder);
  Panel3->setObjectName("Panel3");
  auto* p3 = new QHBoxLayout(Panel3);
  p3->setContentsMargins(0, 0, 0, 0);
  UndoButton = new QPushButton(Q(T(4349)), Panel3);
  UndoButton->setObjectName("UndoButton");
  UndoButton->setToolTip(Q(T(4349) + " (cltr-Z)"));
  RedoButton = new QPushButton(Q(T(4348)), Panel3);
  RedoButton->setObjectName("RedoButton");
  RedoButton->setToolTip(Q(T(4348) + " (cltr-Y)"));
  UndoButton->setEnabled(false);
  RedoButton->setEnabled(false);
  p3->addWidget(UndoButton);
  p3->addWidget(RedoButton);
  connect(UndoButton, &QPushButton::clicked, this, &BelastingInvoer2D::UndoButtonClick);
  connect(RedoButton, &QPushButton::clicked, this, &BelastingInvoer2D::RedoButtonClick);
  for (QWidget* w : {DocPanel2, DocPanel1, Panel2, Panel3}) {
    balk->addWidget(w);
    w->hide();
  }

  // The menus.
  GrafischeinvoerStaafbel1 = menu->addMenu(Q(T(1920)));
  GrafischeinvoerStaafbel1->setObjectName("GrafischeinvoerStaafbel1");
  for (const InvoerSoortGegevens& g : kInvoerSoorten) {
    const std::size_t i = InvoerIndex(g.soort);
    SoortItem[i] = GrafischeinvoerStaafbel1->addAction(Q(T(g.menu)));
    SoortItem[i]->setObjectName(g.item);
    SoortItem[i]->setCheckable(true);
    // `aan` is the state after the click. Unticking the kind in use only hides the kind bar:
    // bar-load input itself stays on, with the kind whose button is down. Ending the input goes
    // through the close item below.
    connect(SoortItem[i], &QAction::triggered, this, [this, soort = g.soort, i](bool aan) {
      if (aan) {
        KiesSoort(soort);
      } else {
        DocPanel2->hide();
        SoortItem[i]->setChecked(false);
      }
    });
  }
  GrafischeinvoerStaafbel1->addSeparator();
  Sluiteninvoerstaafbelastingen1 = GrafischeinvoerStaafbel1->addAction(Q(T(1948)));
  Sluiteninvoerstaafbelastingen1->setObjectName("Sluiteninvoerstaafbelastingen1");
  Sluiteninvoerstaafbelastingen1->setEnabled(false);
  connect(Sluiteninvoerstaafbelastingen1, &QAction::triggered, this, &BelastingInvoer2D::SluitStaafInvoer);
  GrafischeinvoerKnoopbelastingen1 = menu->addMenu(Q(T(1916)));
  GrafischeinvoerKnoopbelastingen1->setObjectName("GrafischeinvoerKnoopbelastingen1");
  for (int i = 0; i < 3; ++i) {
    RichtingItem[i] = GrafischeinvoerKnoopbelastingen1->addAction(Q(T(kInvoerRichtingen[i].menu)));
    RichtingItem[i]->setObjectName(kInvoerRichtingen[i].item);
    RichtingItem[i]->setCheckable(true);
    connect(RichtingItem[i], &QAction::triggered, this, [this, i](bool aan) {
      if (aan) {
        KiesRichting(i);
        // Repeats the caption that KiesRichting has just set, except for the moment: chosen from
        // the menu it shows text 1964, chosen with its button text 1963.
        v_.setWindowTitle(Q(T(i == 2 ? 1964 : kInvoerRichtingen[i].titel)));
      } else {
        DocPanel1->hide();
        // Unlike a bar-load kind, an unticked direction ends the whole node-load input. The button
        // is released first because KnoopInvoerClick reads its state.
        SpeedButton6->setChecked(false);
        KnoopInvoerClick();
      }
    });
  }
  GrafischeinvoerKnoopbelastingen1->addSeparator();
  Sluiteninvoerknoopbelastingen1 = GrafischeinvoerKnoopbelastingen1->addAction(Q(T(1949)));
  Sluiteninvoerknoopbelastingen1->setObjectName("Sluiteninvoerknoopbelastingen1");
  Sluiteninvoerknoopbelastingen1->setEnabled(false);
  connect(Sluiteninvoerknoopbelastingen1, &QAction::triggered, this, &BelastingInvoer2D::SluitKnoopInvoer);
}

BelastingInvoer2D::~BelastingInvoer2D() = default;

bool BelastingInvoer2D::StaafInvoerAan() const { return SpeedButton10->isChecked(); }
bool BelastingInvoer2D::KnoopInvoerAan() const { return SpeedButton6->isChecked(); }

// With no kind button down the answer is the distributed load, so callers get a valid kind even
// before the first choice.
StaafLastSoort2D BelastingInvoer2D::Soort() const {
  for (const InvoerSoortGegevens& g : kInvoerSoorten)
    if (SoortKnop[InvoerIndex(g.soort)]->isChecked()) return g.soort;
  return StaafLastSoort2D::Verdeeld;
}

// There is no default direction: -1 means none is chosen, and callers test for it before using the
// value as an index.
int BelastingInvoer2D::Richting() const {
  for (int i = 0; i < 3; ++i)
    if (RichtingKnop[i]->isChecked()) return i;
  return -1;
}

// Case numbers count from 1 here; the load table is indexed with Geval() - 1.
int BelastingInvoer2D::Geval() const { return v_.Getoond() + 1; }

bool BelastingInvoer2D::BasisGevallen() const { return v_.Basis(); }

// Each input belongs to one plot type. Leaving that type hides its button and menu and ends an
// input still running, so bar and node input do not stay on together after a change of plot.
void BelastingInvoer2D::PlotTypeGewijzigd(PlotSoort plotType) {
  SpeedButton10->setVisible(plotType == PlotSoort::StaafBelastingen);
  GrafischeinvoerStaafbel1->menuAction()->setVisible(plotType == PlotSoort::StaafBelastingen);
  SpeedButton6->setVisible(plotType == PlotSoort::KnoopBelastingen);
  GrafischeinvoerKnoopbelastingen1->menuAction()->setVisible(plotType == PlotSoort::KnoopBelastingen);
  if (plotType != PlotSoort::StaafBelastingen && StaafInvoerAan()) SluitStaafInvoer();
  if (plotType != PlotSoort::KnoopBelastingen && KnoopInvoerAan()) SluitKnoopInvoer();
}

// Acts on the state the button already has, so code that switches the input must set the button
// before calling this.
void BelastingInvoer2D::StaafInvoerClick() {
  if (StaafInvoerAan()) {
    DocPanel2->show();
    v_.setWindowTitle(Q(T(1965)));
    v_.Image1->setToolTip(Q(T(1966)));
    // The button is down by now, so KiesSoort does not call back into this method. It replaces the
    // general caption 1965 with that of the kind and ticks the matching menu item.
    KiesSoort(Soort());  // distributed when no kind was chosen before
    Label6->setText(Q(T(4088)));
    Panel2->show();
    Panel3->show();
  } else {
    for (QAction* a : SoortItem) a->setChecked(false);
    Sluiteninvoerstaafbelastingen1->setEnabled(false);
    v_.setWindowTitle(Q(T(1967)));
    DocPanel2->hide();
    v_.Image1->setToolTip(Q(T(1909)));
    Panel2->hide();
    Panel3->hide();
    v_.Image1->unsetCursor();
  }
  ZetKnoppen();
}

// Like StaafInvoerClick it follows the state of its button, but it chooses nothing. While no
// direction button is down, Richting() stays -1 and MuisNeer takes no node.
void BelastingInvoer2D::KnoopInvoerClick() {
  if (KnoopInvoerAan()) {
    DocPanel1->show();
    v_.setWindowTitle(Q(T(1959)));
    Label6->setText(Q(T(4095)));
    Panel2->show();
    Panel3->show();
  } else {
    DocPanel1->hide();
    v_.setWindowTitle(Q(T(1900)));
    for (QAction* a : RichtingItem) a->setChecked(false);
    Sluiteninvoerknoopbelastingen1->setEnabled(false);
    v_.Image1->setToolTip(Q(T(1909)));
    Panel2->hide();
    Panel3->hide();
    v_.Image1->unsetCursor();
  }
  ZetKnoppen();
}

// Button, menu item and StaafInvoerClick all come through here, which keeps the kind button and
// the menu ticks in step.
void BelastingInvoer2D::KiesSoort(StaafLastSoort2D soort) {
  const std::size_t i = InvoerIndex(soort);
  SoortKnop[i]->setChecked(true);
  for (std::size_t k = 0; k < SoortItem.size(); ++k) SoortItem[k]->setChecked(k == i);
  DocPanel2->show();
  Panel2->show();
  Panel3->show();
  Sluiteninvoerstaafbelastingen1->setEnabled(true);
  // With the input still off, StaafInvoerClick calls this method again with the kind just checked,
  // and that second pass sets the caption and the undo buttons. Choosing the point load this way
  // runs KiesSoort twice and ends with caption 1953.
  if (!StaafInvoerAan()) {
    SpeedButton10->setChecked(true);
    StaafInvoerClick();
    return;
  }
  v_.setWindowTitle(Q(T(kInvoerSoorten[i].titel)));
  ZetKnoppen();
}

void BelastingInvoer2D::KiesRichting(int richting) {
  if (richting < 0 || richting > 2) return;
  RichtingKnop[richting]->setChecked(true);
  for (int k = 0; k < 3; ++k) RichtingItem[k]->setChecked(k == richting);
  Sluiteninvoerknoopbelastingen1->setEnabled(true);
  // KnoopInvoerClick does not call back, so there is no return here. The lines below must follow
  // it, since it sets the general caption 1959, which the direction's own caption then replaces.
  if (!KnoopInvoerAan()) {
    SpeedButton6->setChecked(true);
    KnoopInvoerClick();
  }
  v_.setWindowTitle(Q(T(kInvoerRichtingen[richting].titel)));
  ZetKnoppen();
}

// setChecked does not emit `clicked`, so the handler has to be called by hand to hide the panels
// and reset the cursor.
void BelastingInvoer2D::SluitStaafInvoer() {
  SpeedButton10->setChecked(false);
  StaafInvoerClick();
}

void BelastingInvoer2D::SluitKnoopInvoer() {
  SpeedButton6->setChecked(false);
  KnoopInvoerClick();
}

// Without a world point `ok` is false and the result is (0, 0), which could be a real place in the
// model; callers must test `ok` before searching there.
std::array<double, 2> BelastingInvoer2D::Wereld(QPoint p, bool& ok) const {
  const auto w = v_.WereldPunt(p);
  ok = w.has_value();
  return w ? *w : std::array<double, 2>{0, 0};
}

// `staaf` and `knoop` are what lies under the mouse, 0 for nothing. While combinations are
// plotted, only the explanation that input is not possible there is shown.
void BelastingInvoer2D::ZetCursorEnHint(int staaf, int knoop) {
  QWidget* beeld = v_.Image1;
  std::string hint = T(1909);
  if (!BasisGevallen()) {
    beeld->unsetCursor();
    beeld->setToolTip(Q(T(4439)));
    return;
  }
  if (StaafInvoerAan()) {
    if (slepen_ && vanStaaf_ > 0) {
      beeld->setCursor(Qt::DragCopyCursor);
      hint = T(4087) + std::to_string(vanStaaf_);
      // The target is named only once it differs from the source: dragging from bar 3 shows just 3
      // until another bar, say 5, is reached, and then both numbers.
      if (naarStaaf_ > 0 && naarStaaf_ != vanStaaf_) hint += T(4070) + std::to_string(naarStaaf_);
    } else {
      beeld->setCursor(staaf > 0 ? QCursor(Qt::CrossCursor) : InvoerCursor(kInvoerSoorten[InvoerIndex(Soort())].cursor));
      hint = T(4372);
    }
  } else if (KnoopInvoerAan()) {
    if (slepen_ && vanKnoop_ > 0) {
      beeld->setCursor(Qt::DragCopyCursor);
      hint = T(4096) + std::to_string(vanKnoop_);
      if (naarKnoop_ > 0 && naarKnoop_ != vanKnoop_) hint += T(4097) + std::to_string(naarKnoop_);
    } else {
      if (knoop > 0) beeld->setCursor(Qt::CrossCursor);
      else if (Richting() >= 0) beeld->setCursor(InvoerCursor(kInvoerRichtingen[Richting()].cursor));
      else beeld->unsetCursor();
      hint = T(1960);
    }
  }
  beeld->setToolTip(Q(hint));
}

// Starts a new gesture. The old one is cleared before any test, so a press with another button or
// beside the model also drops what was left of it. True means that a bar or node was hit.
bool BelastingInvoer2D::MuisNeer(QPoint p, Qt::MouseButton knop) {
  vanStaaf_ = naarStaaf_ = vanKnoop_ = naarKnoop_ = 0;
  persStaaf_ = persKnoop_ = 0;
  slepen_ = false;
  linksIngedrukt_ = knop == Qt::LeftButton;
  if (knop != Qt::LeftButton || !BasisGevallen()) return false;
  bool ok = false;
  const auto w = Wereld(p, ok);
  if (!ok) return false;
  const Model& m = model();
  if (StaafInvoerAan()) persStaaf_ = ZoekStaaf2D(m, w[0], w[1], v_.SnapGrootte()).staaf;
  if (KnoopInvoerAan() && Richting() >= 0) persKnoop_ = KnoopBijPunt2D(m, w[0], w[1], v_.SnapGrootte(), true);
  return persStaaf_ > 0 || persKnoop_ > 0;
}

// Follows the gesture that MuisNeer began. The bar or node is searched even without a button down,
// because the cursor and hint depend on it.
bool BelastingInvoer2D::MuisBeweeg(QPoint p, Qt::MouseButtons knoppen) {
  if (!StaafInvoerAan() && !KnoopInvoerAan()) return false;
  bool ok = false;
  const auto w = Wereld(p, ok);
  const Model& m = model();
  const int staaf = ok && StaafInvoerAan() ? ZoekStaaf2D(m, w[0], w[1], v_.SnapGrootte()).staaf : 0;
  const int knoop = ok && KnoopInvoerAan() ? KnoopBijPunt2D(m, w[0], w[1], v_.SnapGrootte(), true) : 0;
  if ((knoppen & Qt::LeftButton) && linksIngedrukt_) {
    if (persStaaf_ > 0) {
      vanStaaf_ = persStaaf_;
      // Empty space does not clear the target: pressed on bar 3, moved over bar 5 and released
      // beside it, the loads still go to bar 5.
      if (staaf > 0) naarStaaf_ = staaf;
      // Once another bar has been reached the gesture remains a drag. Going back from bar 5 to the
      // starting bar 3 makes source and target equal, so the release neither copies nor opens a
      // popup.
      slepen_ = slepen_ || (staaf > 0 && staaf != persStaaf_);
    }
    if (persKnoop_ > 0) {
      vanKnoop_ = persKnoop_;
      if (knoop > 0) naarKnoop_ = knoop;
      slepen_ = slepen_ || (knoop > 0 && knoop != persKnoop_);
    }
  }
  ZetCursorEnHint(staaf, knoop);
  return persStaaf_ > 0 || persKnoop_ > 0;
}

bool BelastingInvoer2D::MuisOp(QPoint p, Qt::MouseButton knop) {
  if (knop != Qt::LeftButton) return false;
  const bool genomen = persStaaf_ > 0 || persKnoop_ > 0;
  const bool sleep = slepen_;
  // The gesture is copied to locals and cleared before anything is done with it, so an exception
  // or a message during the action leaves no half-finished drag behind.
  const int vs = vanStaaf_, ns = naarStaaf_, vk = vanKnoop_, nk = naarKnoop_;
  const int ps = persStaaf_, pk = persKnoop_;
  linksIngedrukt_ = false;
  slepen_ = false;
  vanStaaf_ = naarStaaf_ = vanKnoop_ = naarKnoop_ = persStaaf_ = persKnoop_ = 0;
  if (!genomen) return false;
  try {
    if (sleep) {
      // The target is the last one MuisBeweeg saw; the point of release itself is not searched.
      if (vs > 0 && ns > 0 && vs != ns) SleepStaafKopie(vs, ns);
      if (vk > 0 && nk > 0 && vk != nk) SleepKnoopKopie(vk, nk);
    } else {
      // A click: the bar or node under the mouse at the press.
      if (ps > 0) StaafKlik(ps);
      if (pk > 0) KnoopKlik(pk);
    }
  } catch (const std::exception& e) {
    Fout(e);
  }
  ZetCursorEnHint(0, 0);
  (void)p;
  return true;
}

// Only node loads use the double click, since a bar's popup already opens on a single click.
void BelastingInvoer2D::MuisDubbel(QPoint p) {
  if (!KnoopInvoerAan() || Richting() < 0 || !BasisGevallen()) return;
  bool ok = false;
  const auto w = Wereld(p, ok);
  if (!ok) return;
  try {
    if (const int k = KnoopBijPunt2D(model(), w[0], w[1], v_.SnapGrootte(), true)) KnoopDubbelKlik(k);
  } catch (const std::exception& e) {
    Fout(e);
  }
}

// Each kind keeps its own popup, so clicking another bar replaces the popup of the current kind
// and leaves those of other kinds open. The free-form load has a separate popup class and its own
// pointer.
void BelastingInvoer2D::StaafKlik(int staaf) {
  if (!StaafInvoerAan() || !BasisGevallen() || staaf < 1 || staaf > model().AantalStaven) return;
  const StaafLastSoort2D soort = Soort();
  if (soort == StaafLastSoort2D::Willekeurig) {
    if (WillekeurigPopup) WillekeurigPopup->close();
    WillekeurigPopup = new WillekeurigeBelastingPopup2D(document_, *this, staaf);
    WillekeurigPopup->Toon();
  } else {
    auto& popup = StaafPopup[static_cast<std::size_t>(soort) - 1];
    if (popup) popup->close();
    popup = new StaafBelastingPopup2D(document_, *this, soort, staaf);
    popup->Toon();
  }
  v_.MarkeerStaaf(staaf);
}

// A click changes no load. It records case, node and direction as a mark, which lets a later
// double click open the popup on a node that has no load yet.
void BelastingInvoer2D::KnoopKlik(int knoop) {
  if (!KnoopInvoerAan() || Richting() < 0 || !BasisGevallen()) return;
  markering_.insert({Geval(), knoop, Richting()});
  v_.MarkeerKnoop(knoop);
}

void BelastingInvoer2D::KnoopDubbelKlik(int knoop) {
  if (!KnoopInvoerAan() || Richting() < 0 || !BasisGevallen()) return;
  const int r = Richting();
  const Model& m = model();
  // Each node has three values in a row, one per direction: node 4 with direction 1 is entry 3 * 3
  // + 1 = 10.
  const std::size_t i = static_cast<std::size_t>(3 * (knoop - 1) + r);
  const std::size_t g = static_cast<std::size_t>(Geval() - 1);
  // A table without this case or entry counts as unloaded, so nothing is read past its end.
  const bool belast = g < m.KnoopBelastingen.size() && i < m.KnoopBelastingen[g].size() && m.KnoopBelastingen[g][i] != 0;
  // With neither a load nor a mark there is nothing to edit. The mark has done its work once the
  // popup is open and is erased below.
  if (!belast && !Gemarkeerd(Geval(), knoop, r)) return;
  if (KnoopPopup) KnoopPopup->close();
  KnoopPopup = new KnoopBelastingPopup2D(document_, *this, knoop, Geval(), r);
  KnoopPopup->Toon();
  markering_.erase({Geval(), knoop, r});
  v_.MarkeerKnoop(knoop);
}

// The checks run from harmless to final: equal length, something to copy, open tables ended, and
// only then the model is changed. A refusal at any of them returns false without pasting.
bool BelastingInvoer2D::SleepStaafKopie(int van, int naar) {
  const StaafLastSoort2D soort = Soort();
  const int geval = Geval();
  Model& m = model();
  if (!GelijkeStaafLengte(m, soort, van, naar)) {
    shell_.Waarschuwing(T(4101));
    return false;
  }
  // Nothing to copy: said before any open table is ended.
  {
    // The paste is tried on a full copy of the model, because an empty step is the only sign that
    // there is nothing to copy, and the real model must not be touched to find out.
    Model proef = m;
    if (PlakStaafBelastingen(proef, soort, geval, van, naar).empty()) {
      shell_.Informatie(GeenKopieTekst(soort, geval, instellingen().TaalOffset));
      return false;
    }
  }
  if (!BeeindigTabellen(static_cast<int>(soort))) return false;
  // The paste is done anew instead of keeping the trial's step, so the recorded step belongs to
  // the model as it stands after the tables were ended.
  GrafischeStap stap = PlakStaafBelastingen(model(), soort, geval, van, naar);
  Vastleggen(static_cast<int>(soort), geval, std::move(stap));
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Sterretje);
  return true;
}

// Same order as SleepStaafKopie, without the length check, which has no meaning for nodes.
bool BelastingInvoer2D::SleepKnoopKopie(int van, int naar) {
  const int geval = Geval();
  {
    Model proef = model();
    if (PlakKnoopBelastingen(proef, geval, van, naar).empty()) {
      shell_.Informatie(T(4100));
      return false;
    }
  }
  if (!BeeindigTabellen(kInvoerKnoopBelasting)) return false;
  Vastleggen(kInvoerKnoopBelasting, geval, PlakKnoopBelastingen(model(), geval, van, naar));
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Sterretje);
  return true;
}

// False means that a table window could not be ended; callers then leave the loads as they are.
bool BelastingInvoer2D::BeeindigTabellen(int soort) { return TabelVenster::BeeindigMetOK(InvoerTabelNamen(soort)); }

// The model has already been changed when this is called; here the step is only stored for undo
// and the views are repainted.
void BelastingInvoer2D::Vastleggen(int soort, int geval, GrafischeStap stap) {
  undo_.Voeg(soort, geval, std::move(stap));
  ZetKnoppen();
  v_.FormPaint();
  shell_.Herteken();
}

// Undo steps are kept per kind and load case, so this has to run after every change of kind, case
// or input mode as well as after a new step.
void BelastingInvoer2D::ZetKnoppen() {
  bool undo = false, redo = false;
  const int g = Geval();
  if (StaafInvoerAan()) {
    undo = undo || undo_.KanUndo(static_cast<int>(Soort()), g);
    redo = redo || undo_.KanRedo(static_cast<int>(Soort()), g);
  }
  if (KnoopInvoerAan()) {
    undo = undo || undo_.KanUndo(kInvoerKnoopBelasting, g);
    redo = redo || undo_.KanRedo(kInvoerKnoopBelasting, g);
  }
  UndoButton->setEnabled(undo);
  RedoButton->setEnabled(redo);
}

void BelastingInvoer2D::UndoButtonClick() {
  try {
    const int g = Geval();
    // The order of the tests matters: tables are ended only when there is a step to undo, and the
    // step is undone only when they could be ended.
    if (StaafInvoerAan() && undo_.KanUndo(static_cast<int>(Soort()), g) && BeeindigTabellen(static_cast<int>(Soort())))
      undo_.Undo(model(), static_cast<int>(Soort()), g);
    if (KnoopInvoerAan() && undo_.KanUndo(kInvoerKnoopBelasting, g) && BeeindigTabellen(kInvoerKnoopBelasting))
      undo_.Undo(model(), kInvoerKnoopBelasting, g);
  } catch (const std::exception& e) {
    Fout(e);
  }
  // Placed after the catch so that the buttons and the plot match the model even when the undo
  // failed halfway.
  ZetKnoppen();
  v_.FormPaint();
  shell_.Herteken();
}

// Mirrors UndoButtonClick: a step must be available before any table is ended, and the tables must
// be ended before the model is changed.
void BelastingInvoer2D::RedoButtonClick() {
  try {
    const int g = Geval();
    if (StaafInvoerAan() && undo_.KanRedo(static_cast<int>(Soort()), g) && BeeindigTabellen(static_cast<int>(Soort())))
      undo_.Redo(model(), static_cast<int>(Soort()), g);
    if (KnoopInvoerAan() && undo_.KanRedo(kInvoerKnoopBelasting, g) && BeeindigTabellen(kInvoerKnoopBelasting))
      undo_.Redo(model(), kInvoerKnoopBelasting, g);
  } catch (const std::exception& e) {
    Fout(e);
  }
  ZetKnoppen();
  v_.FormPaint();
  shell_.Herteken();
}

// Undo availability differs per case, so the buttons are set again. Popups stay open across the
// switch and are rebuilt rather than closed.
void BelastingInvoer2D::GevalGewisseld() {
  ZetKnoppen();
  for (auto& p : StaafPopup)
    if (p) p->Herbouw();
  if (WillekeurigPopup) WillekeurigPopup->Herbouw();
  if (KnoopPopup) KnoopPopup->Herbouw();
}

// A popup pointer is empty until its kind has first been clicked, hence the tests.
void BelastingInvoer2D::SluitPopups() {
  for (auto& p : StaafPopup)
    if (p) p->close();
  if (WillekeurigPopup) WillekeurigPopup->close();
  if (KnoopPopup) KnoopPopup->close();
}

// Shared end of the mouse and undo handlers: they catch here because Qt does not support
// exceptions passing through its event handling.
void BelastingInvoer2D::Fout(const std::exception& e) {
  BehandelFout(e, shell_, FoutVorm::OpslagEnBox, FoutEinde::Advies());
}
