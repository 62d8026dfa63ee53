/*
 * Turns the dimensions typed for a standard shape into section properties, keeps the results as a
 * numbered list and hands them on. ToevoegenClick reads the boxes, has BerekenItem do the
 * calculation and appends to items_, from which VulTabel redraws the table and sets the range of
 * the number box. Choosing a row runs KiesRij, which puts that item in the session as a 2D and a
 * 3D record, ready for a drag. NaarGeneratieClick gives the whole list to an open composer, or
 * else the numbered item to the generator.
 */
#include "sections/ui/samengesteldedoorsnedevenster.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

#include "core/shell.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "sections/ui/sectieontvangers.h"
#include "windows/ui/getalveldinvoer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"

namespace {

// The part after the semicolon formats negative numbers; the leading blank in the first part
// stands where the minus sign would, so both have equal width.
constexpr const char* kSdMasker = " 0.00000E+00;-0.00000E+00";

/// The item table: a drag from a row hands that item over.
class SdTabel : public QTableWidget {
 public:
  SdTabel(SamengesteldeDoorsnedeVenster* venster, bool drieD) : QTableWidget(venster), venster_(venster), drieD_(drieD) {}

 protected:
  // StartSectieSleep is given the session and not the row, so KiesRij must first store the current
  // row there; otherwise the drag would carry an earlier choice.
  void startDrag(Qt::DropActions) override {
    if (currentRow() < 0) return;
    venster_->KiesRij(currentRow());
    StartSectieSleep(this, venster_->document().sessie(), drieD_);
  }

 private:
  SamengesteldeDoorsnedeVenster* venster_;
  bool drieD_;
};

/// 210000 N/mm² in the model's force per area.
double SdStaalE(const TEenheden& e) {
  // The unit code scales the value: 2 is kN/mm², so 210000 / 1000 = 210; 3 is N/m², so 210000 x
  // 1e6 = 2.1e11.
  switch (e[1]) {
    case 1: return 2.1e8;
    case 2: return 210;
    case 3: return 2.1e11;
    default: return 2.1e5;
  }
}

// The order must follow ItemVorm, because the index in the combo box is cast straight to that type
// and the type is cast back to an index here.
const char* const kSdVormen[] = {"Rectangle", "I or H section", "Rectangular hollow section", "U channel",
                                 "Circular tube"};

}  // namespace

