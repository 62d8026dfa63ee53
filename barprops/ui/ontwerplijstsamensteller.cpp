/*
 * Collects sections in rijen_ and copies the marked ones to the model's design list. Rows come
 * from a section library, from NeemRijenOver, or from typing and pasting into rows made by
 * ZetAantal. rijen_ holds the data and the table is its view: VulTabel redraws everything from it,
 * while CelGetypt and the itemChanged handler carry edits back. vullen_ is on during a redraw, so
 * that filling is not taken for editing. Grid rows 0 and 1 are headings, so grid row 2 shows
 * rijen_[0].
 */
#include "barprops/ui/ontwerplijstsamensteller.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "barprops/ontwerplijstbestand.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/generatorhulp.h"
#include "barprops/ui/sectieoverdracht.h"
#include "core/shell.h"
#include "model/model.h"
#include "numbers/format.h"
#include "numbers/klembordtabel.h"
#include "numbers/tabelcellen.h"
#include "sections/sectiebibliotheek.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"

namespace {

// The part before the semicolon is for positive numbers and starts with a space where the negative
// part has its minus sign, so the digits line up in the column.
const char* const kOlsMasker = " 0.00000E+00;-0.00000E+00";

// Builds the unit heading for a length to the given power. With Eenheden[0] not 0, Eenheden[1] = 4
// and macht = 3 it gives "[mm3]"; with Eenheden[0] = 0, Eenheden[1] = 2 gives "[ft3]" and other
// values "[in3]".
std::string OlsEenheid(const Model& m, int macht) {
  const bool si = m.Eenheden[0] != 0;
  const bool klein = m.Eenheden[1] == 2 || m.Eenheden[1] == 4;
  const char* l = si ? (klein ? "mm" : "m") : (m.Eenheden[1] == 2 ? "ft" : "in");
  return "[" + std::string(l) + std::to_string(macht) + "]";
}

}  // namespace

