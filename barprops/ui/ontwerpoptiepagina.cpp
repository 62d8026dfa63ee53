/*
 * Shows and edits the design list of sections and the bars that may be adjusted, writing changes
 * straight into the model. The constructor builds and connects the controls; the contents come
 * from Vul, which runs at every show. Typing, pasting and redo reach the model through CelGetypt,
 * while undo may also take a value from gevuld_. The count, the buttons and the copy arrows change
 * the model first and then refill the table. vullen_ mutes the table handlers during a fill,
 * gevuld_ keeps the values as last filled, and bewerkt_ names the cells changed since then.
 */
#include "barprops/ui/ontwerpoptiepagina.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

#include "barprops/ontwerplijstbestand.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "model/model.h"
#include "numbers/format.h"
#include "numbers/klembordtabel.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"
#include "windows/ui/knipperen.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

namespace {

// The leading blank of the first section stands where the second has its minus sign, so both signs
// give texts of equal width: " 1.23457E+06" and "-1.23457E+06".
const char* const kOopMasker = " 0.00000E+00;-0.00000E+00";

// Builds the unit label from the model's unit codes and a power of length: with Eenheden[0]
// nonzero and Eenheden[1] equal to 2, power 4 gives "[mm4]". The same code 2 means "ft" when
// Eenheden[0] is zero.
std::string OopEenheid(const Model& m, int macht) {
  const bool si = m.Eenheden[0] != 0;
  const bool klein = m.Eenheden[1] == 2 || m.Eenheden[1] == 4;
  const char* l = si ? (klein ? "mm" : "m") : (m.Eenheden[1] == 2 ? "ft" : "in");
  return "[" + std::string(l) + std::to_string(macht) + "]";
}

// A negative number would wrap to a huge index here, so counts are clamped to zero and rows are
// checked before they come this far.
std::size_t OopIx(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// ---- Page -----------------------------------------------------------------------------------

OntwerpOptiePagina::OntwerpOptiePagina(InvoerDocument& document, Shell& shell, QWidget* ouder, bool drieD, Haken haken)
    : QWidget(ouder), document_(document), shell_(shell), drieD_(drieD), haken_(std::move(haken)) {
  setObjectName("TabSheetOntwerplijst");
  auto* h = new QHBoxLayout(this);

  // The design list with its count, arrows and buttons.
  auto* links = new QVBoxLayout;
  links->addLayout(MaakTelling());
  links->addWidget(MaakPijlRij());
  MaakLijst(links);
  links->addLayout(MaakKnoppen());
  h->addLayout(links, 3);
  // The bars and the switches.
  h->addLayout(MaakStaven(), 1);

  // The headings need both tables to exist, and they are set before the handlers are connected, so
  // writing them triggers none of this page's handlers.
  Koppen();
  Verbind();
  VerbindLijsten();
  UndoKnoppen();
}

// The count with its spin buttons and blinking arrows, after undo and redo of the list.
QHBoxLayout* OntwerpOptiePagina::MaakTelling() {
  auto* boven = new QHBoxLayout;
  MaskEdit1 = new QLineEdit(this);
  MaskEdit1->setObjectName("MaskEdit1");
  MaskEdit1->setMaximumWidth(60);
  SpinOp = new QToolButton(this);
  SpinOp->setObjectName("SpinButton1Up");
  SpinOp->setArrowType(Qt::UpArrow);
  SpinNeer = new QToolButton(this);
  SpinNeer->setObjectName("SpinButton1Down");
  SpinNeer->setArrowType(Qt::DownArrow);
  UndoKnop = new QPushButton(Q(Tekst(4349)), this);
  UndoKnop->setObjectName(drieD_ ? "UndoButton5" : "UndoButton3");
  UndoKnop->setToolTip(Q(Tekst(4349) + " (cltr-Z)"));
  RedoKnop = new QPushButton(Q(Tekst(4348)), this);
  RedoKnop->setObjectName(drieD_ ? "RedoButton5" : "RedoButton3");
  RedoKnop->setToolTip(Q(Tekst(4348) + " (cltr-Y)"));
  boven->addWidget(UndoKnop);
  boven->addWidget(RedoKnop);
  boven->addWidget(new QLabel(Q(Tekst(5224)), this));
  // Blinking arrows on both sides of the count draw the eye to it.
  Label27 = new QLabel("---->", this);
  Label27->setObjectName("Label27");
  Label28 = new QLabel("<----", this);
  Label28->setObjectName("Label28");
  boven->addWidget(Label27);
  boven->addWidget(MaskEdit1);
  boven->addWidget(SpinOp);
  boven->addWidget(SpinNeer);
  boven->addWidget(Label28);
  boven->addStretch(1);
  LaatKnipperen(this, {Label27, Label28}, QColor(Qt::yellow), 250);
  return boven;
}

// The copy arrows in a row just above the list, each over the border of its two moduli.
QWidget* OntwerpOptiePagina::MaakPijlRij() {
  auto* pijlRij = new QWidget(this);
  pijlRij->setObjectName("PijlRij");
  UpDown5 = new KopieerPijl(pijlRij);
  UpDown5->setObjectName("UpDown5");
  if (drieD_) {
    UpDown1 = new KopieerPijl(pijlRij);
    UpDown1->setObjectName("UpDown1");
  }
  // The arrows are placed by hand in PlaatsPijlen and the row has no layout, so it has no height
  // of its own and must be given one.
  pijlRij->setFixedHeight(UpDown5->sizeHint().height());
  return pijlRij;
}

// The design list and its notes.
void OntwerpOptiePagina::MaakLijst(QVBoxLayout* links) {
  StringGrid9 = new StringGrid(this);
  StringGrid9->setObjectName("StringGrid9");
  links->addWidget(StringGrid9, 1);
  links->addWidget(EigenschappenNoot(Q(EigenTekst(instellingen().TaalOffset, "(volgorde in lijst niet van belang)",
                                                 "(the order in the list does not matter)",
                                                 "(die Reihenfolge in der Liste spielt keine Rolle)")),
                                      this));
  auto* klembord = EigenschappenNoot(Q(Tekst(5223)), this);
  klembord->setObjectName("LabelKlembord");
  links->addWidget(klembord);
}

// All/None, the composer, the extra data, open and save; a window adds its own after them.
QHBoxLayout* OntwerpOptiePagina::MaakKnoppen() {
  auto* knoppen = new QHBoxLayout;
  Button24 = new QPushButton(Q(Tekst(4350)), this);
  Button24->setObjectName("Button24");
  BitBtn21 = new QPushButton(Q(Tekst(9184)), this);
  BitBtn21->setObjectName("BitBtn21");
  BitBtn26 = new QPushButton(Q(Tekst(drieD_ ? 3063 : 897)), this);
  BitBtn26->setObjectName("BitBtn26");
  BitBtn22 = new QPushButton(Q(Tekst(6540)), this);
  BitBtn22->setObjectName("BitBtn22");
  BitBtn23 = new QPushButton(Q(Tekst(834)), this);
  BitBtn23->setObjectName("BitBtn23");
  for (QPushButton* b : {Button24, BitBtn21, BitBtn26, BitBtn22, BitBtn23}) knoppen->addWidget(b);
  knoppen->addStretch(1);
  // Kept so that VoegKnoppenToe can still insert buttons later; it counts on the stretch being the
  // last item.
  knoppen_ = knoppen;
  return knoppen;
}

// The bars that may be adjusted, All/None and the switches of the design option.
QVBoxLayout* OntwerpOptiePagina::MaakStaven() {
  auto* rechts = new QVBoxLayout;
  StringGrid10 = new StringGrid(this);
  StringGrid10->setObjectName("StringGrid10");
  rechts->addWidget(StringGrid10, 1);
  Button25 = new QPushButton(Q(Tekst(4350)), this);
  Button25->setObjectName("Button25");
  rechts->addWidget(Button25);
  CheckBox7 = new QCheckBox(Q(Tekst(831)), this);
  CheckBox7->setObjectName("CheckBox7");
  CheckBox8 = new QCheckBox(Q(Tekst(836)), this);
  CheckBox8->setObjectName("CheckBox8");
  CheckBox10 = new QCheckBox(Q(Tekst(853)), this);
  CheckBox10->setObjectName("CheckBox10");
  for (QCheckBox* c : {CheckBox7, CheckBox8, CheckBox10}) rechts->addWidget(c);
  rechts_ = rechts;
  return rechts;
}

// The handlers of the controls and buttons; the copy arrows follow the list's columns.
void OntwerpOptiePagina::Verbind() {
  // Resizing, a changed header geometry and horizontal scrolling each move the column borders, and
  // scrolling does so without any section being resized, hence three connections.
  auto plaats = [this] { PlaatsPijlen(); };
  connect(StringGrid9->horizontalHeader(), &QHeaderView::sectionResized, this, plaats);
  connect(StringGrid9->horizontalHeader(), &QHeaderView::geometriesChanged, this, plaats);
  connect(StringGrid9->horizontalScrollBar(), &QScrollBar::valueChanged, this, plaats);

  // Drops everything but digits and blanks, so "1a2" becomes "12". textEdited comes only from the
  // user, so the setText here does not call this handler again; it is skipped when nothing changed
  // because setText moves the cursor to the end.
  connect(MaskEdit1, &QLineEdit::textEdited, this, [this](const QString& t) {
    QString s;
    for (QChar c : t)
      if (c == ' ' || c.isDigit()) s += c;
    if (s != t) MaskEdit1->setText(s);
  });
  connect(MaskEdit1, &QLineEdit::editingFinished, this, &OntwerpOptiePagina::MaskEdit1Exit);
  connect(SpinOp, &QToolButton::clicked, this, &OntwerpOptiePagina::SpinButton1UpClick);
  connect(SpinNeer, &QToolButton::clicked, this, &OntwerpOptiePagina::SpinButton1DownClick);
  connect(Button24, &QPushButton::clicked, this, &OntwerpOptiePagina::Button24Click);
  connect(Button25, &QPushButton::clicked, this, &OntwerpOptiePagina::Button25Click);
  connect(CheckBox7, &QCheckBox::clicked, this, &OntwerpOptiePagina::CheckBox7Click);
  connect(CheckBox8, &QCheckBox::clicked, this, [this](bool aan) { model().OntwerpOptie.OokKleiner = aan; });
  connect(CheckBox10, &QCheckBox::clicked, this, [this](bool aan) { model().OntwerpOptie.Herberekening = aan; });
  connect(UpDown5, &KopieerPijl::Gekozen, this, [this](bool r) { KopieerModulus(0, r); });
  if (UpDown1) connect(UpDown1, &KopieerPijl::Gekozen, this, [this](bool r) { KopieerModulus(1, r); });
  connect(BitBtn21, &QPushButton::clicked, this, [this] {
    if (haken_.OpenSamensteller) haken_.OpenSamensteller();
  });
  connect(BitBtn26, &QPushButton::clicked, this, [this] {
    if (haken_.OpenExtraGegevens) haken_.OpenExtraGegevens();
  });
  connect(BitBtn22, &QPushButton::clicked, this, &OntwerpOptiePagina::OpenClick);
  connect(BitBtn23, &QPushButton::clicked, this, &OntwerpOptiePagina::BewaarClick);
}

// The two tables: typing, editing, the keys of the list and their undo, the ticks, a chosen bar.
void OntwerpOptiePagina::VerbindLijsten() {
  // Only cells that hold a value pass: not the two heading rows, the number column or the mark
  // column. The cell is noted as edited first, so a text that does not parse counts as an edit
  // too.
  connect(StringGrid9, &StringGrid::TekstGetypt, this, [this](int k, int r, const QString& t) {
    if (vullen_ || r < 2 || k < 1 || k >= ActiefKolom()) return;
    bewerkt_.insert({k, r});
    CelGetypt(k, r, t);
  });
  // Whether the cell was still untouched must be recorded on opening: by the time the editor
  // closes, typing has already put the cell in bewerkt_.
  connect(StringGrid9, &StringGrid::EditorGeopend, this,
          [this](int k, int r, const QString&) { editorOnbewerkt_ = !bewerkt_.count({k, r}); });
  // The model already got the text while it was typed; closing only records one undo step for the
  // whole edit, and none if the text ended as it began.
  connect(StringGrid9, &StringGrid::EditorGesloten, this, [this](int k, int r, const QString& voor, const QString& na) {
    if (voor == na || r < 2 || k < 1 || k >= ActiefKolom()) return;
    undo_.Voeg({{k, r, voor.toStdString(), na.toStdString(), editorOnbewerkt_}});
    UndoKnoppen();
  });
  connect(StringGrid9, &StringGrid::KopieerToets, this, &OntwerpOptiePagina::KopieerLijst);
  connect(StringGrid9, &StringGrid::PlakToets, this, &OntwerpOptiePagina::PlakLijst);
  connect(StringGrid9, &StringGrid::HerstelToets, this, &OntwerpOptiePagina::Undo);
  connect(StringGrid9, &StringGrid::RedoToets, this, &OntwerpOptiePagina::Redo);
  connect(UndoKnop, &QPushButton::clicked, this, &OntwerpOptiePagina::Undo);
  connect(RedoKnop, &QPushButton::clicked, this, &OntwerpOptiePagina::Redo);
  // Items are counted without the fixed cells: item row 0, column 0 is grid row 2, column 1.
  // Setting a check state during a fill raises this signal too, hence the test on vullen_.
  connect(StringGrid9, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
    if (!vullen_ && i->column() + 1 == ActiefKolom()) MarkeringGewijzigd(StringGrid9, i->row() + 2, i->checkState() == Qt::Checked);
  });
  connect(StringGrid10, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
    if (!vullen_ && i->column() == 0) MarkeringGewijzigd(StringGrid10, i->row() + 2, i->checkState() == Qt::Checked);
  });
  // Bar 1 stands in row 2, below two heading rows, so the hook gets the row less one.
  connect(StringGrid10, &StringGrid::CelGekozen, this, [this](int, int rij) {
    if (haken_.Markeer && rij >= 2) haken_.Markeer(rij - 1);
  });
}

