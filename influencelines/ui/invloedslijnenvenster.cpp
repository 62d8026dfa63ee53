/*
 * Lets the user enter influence lines and a load train in two grids, working on a copy of the
 * model's input. The constructor fills in_ from the model, builds and connects the widgets, and
 * then fills the grids. Typing, pasting, undo and redo all end in CelBewerkt, which brings the new
 * cell text into in_ or marks the cell as unreadable in fout1_ or fout2_. The model's input is
 * replaced only in OKClick, once no cell is marked and the check of the input gives no message.
 * The load train can also be exchanged with a file, which touches in_ but not the model.
 */
#include "influencelines/ui/invloedslijnenvenster.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/shell.h"
#include "files/textfile.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "model/sessie.h"
#include "numbers/format.h"
#include "numbers/klembordtabel.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/knipperen.h"
#include "windows/ui/noodsluiting.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

// The platform's file dialogs of the load trains.
std::string KiesTreinBestand(QWidget* venster, bool opslaan) {
  // Both spellings are listed because file name patterns are case-sensitive on some platforms.
  const QString filter = "*.IVL *.ivl";
  // A cancelled dialog gives an empty string, which the callers take as no choice.
  const QString pad = opslaan ? QFileDialog::getSaveFileName(
                                    venster, QString(),
                                    QString::fromStdString(TResourceLocalizer::Tekst(instellingen().TaalOffset, 278)) + ".IVL", filter)
                              : QFileDialog::getOpenFileName(venster, QString(), QString(), filter);
  return pad.toStdString();
}

std::string TIl(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

constexpr int kEersteRij = 2;  // data rows follow the heading and the unit row

// The system byte comes first, then the second byte: {2, 2} gives feet and any other pair starting
// with 2 gives inches, while {1, 4} gives millimetres and {1, 3} metres.
const char* LengteEenheid(const Model& m) {
  static const char* e[4] = {" [m]", " [mm]", " [in]", " [ft]"};
  const int i = m.Eenheden[0] == 2 ? (m.Eenheden[1] == 2 ? 3 : 2) : (m.Eenheden[1] == 2 || m.Eenheden[1] == 4 ? 1 : 0);
  return e[i];
}

// The force unit splits the second byte differently from the length unit: 2 goes with mm and kN, 4
// with mm and N, and 3 with m and N.
const char* KrachtEenheid(const Model& m) {
  if (m.Eenheden[0] == 2) return "  [lb]";
  return m.Eenheden[1] >= 3 ? "  [N]" : "  [kN]";
}

QToolButton* Pijl(QWidget* ouder, const char* naam, Qt::ArrowType pijl) {
  auto* b = new QToolButton(ouder);
  b->setObjectName(naam);
  b->setArrowType(pijl);
  return b;
}

QPushButton* KnopIl(QWidget* ouder, const char* naam, const QString& tekst) {
  auto* b = new QPushButton(tekst, ouder);
  b->setObjectName(naam);
  return b;
}

}  // namespace

InvloedslijnenVenster::InvloedslijnenVenster(InvoerDocument& document, Shell& shell, QWidget* parent)
    : QWidget(parent), document_(document), shell_(shell) {
  // The two file buttons call the chooser through this member and do nothing when it is unset.
  KiesBestand = KiesTreinBestand;
  MeldOpen(this);
  // The window is deleted once a close is accepted, so nothing may keep using it after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("TForm84");  // definition of the influence lines
  setWindowTitle(Q(TIl(1348)));
  in_ = InvloedslijnInvoerVan(document_.model());
  if (in_.trein.empty()) in_.trein.push_back({0.0, 1.0});  // a train has one load at least

  auto* buiten = new QVBoxLayout(this);
  auto* midden = new QHBoxLayout();
  buiten->addLayout(midden, 1);
  midden->addWidget(MaakLijnen(), 3);
  midden->addWidget(MaakTrein(), 2);
  // The direction of the unit load and the signs of the section forces it gives.
  Label14 = new QLabel(Q(TIl(9530)), this);
  Label14->setObjectName("Label14");
  Label14->setWordWrap(true);
  buiten->addWidget(Label14);
  buiten->addLayout(MaakOnder());
  // Connecting needs every widget to exist, so this comes after the three Maak functions.
  Verbind();
  VulLijnen();
  VulTrein();
  StringGrid1->setMinimumSize(StringGrid1->VolledigeMaat(8));
  StringGrid2->setMinimumSize(StringGrid2->VolledigeMaat(8));
  EnterKiestStandaardKnop(this);
}