SamengesteldeDoorsnedeVenster::SamengesteldeDoorsnedeVenster(InvoerDocument& document, Shell& shell,
                                                             SectieOntvangers ontvangers, QWidget* eigenaar)
    : QWidget(eigenaar, Qt::Tool),
      document_(document),
      shell_(shell),
      ontvangers_(std::move(ontvangers)),
      drieD_(document.model().ProgrammaModus == "Kalvo3D") {
  MeldOpen(this);
  setObjectName("TKV2_property_edit");
  // An accepted close deletes the window and items_ with it, so the list lasts no longer than the
  // window.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Section properties calculator");
  auto* v = new QVBoxLayout(this);
  auto* invoer = new QGridLayout;
  auto veld = [&](const char* naam, const char* kop, int rij, int kol, const QString& tekst = {}) {
    invoer->addWidget(new QLabel(kop, this), rij, kol);
    auto* e = new QLineEdit(tekst, this);
    e->setObjectName(naam);
    e->setProperty("kop", kop);  // the caption a refusal names
    invoer->addWidget(e, rij, kol + 1);
    return e;
  };
  invoer->addWidget(new QLabel("Shape", this), 0, 0);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  for (const char* s : kSdVormen) ComboBox1->addItem(s);
  ComboBox1->setCurrentIndex(1);
  invoer->addWidget(ComboBox1, 0, 1);
  Edit1 = veld("Edit1", "Description", 0, 2);
  MaskEdit1 = veld("MaskEdit1", "b [mm]", 1, 0);
  MaskEdit2 = veld("MaskEdit2", "h or D [mm]", 1, 2);
  MaskEdit3 = veld("MaskEdit3", "tw or t [mm]", 2, 0);
  MaskEdit4 = veld("MaskEdit4", "tf [mm]", 2, 2);
  MaskEdit5 = veld("MaskEdit5", "r [mm]", 3, 0, "0");
  const TEenheden& e = document_.model().Eenheden;
  static const char* eE[] = {"kN/m2", "kN/m2", "kN/mm2", "N/m2", "N/mm2"};
  // The caption is a temporary string that lives until this statement ends, which is enough
  // because the label and the property each take their own copy. Codes above 4 show N/mm2,
  // matching the default branch of SdStaalE.
  MaskEdit6 = veld("MaskEdit6", (std::string("E [") + eE[e[1] <= 4 ? e[1] : 4] + "]").c_str(), 3, 2,
                   Q(FloatToStr(SdStaalE(e))));
  MaskEdit7 = veld("MaskEdit7", "Density [kg/m3]", 4, 0, "7850");
  MaskEdit8 = veld("MaskEdit8", "Poisson [-]", 4, 2, "0.3");
  MaskEdit9 = veld("MaskEdit9", "Max. tension [N/mm2]", 5, 0, "235");
  MaskEdit10 = veld("MaskEdit10", "Min. compression [N/mm2]", 5, 2, "-235");
  v->addLayout(invoer);
  auto* h1 = new QHBoxLayout;
  BitBtn1 = new QPushButton("Add item", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn2 = new QPushButton("Delete item", this);
  BitBtn2->setObjectName("BitBtn2");
  h1->addWidget(BitBtn1);
  h1->addWidget(BitBtn2);
  h1->addStretch(1);
  v->addLayout(h1);

  StringGrid1 = new SdTabel(this, drieD_);
  StringGrid1->setObjectName("StringGrid1");
  // VulTabel fills these 16 columns by position, so a change to the headers needs the same change
  // in its cell array.
  StringGrid1->setColumnCount(16);
  // Lengths follow the unit of E: code 2 (kN/mm2) gives the heading A [mm2], code 1 (kN/m2) gives
  // A [m2].
  const std::string l = e[1] == 2 || e[1] == 4 ? "mm" : "m";
  StringGrid1->setHorizontalHeaderLabels(
      {"No.", "Shape", "Description", QString("E [") + eE[e[1] <= 4 ? e[1] : 4] + "]", "Density", Q("A [" + l + "2]"),
       Q("Iyy [" + l + "4]"), Q("W top [" + l + "3]"), Q("W bottom [" + l + "3]"), Q("Izz [" + l + "4]"),
       "Max. tension", "Min. compression", Q("Ixx [" + l + "4]"), Q("Wz left [" + l + "3]"),
       Q("Wz right [" + l + "3]"), "Poisson"});
  StringGrid1->verticalHeader()->hide();
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid1->setDragEnabled(true);
  StringGrid1->setDragDropMode(QAbstractItemView::DragOnly);
  StringGrid1->setMinimumSize(760, 180);
  v->addWidget(StringGrid1, 1);

  auto* h2 = new QHBoxLayout;
  h2->addWidget(new QLabel("Item number", this));
  SpinEdit1 = new QSpinBox(this);
  SpinEdit1->setObjectName("SpinEdit1");
  // Zero stands for an empty list; deleting and handing over both refuse a number below 1.
  SpinEdit1->setRange(0, 0);
  h2->addWidget(SpinEdit1);
  BitBtn3 = new QPushButton("To generation window", this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setDefault(true);
  h2->addWidget(BitBtn3);
  h2->addStretch(1);
  BitBtn4 = new QPushButton("&Close", this);
  BitBtn4->setObjectName("BitBtn4");
  h2->addWidget(BitBtn4);
  v->addLayout(h2);

  for (QLineEdit* f : {MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4, MaskEdit5, MaskEdit6, MaskEdit7, MaskEdit8,
                       MaskEdit9, MaskEdit10}) {
    // textEdited fires for typing only, so the setText below does not call this again. The text is
    // replaced only when the filter changed it, since setText moves the cursor to the end.
    connect(f, &QLineEdit::textEdited, f, [f](const QString& t) {
      std::string s = t.toStdString();
      FilterReeelGetal(s);
      if (Q(s) != t) f->setText(Q(s));
    });
  }
  connect(BitBtn1, &QPushButton::clicked, this, &SamengesteldeDoorsnedeVenster::ToevoegenClick);
  connect(BitBtn2, &QPushButton::clicked, this, &SamengesteldeDoorsnedeVenster::VerwijderenClick);
  connect(BitBtn3, &QPushButton::clicked, this, &SamengesteldeDoorsnedeVenster::NaarGeneratieClick);
  connect(BitBtn4, &QPushButton::clicked, this, &QWidget::close);
  // Only the new row is taken from the signal; it is -1 when no cell is current, as after the last
  // remaining row is removed.
  connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int rij) {
    if (rij >= 0) KiesRij(rij);
  });
  HerstelVensterPositie(this, "KV2_property_edit");
}

