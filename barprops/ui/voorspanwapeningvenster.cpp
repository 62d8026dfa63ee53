/*
 * Edits the extra reinforcement of every bar in one grid, beside a second grid with the section
 * sizes and a field for γs. Vullen completes the working copy werk() with defaults and fills
 * everything from it; bar b stands in grid row b + 1 and in record b - 1. The input cells go
 * through invoer_, which gets a number with each text and gives numbers back when OKUitvoeren
 * reads them. model() is written at the end of OKUitvoeren, after all reading and checking. The
 * flag toetsen_ links the grid's events to KeuzeLijst and decides whether the steel-grade list may
 * cover a cell.
 */
#include "barprops/ui/voorspanwapeningvenster.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "barprops/ontwerpgegevens.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/gegevensgrid.h"
#include "barprops/ui/staafeigenschappenvenster2d.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"


namespace {

std::string EVw(int to, const char* nl, const char* en, const char* de) { return EigenTekst(to, nl, en, de); }

// Columns of the input grid: width and decimals of their texts.
constexpr int Breedte[] = {0, 3, 5, 5, 5, 5};
// Indexed by grid column, like the widths above and the fields below; the three tables must keep
// the same order. Column 0 is the bar number, which is written without them. A cover of 0.035 is
// shown with three decimals, an area with none.
constexpr int Decimalen[] = {0, 0, 3, 3, 0, 0};

// The field of each column.
constexpr double TExtraWapBijVoorspanning::*VeldenVw[] = {
    nullptr,
    &TExtraWapBijVoorspanning::StaalKwal,
    &TExtraWapBijVoorspanning::DekkingBoven,
    &TExtraWapBijVoorspanning::DekkingOnder,
    &TExtraWapBijVoorspanning::WapBoven,
    &TExtraWapBijVoorspanning::WapOnder};

// Gives a reference to the field of column `kol`, for a const record when filling and for a
// writable one at OK, so that both use the same column order. `kol` must be 1 to 5, as entry 0 is
// a null member pointer.
template <typename W>
auto& VeldVw(W& w, int kol) { return w.*VeldenVw[kol]; }

}  // namespace