// The influence lines.
QWidget* InvloedslijnenVenster::MaakLijnen() {
  // The units and the number of bars are read once, while the widgets are built; the headings and
  // the bar count label are not refreshed afterwards.
  const Model& m = document_.model();
  auto* g1 = new QGroupBox(Q(TIl(1348)), this);
  auto* l1 = new QVBoxLayout(g1);
  auto* tel1 = new QHBoxLayout();
  tel1->addWidget(new QLabel(Q(TIl(2544) + " (0 - 50)"), g1));
  MaskEdit1 = new QLineEdit(g1);
  MaskEdit1->setObjectName("MaskEdit1");
  MaskEdit1->setMaximumWidth(60);
  SpinButton1Up = Pijl(g1, "SpinButton1Up", Qt::UpArrow);
  SpinButton1Down = Pijl(g1, "SpinButton1Down", Qt::DownArrow);
  // Arrows that blink beside the count, to point at it.
  Label3 = new QLabel("---->", g1);
  Label3->setObjectName("Label3");
  Label4 = new QLabel("<----", g1);
  Label4->setObjectName("Label4");
  // The casts give the list one element type, which the loop needs to deduce it from different
  // widget classes.
  for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(MaskEdit1),
                     static_cast<QWidget*>(SpinButton1Up), static_cast<QWidget*>(SpinButton1Down),
                     static_cast<QWidget*>(Label4)})
    tel1->addWidget(w);
  tel1->addStretch(1);
  LaatKnipperen(this, {Label3, Label4}, QColor(Qt::yellow), 250);
  l1->addLayout(tel1);
  StringGrid1 = new StringGrid(g1);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(5);
  // Columns 1 and 2 are derived from the bar number in column 3 by VulStaafGegevens, so they take
  // no input, and Plak skips them too.
  StringGrid1->ZetAlleenLezen(1);
  StringGrid1->ZetAlleenLezen(2);
  StringGrid1->ZetTekens(3, TekensCijfers);
  StringGrid1->ZetTekens(4, TekensGetalMetSpatie);
  const std::string koppen1[5] = {TIl(1344), TIl(481), TIl(974), TIl(347), TIl(1345)};
  const std::string eenheden1[5] = {"  [-]", LengteEenheid(m), "   [-]", "   [-]", std::string(" ") + LengteEenheid(m)};
  for (int k = 0; k < 5; ++k) {
    StringGrid1->ZetCel(k, 0, koppen1[k]);
    StringGrid1->ZetCel(k, 1, eenheden1[k]);
  }
  l1->addWidget(StringGrid1, 1);
  auto* ur1 = new QHBoxLayout();
  UndoButton = KnopIl(g1, "UndoButton", Q(TIl(4349)));
  RedoButton = KnopIl(g1, "RedoButton", Q(TIl(4348)));
  ur1->addWidget(UndoButton);
  ur1->addWidget(RedoButton);
  ur1->addStretch(1);
  Label10 = new QLabel(g1);
  Label10->setObjectName("Label10");
  Label10->setText(Q(TIl(2531) + " " + std::to_string(m.AantalStaven)));
  ur1->addWidget(Label10);
  l1->addLayout(ur1);
  return g1;
}