void OntwerpOptiePagina::OpenClick() {
  const int f = drieD_ ? 3112 : 909, t = drieD_ ? 3113 : 910;
  QString filter = Q(Tekst(f));
  const QStringList delen = filter.split('|');
  QStringList filters;
  // The text alternates descriptions and patterns, split by bars; only the descriptions are passed
  // on. "a|b|c|d" gives the filters a and c.
  for (int i = 0; i + 1 < delen.size(); i += 2) filters << delen[i];
  QFileDialog d(this, Q(Tekst(t)), Q(instellingen().SectionsDirectory));
  d.setObjectName("OpenDialog1");
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  d.setFileMode(QFileDialog::ExistingFile);
  d.setNameFilters(filters);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
  // The second filter stands for a library. With a single filter the file is always opened as a
  // design list.
  const bool bibliotheek = filters.size() > 1 && d.selectedNameFilter() == filters[1];
  OpenBestand(d.selectedFiles().front().toStdString(), bibliotheek);
}

void OntwerpOptiePagina::BewaarClick() {
  const int f = drieD_ ? 3114 : 914, t = drieD_ ? 3115 : 915;
  const QString filter = Q(Tekst(f)).split('|').front();
  QFileDialog d(this, Q(Tekst(t)), Q(instellingen().SectionsDirectory));
  d.setObjectName("SaveDialog1");
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setNameFilter(filter);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
  // The dialog has already asked about overwriting the name as chosen, hence true; BewaarBestand
  // asks again only if it changes that name.
  BewaarBestand(d.selectedFiles().front().toStdString(), true);
}