VoorspanWapeningVenster::VoorspanWapeningVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GegevensVenster(document, shell, eigenaar, "TExtraWapeningBijVoorspanning", "ExtraWapeningBijVoorspanning") {
  // Paired with MeldGesloten in the destructor.
  MeldOpen(this);
  const int to = TaalOffset();
  setWindowTitle(Q(EVw(to, "Extra wapening bij de voorspanning", "Extra reinforcement with the prestressing",
                     "Zusätzliche Bewehrung bei der Vorspannung")));
  QVBoxLayout* v = Inhoud();
  auto* titel = new QLabel(Q(EVw(to, "Naast het voorspanstaal extra betonstaal", "In addition to the prestress steel extra mild steel reinforcement",
                               "Zusätzlich zum Spannstahl Betonstahl") +
                             "\n" + Tekst(5166)),
                           this);
  QFont f = titel->font();
  f.setBold(true);
  titel->setFont(f);
  v->addWidget(titel);

  // 1. The input grid with its copy-down buttons and the steel-grade list.
  StringGrid1 = new StringGrid(this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(6);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  for (int k = 1; k <= 5; ++k) StringGrid1->ZetTekens(k, TekensGetalMetSpatie);
  invoer_ = new GegevensGrid(StringGrid1, shell, this);
  invoer_->SleepKolommen = {1, 2, 3, 4, 5};
  const std::string beam = Bijgesneden(Tekst(347));
  const std::string koppen[6][2] = {{beam, "  [-]"},
                                    {Tekst(802), "FeB.. [N/mm2]"},
                                    {EVw(to, "DekkingBOVEN", "CoverABOVE", "DeckungOBEN"), "[m]"},
                                    {EVw(to, "DekkingONDER", "CoverUNDER", "DeckungUNTEN"), "[m]"},
                                    {EVw(to, "Wapening BOVEN", "Reinforc.ABOVE", "Bewehrung OBEN"), "[mm2]"},
                                    {EVw(to, "Wapening ONDER", "Reinforc.UNDER", "Bewehrung UNTEN"), "[mm2]"}};
  for (int k = 0; k < 6; ++k) {
    StringGrid1->ZetCel(k, 0, koppen[k][0]);
    StringGrid1->ZetCel(k, 1, koppen[k][1]);
  }
  std::vector<QWidget*> onder;
  const char* gelijk[] = {"Button1", "Button2", "Button3", "Button4", "Button5"};
  // Button k works on column k. The click runs long after this loop has ended, so k is captured by
  // value.
  for (int k = 1; k <= 5; ++k)
    MaakGelijkKnop(this, gelijk[k - 1], k, [this, k] { Veilig([this, k] { invoer_->GelijkKolom(k); }); }, onder);
  // A child of the viewport, because KeuzeLijst places it with visualRect, which gives viewport
  // coordinates.
  ComboBox1 = new QComboBox(StringGrid1->viewport());
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  ComboBox1->hide();
  connect(StringGrid1, &StringGrid::CelGekozen, this, [this](int k, int r) { KeuzeLijst(k, r); });
  connect(ComboBox1, &QComboBox::textActivated, this, [this](const QString& t) {
    Veilig([&] {
      // The target cell comes from the properties that KeuzeLijst set when it placed the list.
      StringGrid1->Typ(ComboBox1->property("kol").toInt(), ComboBox1->property("rij").toInt(), t.trimmed());
      ComboBox1->hide();
    });
  });
  // Lets eventFilter see the key presses of the grid before the grid handles them.
  StringGrid1->installEventFilter(this);
  // A double click, or a change reported by invoer_, ends the keyboard state, so that the next
  // chosen steel cell shows its list again.
  connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this] { toetsen_ = false; });
  invoer_->Gewijzigd = [this] { toetsen_ = false; };

  // 2. The section grid, read only.
  StringGrid2 = new StringGrid(this);
  StringGrid2->setObjectName("StringGrid2");
  StringGrid2->SetFixedRows(2);
  StringGrid2->SetFixedCols(1);
  StringGrid2->SetColCount(3);
  for (int k = 1; k <= 2; ++k) StringGrid2->ZetAlleenLezen(k);
  // Follows the unit setting: 2 and 4 give millimetres, any other value metres. The covers in the
  // first grid keep their [m] heading in both cases.
  const std::string lengte = werk().Eenheden[1] == 2 || werk().Eenheden[1] == 4 ? " [mm]" : " [m]";
  const std::string skoppen[3][2] = {{beam, "  [-]"}, {EVw(to, "Hoogte", "Height", "Höhe"), lengte}, {Tekst(741), lengte}};
  for (int k = 0; k < 3; ++k) {
    StringGrid2->ZetCel(k, 0, skoppen[k][0]);
    StringGrid2->ZetCel(k, 1, skoppen[k][1]);
  }
  // The tip quotes the caption of that window's first tab, so it can be made only while the window
  // is open.
  if (OpenVenster<StaafEigenschappenVenster2D>())
    StringGrid2->setToolTip(Q(Tekst(5167) + " \"" + OpenVenster<StaafEigenschappenVenster2D>()->TabbedNotebook1->tabText(0).toStdString() + "\" " + Tekst(5166)));

  auto* paneel = new QWidget(this);
  auto* pv = new QVBoxLayout(paneel);
  pv->setContentsMargins(0, 0, 0, 0);
  pv->addWidget(new QLabel(Q(Tekst(3642)), paneel));
  pv->addWidget(StringGrid2, 1);
  auto* gamma = new QHBoxLayout();
  gamma->addWidget(new QLabel(Q(Tekst(5127) + " (γs)"), paneel));
  Edit1 = new QLineEdit(paneel);
  Edit1->setObjectName("Edit1");
  Edit1->setAlignment(Qt::AlignRight);
  Edit1->setFixedWidth(Edit1->fontMetrics().horizontalAdvance("000000000") + 12);
  gamma->addWidget(Edit1);
  gamma->addStretch(1);
  pv->addLayout(gamma);
  auto* klembord = EigenschappenNoot(Q(Tekst(5223)), paneel);
  klembord->setObjectName("Label6");
  klembord->setToolTip(Q(Tekst(5225)));
  HelpBijKlik(klembord);
  pv->addWidget(klembord);
  std::vector<std::function<void()>> plaatsers;
  v->addWidget(BouwEigenschappenPagina(this, StringGrid1, paneel, onder, plaatsers), 1);
  MaakOnderregel(Tekst(436));

  // γs: typing keeps the characters of a number; a value not above 0, or an empty field,
  // becomes 1.15 when the field is left (not while a value such as 0.9 is being typed).
  connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString s = Q(GefilterdeCel(t.toStdString(), TekensGetal));
    if (s != t) Edit1->setText(s);
  });
  connect(Edit1, &QLineEdit::editingFinished, this, [this] { GammaS(); });

  // Comes last, because it fills both grids and Edit1, which must exist by then.
  Vullen();
}