// The load train.
QWidget* InvloedslijnenVenster::MaakTrein() {
  const Model& m = document_.model();
  auto* g2 = new QGroupBox(Q(TIl(1332)), this);
  auto* l2 = new QVBoxLayout(g2);
  auto* tel2 = new QHBoxLayout();
  tel2->addWidget(new QLabel(Q(TIl(2286) + " (1 - 10):"), g2));
  MaskEdit2 = new QLineEdit(g2);
  MaskEdit2->setObjectName("MaskEdit2");
  MaskEdit2->setMaximumWidth(60);
  SpinButton2Up = Pijl(g2, "SpinButton2Up", Qt::UpArrow);
  SpinButton2Down = Pijl(g2, "SpinButton2Down", Qt::DownArrow);
  for (QWidget* w : {static_cast<QWidget*>(MaskEdit2), static_cast<QWidget*>(SpinButton2Up),
                     static_cast<QWidget*>(SpinButton2Down)})
    tel2->addWidget(w);
  tel2->addStretch(1);
  l2->addLayout(tel2);
  StringGrid2 = new StringGrid(g2);
  StringGrid2->setObjectName("StringGrid2");
  StringGrid2->SetFixedRows(2);
  StringGrid2->SetFixedCols(1);
  StringGrid2->SetColCount(3);
  StringGrid2->ZetTekens(1, TekensGetalMetSpatie);
  StringGrid2->ZetTekens(2, TekensGetalMetSpatie);
  const std::string koppen2[3] = {TIl(1346), TIl(1345), TIl(1347)};
  const std::string eenheden2[3] = {"  [-]", std::string(" ") + LengteEenheid(m), KrachtEenheid(m)};
  for (int k = 0; k < 3; ++k) {
    StringGrid2->ZetCel(k, 0, koppen2[k]);
    StringGrid2->ZetCel(k, 1, eenheden2[k]);
  }
  l2->addWidget(StringGrid2, 1);
  auto* ur2 = new QHBoxLayout();
  UndoButton1 = KnopIl(g2, "UndoButton1", Q(TIl(4349)));
  RedoButton1 = KnopIl(g2, "RedoButton1", Q(TIl(4348)));
  ur2->addWidget(UndoButton1);
  ur2->addWidget(RedoButton1);
  ur2->addStretch(1);
  l2->addLayout(ur2);
  auto* bestand = new QHBoxLayout();
  BitBtn4 = KnopIl(g2, "BitBtn4", Q(TIl(9190)));
  BitBtn5 = KnopIl(g2, "BitBtn5", Q(TIl(9191)));
  bestand->addWidget(BitBtn4);
  bestand->addWidget(BitBtn5);
  l2->addLayout(bestand);
  return g2;
}

// Sections, direction, buttons.
QHBoxLayout* InvloedslijnenVenster::MaakOnder() {
  auto* onder = new QHBoxLayout();
  onder->addWidget(new QLabel(Q(TIl(1638) + " (3 - 1000):"), this));
  // The field starts at 10 in each new window. OKClick passes its text on as typed, without
  // parsing it here.
  MaskEdit3 = new QLineEdit("10", this);
  MaskEdit3->setObjectName("MaskEdit3");
  MaskEdit3->setMaximumWidth(70);
  onder->addWidget(MaskEdit3);
  CheckBox1 = new QCheckBox(Q(TIl(1821)), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setChecked(in_.omgekeerd);
  onder->addWidget(CheckBox1);
  onder->addStretch(1);
  BitBtn1 = KnopIl(this, "BitBtn1", "&OK");
  BitBtn1->setDefault(true);
  BitBtn2 = KnopIl(this, "BitBtn2", Q(TIl(383)));
  BitBtn3 = KnopIl(this, "BitBtn3", Q(TIl(363)));
  VerbindHelpKnop(BitBtn3);
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) onder->addWidget(b);
  return onder;
}