SamengesteldeDoorsnedeVenster::~SamengesteldeDoorsnedeVenster() { MeldGesloten(this); }

void SamengesteldeDoorsnedeVenster::ToevoegenClick() {
  SamengesteldItem it;
  it.Vorm = static_cast<ItemVorm>(ComboBox1->currentIndex());
  it.Beschrijving = Edit1->text().trimmed().toStdString();
  struct Veld { QLineEdit* veld; double* doel; };
  const Veld velden[] = {{MaskEdit1, &it.b}, {MaskEdit2, &it.h}, {MaskEdit3, &it.tw}, {MaskEdit4, &it.tf},
                         {MaskEdit5, &it.r}, {MaskEdit6, &it.E}, {MaskEdit7, &it.Dichtheid},
                         {MaskEdit8, &it.Poisson}, {MaskEdit9, &it.MaxTrek}, {MaskEdit10, &it.MinDruk}};
  // The first box that is refused ends the action before anything reaches items_, so the list and
  // the table stay as they were.
  for (const Veld& v : velden)
    if (!LeesGetalInVeld(*v.veld, v.veld->property("kop").toString().toStdString(), *v.doel, LeegVeld::Nul, shell_))
      return;
  // i takes its own copy of the input here, which is why the default description further down is
  // set on i.invoer and not on it.
  Item i{it, {}};
  if (!BerekenItem(it, document_.model().Eenheden, i.uit)) {
    shell_.Fout("The dimensions do not make a " + std::string(kSdVormen[static_cast<int>(it.Vorm)]) + ".");
    return;
  }
  if (i.invoer.Beschrijving.empty()) i.invoer.Beschrijving = kSdVormen[static_cast<int>(it.Vorm)];
  items_.push_back(i);
  VulTabel();
  // VulTabel has to run first, because it widens the range: with two items the range is 1 to 2,
  // and setting 3 before the redraw would be clamped to 2.
  SpinEdit1->setValue(static_cast<int>(items_.size()));
}

void SamengesteldeDoorsnedeVenster::VerwijderenClick() {
  // The number box decides what goes, not the highlighted row, though choosing a row sets the box
  // too. Later items move down: after deleting 2 of 3, the old item 3 is number 2.
  const int n = SpinEdit1->value();
  if (n < 1 || n > static_cast<int>(items_.size())) return;
  // The item goes before the table shrinks, because removing rows can move the current cell and so
  // call KiesRij, which looks the row up in items_.
  items_.erase(items_.begin() + (n - 1));
  VulTabel();
}