VoorspanWapeningVenster::~VoorspanWapeningVenster() {
  MeldGesloten(this);
}

void VoorspanWapeningVenster::Vullen() {
  // The defaults of the opening go into the working copy; the model gets them at OK.
  Model& m = werk();
  // Must come before the records are read below, so that the grid shows the defaults too.
  ExtraWapeningStandaarden(m);
  const int n = m.AantalStaven;
  StringGrid1->SetRowCount(n + 2);
  StringGrid2->SetRowCount(n + 2);
  const bool emacht = instellingen().UitvoerEmachtFormaat;
  for (int b = 1; b <= n; ++b) {
    const int r = b + 1;
    StringGrid1->ZetCel(0, r, StrInt(b, 3));
    const auto& w = m.ExtraWapeningVoorspanning[static_cast<std::size_t>(b - 1)];
    // The number goes in unrounded beside its rounded text: a cover of 0.0354 shows as 0.035.
    for (int k = 1; k <= 5; ++k) invoer_->ZetWaarde(k, r, VeldVw(w, k), StrFixed(VeldVw(w, k), Breedte[k], Decimalen[k]));
    StringGrid2->ZetCel(0, r, StrInt(b, 3));
    const RechthoekMaten maten = ExtraWapeningDoorsnede(m, b, emacht, TaalOffset());
    StringGrid2->ZetCel(1, r, maten.hoogte);
    StringGrid2->ZetCel(2, r, maten.breedte);
    // Table items are counted without the two heading rows and the fixed column, so grid column 1
    // of row 2 is item (0, 0).
    for (int k = 1; k <= 2; ++k)
      if (QTableWidgetItem* i = StringGrid2->item(r - 2, k - 1)) {
        i->setForeground(QColor(Qt::blue));
        i->setBackground(QColor(192, 192, 192));
      }
  }
  invoer_->Wis();
  gammaS_ = m.EigenschappenVoorsp.γs > 0.0 ? m.EigenschappenVoorsp.γs : 1.15;
  Edit1->setText(Q(Bijgesneden(StrFixed(gammaS_, 5, 3))));
  // Remembers the text as shown, by which GammaS tells an untouched field from an edited one.
  Edit1->setProperty("getoond", Edit1->text());
  GridMaat(StringGrid1, n);
  GridMaat(StringGrid2, n);
}