// The buttons, counts, arrows and grids.
void InvloedslijnenVenster::Verbind() {
  connect(BitBtn1, &QPushButton::clicked, this, &InvloedslijnenVenster::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &InvloedslijnenVenster::AnnulerenClick);
  connect(BitBtn4, &QPushButton::clicked, this, &InvloedslijnenVenster::LastStelselInlezenClick);
  connect(BitBtn5, &QPushButton::clicked, this, &InvloedslijnenVenster::LastStelselSchrijvenClick);
  // This signal comes on Enter and on loss of focus, so the handlers must also cope with a count
  // that has not changed.
  connect(MaskEdit1, &QLineEdit::editingFinished, this, &InvloedslijnenVenster::AantalLijnenExit);
  connect(MaskEdit2, &QLineEdit::editingFinished, this, &InvloedslijnenVenster::AantalLastenExit);
  // The up arrow may ask for one line too many: ZetAantalLijnen cuts the count back and reports
  // it. The down arrow stops at 0 without a message.
  connect(SpinButton1Up, &QToolButton::clicked, this, [this] { ZetAantalLijnen(static_cast<int>(in_.lijnen.size()) + 1); });
  connect(SpinButton1Down, &QToolButton::clicked, this,
          [this] { ZetAantalLijnen(std::max(0, static_cast<int>(in_.lijnen.size()) - 1)); });
  connect(SpinButton2Up, &QToolButton::clicked, this, [this] { ZetAantalLasten(static_cast<int>(in_.trein.size()) + 1); });
  // The train keeps at least one load, so this arrow stops at 1.
  connect(SpinButton2Down, &QToolButton::clicked, this,
          [this] { ZetAantalLasten(std::max(1, static_cast<int>(in_.trein.size()) - 1)); });
  connect(UndoButton, &QPushButton::clicked, this, &InvloedslijnenVenster::UndoButtonClick);
  connect(RedoButton, &QPushButton::clicked, this, &InvloedslijnenVenster::RedoButtonClick);
  connect(UndoButton1, &QPushButton::clicked, this, &InvloedslijnenVenster::UndoLastenClick);
  connect(RedoButton1, &QPushButton::clicked, this, &InvloedslijnenVenster::RedoLastenClick);
  for (StringGrid* g : {StringGrid1, StringGrid2}) {
    // An editor closed without a change leaves no undo step. A changed text is recorded even if it
    // turns out to be unreadable, so that undo can bring the earlier text back.
    connect(g, &StringGrid::EditorGesloten, this, [this, g](int kol, int rij, const QString& voor, const QString& na) {
      if (voor == na) return;
      (g == StringGrid1 ? undo1_ : undo2_).Voeg({{kol, rij, voor.toStdString(), na.toStdString(), false}});
      CelBewerkt(g, kol, rij, na.toStdString());
    });
  }
  for (StringGrid* g : {StringGrid1, StringGrid2}) {
    connect(g, &StringGrid::KopieerToets, this, [this, g] { Kopieer(g); });
    connect(g, &StringGrid::PlakToets, this, [this, g] { Plak(g); });
  }
  // Each grid has its own undo history, and the keys pressed in a grid act on that history alone.
  connect(StringGrid1, &StringGrid::HerstelToets, this, &InvloedslijnenVenster::UndoButtonClick);
  connect(StringGrid1, &StringGrid::RedoToets, this, &InvloedslijnenVenster::RedoButtonClick);
  connect(StringGrid2, &StringGrid::HerstelToets, this, &InvloedslijnenVenster::UndoLastenClick);
  connect(StringGrid2, &StringGrid::RedoToets, this, &InvloedslijnenVenster::RedoLastenClick);
  // Choosing a row highlights its bar in the geometry. The bounds test passes over the two heading
  // rows and the blank row that stands there when there are no lines.
  connect(StringGrid1, &StringGrid::CelGekozen, this, [this](int, int rij) {
    const int k = rij - kEersteRij;
    if (k >= 0 && k < static_cast<int>(in_.lijnen.size())) document_.MarkeerInGeometrie2D(0, in_.lijnen[k].first);
  });
}

// Pairs with MeldOpen in the constructor.
InvloedslijnenVenster::~InvloedslijnenVenster() {
  MeldGesloten(this);
}

// The menu item is switched off here and on again in closeEvent. Without a work area the window is
// shown on its own, and the result is nullptr because there is no subwindow.
QMdiSubWindow* InvloedslijnenVenster::Toon(QMdiArea* werkblad) {
  if (MenuItemAan) MenuItemAan(false);
  if (!werkblad) {
    ToonOpScherm(this);
    return nullptr;
  }
  QMdiSubWindow* sub = ToonInWerkblad(werkblad, this);
  HerstelVensterPositie(sub, "Form84");
  return sub;
}

// ---- Filling ---------------------------------------------------------------------------------

void InvloedslijnenVenster::VulStaafGegevens(int rij) {
  const int k = rij - kEersteRij;
  const int staaf = k >= 0 && k < static_cast<int>(in_.lijnen.size()) ? in_.lijnen[k].first : 0;
  const bool bestaat = staaf >= 1 && staaf <= document_.model().AantalStaven;
  StringGrid1->ZetCel(1, rij, bestaat ? StrFixed(InvloedStaafLengte(document_.model(), staaf), 7, 3) : "");
  StringGrid1->ZetCel(2, rij, bestaat ? IntToStr(document_.model().StaafKnopen[staaf - 1][0]) : "");
}

