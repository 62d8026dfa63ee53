#include "windows/ui/overspanningentabel.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "numbers/klembordtabel.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

namespace {
std::string TSpan(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
constexpr int kEersteSpanRij = 2;
}  // namespace

OverspanningenTabel::OverspanningenTabel(QWidget* venster, const char* gridNaam, const char* aantalNaam,
                                         const char* gelijkNaam, const char* gelijk2Naam,
                                         const std::string& lengteEenheid, const std::string& stijfheidEenheid)
    : QObject(venster), kolommen_(gelijk2Naam ? 3 : 2) {
  Grid = new StringGrid(venster);
  Grid->setObjectName(gridNaam);
  Grid->SetColCount(kolommen_);
  Grid->SetRowCount(kEersteSpanRij + 1);
  Grid->SetFixedRows(kEersteSpanRij);
  Grid->SetFixedCols(1);
  Grid->SetCells(0, 0, Q(TSpan(4358)));
  Grid->SetCells(0, 1, Q(TSpan(4359)));
  Grid->SetCells(1, 0, Q(TSpan(481)));
  Grid->SetCells(1, 1, Q(lengteEenheid));
  Grid->SetColWidth(1, 120);
  Grid->ZetTekens(1, TekensGetalMetSpatie);
  if (gelijk2Naam) {
    Grid->SetCells(2, 0, Q(TSpan(4363)));
    Grid->SetCells(2, 1, Q(stijfheidEenheid));
    Grid->SetColWidth(2, 120);
    Grid->ZetTekens(2, TekensGetalMetSpatie);
  }
  AantalLabel = new QLabel(Q(TSpan(4362)), venster);
  Aantal = new QSpinBox(venster);
  Aantal->setObjectName(aantalNaam);
  Aantal->setRange(1, 10000);
  Aantal->setValue(1);
  Gelijk = new QPushButton(Q(TSpan(437)), venster);
  Gelijk->setObjectName(gelijkNaam);
  if (gelijk2Naam) {
    Gelijk2 = new QPushButton(Q(TSpan(437)), venster);
    Gelijk2->setObjectName(gelijk2Naam);
  }
  Vul(1);
  // Every column in view: the window is at least as wide as the table's columns.
  Grid->setMinimumWidth(Grid->VolledigeMaat(0).width());

  connect(Aantal, &QSpinBox::valueChanged, this, [this](int n) {
    Vul(n);
    if (AantalGewijzigd) AantalGewijzigd();
  });
  connect(Grid, &StringGrid::EditorGesloten, this, [this](int kol, int rij, const QString&, const QString& na) {
    const int s = rij - kEersteSpanRij;
    if (s < 0 || s >= static_cast<int>(waarden_.size()) || kol < 1 || kol >= kolommen_) return;
    waarden_[static_cast<std::size_t>(s)][static_cast<std::size_t>(kol - 1)] = na.toStdString();
    if (Gewijzigd) Gewijzigd();
  });
  connect(Gelijk, &QPushButton::clicked, this, [this] { GelijkKolom(1); });
  if (Gelijk2) connect(Gelijk2, &QPushButton::clicked, this, [this] { GelijkKolom(2); });
  connect(Grid, &StringGrid::KopieerToets, this, &OverspanningenTabel::Kopieer);
  connect(Grid, &StringGrid::PlakToets, this, [this] {
    plakKolom_ = std::max(Grid->currentColumn(), 1);
    plakRij_ = std::max(Grid->currentRow(), kEersteSpanRij);
    Plak(QApplication::clipboard()->text().toStdString(), true);
  });
  connect(Grid, &StringGrid::HerstelToets, this, [this] {
    if (!plakOud_.empty()) Plak(plakOud_, false);
  });
}

int OverspanningenTabel::Velden() const { return static_cast<int>(waarden_.size()); }

void OverspanningenTabel::ZetVelden(int n) {
  n = std::max(n, 1);
  if (Aantal->value() != n)
    Aantal->setValue(n);  // fills through valueChanged
  else
    Vul(n);
}

void OverspanningenTabel::Vul(int n) {
  n = std::max(n, 1);
  waarden_.resize(static_cast<std::size_t>(n), std::vector<std::string>(static_cast<std::size_t>(kolommen_ - 1), FormatFloat(Formaat000E00, 0.0)));
  Grid->SetRowCount(n + kEersteSpanRij);
  for (int s = 0; s < n; ++s) {
    Grid->ZetCel(0, s + kEersteSpanRij, StrInt(s + 1, 3));
    for (int k = 1; k < kolommen_; ++k)
      Grid->ZetCel(k, s + kEersteSpanRij, waarden_[static_cast<std::size_t>(s)][static_cast<std::size_t>(k - 1)]);
  }
}

std::vector<double> OverspanningenTabel::Kolom(int k) const {
  std::vector<double> w;
  if (k < 1 || k >= kolommen_) return w;
  for (const auto& r : waarden_) {
    double x = 0;
    if (!LeesGetalCel(r[static_cast<std::size_t>(k - 1)], x)) x = 0;
    w.push_back(x);
  }
  return w;
}

void OverspanningenTabel::GelijkKolom(int k) {
  if (waarden_.empty()) return;
  const std::string eerste = waarden_.front()[static_cast<std::size_t>(k - 1)];
  for (auto& r : waarden_) r[static_cast<std::size_t>(k - 1)] = eerste;
  Vul(Velden());
  if (Gewijzigd) Gewijzigd();
}

void OverspanningenTabel::Kopieer() {
  const TGridRect s = Grid->Selection();
  QApplication::clipboard()->setText(
      Q(KopierenGridTekst(s, [this](int k, int r) { return Grid->Cel(k, r); })));
}

void OverspanningenTabel::Plak(const std::string& tekst, bool bewaarOud) {
  if (bewaarOud)
    plakOud_ = OudeTekstGrid(tekst, plakKolom_, plakRij_, kolommen_, Grid->RowCount(),
                             [this](int k, int r) { return Grid->Cel(k, r); });
  for (const KlembordCel& c : KlembordCellen(tekst, plakKolom_, plakRij_, kolommen_, Grid->RowCount())) {
    if (c.kolom < 1 || c.rij < kEersteSpanRij) continue;
    Grid->Typ(c.kolom, c.rij, Q(c.tekst));
  }
}