std::string OntwerpOptiePagina::Tekst(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

void OntwerpOptiePagina::Koppen() {
  const Model& m = model();
  StringGrid9->SetFixedRows(2);
  StringGrid9->SetFixedCols(1);
  if (!drieD_) {
    StringGrid9->SetColCount(8);
    // Text numbers of the headings, one for each column from the number to the mark. The repeated
    // 825 covers both moduli, which the second heading row tells apart.
    const int kop[] = {823, 737, 744, 824, 825, 825, 844, 826};
    for (int k = 0; k < 8; ++k) StringGrid9->ZetCel(k, 0, Tekst(kop[k]));
    StringGrid9->ZetCel(0, 1, "[-]");
    StringGrid9->ZetCel(1, 1, Tekst(738));
    StringGrid9->ZetCel(2, 1, "  " + OopEenheid(m, 2));
    StringGrid9->ZetCel(3, 1, "  " + OopEenheid(m, 4));
    StringGrid9->ZetCel(4, 1, Tekst(877) + " " + OopEenheid(m, 3));
    StringGrid9->ZetCel(5, 1, Tekst(878) + " " + OopEenheid(m, 3));
    StringGrid9->ZetCel(6, 1, "   [-]");
    StringGrid9->ZetCel(7, 1, "");
  } else {
    StringGrid9->SetColCount(13);
    const int kop[] = {352, 737, 744, 3065, 3066, 3068, 3069, 3076, 3076, 3077, 3077, 3078, 826};
    for (int k = 0; k < 13; ++k) StringGrid9->ZetCel(k, 0, Tekst(kop[k]));
    const std::string mod = " " + OopEenheid(m, 3);
    const std::string rij1[] = {Tekst(353), Tekst(738), " " + OopEenheid(m, 2), " " + OopEenheid(m, 4),
                                " " + OopEenheid(m, 6), " " + OopEenheid(m, 4), " " + OopEenheid(m, 4),
                                Tekst(3082) + mod, Tekst(3083) + mod, Tekst(3082) + mod, Tekst(3083) + mod, mod, ""};
    for (int k = 0; k < 13; ++k) StringGrid9->ZetCel(k, 1, rij1[k]);
  }
  // The description in column 1 keeps its free text; the columns from 2 up to the mark take only
  // the characters of a number.
  for (int k = 2; k < ActiefKolom(); ++k) StringGrid9->ZetTekens(k, TekensGetalMetSpatie);
  StringGrid9->ZetAlleenLezen(ActiefKolom());
  StringGrid10->SetFixedRows(2);
  StringGrid10->SetFixedCols(1);
  StringGrid10->SetColCount(2);
  StringGrid10->ZetCel(0, 0, Tekst(drieD_ ? 3079 : 347));
  StringGrid10->ZetCel(0, 1, drieD_ ? Tekst(353) : " [ - ]");
  StringGrid10->ZetCel(1, 0, Tekst(drieD_ ? 3080 : 868));
  StringGrid10->ZetCel(1, 1, drieD_ ? Tekst(3081) : "");
  StringGrid10->ZetAlleenLezen(1);
  KolommenOpKopBreedte(StringGrid9);
  KolommenOpKopBreedte(StringGrid10);
}

// Fills the whole page from the model. The check boxes are connected through clicked, which
// setChecked does not emit, so filling them runs none of their handlers.
void OntwerpOptiePagina::Vul() {
  vullen_ = true;
  Model& m = model();
  auto& o = m.OntwerpOptie;
  CheckBox7->setChecked(o.Ingeschakeld);
  CheckBox8->setChecked(o.OokKleiner);
  CheckBox10->setChecked(o.Herberekening);
  CheckBox8->setEnabled(o.Ingeschakeld);
  CheckBox10->setEnabled(o.Ingeschakeld);
  VulLijst();
  VulStaven();
  ExtraGegevensKnop();
  vullen_ = false;
}

// Sets the caption of the extra-data button and whether it can be used, from the chosen checks. In
// 2D a check that is not elastic always allows it, while the elastic one depends on its buckling
// check; in 3D the button is shown or hidden instead.
void OntwerpOptiePagina::ExtraGegevensKnop() {
  const Model& m = model();
  if (drieD_) {
    // The Eurocode 3 data of the entries; the elastic check has none.
    BitBtn26->setText(Q(Tekst(3063)));
    BitBtn26->setVisible(!m.SpanningsControleElastisch);
    BitBtn26->setEnabled(true);
    return;
  }
  if (!m.SpanningsControleElastisch) {
    BitBtn26->setText(Q(Tekst(897)));
    BitBtn26->setEnabled(true);
  } else if (m.SpanningsControleEC5) {
    BitBtn26->setText(Q(Tekst(896)));
    // With EC5 the button needs both the buckling check and the out-of-plane calculation to be on.
    BitBtn26->setEnabled(m.KnikControleEC5 && m.KnikEnKip2D.OokUitHetVlakBerekenen);
  } else {
    BitBtn26->setText(Q(Tekst(895)));
    BitBtn26->setEnabled(m.KnikControleElastisch);
  }
}

// The tips of the list sit on its separate items, so this must run after the rows have been made;
// VulLijst calls it near its end.
void OntwerpOptiePagina::Hints() {
  const Model& m = model();
  const QString lijst = Q(Tekst(917) + Tekst(4944));
  const QString actief = Q(Tekst(918));
  const QString verhouding = Q(Tekst(916));
  StringGrid9->setToolTip(lijst);
  for (int rij = 2; rij < StringGrid9->RowCount(); ++rij)
    for (int k = 1; k < StringGrid9->ColCount(); ++k)
      if (QTableWidgetItem* i = StringGrid9->item(rij - 2, k - 1)) {
        // Marks get their own tip, and so does the ratio column in 2D under the elastic check,
        // where its value is not used. The other cells share the tip of the list.
        if (k >= ActiefKolom())
          i->setToolTip(actief);
        else if (!drieD_ && k == 6 && m.SpanningsControleElastisch)
          i->setToolTip(verhouding);
        else
          i->setToolTip(lijst);
      }
  StringGrid10->setToolTip(Q(Tekst(919)));
}

// Rebuilds the list from the model and takes a new snapshot of it, which ends the "edited" state
// of all cells. The methods that change the count, all marks or the moduli end with this call.
void OntwerpOptiePagina::VulLijst() {
  // The old state is put back at the end rather than false, so a call from within Vul does not end
  // Vul's guard too early.
  const bool blok = vullen_;
  vullen_ = true;
  Model& m = model();
  // The page writes its minimum count and ratios only once it is shown: opening the window
  // alone changes nothing (a hidden page shows a copy).
  const bool zichtbaar = isVisible();
  TOntwerpOptie kopie;
  if (!zichtbaar) kopie = m.OntwerpOptie;
  auto& o = zichtbaar ? m.OntwerpOptie : kopie;
  if (o.Aantal < Minimum()) o.Aantal = Minimum();
  MaatOntwerpLijst(o);
  MaskEdit1->setText(Q(StrInt(o.Aantal, 3)));
  // Two heading rows come on top of the entries, so entry e stands in row e + 1: entry 1 in row 2,
  // and with 5 entries the last in row 6 of 7 rows.
  StringGrid9->SetRowCount(o.Aantal + 2);
  const bool grijs = m.SpanningsControleElastisch;
  for (int e = 1; e <= o.Aantal; ++e) {
    const int rij = e + 1;
    StringGrid9->ZetCel(0, rij, StrInt(e, 6));
    StringGrid9->ZetCel(1, rij, o.Beschrijving[OopIx(e)]);
    if (!drieD_) {
      auto& r = o.Eigenschappen2D[OopIx(e)];
      for (int k = 0; k < 4; ++k) StringGrid9->ZetCel(k + 2, rij, FormatFloat(kOopMasker, r[OopIx(k)]));
      // Written as a negation so that a NaN is caught as well: 0.5 and NaN both become 1.0, while
      // 1.2 stays. On a visible page this corrects the model itself.
      if (!(r[4] >= 1)) r[4] = 1.0;
      StringGrid9->ZetCel(6, rij, StrFixed(r[4], 5, 3));
      StringGrid9->ZetTekstKleur(6, rij, grijs ? QColor(0xC0, 0xC0, 0xC0) : QColor(0xFF, 0, 0));
    } else {
      const auto& r = o.Eigenschappen3D[OopIx(e)];
      for (int k = 0; k < 10; ++k) StringGrid9->ZetCel(k + 2, rij, FormatFloat(kOopMasker, r[OopIx(k)]));
    }
    StringGrid9->ZetCel(ActiefKolom(), rij, "");
    // The empty text before this gives the cell its item. The flags leave out editing, so the mark
    // can be ticked but not typed over.
    if (QTableWidgetItem* i = StringGrid9->item(rij - 2, ActiefKolom() - 1)) {
      i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
      i->setCheckState(o.Actief[OopIx(e)] ? Qt::Checked : Qt::Unchecked);
    }
  }
  if (!drieD_) {
    if (grijs) StringGrid9->ZetAlleenLezen(6);
  }
  // The cells show the model's values now: a later undo to "as filled" puts these back;
  // steps recorded before take their texts.
  gevuld_ = o;
  bewerkt_.clear();
  undo_.VoorElkeCel([](TUndoRedoStringGrid& c) { c.OnbewerktVoor = false; });
  Hints();
  vullen_ = blok;
}

// The page counts as visible by now, so this fill may write the minimum count and the ratios into
// the model. The arrows come last, since their places follow from the table's columns.
void OntwerpOptiePagina::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Vul();
  PlaatsPijlen();
}