// With no lines one numbered but blank row remains, so the grid has at least three rows. That row
// has no entry in in_.lijnen, hence the test on k < n before each access.
void InvloedslijnenVenster::VulLijnen() {
  const int n = static_cast<int>(in_.lijnen.size());
  MaskEdit1->setText(QString::number(n));
  StringGrid1->SetRowCount(std::max(n, 1) + kEersteRij);
  for (int k = 0; k < std::max(n, 1); ++k) {
    const int rij = k + kEersteRij;
    StringGrid1->ZetCel(0, rij, IntToStr(k + 1));
    const bool in = k < n;
    StringGrid1->ZetCel(3, rij, in && in_.lijnen[k].first != 0 ? IntToStr(in_.lijnen[k].first) : "");
    // A place marked as unreadable is shown blank and not as the last number that could be read.
    // The mark stays, so OKClick keeps refusing until the cell holds a number.
    StringGrid1->ZetCel(4, rij, in && !fout1_.count({4, rij}) ? Bekend(StringGrid1, 4, rij, in_.lijnen[k].second) : "");
    VulStaafGegevens(rij);
  }
}

// Both numbers of a load are shown through Bekend, so that the texts can later be traced back to
// the exact stored values.
void InvloedslijnenVenster::VulTrein() {
  const int n = static_cast<int>(in_.trein.size());
  MaskEdit2->setText(QString::number(n));
  StringGrid2->SetRowCount(std::max(n, 1) + kEersteRij);
  for (int k = 0; k < std::max(n, 1); ++k) {
    const int rij = k + kEersteRij;
    StringGrid2->ZetCel(0, rij, IntToStr(k + 1));
    const bool in = k < n;
    StringGrid2->ZetCel(1, rij, in ? Bekend(StringGrid2, 1, rij, in_.trein[k].plaats) : "");
    StringGrid2->ZetCel(2, rij, in ? Bekend(StringGrid2, 2, rij, in_.trein[k].grootte) : "");
  }
}

// Brings the list to n lines, cutting from the end or adding lines with bar 0 and place 0, and
// then rebuilds the grid. The count is limited to 0 up to MaxAantalInvloedslijnen.
void InvloedslijnenVenster::ZetAantalLijnen(int n) {
  if (n > MaxAantalInvloedslijnen) {
    n = MaxAantalInvloedslijnen;
    // Put back before the message, so that the field already holds the accepted count while the
    // message is shown.
    MaskEdit1->setText(QString::number(n));
    ToonFout(TIl(1321) + IntToStr(MaxAantalInvloedslijnen));
  }
  n = std::max(n, 0);
  in_.lijnen.resize(static_cast<std::size_t>(n), {0, 0.0});
  // Marks on removed rows must go, or OnleesbareCel would block OK over a line that no longer
  // exists. With n = 2, rows 2 and 3 stay and row 4 is dropped, since 4 - 2 >= 2.
  std::erase_if(fout1_, [n](const auto& c) { return c.second - kEersteRij >= n; });
  VulLijnen();
}

// Works as ZetAantalLijnen does, but never goes below one load; added loads stand at place 0 with
// size 1.
void InvloedslijnenVenster::ZetAantalLasten(int n) {
  if (n > MaxAantalLastStelsels) {
    n = MaxAantalLastStelsels;
    MaskEdit2->setText(QString::number(n));
    ToonFout(TIl(1331) + IntToStr(MaxAantalLastStelsels));
  }
  n = std::max(n, 1);
  in_.trein.resize(static_cast<std::size_t>(n), PuntLastTrein{0, 1.0});
  std::erase_if(fout2_, [n](const auto& c) { return c.second - kEersteRij >= n; });
  VulTrein();
}

void InvloedslijnenVenster::AantalLijnenExit() {
  int n = 0;
  // A count that cannot be read is replaced by the present one, without a message; only a negative
  // number is reported.
  if (!ParseInteger(MaskEdit1->text().toStdString(), n)) n = static_cast<int>(in_.lijnen.size());
  if (n < 0) {
    ToonFout(TIl(1320));
    n = 0;
  }
  ZetAantalLijnen(n);
}

void InvloedslijnenVenster::AantalLastenExit() {
  int n = 0;
  if (!ParseInteger(MaskEdit2->text().toStdString(), n)) n = static_cast<int>(in_.trein.size());
  // Zero is refused here, unlike for the lines, because a train needs a load.
  if (n < 1) {
    ToonFout(TIl(1326));
    n = 1;
  }
  ZetAantalLasten(n);
}

