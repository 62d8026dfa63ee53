/*
 * Edits the hinge codes at both bar ends of a space frame straight in the model, with two copies
 * to fall back on. Vullen fills the grid from the model and renews vulKopie_, from which
 * HerstelCel takes back a single cell; SC3Vorig holds the whole set for Cancel and the emergency
 * close. The generator is a separate window, tracked by a pointer that its Gesloten callback
 * clears.
 */
#include "input3d/ui/aansluitingenvenster3d.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltabellen.h"
#include "core/shell.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"
#include "input3d/aansluitingentabel3d.h"
#include "input3d/ui/aansluitingengenerator3d.h"


namespace {
// Bars count from 1 and the vector from 0; the caller subtracts the 1. A negative number would
// turn into a huge index, so test the row before using the result.
std::size_t IdxAa3D(int i) { return static_cast<std::size_t>(i); }
}  // namespace

AansluitingenVenster3D::AansluitingenVenster3D(Shell& shell, QWidget* parent)
    : TabelVenster(shell, "Form98", ModelDeel::Aansluitingen, 3130, parent) {
  MeldOpen(this);
  setObjectName("TForm98");  // 3D bar-end connections
  setWindowTitle(Q(Tekst(3587)));
  setToolTip(Q(Tekst(3588)));
  BitBtn3->setObjectName("BitBtn4");  // Help

  StringGrid1->SetFixedRows(1);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(5);
  for (int k : {Kolom3DKnoopI, Kolom3DKnoopJ}) {
    StringGrid1->ZetAlleenLezen(k);
    StringGrid1->SetColWidth(k, 70);
  }
  for (int k : {Kolom3DCodeI, Kolom3DCodeJ}) {
    StringGrid1->ZetTekens(k, TekensScharnierCode);
    StringGrid1->SetColWidth(k, 100);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(3589)));

  // The legend of the codes.
  GroupBox1 = new QGroupBox(Q(Tekst(3590)), this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setToolTip(Q(Tekst(947)));
  auto* legenda = new QVBoxLayout(GroupBox1);
  // The loop needs 3591 to 3597 to stay consecutive text numbers: seven labels, in the order of
  // the legend.
  for (int t = 3591; t <= 3597; ++t) legenda->addWidget(new QLabel(Q(Tekst(t)), GroupBox1));
  legenda->addWidget(new QLabel(Q("    " + Tekst(3598)), GroupBox1));
  legenda->addWidget(new QLabel(Q(Tekst(2590)), GroupBox1));
  Paneel()->addWidget(GroupBox1);
  Label9 = new QLabel(Q(Tekst(436)), this);
  Label9->setObjectName("Label9");
  Paneel()->addWidget(Label9);
  Button1 = new QPushButton(Q(Tekst(3600)), this);
  Button1->setObjectName("Button1");
  Paneel()->addWidget(Button1);
  connect(Button1, &QPushButton::clicked, this, &AansluitingenVenster3D::AllesVastClick);
  Generatie = new QPushButton(Q(Tekst(429)), this);
  Generatie->setObjectName("BitBtn3");
  Paneel()->addWidget(Generatie);
  connect(Generatie, &QPushButton::clicked, this, &AansluitingenVenster3D::GenereerClick);
  MaakUndoRedo();
  MaakKlembordNoot();

  Model& m = model();
  OpenAansluitingenTabel3D(m);
  // Copied after OpenAansluitingenTabel3D, so that Cancel goes back to the codes as that call
  // leaves them.
  SC3Vorig = m.Scharniercodes3D;
  Afronden();
  // The node columns cannot be typed into: the cursor starts on the first code.
  StringGrid1->ZetHuidigeCel(Kolom3DCodeI, 1);
}

AansluitingenVenster3D::~AansluitingenVenster3D() {
  // The generator has this window as its owner and its callback captures this, so it has to close
  // while the window still exists.
  if (Generator) Generator->close();
  MeldGesloten(this);
}

