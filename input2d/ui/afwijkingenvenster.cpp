#include "input2d/ui/afwijkingenvenster.h"

#include <QCheckBox>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "core/algemeen.h"
#include "core/shell.h"
#include "input2d/afwijkingentabel.h"
#include "input2d/ui/afwijkingengenerator.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "model/sessie.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterplaatsing.h"

namespace {
QString EenheidAfw(const Model& m) { return Q("    [" + LengteEenheidTekst(m.Eenheden) + "]"); }
}  // namespace

AfwijkingenVenster::AfwijkingenVenster(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell,
                                       QWidget* parent)
    : TabelVenster(document, shell, "Form87", ModelDeel::Imperfecties, parent), diensten_(diensten) {
  // A window of its own in front of the calculation-type window that opens it, from the
  // start: as a child it would take that window's font, already scaled with the screen,
  // and scale it a second time.
  setWindowFlag(Qt::Window);
  MeldOpen(this);
  setObjectName("TForm87");  // geometric non-linear settings
  setWindowTitle(Q(Tekst(1300)));

  const int n = AfwijkingRichtingen(model());
  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(n + 1);
  for (int k = 1; k <= n; ++k) {
    StringGrid1->ZetTekens(k, TekensGetalMetSpatie);
    StringGrid1->SetColWidth(k, 130);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(1304)));

  CheckBox1 = new QCheckBox(Q(Tekst(1301)), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setChecked(model().ImperfectieAangegeven);
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { Veilig([this] { ImperfectieClick(); }); });
  BitBtn3Gen = new QPushButton(Q(Tekst(429)), this);
  BitBtn3Gen->setObjectName("BitBtn3Generatie");
  BitBtn4 = new QPushButton(Q(Tekst(1302)), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setEnabled(static_cast<bool>(diensten_.OpenGeometrieMetKopie));
  for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, BitBtn3Gen, BitBtn4}) Paneel()->addWidget(w);
  connect(BitBtn3Gen, &QPushButton::clicked, this, &AfwijkingenVenster::GenereerClick);
  connect(BitBtn4, &QPushButton::clicked, this, [this] { Veilig([this] { PlotAfwijkingenClick(); }); });
  connect(StringGrid1, &QAbstractItemView::clicked, this, [this] { Veilig([this] { TabelKlik(); }); });

  OpenAfwijkingenTabel(model());
  Afronden();
  ZetZichtbaar();
  if (model().AantalKnopen < 2) {
    if (instellingen().GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    shell.Waarschuwing(Tekst(5170));
  }
}

AfwijkingenVenster::~AfwijkingenVenster() {
  if (Generator) Generator->close();
  MeldGesloten(this);
}

void AfwijkingenVenster::ZetZichtbaar() {
  const bool aan = model().ImperfectieAangegeven;
  StringGrid1->setVisible(aan);
  BitBtn4->setVisible(aan);
  BitBtn3Gen->setVisible(aan && AfwijkingRichtingen(model()) == 2);
  PasMaatAan();
}

void AfwijkingenVenster::PasMaatAan() {
  // As large as what it shows: the whole table beside the buttons with deviations on, the
  // switch and the buttons alone with them off (no empty room where the table was).
  if (QLayout* l = layout()) {
    l->invalidate();
    l->activate();
  }
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (sub) {
    sub->resize(sub->sizeHint());
  } else {
    // Its title whole (ToonOpScherm) also when it shrinks to the switch alone.
    const int titel = screen() ? std::min(TitelBreedte(this), screen()->availableGeometry().width()) : 0;
    resize(sizeHint().expandedTo(QSize(titel, 0)));
    // Grown at its place, it stays wholly on the screen.
    if (isVisible())
      if (const QScreen* scherm = screen()) move(BinnenGebied(frameGeometry(), scherm->availableGeometry()).topLeft());
  }
}