// ---- Editing ---------------------------------------------------------------------------------

std::string InvloedslijnenVenster::Bekend(StringGrid* g, int kol, int rij, double waarde) {
  std::string t = FloatToStr(waarde);
  bekend_[{g == StringGrid1 ? 1 : 2, kol, rij, t}] = waarde;
  return t;
}

// Returns false only for a text that is neither remembered for this very cell nor readable as a
// number. The same text in another cell is simply parsed.
bool InvloedslijnenVenster::LeesCel(StringGrid* g, int kol, int rij, const std::string& tekst, double& x) const {
  // A text the cell showed for a stored value stands for that value, exactly.
  const auto i = bekend_.find({g == StringGrid1 ? 1 : 2, kol, rij, tekst});
  if (i != bekend_.end()) {
    x = i->second;
    return true;
  }
  return ParseCellReal(tekst, x);
}

void InvloedslijnenVenster::Kopieer(StringGrid* g) {
  // Closing the editor first brings a text still being typed into the cell, so that it is copied
  // too.
  g->SluitEditor();
  const TGridRect s = g->Selection();
  const std::string tekst = KopierenGridTekst(s, [g](int k, int r) { return g->Cel(k, r); });
  // The doubles behind the copied texts go with them to a paste in this window.
  klembord_ = {tekst, {}};
  const int nr = g == StringGrid1 ? 1 : 2;
  for (int r = s.Top; r <= s.Bottom; ++r)
    for (int k = s.Left; k <= s.Right; ++k) {
      const auto i = bekend_.find({nr, k, r, g->Cel(k, r)});
      // The keys are offsets from the top left of the selection, so they fit wherever the paste
      // lands: with a selection from column 1, row 4, the cell in column 2, row 5 is kept under
      // {1, 1}.
      if (i != bekend_.end()) klembord_.waarden[{k - s.Left, r - s.Top}] = i->second;
    }
  QGuiApplication::clipboard()->setText(QString::fromStdString(tekst));
}

void InvloedslijnenVenster::Plak(StringGrid* g) {
  g->SluitEditor();
  const std::string tekst = QGuiApplication::clipboard()->text().toStdString();
  const TGridRect s = g->Selection();
  // Data cells only: the headings, numbers and the bar data beside a line are never written
  // over; the grid does not grow.
  const int links = std::max(s.Left, g->FixedCols()), boven = std::max(s.Top, kEersteRij);
  // The remembered doubles count only while the clipboard still holds the text last copied here;
  // any other text is parsed as ordinary input.
  const bool eigen = tekst == klembord_.tekst;
  const int nr = g == StringGrid1 ? 1 : 2;
  UndoRedoStap stap;
  for (KlembordCel& c : KlembordCellen(tekst, links, boven, g->ColCount(), g->RowCount())) {
    // Each cell carries its own column, so skipping one does not shift the rest of the row.
    if (g->IsAlleenLezen(c.kolom)) continue;
    if (eigen) {
      const auto w = klembord_.waarden.find({c.kolom - links, c.rij - boven});
      // The exact value is registered under the target cell before CelBewerkt runs, so that
      // LeesCel finds it there.
      if (w != klembord_.waarden.end()) bekend_[{nr, c.kolom, c.rij, c.tekst}] = w->second;
    }
    // The old texts are collected before any cell is written, so the step can restore the whole
    // area. The pasted text is moved only now because the lookup above still needs it.
    stap.push_back({c.kolom, c.rij, g->Cel(c.kolom, c.rij), std::move(c.tekst), false});
  }
  // A paste that hits no writable cell leaves no empty undo step.
  if (stap.empty()) return;
  for (const auto& c : stap) {
    g->ZetCel(c.ACol, c.ARow, c.ValueRedo);
    CelBewerkt(g, c.ACol, c.ARow, c.ValueRedo);
  }
  // One paste is one step of the grid's undo.
  (g == StringGrid1 ? undo1_ : undo2_).Voeg(std::move(stap));
}