void AansluitingenVenster3D::Vullen() {
  Model& m = model();
  OpenAansluitingenTabel3D(m);
  const int off = instellingen().TaalOffset;
  StringGrid1->SetCells(0, 0, Q(Tekst(3079)));
  StringGrid1->SetCells(Kolom3DKnoopI, 0, Q(Tekst(864)));
  StringGrid1->SetCells(Kolom3DCodeI, 0, Q(Tekst(3599)));
  StringGrid1->SetCells(Kolom3DKnoopJ, 0, Q(Tekst(865)));
  StringGrid1->SetCells(Kolom3DCodeJ, 0, Q(Tekst(3599)));
  // A model without bars still shows one row: n becomes 1, the row count 2, and the continue below
  // leaves that row with its number only.
  const int n = std::max(m.AantalStaven, 1);
  StringGrid1->SetRowCount(n + 1);
  for (int b = 1; b <= n; ++b) {
    StringGrid1->ZetCel(0, b, StrInt(b, 6));
    if (b > m.AantalStaven) continue;
    const auto knopen = StaafKnopenVan(m, b);
    StringGrid1->ZetCel(Kolom3DKnoopI, b, StrInt(knopen[0], 6));
    StringGrid1->ZetCel(Kolom3DKnoopJ, b, StrInt(knopen[1], 6));
    StringGrid1->ZetCel(Kolom3DCodeI, b, Code3DCelTekst(m, b, false, off));
    StringGrid1->ZetCel(Kolom3DCodeJ, b, Code3DCelTekst(m, b, true, off));
  }
  // Renewed at each fill, so a restored cell returns to the last fill and not to the opening of
  // the window.
  vulKopie_ = m.Scharniercodes3D;
  // Stays off while a generator is open, so a refill in the meantime does not switch the button
  // back on.
  if (Generatie) Generatie->setEnabled(m.AantalStaven > 0 && Generator == nullptr);
}

bool AansluitingenVenster3D::SchrijfCel(int kol, int rij, const std::string& tekst) { return SchrijfCode3DCel(model(), rij, kol, tekst); }

// Puts back one end of one bar and leaves the code at the other end as it is. The row is tested
// against both the copy and the model, since their lengths can differ once the model has changed
// after the fill.
void AansluitingenVenster3D::HerstelCel(int kol, int rij) {
  Model& m = model();
  const std::size_t i = IdxAa3D(rij - 1);
  if (rij < 1 || i >= vulKopie_.size() || i >= m.Scharniercodes3D.size()) return;
  auto& r = m.Scharniercodes3D[i];
  (kol == Kolom3DCodeJ ? r.JKnoop : r.IKnoop) = kol == Kolom3DCodeJ ? vulKopie_[i].JKnoop : vulKopie_[i].IKnoop;
}

std::string AansluitingenVenster3D::CelFout(int kol, int rij, const std::string& tekst) const {
  // The node columns are read only, so they have no error to report; an empty string means the
  // cell is good.
  if (kol != Kolom3DCodeI && kol != Kolom3DCodeJ) return {};
  return Code3DCelFout(instellingen().TaalOffset, rij, StringGrid1->Cel(kol, 0), tekst);
}

// Copies the codes of both ends as one entry. The nodes stay with their own bar, because Vullen
// reads them from the model again. The rows are tested against the bar count only, so the indexing
// relies on OpenAansluitingenTabel3D for a vector with an entry per bar.
void AansluitingenVenster3D::KopieerRij(int bron, int doel) {
  Model& m = model();
  if (bron < 1 || doel < 1 || bron > m.AantalStaven || doel > m.AantalStaven) return;
  OpenAansluitingenTabel3D(m);
  m.Scharniercodes3D[IdxAa3D(doel - 1)] = m.Scharniercodes3D[IdxAa3D(bron - 1)];
}

void AansluitingenVenster3D::AllesVastClick() {
  Veilig([this] {
    AlleAansluitingen3DVast(model());
    VulUitModel();
  });
}

void AansluitingenVenster3D::GenereerClick() {
  Veilig([this] {
    // The old generator closes before the new one is stored: its callback sets Generator to null
    // and would otherwise wipe the new pointer.
    if (Generator) Generator->close();
    Generator = new AansluitingenGenerator3D(shell(), this);
    // Clearing the pointer keeps the destructor and BijSluiten from closing a window that has
    // already gone, and the button comes back only if there are bars to generate for.
    Generator->Gesloten = [this] {
      Generator = nullptr;
      if (Generatie) Generatie->setEnabled(model().AantalStaven > 0);
    };
    Generatie->setEnabled(false);
    Generator->Toon();
  });
}

void AansluitingenVenster3D::NaAnnuleren() { model().Scharniercodes3D = SC3Vorig; }

// Moves the point that Cancel returns to: edits made before the reopening are kept from now on.
void AansluitingenVenster3D::Heropend() { SC3Vorig = model().Scharniercodes3D; }

void AansluitingenVenster3D::closeEvent(QCloseEvent* e) {
  // The emergency close puts back the codes held at opening too.
  const bool nood = EmergencyClose;
  TabelVenster::closeEvent(e);
  // A close that was refused leaves the window open, and then the edits must stay as well.
  if (nood && e->isAccepted()) model().Scharniercodes3D = SC3Vorig;
}

void AansluitingenVenster3D::BijSluiten() {
  if (Generator) Generator->close();
}