void OntwerpOptiePagina::PlaatsPijlen() {
  // Over the border between the two moduli of an axis (2D columns 4 and 5; 3D 7 and 8, 9
  // and 10); hidden while that border is scrolled out of the list's view.
  const std::pair<KopieerPijl*, int> pijlen[] = {{UpDown5, drieD_ ? 7 : 4}, {UpDown1, 9}};
  QHeaderView* kop = StringGrid9->horizontalHeader();
  // Section positions are measured from the viewport, which starts to the right of the frame and
  // of a visible row header; the arrows live in the row above the list and need that offset added.
  const int links = StringGrid9->frameWidth() + (StringGrid9->verticalHeader()->isVisible() ? StringGrid9->verticalHeader()->width() : 0);
  for (const auto& [pijl, k] : pijlen) {
    // UpDown1 exists only in 3D, so in 2D the second pair is skipped.
    if (!pijl) continue;
    const int grens = kop->sectionViewportPosition(k);
    // Half the arrow's width is taken off to centre it on the border: with an offset of 40, a
    // border at 200 and a width of 20 it lands at 230.
    pijl->move(links + grens - pijl->width() / 2, 0);
    pijl->setVisible(grens > 0 && grens < StringGrid9->viewport()->width());
  }
}

// Lists the bars with their marks. The marks have one element per bar plus an unused element 0, so
// bar b is element b and stands in row b + 1.
void OntwerpOptiePagina::VulStaven() {
  const bool blok = vullen_;
  vullen_ = true;
  Model& m = model();
  auto& a = m.StEig.AanTePassenBijOntwerpoptie;
  // A hidden page leaves the model's vector alone. It may then be shorter than the number of bars,
  // which is why the check state below tests the size first and shows a missing element as
  // unmarked.
  if (isVisible()) a.resize(OopIx(std::max(m.AantalStaven, 0)) + 1, false);
  StringGrid10->SetRowCount(m.AantalStaven + 2);
  for (int b = 1; b <= m.AantalStaven; ++b) {
    StringGrid10->ZetCel(0, b + 1, StrInt(b, drieD_ ? 4 : 5));
    StringGrid10->ZetCel(1, b + 1, "");
    if (QTableWidgetItem* i = StringGrid10->item(b - 1, 0)) {
      i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
      i->setCheckState(OopIx(b) < a.size() && a[OopIx(b)] ? Qt::Checked : Qt::Unchecked);
    }
  }
  vullen_ = blok;
}