void SamengesteldeDoorsnedeVenster::VulTabel() {
  StringGrid1->setRowCount(static_cast<int>(items_.size()));
  for (int r = 0; r < static_cast<int>(items_.size()); ++r) {
    const Item& i = items_[static_cast<std::size_t>(r)];
    const ItemGrootheden& g = i.uit;
    auto f = [](double x) { return Q(FormatFloat(kSdMasker, x)); };
    // A value of It that is not positive is shown as n.a., while Als3D and the generator hand-over
    // replace it by 1e-9.
    const QString cellen[] = {QString::number(r + 1), kSdVormen[static_cast<int>(i.invoer.Vorm)],
                              Q(i.invoer.Beschrijving), f(i.invoer.E), Q(StrFixed(i.invoer.Dichtheid, 8, 1)),
                              f(g.A), f(g.Iy), f(g.WyBoven), f(g.WyOnder), f(g.Iz), f(i.invoer.MaxTrek),
                              f(i.invoer.MinDruk), g.It > 0 ? f(g.It) : QString("n.a."), f(g.WzLinks),
                              f(g.WzRechts), Q(StrFixed(i.invoer.Poisson, 5, 3))};
    // The table owns the new cell and deletes the one it replaces.
    for (int k = 0; k < 16; ++k) StringGrid1->setItem(r, k, new QTableWidgetItem(cellen[k]));
  }
  // Narrowing the range also corrects the value: if 3 is shown and one of three items is deleted,
  // the box drops to 2.
  SpinEdit1->setRange(items_.empty() ? 0 : 1, static_cast<int>(items_.size()));
  StringGrid1->resizeColumnsToContents();
}

TNodeData2D SamengesteldeDoorsnedeVenster::Als2D(const Item& i) const {
  // Starts from the section now chosen in the session, so members not set below keep their values
  // from it. Iz is not copied here; the hand-over passes it separately.
  TNodeData2D d = document_.sessie().GekozenProfiel2D;
  d.BeschrijvingProfiel = i.invoer.Beschrijving;
  d.SoortelijkeMassa = i.invoer.Dichtheid;
  d.EModulus = i.invoer.E;
  d.Oppervlak = i.uit.A;
  d.Traagheidsmoment = i.uit.Iy;
  d.WSTBoven = i.uit.WyBoven;
  d.WSTOnder = i.uit.WyOnder;
  d.WSTLinks = i.uit.WzLinks;
  d.WSTRechts = i.uit.WzRechts;
  d.MaxTrek = i.invoer.MaxTrek;
  d.MinDruk = i.invoer.MinDruk;
  d.WstPl_WstEl = 1;
  d.PrismatischeStaaf = true;
  return d;
}

TNodeData3D SamengesteldeDoorsnedeVenster::Als3D(const Item& i) const {
  // Starts from a fresh record, unlike Als2D, so nothing of an earlier choice carries over.
  TNodeData3D d;
  d.BeschrijvingProfiel = i.invoer.Beschrijving;
  d.SoortelijkeMassa = i.invoer.Dichtheid;
  d.EModulus = i.invoer.E;
  d.Poisson = i.invoer.Poisson;
  d.Oppervlak = i.uit.A;
  d.Ix = i.uit.It > 0 ? i.uit.It : 1e-9;
  d.Iy = i.uit.Iy;
  d.Iz = i.uit.Iz;
  d.WSTBoven = i.uit.WyBoven;
  d.WSTOnder = i.uit.WyOnder;
  d.WSTLinks = i.uit.WzLinks;
  d.WSTRechts = i.uit.WzRechts;
  d.MaxSP3D = i.invoer.MaxTrek;
  d.MinSP3D = i.invoer.MinDruk;
  d.WstPl_WstWl_Y = d.WstPl_WstWl_Z = 1;
  return d;
}

// Fills both records whatever the mode, so the session's 2D and 3D choices describe the same item.
// A row outside the list leaves the session alone. Rows count from 0 and the number box from 1, so
// row 2 shows as 3.
void SamengesteldeDoorsnedeVenster::KiesRij(int rij) {
  if (rij < 0 || rij >= static_cast<int>(items_.size())) return;
  const Item& i = items_[static_cast<std::size_t>(rij)];
  document_.sessie().GekozenProfiel2D = Als2D(i);
  document_.sessie().GekozenProfiel3D = Als3D(i);
  SpinEdit1->setValue(rij + 1);
}