OntwerpLijstSamensteller::OntwerpLijstSamensteller(InvoerDocument& document, Shell& shell, QWidget* eigenaar, Dimensie d)
    : QWidget(eigenaar, Qt::Tool), document_(document), shell_(shell), drieD_(d == Dimensie::DrieD) {
  const bool drieD = drieD_;
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(Tekst(3011)));
  auto* v = new QVBoxLayout(this);
  auto* titel = new QLabel(Q(Tekst(3012)), this);
  QFont f = titel->font();
  f.setBold(true);
  titel->setFont(f);
  v->addWidget(titel);

  auto* bron = new QHBoxLayout;
  BitBtn4 = new QPushButton(Q(Tekst(3014)), this);
  BitBtn4->setObjectName("BitBtn4");
  auto* b4 = new QVBoxLayout;
  b4->addWidget(BitBtn4);
  b4->addWidget(new QLabel(Q(Tekst(3023)), this));
  bron->addLayout(b4);
  // Made in 2D only; in 3D CheckBox1 stays null, so code that reads it has to test the pointer
  // first.
  if (!drieD) {
    CheckBox1 = new QCheckBox(Q(Tekst(3021)), this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setChecked(true);
    bron->addWidget(CheckBox1);
  }
  bron->addWidget(NietGebouwdeKnop("BitBtn8", Q(Tekst(3015)), this));
  bron->addWidget(NietGebouwdeKnop("BitBtn5", Q(Tekst(3016)), this));
  bron->addWidget(NietGebouwdeKnop("BitBtn6", Q(Tekst(1020)), this));
  bron->addStretch(1);
  v->addLayout(bron);

  Tabel = new StringGrid(this);
  Tabel->setObjectName(drieD ? "StringGrid9" : "StringGrid1");
  v->addWidget(Tabel, 1);
  auto* noten = new QHBoxLayout;
  noten->addWidget(EigenschappenNoot(Q(Tekst(827)), this), 1);
  Label6 = new QLabel(Q(Tekst(5223)), this);
  Label6->setObjectName("Label6");
  Label6->setToolTip(Q(Tekst(5225)));
  Label6->setCursor(Qt::PointingHandCursor);
  Label6->setProperty(HelpLabelEigenschap, true);
  Label6->installEventFilter(this);
  noten->addWidget(Label6);
  v->addLayout(noten);

  auto* onder = new QHBoxLayout;
  onder->addWidget(new QLabel(Q(Tekst(5224)), this));
  MaskEdit1 = new QLineEdit("0", this);
  MaskEdit1->setObjectName("MaskEdit1");
  MaskEdit1->setMaximumWidth(60);
  onder->addWidget(MaskEdit1);
  auto* op = new QToolButton(this);
  op->setObjectName("SpinButton1Up");
  op->setArrowType(Qt::UpArrow);
  auto* neer = new QToolButton(this);
  neer->setObjectName("SpinButton1Down");
  neer->setArrowType(Qt::DownArrow);
  onder->addWidget(op);
  onder->addWidget(neer);
  onder->addWidget(new QLabel(Q(Tekst(3022)), this));
  Edit1 = new QLineEdit("1", this);
  Edit1->setObjectName("Edit1");
  Edit1->setMaximumWidth(60);
  onder->addWidget(Edit1);
  Alles = new QPushButton(Q(Tekst(869)), this);
  Alles->setObjectName(drieD ? "Button24" : "Button25");
  Alles->setEnabled(false);
  onder->addWidget(Alles);
  BitBtn1 = new QPushButton(Q(Tekst(3013)), this);
  BitBtn1->setObjectName("BitBtn1");
  // Stays off until the library button or NeemRijenOver turns it on.
  BitBtn1->setEnabled(false);
  onder->addWidget(BitBtn1);
  onder->addStretch(1);
  BitBtn3 = new QPushButton(Q(Tekst(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  onder->addWidget(BitBtn3);
  BitBtn2 = new QPushButton(Q(Tekst(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  onder->addWidget(BitBtn2);
  v->addLayout(onder);

  // Sets the columns and headings, which VulTabel relies on when it fills the cells, so this order
  // matters.
  Koppen();
  VulTabel();
  resize(sizeHint().expandedTo(QSize(drieD ? 1100 : 800, 420)));

  connect(BitBtn4, &QPushButton::clicked, this, [this] {
    const QString pad = KiesSectieBibliotheek(this, 1114);
    if (!pad.isEmpty()) LeesBibliotheek(pad.toStdString());
    // In 2D a cancelled file choice also enables copying; in 3D a file must have been picked. With
    // no row marked, BitBtn1Click only shows a message.
    if (!drieD_ || !pad.isEmpty()) BitBtn1->setEnabled(true);
  });
  connect(BitBtn1, &QPushButton::clicked, this, &OntwerpLijstSamensteller::BitBtn1Click);
  connect(Alles, &QPushButton::clicked, this, &OntwerpLijstSamensteller::AllesClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  connect(Tabel, &StringGrid::KopieerToets, this, &OntwerpLijstSamensteller::KopieerCellen);
  connect(Tabel, &StringGrid::PlakToets, this, &OntwerpLijstSamensteller::PlakCellen);
  connect(Tabel, &StringGrid::HerstelToets, this, &OntwerpLijstSamensteller::HerstelPlak);
  connect(MaskEdit1, &QLineEdit::editingFinished, this, [this] {
    int n = 0;
    // Text that is no whole number counts as 0, and ZetAantal(0) empties the list.
    if (!ParseInteger(MaskEdit1->text().trimmed().toStdString(), n)) n = 0;
    ZetAantal(n);
  });
  // Both arrows count from the rows that exist, not from the text in MaskEdit1. Down from an empty
  // list asks for -1, which ZetAantal raises to 0.
  connect(op, &QToolButton::clicked, this, [this] { ZetAantal(static_cast<int>(rijen_.size()) + 1); });
  connect(neer, &QToolButton::clicked, this, [this] { ZetAantal(static_cast<int>(rijen_.size()) - 1); });
  connect(Tabel, &StringGrid::TekstGetypt, this, &OntwerpLijstSamensteller::CelGetypt);
  // itemChanged also comes when VulTabel sets the ticks, hence the test on vullen_. Items are
  // counted without the heading rows and the fixed column, so item row 0 is rijen_[0] and the item
  // column needs + 1 to compare with MerkKolom.
  connect(Tabel, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
    const int r = i->row();
    if (!vullen_ && i->column() + 1 == MerkKolom() && r >= 0 && r < static_cast<int>(rijen_.size()))
      rijen_[static_cast<std::size_t>(r)].Kopieren = i->checkState() == Qt::Checked;
  });
  // Refers to the three buttons by object name, so these names must match the ones they were made
  // with above.
  VerbindSectieKnoppen(this, document_, shell_, drieD, "BitBtn8", "BitBtn5", "BitBtn6");
  setObjectName(drieD ? "TKV2_3DInlezenOntwerp" : "TKV2_2DInlezenOntwerp");
}

// Takes the rows by value so that it can mark its own copy for copying. With 3 rows present and 2
// handed over, the list ends with 2 rows when vervangen is true and with 5 when it is false.
void OntwerpLijstSamensteller::NeemRijenOver(std::vector<SamenstelRij> rijen, bool vervangen) {
  for (SamenstelRij& r : rijen) r.Kopieren = true;
  if (vervangen) rijen_.clear();
  rijen_.insert(rijen_.end(), rijen.begin(), rijen.end());
  VulTabel();
  BitBtn1->setEnabled(true);
  Alles->setEnabled(true);
}

OntwerpLijstSamensteller::~OntwerpLijstSamensteller() = default;

std::string OntwerpLijstSamensteller::Tekst(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

void OntwerpLijstSamensteller::Koppen() {
  const Model& m = model();
  Tabel->SetFixedRows(2);
  Tabel->SetFixedCols(1);
  if (!drieD_) {
    Tabel->SetColCount(9);
    const int kop[] = {3017, 737, 744, 824, 3018, 3019, 844, 3020};
    for (int k = 0; k < 8; ++k) Tabel->ZetCel(k, 0, Tekst(kop[k]));
    const std::string rij1[] = {"", Tekst(738), "  " + OlsEenheid(m, 2), "  " + OlsEenheid(m, 4),
                                "  " + OlsEenheid(m, 3), "  " + OlsEenheid(m, 3), "    [-]", ""};
    for (int k = 0; k < 8; ++k) Tabel->ZetCel(k, 1, rij1[k]);
  } else {
    Tabel->SetColCount(15);
    const int kop[] = {352, 737, 744, 3065, 3066, 3068, 3069, 3076, 3076, 3077, 3077, 3078, 354, 354, 3156};
    for (int k = 0; k < 15; ++k) Tabel->ZetCel(k, 0, Tekst(kop[k]));
    const std::string mod = " " + OlsEenheid(m, 3);
    const std::string rij1[] = {Tekst(353), Tekst(738), " " + OlsEenheid(m, 2), " " + OlsEenheid(m, 4),
                                " " + OlsEenheid(m, 6), " " + OlsEenheid(m, 4), " " + OlsEenheid(m, 4),
                                Tekst(3082) + mod, Tekst(3083) + mod, Tekst(3082) + mod, Tekst(3083) + mod, mod,
                                Tekst(355), Tekst(356), Tekst(3020)};
    for (int k = 0; k < 15; ++k) Tabel->ZetCel(k, 1, rij1[k]);
  }
  // The value columns accept number characters only, while the name in column 1 stays free. The
  // mark column is read-only because it is worked by its tick box.
  for (int k = 2; k < MerkKolom(); ++k) Tabel->ZetTekens(k, TekensGetalMetSpatie);
  Tabel->ZetAlleenLezen(MerkKolom());
  KolommenOpKopBreedte(Tabel);
}

// Redraws the whole table from rijen_, so cell text that never reached rijen_ is lost here. An
// empty list still shows one blank row. Writing the count into MaskEdit1 does not send
// editingFinished, so ZetAantal is not called back.
void OntwerpLijstSamensteller::VulTabel() {
  vullen_ = true;
  const int n = static_cast<int>(rijen_.size());
  Tabel->SetRowCount(std::max(n, 1) + 2);
  MaskEdit1->setText(QString::number(n));
  // Column k + 2 shows Waarden[k]. The ratio columns are thus Waarden[4] in 2D and Waarden[10] and
  // Waarden[11] in 3D, the same elements that ZetAantal starts at 1.
  const int ratioKol = drieD_ ? 12 : 6;
  for (int p = 1; p <= std::max(n, 1); ++p) {
    const int rij = p + 1;
    if (p > n) {
      for (int k = 0; k < Tabel->ColCount(); ++k) Tabel->ZetCel(k, rij, "");
      continue;
    }
    const SamenstelRij& r = rijen_[static_cast<std::size_t>(p - 1)];
    Tabel->ZetCel(0, rij, StrInt(p, 4));
    Tabel->ZetCel(1, rij, r.Naam);
    for (int k = 0; k < WaardeKolommen() + (drieD_ ? 0 : 0); ++k) {
      const int kol = k + 2;
      // A row with too few values shows 0 for the missing ones; a row with no values at all gets
      // blank cells instead.
      const double x = static_cast<std::size_t>(k) < r.Waarden.size() ? r.Waarden[static_cast<std::size_t>(k)] : 0.0;
      const bool ratio = kol == ratioKol || (drieD_ && kol == 13);
      Tabel->ZetCel(kol, rij, r.Waarden.empty() ? std::string() : ratio ? StrFixed(x, 6, 3) : FormatFloat(kOlsMasker, x));
    }
    Tabel->ZetCel(MerkKolom(), rij, "");
    if (QTableWidgetItem* i = Tabel->item(rij - 2, MerkKolom() - 1)) {
      // The flags leave out ItemIsEditable, so the cell can be ticked but not typed in.
      i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
      i->setCheckState(r.Kopieren ? Qt::Checked : Qt::Unchecked);
    }
  }
  Alles->setEnabled(n > 0);
  vullen_ = false;
}

// Carries a typed or pasted cell into rijen_. In 2D, column 6 of grid row 4 goes to
// rijen_[2].Waarden[4]. The blank row of an empty list has no entry and is ignored, and text that
// is no number leaves the stored value as it was.
void OntwerpLijstSamensteller::CelGetypt(int kol, int rij, const QString& tekst) {
  if (vullen_ || rij < 2) return;
  const auto p = static_cast<std::size_t>(rij - 2);
  if (p >= rijen_.size()) return;
  SamenstelRij& r = rijen_[p];
  if (kol == 1) {
    r.Naam = tekst.toStdString();
    return;
  }
  if (kol < 2 || kol >= 2 + WaardeKolommen()) return;
  double x = 0;
  if (!ParseCellReal(tekst.trimmed().toStdString(), x)) return;
  // A row may have arrived with fewer values or none, so the list is brought to full length before
  // it is indexed.
  r.Waarden.resize(drieD_ ? 12 : 6, 0.0);
  r.Waarden[static_cast<std::size_t>(kol - 2)] = x;
  r.Vorm.reset();  // a typed section is no longer the library's
}

void OntwerpLijstSamensteller::ZetAantal(int n) {
  n = std::max(n, 0);
  SamenstelRij leeg;
  leeg.Kopieren = false;
  leeg.Waarden.assign(drieD_ ? 12 : 6, 0.0);
  if (!drieD_) leeg.Waarden[4] = 1.0;
  else leeg.Waarden[10] = leeg.Waarden[11] = 1.0;
  // Keeps the rows at the front: going from 3 to 5 adds two unmarked rows with zeros and ratios of
  // 1, and going from 5 to 2 drops the last three, which a later increase does not bring back.
  rijen_.resize(static_cast<std::size_t>(n), leeg);
  VulTabel();
}

void OntwerpLijstSamensteller::AllesClick() {
  for (auto& r : rijen_) r.Kopieren = true;
  VulTabel();
}

// Replaces rijen_ only after a library has been read and holds sections. A read error is shown,
// and then, as with an empty library, the current rows stay.
void OntwerpLijstSamensteller::LeesBibliotheek(const std::string& pad) {
  const Model& m = model();
  SectieBibliotheek b;
  try {
    b = LeesSectieBibliotheek(pad, m.Eenheden);
  } catch (const std::exception& e) {
    shell_.Fout(e.what());
    return;
  }
  MeldEenheidsSysteem(b, m.Eenheden, shell_, instellingen().TaalOffset);
  if (b.Secties.empty()) return;
  // Without CheckBox1, so in 3D, the last argument is true, as if the box were ticked.
  rijen_ = RijenUitBibliotheek(b, drieD_, !CheckBox1 || CheckBox1->isChecked());
  VulTabel();
}

void OntwerpLijstSamensteller::BitBtn1Click() {
  Model& m = model();
  int vanaf = 0;
  // An unreadable start number goes on as 0; judging the range is left to KopieerNaarOntwerpLijst,
  // whose answer picks the message below.
  if (!ParseInteger(Edit1->text().trimmed().toStdString(), vanaf)) vanaf = 0;
  switch (KopieerNaarOntwerpLijst(m.OntwerpOptie, rijen_, vanaf, drieD_)) {
    case KopieUitkomst::VanafBuitenBereik:
      shell_.Fout(Tekst(9801));
      return;
    case KopieUitkomst::NietsGemarkeerd:
      shell_.Informatie(Tekst(9802));
      return;
    case KopieUitkomst::Gekopieerd:
      break;
  }
  if (drieD_) {
    auto& a = m.StEig.AanTePassenBijOntwerpoptie;
    // One flag per bar, with bars counted from 1: 4 bars give 5 flags, of which 1 to 4 are true
    // and the unused element 0 is false. The max keeps the size at 1 or more, so a[0] exists.
    a.assign(static_cast<std::size_t>(std::max(m.AantalStaven, 0)) + 1, true);
    a[0] = false;
  }
  // Runs before the closing message, and only after a copy that succeeded, because the other
  // outcomes have already returned.
  if (NaKopie) NaKopie();
  shell_.Informatie(Tekst(3024));
}

// Gives the key under which the window position is kept. showEvent and closeEvent share it, and 2D
// and 3D each have their own place.
static std::string OntwerpLijstSamenstellerSectie(bool drieD) { return drieD ? "KV2_3DInlezenOntwerp" : "KV2_2DInlezenOntwerp"; }

void OntwerpLijstSamensteller::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // A window gets a show event each time it reappears; placing it once leaves it where the user
  // has moved it since.
  if (geplaatst_) return;
  geplaatst_ = true;
  if (HerstelVensterPositie(this, OntwerpLijstSamenstellerSectie(drieD_))) return;
  // No stored place: centred over the bar-property window, wholly on the screen.
  const QRect gebied = screen()->availableGeometry();
  const QWidget* ouder = parentWidget() ? parentWidget()->window() : nullptr;
  QRect r(QPoint(0, 0), frameGeometry().size());
  r.moveCenter(ouder ? ouder->frameGeometry().center() : gebied.center());
  // For an area from 0 to 1919 and a width of 1100, the left edge may reach 819 at most, so 900
  // becomes 819. With a window wider than the screen the upper limit would drop below the lower
  // one, which std::clamp does not allow; the inner max prevents that and the left edges then
  // coincide.
  r.moveLeft(std::clamp(r.left(), gebied.left(), std::max(gebied.left(), gebied.right() - r.width())));
  r.moveTop(std::clamp(r.top(), gebied.top(), std::max(gebied.top(), gebied.bottom() - r.height())));
  move(r.topLeft());
}

void OntwerpLijstSamensteller::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, OntwerpLijstSamenstellerSectie(drieD_));
  QWidget::closeEvent(e);
}

bool OntwerpLijstSamensteller::eventFilter(QObject* o, QEvent* e) {
  // A QLabel has no clicked signal, so the release of the mouse button is caught here; returning
  // true ends the handling of that event.
  if (o == Label6 && e->type() == QEvent::MouseButtonRelease) {
    VraagHelp(this, KlembordNootHulp);
    return true;
  }
  return QWidget::eventFilter(o, e);
}

void OntwerpLijstSamensteller::KopieerCellen() {
  const TGridRect s = Tabel->Selection();
  // Takes the text of the cells as shown, so numbers go to the clipboard in their displayed
  // rounding.
  QGuiApplication::clipboard()->setText(Q(KopierenGridTekst(s, [this](int k, int r) { return Tabel->Cel(k, r); })));
}

// Pastes from the top left of the selection, moved out of the headings and the number column if
// needed. Pasting adds no rows: with 3 rows the limit passed on is 5, and CelGetypt ignores
// whatever lies past the end of rijen_.
void OntwerpLijstSamensteller::PlakCellen() {
  const std::string tekst = QGuiApplication::clipboard()->text().toStdString();
  const TGridRect s = Tabel->Selection();
  const int links = std::max(s.Left, 1), boven = std::max(s.Top, 2);
  const int rijen = static_cast<int>(rijen_.size()) + 2;
  std::vector<std::pair<std::pair<int, int>, std::string>> oud;
  for (KlembordCel& c : KlembordCellen(tekst, links, boven, MerkKolom(), rijen)) {
    if (c.kolom < 1 || c.kolom >= MerkKolom() || c.rij < 2) continue;
    if (c.kolom >= 2) c.tekst = GefilterdeCel(c.tekst, TekensGetalMetSpatie);  // a comma is the decimal point
    // The old text must be noted before the cell is overwritten, since HerstelPlak restores from
    // it.
    oud.push_back({{c.kolom, c.rij}, Tabel->Cel(c.kolom, c.rij)});
    Tabel->ZetCel(c.kolom, c.rij, c.tekst);
    // Called directly to bring the pasted text into rijen_ as if it had been typed.
    CelGetypt(c.kolom, c.rij, Q(c.tekst));
  }
  // Keeps one paste for undoing, the latest. A paste that reached no cell leaves the earlier one
  // in place.
  if (!oud.empty()) geplakt_ = std::move(oud);
}

void OntwerpLijstSamensteller::HerstelPlak() {
  Tabel->SluitEditor();
  // Goes back to front, so that a cell written twice in one paste ends with its oldest text.
  // CelGetypt updates rijen_ along with the table, and the list is cleared after that, so a second
  // undo does nothing.
  for (auto it = geplakt_.rbegin(); it != geplakt_.rend(); ++it) {
    const auto [kol, rij] = it->first;
    Tabel->ZetCel(kol, rij, it->second);
    CelGetypt(kol, rij, Q(it->second));
  }
  geplakt_.clear();
}