// Puts one cell's text into the model. Row 2 is entry 1, column 1 the description, and column 2
// onward are elements 0 and up, so 3D column 11 is element 9. Rows beyond the count are ignored.
void OntwerpOptiePagina::CelGetypt(int kol, int rij, const QString& tekst) {
  if (vullen_ || rij < 2) return;
  auto& o = model().OntwerpOptie;
  const int e = rij - 1;
  if (e > o.Aantal) return;
  // The arrays are brought to the size of the list before an entry is indexed; the same call
  // precedes the other direct writes to entries.
  MaatOntwerpLijst(o);
  if (kol == 1) {
    o.Beschrijving[OopIx(e)] = tekst.toStdString();
    return;
  }
  double x = 0;
  if (!ParseCellReal(tekst.trimmed().toStdString(), x)) return;  // refused at OK; the old value stays
  if (!drieD_ && kol >= 2 && kol <= 6) o.Eigenschappen2D[OopIx(e)][OopIx(kol - 2)] = x;
  if (drieD_ && kol >= 2 && kol <= 11) o.Eigenschappen3D[OopIx(e)][OopIx(kol - 2)] = x;
}

// Sets a cell and its model value together, for paste, undo and redo. An untouched cell takes its
// value from gevuld_, because the shown text is rounded: 1234567.8 shows as 1.23457E+06, and
// reading that back would give 1234570.
void OntwerpOptiePagina::ZetLijstCel(int kol, int rij, const std::string& tekst, bool onbewerkt) {
  const bool blok = vullen_;
  vullen_ = true;
  StringGrid9->ZetCel(kol, rij, tekst);
  // The guard must be restored before CelGetypt is called below, which does nothing while vullen_
  // is set.
  vullen_ = blok;
  auto& o = model().OntwerpOptie;
  const std::size_t e = OopIx(rij - 1);
  if (rij < 2 || rij - 1 > o.Aantal) return;
  if (!onbewerkt) {
    bewerkt_.insert({kol, rij});
    CelGetypt(kol, rij, Q(tekst));
    return;
  }
  // The value the cell showed when the list was filled, exactly.
  bewerkt_.erase({kol, rij});
  MaatOntwerpLijst(o);
  if (kol == 1) {
    // An entry that the snapshot does not hold gets an empty description; for numbers the current
    // value then stays.
    o.Beschrijving[e] = e < gevuld_.Beschrijving.size() ? gevuld_.Beschrijving[e] : std::string();
  } else if (!drieD_) {
    if (e < gevuld_.Eigenschappen2D.size()) o.Eigenschappen2D[e][OopIx(kol - 2)] = gevuld_.Eigenschappen2D[e][OopIx(kol - 2)];
  } else if (e < gevuld_.Eigenschappen3D.size()) {
    o.Eigenschappen3D[e][OopIx(kol - 2)] = gevuld_.Eigenschappen3D[e][OopIx(kol - 2)];
  }
}