// An open composer takes precedence and gets the whole list; the generator is then not tried.
// Receivers may be unset, so each is tested before it is called.
void SamengesteldeDoorsnedeVenster::NaarGeneratieClick() {
  // The open composer: its rows become the items, all marked.
  if (ontvangers_.SamenstellerOpen && ontvangers_.SamenstellerOpen(drieD_)) {
    if (drieD_) {
      std::vector<TNodeData3D> rijen;
      for (const Item& i : items_) rijen.push_back(Als3D(i));
      if (ontvangers_.NaarSamensteller3D) ontvangers_.NaarSamensteller3D(rijen, true);
    } else {
      std::vector<TNodeData2D> rijen;
      std::vector<double> uitVlak;
      for (const Item& i : items_) {
        rijen.push_back(Als2D(i));
        // Entry k belongs to row k of rijen, so both lists must grow in the same pass.
        uitVlak.push_back(i.uit.Iz);
      }
      if (ontvangers_.NaarSamensteller2D) ontvangers_.NaarSamensteller2D(rijen, true, uitVlak);
    }
    return;
  }
  // Otherwise the generator: the item whose number the item box shows.
  const int n = SpinEdit1->value();
  // Stays false when the number matches no item, when no generator receiver is set or when the
  // receiver returns false; all three end in the same message.
  bool gedaan = false;
  if (n >= 1 && n <= static_cast<int>(items_.size()) && ontvangers_.NaarGenerator) {
    const Item& i = items_[static_cast<std::size_t>(n - 1)];
    auto f = [](double x) { return FormatFloat(kSdMasker, x); };
    std::vector<GeneratorVeld> velden;
    // The names are boxes of the generator, and their meaning differs by mode: MaskEdit6 receives
    // Iz in 3D but Iy in 2D.
    if (drieD_) {
      velden = {{"Edit1", i.invoer.Beschrijving}, {"MaskEdit4", FormatFloat(" 0.000E+00;-0.000E+00", i.invoer.E)},
                {"MaskEdit3", StrFixed(i.invoer.Dichtheid, 10, 3)}, {"MaskEdit10", f(i.uit.A)},
                {"MaskEdit9", i.uit.It > 0 ? f(i.uit.It) : "0.000000001"}, {"MaskEdit8", f(i.uit.Iy)},
                {"MaskEdit6", f(i.uit.Iz)}, {"MaskEdit5", StrFixed(i.invoer.Poisson, 5, 3)}, {"MaskEdit7", ""},
                {"MaskEdit13", f(i.uit.WyBoven)}, {"MaskEdit14", f(i.uit.WyOnder)},
                {"MaskEdit15", f(i.uit.WzLinks)}, {"MaskEdit16", f(i.uit.WzRechts)},
                {"MaskEdit19", "1.000"}, {"MaskEdit20", "1.000"}};
    } else {
      // The 2D description is cut to its first 50 bytes; a shorter one passes whole.
      velden = {{"Edit1", i.invoer.Beschrijving.substr(0, 50)}, {"MaskEdit3", StrFixed(i.invoer.Dichtheid, 10, 3)},
                {"MaskEdit4", FormatFloat(" 0.000E+00;-0.000E+00", i.invoer.E)}, {"MaskEdit5", f(i.uit.A)},
                {"MaskEdit6", f(i.uit.Iy)}, {"MaskEdit7", f(i.uit.WyBoven)}, {"MaskEdit8", f(i.uit.WyOnder)},
                {"MaskEdit9", f(i.invoer.MaxTrek)}, {"MaskEdit10", f(i.invoer.MinDruk)}};
    }
    // The 2D field list has no entry for Iz, so it travels as the last argument; in 3D it is
    // already among the fields and 0.0 is passed.
    gedaan = ontvangers_.NaarGenerator(drieD_, velden, drieD_ ? 0.0 : i.uit.Iz);
  }
  if (!gedaan) shell_.Fout("The generation window is falsely closed !!");
}

// The position is saved under the key the constructor restores from. Accepting leads to deletion,
// after which the destructor reports the window closed once more.
void SamengesteldeDoorsnedeVenster::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "KV2_property_edit");
  MeldGesloten(this);
  e->accept();
}