double VoorspanWapeningVenster::GammaS() {
  // An untouched field returns the stored number with all its decimals: 1.1547 shows as 1.155 and
  // stays 1.1547.
  if (Edit1->text() == Edit1->property("getoond").toString()) return gammaS_;
  double g = 0;
  // Written as "not above 0", which refuses a NaN along with 0 and negative numbers.
  if (!LeesGetalCel(Edit1->text().toStdString(), g) || !(g > 0.0)) {
    Edit1->setText("1.15");
    g = 1.15;
  }
  gammaS_ = g;
  // The accepted text now counts as shown, so a second call, as at OK after leaving the field,
  // returns the same value at once.
  Edit1->setProperty("getoond", Edit1->text());
  return g;
}

void VoorspanWapeningVenster::KeuzeLijst(int kol, int rij) {
  // The list belongs to the steel column below the headings; choosing any other cell, or working
  // by keyboard, takes it away.
  if (kol != 1 || rij < 2 || toetsen_) {
    ComboBox1->hide();
    return;
  }
  // One box serves every row, so the grades of the last use are removed first.
  ComboBox1->clear();
  ComboBox1->addItems({"220", "400", "500"});
  // Set after the items, since adding items to an empty box selects the first one and would put
  // "220" over the cell's own text.
  ComboBox1->setEditText(StringGrid1->Cells(kol, rij).trimmed());
  ComboBox1->setProperty("kol", kol);
  ComboBox1->setProperty("rij", rij);
  // Same shift as for the items in Vullen: grid row 2, column 1 is model index (0, 0).
  const QRect r = StringGrid1->visualRect(StringGrid1->model()->index(rij - 2, kol - 1));
  ComboBox1->setGeometry(r.adjusted(-1, -1, 1, 1));
  ComboBox1->show();
}

bool VoorspanWapeningVenster::eventFilter(QObject* o, QEvent* e) {
  if (o == StringGrid1 && e->type() == QEvent::KeyPress) {
    toetsen_ = true;
    ComboBox1->hide();
  }
  // The key press is only noted here; the base class decides whether it goes on to the grid.
  return GegevensVenster::eventFilter(o, e);
}

bool VoorspanWapeningVenster::OKUitvoeren() {
  // Closes an open editor first, so that the cell being typed in is read with the others.
  StringGrid1->SluitEditor();
  const Model& w = werk();
  // 1. Every cell read: an edited cell must hold a number.
  std::vector<TExtraWapBijVoorspanning> rijen(static_cast<std::size_t>(w.AantalStaven));
  // Reads bar by bar and column by column into a separate list, and stops at the first cell that
  // fails. That cell becomes the current one, and the message names its bar and column heading.
  for (int b = 1; b <= w.AantalStaven; ++b) {
    for (int k = 1; k <= 5; ++k) {
      double x = 0;
      if (!invoer_->Lees(k, b + 1, x)) {
        const std::string t = StringGrid1->Cel(k, b + 1);
        StringGrid1->ZetHuidigeCel(k, b + 1);
        Fout(CelFoutTekst(TaalOffset(), false, b, Bijgesneden(StringGrid1->Cel(k, 0)), t,
                          IsLegeCel(t) ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal));
        return false;
      }
      VeldVw(rijen[static_cast<std::size_t>(b - 1)], k) = x;
    }
  }
  // 2. The values of every bar; the first that fails refuses the OK and nothing is written.
  if (const std::string f = ControleExtraWapening(rijen, TaalOffset()); !f.empty()) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Fout);
    shell().Waarschuwing(f);
    return false;
  }
  // 3. Written in one step.
  GammaS();
  // From here on nothing can refuse the OK, so the records, γs and the flag are written together.
  // GammaS ran just before to take in a γs text that was typed but not yet handled.
  Model& m = model();
  m.ExtraWapeningVoorspanning = rijen;
  m.EigenschappenVoorsp.γs = gammaS_ > 0.0 ? gammaS_ : 1.15;
  m.ExtraWapeningAanwezig = true;
  return true;
}