// Applies a step backwards or forwards. Going back runs through the cells in reverse, so a cell
// that occurs twice ends with its oldest text. Going forward passes false, since a redone text
// always counts as an edit.
void OntwerpOptiePagina::PasStapToe(const UndoRedoStap& stap, bool terug) {
  StringGrid9->SluitEditor();
  if (terug) {
    for (auto it = stap.rbegin(); it != stap.rend(); ++it) ZetLijstCel(it->ACol, it->ARow, it->ValueUndo, it->OnbewerktVoor);
  } else {
    for (const auto& c : stap) ZetLijstCel(c.ACol, c.ARow, c.ValueRedo, false);
  }
}

void OntwerpOptiePagina::Undo() {
  // A null step means there is nothing left to undo; the buttons are refreshed either way.
  if (const UndoRedoStap* s = undo_.Undo()) PasStapToe(*s, true);
  UndoKnoppen();
}

void OntwerpOptiePagina::Redo() {
  if (const UndoRedoStap* s = undo_.Redo()) PasStapToe(*s, false);
  UndoKnoppen();
}

void OntwerpOptiePagina::UndoKnoppen() {
  UndoKnop->setEnabled(undo_.KanUndo());
  RedoKnop->setEnabled(undo_.KanRedo());
}

// Copies the texts as shown, so numbers reach the clipboard rounded to the digits of the mask, not
// in the model's full precision.
void OntwerpOptiePagina::KopieerLijst() {
  const TGridRect s = StringGrid9->Selection();
  QGuiApplication::clipboard()->setText(Q(KopierenGridTekst(s, [this](int k, int r) { return StringGrid9->Cel(k, r); })));
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
}