void AfwijkingenVenster::Vullen() {
  Model& m = model();
  OpenAfwijkingenTabel(m);
  const int n = AfwijkingRichtingen(m);
  StringGrid1->SetCells(0, 0, Q(Tekst(1303)));
  StringGrid1->SetCells(0, 1, "  [-]");
  const int koppen[3] = {1226, 1227, 5234};
  for (int k = 1; k <= n; ++k) {
    StringGrid1->SetCells(k, 0, Q(Tekst(koppen[k - 1])));
    StringGrid1->SetCells(k, 1, EenheidAfw(m));
  }
  const int knopen = std::max(m.AantalKnopen, 1);
  StringGrid1->SetRowCount(knopen + 2);
  for (int r = 1; r <= knopen; ++r) {
    StringGrid1->ZetCel(0, r + 1, StrInt(r, 4));
    for (int k = 1; k <= n; ++k) StringGrid1->ZetCel(k, r + 1, AfwijkingCelTekst(m, r, k));
  }
  vulKopie_ = m.Imperfecties;
}

bool AfwijkingenVenster::SchrijfCel(int kol, int rij, const std::string& tekst) {
  return SchrijfAfwijkingCel(model(), rij - 1, kol, tekst);
}

void AfwijkingenVenster::HerstelCel(int kol, int rij) {
  Model& m = model();
  const int knoop = rij - 1;
  const auto i = static_cast<std::size_t>(knoop - 1);
  OpenAfwijkingenTabel(m);
  if (knoop >= 1 && i < vulKopie_.size() && i < m.Imperfecties.size()) m.Imperfecties[i] = vulKopie_[i];
  OpenAfwijkingenTabel(m);
  for (int k = 1; k <= AfwijkingRichtingen(m); ++k)
    if (k != kol && IsBewerkt(k, rij)) SchrijfAfwijkingCel(m, knoop, k, StringGrid1->Cel(k, rij));
}

std::string AfwijkingenVenster::CelFout(int kol, int rij, const std::string& tekst) const {
  double v = 0;
  if (LeesGetalCel(tekst, v)) return {};
  return CelFoutTekst(instellingen().TaalOffset, true, rij - 1, StringGrid1->Cel(kol, 0) + StringGrid1->Cel(kol, 1),
                      tekst, IsLegeCel(tekst) ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal);
}

void AfwijkingenVenster::KopieerWaarde(int kol, int bron, int doel) {
  // X and Y go with a dragged row; Z stays.
  if (kol > 2) return;
  Model& m = model();
  OpenAfwijkingenTabel(m);
  const auto b = static_cast<std::size_t>(bron - 2), d = static_cast<std::size_t>(doel - 2);
  if (b < m.Imperfecties.size() && d < m.Imperfecties.size())
    m.Imperfecties[d][static_cast<std::size_t>(kol - 1)] = m.Imperfecties[b][static_cast<std::size_t>(kol - 1)];
}

void AfwijkingenVenster::ImperfectieClick() {
  model().ImperfectieAangegeven = CheckBox1->isChecked();
  sessie().Weggeschreven = false;
  ZetZichtbaar();
}

void AfwijkingenVenster::GenereerClick() {
  Veilig([this] {
    if (Generator) Generator->close();
    Generator = new AfwijkingenGenerator(document(), shell(), this);
    Generator->Gesloten = [this] { Generator = nullptr; };
    // Beside this window (not over it), wholly on the screen.
    ToonOpScherm(Generator);
    ZetNaast(Generator, this);
  });
}

void AfwijkingenVenster::PlotAfwijkingenClick() {
  // The deviated shape from a copy: the model keeps its own coordinates.
  if (!diensten_.OpenGeometrieMetKopie) return;
  document().SluitGeometrie2D();
  diensten_.OpenGeometrieMetKopie(std::make_shared<const Model>(AfgewekenModel(model())));
  plotGetoond_ = true;
}

void AfwijkingenVenster::TabelKlik() {
  if (!plotGetoond_ || !BitBtn4->isVisible() || !BitBtn4->isEnabled()) return;
  // The plot closed since: a click no longer opens it.
  if (!shell().VensterOpen("TForm43")) {
    plotGetoond_ = false;
    return;
  }
  PlotAfwijkingenClick();
  // The plot opened anew takes the focus: it goes back to the cell clicked.
  raise();
  activateWindow();
  StringGrid1->setFocus();
}

void AfwijkingenVenster::BijSluiten() {
  if (Generator) Generator->close();
}