// Turns the text of one cell into data. Grid row 2 is entry 0, and rows without an entry are
// ignored. The cell's mark is removed first and set again only if the new text cannot be read, so
// a corrected cell clears itself.
void InvloedslijnenVenster::CelBewerkt(StringGrid* g, int kol, int rij, const std::string& tekst) {
  const int k = rij - kEersteRij;
  if (g == StringGrid1) {
    if (k < 0 || k >= static_cast<int>(in_.lijnen.size())) return;
    fout1_.erase({kol, rij});
    if (kol == 3) {
      int staaf = 0;
      // A blank bar number means no bar and is not a reading error.
      if (tekst.find_first_not_of(' ') == std::string::npos) staaf = 0;
      else if (!ParseInteger(tekst, staaf)) fout1_.insert({kol, rij});
      in_.lijnen[k].first = staaf;
      VulStaafGegevens(rij);
      document_.MarkeerInGeometrie2D(0, staaf);
    } else if (kol == 4) {
      double x = 0;
      // An unreadable place leaves the previous number in in_, so the mark is the only sign that
      // the cell and the data differ.
      if (!LeesCel(g, kol, rij, tekst, x)) fout1_.insert({kol, rij});
      else in_.lijnen[k].second = x;
    }
  } else {
    if (k < 0 || k >= static_cast<int>(in_.trein.size())) return;
    fout2_.erase({kol, rij});
    double x = 0;
    if (!LeesCel(g, kol, rij, tekst, x)) fout2_.insert({kol, rij});
    else if (kol == 1) in_.trein[k].plaats = x;
    else if (kol == 2) in_.trein[k].grootte = x;
  }
}

// Puts the old texts back and passes each through CelBewerkt, so that the data, the marks and the
// derived bar cells follow the grid. A null step means there is nothing to undo.
void InvloedslijnenVenster::UndoButtonClick() {
  if (const UndoRedoStap* s = undo1_.Undo())
    for (const auto& c : *s) StringGrid1->ZetCel(c.ACol, c.ARow, c.ValueUndo), CelBewerkt(StringGrid1, c.ACol, c.ARow, c.ValueUndo);
}
// The same path as undo, with the texts from after the change.
void InvloedslijnenVenster::RedoButtonClick() {
  if (const UndoRedoStap* s = undo1_.Redo())
    for (const auto& c : *s) StringGrid1->ZetCel(c.ACol, c.ARow, c.ValueRedo), CelBewerkt(StringGrid1, c.ACol, c.ARow, c.ValueRedo);
}
// The load train has its own history, so this leaves the influence lines alone.
void InvloedslijnenVenster::UndoLastenClick() {
  if (const UndoRedoStap* s = undo2_.Undo())
    for (const auto& c : *s) StringGrid2->ZetCel(c.ACol, c.ARow, c.ValueUndo), CelBewerkt(StringGrid2, c.ACol, c.ARow, c.ValueUndo);
}
void InvloedslijnenVenster::RedoLastenClick() {
  if (const UndoRedoStap* s = undo2_.Redo())
    for (const auto& c : *s) StringGrid2->ZetCel(c.ACol, c.ARow, c.ValueRedo), CelBewerkt(StringGrid2, c.ACol, c.ARow, c.ValueRedo);
}

// Describes one marked cell, looking at the lines before the loads, and returns an empty text when
// every cell could be read. Row 2 is reported as number 1.
std::string InvloedslijnenVenster::OnleesbareCel() const {
  if (!fout1_.empty()) {
    const auto [kol, rij] = *fout1_.begin();
    return "Influence line " + std::to_string(rij - kEersteRij + 1) + ": the " + (kol == 3 ? "beam number" : "place") +
           " \"" + StringGrid1->Cel(kol, rij) + "\" is not a number.";
  }
  if (!fout2_.empty()) {
    const auto [kol, rij] = *fout2_.begin();
    return "Point load " + std::to_string(rij - kEersteRij + 1) + ": the " + (kol == 1 ? "place" : "value") + " \"" +
           StringGrid2->Cel(kol, rij) + "\" is not a number.";
  }
  return {};
}

void InvloedslijnenVenster::ToonFout(const std::string& tekst) {
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
  shell_.Fout(tekst);
}

// ---- OK, Cancel, files -----------------------------------------------------------------------