// Pastes from the top left of the selection on, as a single undo step however many cells it
// covers.
void OntwerpOptiePagina::PlakLijst() {
  const std::string tekst = QGuiApplication::clipboard()->text().toStdString();
  const TGridRect s = StringGrid9->Selection();
  // A selection that starts in the headings or the number column is moved to the first cell that
  // can hold a value, column 1 and row 2.
  const int links = std::max(s.Left, 1), boven = std::max(s.Top, 2);
  UndoRedoStap stap;
  for (KlembordCel& c : KlembordCellen(tekst, links, boven, ActiefKolom(), StringGrid9->RowCount())) {
    if (c.kolom < 1 || c.kolom >= ActiefKolom() || c.rij < 2) continue;
    if (!drieD_ && c.kolom == 6 && model().SpanningsControleElastisch) continue;  // the ratio is not used then
    if (c.kolom >= 2) c.tekst = GefilterdeCel(c.tekst, TekensGetalMetSpatie);  // a comma is the decimal point
    // The old text and the untouched state are taken here, before PasStapToe overwrites the cell
    // and marks it as edited.
    stap.push_back({c.kolom, c.rij, StringGrid9->Cel(c.kolom, c.rij), std::move(c.tekst), !bewerkt_.count({c.kolom, c.rij})});
  }
  // If no cell could take a text, no empty step is recorded and no sound is played.
  if (stap.empty()) return;
  PasStapToe(stap, false);
  undo_.Voeg(stap);
  UndoKnoppen();
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Standaard);
}

// Stores a tick in the model for either table; the grid passed in decides whether it is an entry's
// mark or a bar's. Row 2 is number 1 in both, and numbers outside the list are ignored.
void OntwerpOptiePagina::MarkeringGewijzigd(StringGrid* grid, int rij, bool aan) {
  Model& m = model();
  const int i = rij - 1;
  if (grid == StringGrid9) {
    MaatOntwerpLijst(m.OntwerpOptie);
    if (i >= 1 && i <= m.OntwerpOptie.Aantal) m.OntwerpOptie.Actief[OopIx(i)] = aan;
  } else {
    auto& a = m.StEig.AanTePassenBijOntwerpoptie;
    a.resize(OopIx(std::max(m.AantalStaven, 0)) + 1, false);
    if (i >= 1 && i <= m.AantalStaven) a[OopIx(i)] = aan;
  }
}

// Inserts before the closing stretch, so added buttons stay next to the page's own. With five
// buttons and the stretch, count() is 6 and the new layout gets index 5.
void OntwerpOptiePagina::VoegKnoppenToe(QLayout* knoppen) { knoppen_->insertLayout(knoppen_->count() - 1, knoppen); }

void OntwerpOptiePagina::VoegHelpKnopToe(QWidget* knop) { rechts_->addWidget(knop); }

// Takes over the typed count. Blanks are dropped and at most six digits are read: "  7" gives 7,
// "1234567" gives 123456, and an empty field gives 0, which the minimum then replaces.
void OntwerpOptiePagina::MaskEdit1Exit() {
  auto& o = model().OntwerpOptie;
  std::string cijfers;
  for (QChar c : MaskEdit1->text())
    if (c.isDigit()) cijfers += static_cast<char>(c.toLatin1());
  int n = 0;
  if (!cijfers.empty() && !ParseInteger(cijfers.substr(0, 6), n)) n = 0;
  // An unchanged count stops here, so merely leaving the field does not refill the list and reset
  // the edited cells.
  if (n == o.Aantal) return;
  o.Aantal = std::max(n, Minimum());
  MaatOntwerpLijst(o);
  VulLijst();
}

void OntwerpOptiePagina::SpinButton1UpClick() {
  auto& o = model().OntwerpOptie;
  const int n = o.Aantal;
  o.Aantal = n + 1;
  MaatOntwerpLijst(o);
  // A new entry is marked by itself, so going from 5 to 6 marks entry 6 only. Going from 2 to 3
  // marks all three, whatever their marks were.
  if (n == 2)
    for (int e = 1; e <= n + 1; ++e) o.Actief[OopIx(e)] = true;
  else
    o.Actief[OopIx(n + 1)] = true;
  VulLijst();
}

void OntwerpOptiePagina::SpinButton1DownClick() {
  auto& o = model().OntwerpOptie;
  // At the minimum the count stays put, and the refill just shows the same number again.
  o.Aantal = std::max(o.Aantal - 1, Minimum());
  MaatOntwerpLijst(o);
  VulLijst();
}

// Each click flips the shared state, gives every entry that mark and changes the caption with it.
// Marks ticked one by one do not alter AlleProfielenActief, so the next click still goes by the
// flag.
void OntwerpOptiePagina::Button24Click() {
  auto& o = model().OntwerpOptie;
  AlleProfielenActief = !AlleProfielenActief;
  Button24->setText(Q(Tekst(AlleProfielenActief ? 4350 : 869)));
  MaatOntwerpLijst(o);
  for (int e = 1; e <= o.Aantal; ++e) o.Actief[OopIx(e)] = AlleProfielenActief;
  VulLijst();
}

void OntwerpOptiePagina::Button25Click() {
  Model& m = model();
  AlleStavenActief = !AlleStavenActief;
  Button25->setText(Q(Tekst(AlleStavenActief ? 4350 : 869)));
  auto& a = m.StEig.AanTePassenBijOntwerpoptie;
  // The vector is sized before the loop, because a model may hold fewer marks than it has bars.
  // Added elements start unmarked, and the loop then sets every bar.
  a.resize(OopIx(std::max(m.AantalStaven, 0)) + 1, false);
  for (int b = 1; b <= m.AantalStaven; ++b) a[OopIx(b)] = AlleStavenActief;
  VulStaven();
}

// Switches the design option. With a list of one entry it reports an error and turns the option
// off again; setChecked emits no clicked, so this handler is not entered a second time.
void OntwerpOptiePagina::CheckBox7Click() {
  Model& m = model();
  auto& o = m.OntwerpOptie;
  o.Ingeschakeld = CheckBox7->isChecked();
  if (o.Ingeschakeld) {
    m.StEig.AanTePassenBijOntwerpoptie.resize(OopIx(std::max(m.AantalStaven, 0)) + 1, false);
    if (o.Aantal == 1) {
      shell_.Fout(Tekst(908));
      o.Ingeschakeld = false;
      CheckBox7->setChecked(false);
    }
    // A stress calculation that is off only gives a warning and a call to the hook; it does not
    // switch the option off.
    if (!(drieD_ ? m.SpanningsBerekening3D : m.SpanningsBerekening2D)) {
      shell_.Waarschuwing(Tekst(891));
      if (haken_.NaarSpanningen) haken_.NaarSpanningen();
    }
  }
  // Set last from the model's value, so the two dependent switches also follow an option that was
  // refused above.
  CheckBox8->setEnabled(o.Ingeschakeld);
  CheckBox10->setEnabled(o.Ingeschakeld);
}

// Copies one modulus over the other for every entry, marked or not, in the direction of the
// clicked arrow.
void OntwerpOptiePagina::KopieerModulus(int pijl, bool naarRechts) {
  auto& o = model().OntwerpOptie;
  MaatOntwerpLijst(o);
  // The two columns of the axis and their elements.
  const int kl = !drieD_ ? 4 : (pijl == 0 ? 7 : 9);
  // An element lies two below its column. In 2D columns 4 and 5 are elements 2 and 3; in 3D arrow
  // 0 works on elements 5 and 6, arrow 1 on 7 and 8.
  const int el = kl - 2;
  const int van = naarRechts ? el : el + 1, naar = naarRechts ? el + 1 : el;
  for (int e = 1; e <= o.Aantal; ++e) {
    if (drieD_) {
      auto& r = o.Eigenschappen3D[OopIx(e)];
      r[OopIx(naar)] = r[OopIx(van)];
    } else {
      auto& r = o.Eigenschappen2D[OopIx(e)];
      r[OopIx(naar)] = r[OopIx(van)];
    }
  }
  VulLijst();
}

// Reports a failed read and returns without refilling. After a good read the whole page is filled,
// so the switches and bars are shown anew along with the list.
void OntwerpOptiePagina::OpenBestand(const std::string& pad, bool bibliotheek) {
  try {
    OpenOntwerpLijst(model(), pad, drieD_, bibliotheek, shell_, instellingen().TaalOffset);
  } catch (const std::exception& e) {
    shell_.Fout(e.what());
    return;
  }
  Vul();
}

// Saves under the name that OntwerpLijstBestandsNaam makes of the chosen one. If that differs, an
// earlier confirmation was about another file, so an existing target is asked about even when
// bevestigd is true.
void OntwerpOptiePagina::BewaarBestand(const std::string& gekozen, bool bevestigd) {
  const std::string pad = OntwerpLijstBestandsNaam(gekozen, drieD_);
  std::error_code ec;
  // The error code form of exists does not throw on a path that cannot be examined, which matters
  // because this stands outside the try block.
  if ((pad != gekozen || !bevestigd) && std::filesystem::exists(pad, ec)) {
    std::string vraag = Tekst(9800);
    const auto p = vraag.find("%s");
    // The path replaces the first "%s"; a text without that mark is shown as it is.
    if (p != std::string::npos) vraag.replace(p, 2, pad);
    if (!shell_.VraagJaNeeStandaardNee(vraag)) return;
  }
  try {
    BewaarOntwerpLijst(model(), pad, drieD_);
  } catch (const std::exception& e) {
    shell_.Fout(e.what());
  }
}