void InvloedslijnenVenster::OKClick() {
  try {
    // Both editors are closed first, so that a text still being typed reaches in_ and is checked
    // with the rest.
    StringGrid1->SluitEditor();
    StringGrid2->SluitEditor();
    in_.sneden = MaskEdit3->text().toStdString();
    in_.omgekeerd = CheckBox1->isChecked();
    // Unreadable cells are tested before the content, since in_ may still hold an older number for
    // them that would pass the second check.
    std::string fout = OnleesbareCel();
    if (fout.empty()) fout = ControleerInvloedslijnInvoer(document_.model(), in_, instellingen().TaalOffset);
    if (!fout.empty()) {
      ToonFout(fout);
      return;
    }
    // The input has been taken over by the time these warnings appear; they do not stop the window
    // from closing.
    for (const std::string& w : ZetInvloedslijnInvoer(document_.model(), in_, instellingen().TaalOffset)) shell_.Waarschuwing(w);
    document_.sessie().Weggeschreven = false;
    shell_.Herteken();
    // Cleared so that closeEvent does not ask for confirmation; the callback runs before the close
    // because the window is deleted after it.
    EmergencyClose = false;
    if (Ingevoerd) Ingevoerd();
    SluitVenster(this);
  } catch (const std::exception& e) {
    BehandelVensterFout(e, shell_, 0);
  }
}

// Dropping the window drops in_ with it, so the model keeps its earlier input.
void InvloedslijnenVenster::AnnulerenClick() {
  EmergencyClose = false;
  SluitVenster(this);
}

bool InvloedslijnenVenster::LeesTrein(const std::string& pad) {
  if (!IsIvlBestand(pad)) {
    ToonFout(TIl(1343));
    return false;
  }
  try {
    // Read into a local first: a refused file throws here and leaves the present train as it was.
    const auto trein = LeesLastStelsel(pad);
    in_.trein = trein;
    // The marks and undo steps belong to cells of the replaced train; kept, they would block or
    // overwrite the new one.
    fout2_.clear();
    undo2_.Wis();
    VulTrein();
    return true;
  } catch (const std::exception& e) {
    ToonFout(e.what());
    return false;
  }
}

// Writes the train as it stands in the window, whether or not it has been accepted with OK.
bool InvloedslijnenVenster::SchrijfTrein(const std::string& pad) {
  if (!IsIvlBestand(pad)) {
    ToonFout(TIl(1343));
    return false;
  }
  StringGrid2->SluitEditor();
  // A marked cell has no valid number in in_.trein, so writing now would put a value in the file
  // that the grid does not show.
  if (!fout2_.empty()) {
    ToonFout(OnleesbareCel());
    return false;
  }
  try {
    SchrijfLastStelsel(pad, in_.trein, document_.model().Eenheden, instellingen().TaalOffset);
    return true;
  } catch (const std::exception& e) {
    ToonFout(e.what());
    return false;
  }
}

void InvloedslijnenVenster::LastStelselInlezenClick() {
  const std::string pad = KiesBestand ? KiesBestand(this, false) : std::string();
  if (!pad.empty()) LeesTrein(pad);
}

void InvloedslijnenVenster::LastStelselSchrijvenClick() {
  const std::string pad = KiesBestand ? KiesBestand(this, true) : std::string();
  if (!pad.empty()) SchrijfTrein(pad);
}

void InvloedslijnenVenster::closeEvent(QCloseEvent* e) {
  try {
    // Only a close that did not come through OK or Cancel asks for confirmation, unless the
    // question is suppressed. Answering no ignores the event and keeps the window open with its
    // input.
    if (EmergencyClose && !ZonderNoodvraag::Actief() &&
        !shell_.VraagJaNeeStandaardNee(TIl(4430), BoxSoort::Waarschuwing)) {
      e->ignore();
      return;
    }
    EmergencyClose = true;
    // Bar 0 stands for no bar, so this removes the highlight.
    document_.MarkeerInGeometrie2D(0, 0);
    document_.SluitGeometrie2D();
    if (MenuItemAan) MenuItemAan(true);
    // Inside the work area the subwindow around this widget holds the position on screen, so that
    // one is stored.
    QWidget* doel = qobject_cast<QMdiSubWindow*>(parentWidget());
    BewaarVensterPositie(doel ? doel : this, "Form84");
  } catch (const std::exception& fout) {
    BehandelVensterFout(fout, shell_, 0);
  }
  // An error while tidying up is reported, but the window still closes.
  e->accept();
}
