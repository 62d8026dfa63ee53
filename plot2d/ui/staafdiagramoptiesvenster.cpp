/*
 * Builds the options dialog from a table of field rows, which tie check boxes to settings
 * variables or to the caller's switch. The clipboard format, the font and the shared frame are
 * wired to act at once; the other boxes reach their variables when ToepassenClick writes the rows,
 * stores hatching and rainbow and calls the caller's repaint. Open first closes a dialog that is
 * still there. The dialog keeps a raw pointer to the caller's switch, so it must be closed before
 * that caller goes.
 */
#include "plot2d/ui/staafdiagramoptiesvenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "files/settingsstore.h"
#include "model/model.h"
#include "plot2d/ui/plotoptiekader2d.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"


namespace {
std::string TekstDiagram(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

StaafDiagramOptiesVenster* StaafDiagramOptiesVenster::Open(QWidget* eigenaar, Shell& shell, Diagram diagram,
                                                           bool voorEditor) {
  if (auto* open = OpenVenster<StaafDiagramOptiesVenster>()) open->close();
  auto* d = new StaafDiagramOptiesVenster(eigenaar, shell, std::move(diagram), voorEditor);
  ToonOpScherm(d);
  return d;
}

StaafDiagramOptiesVenster::StaafDiagramOptiesVenster(QWidget* eigenaar, Shell& shell, Diagram diagram, bool voorEditor)
    : QDialog(eigenaar, Qt::Dialog | Qt::WindowStaysOnTopHint),
      shell_(shell),
      diagram_(std::move(diagram)),
      voorEditor_(voorEditor),
      rijen_(this, instellingen().TaalOffset) {
  setObjectName("TForm52");
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  MeldOpen(this);
  HerstelVensterPositie(this, "Form52");
  setWindowTitle(Q(TekstDiagram(1283)));
  setToolTip(Q(TekstDiagram(1305)));
  kiesFont = KiesFontMetDialoog;
  Instellingen& in = instellingen();
  LeesVectorFormatToClipboard(in, shell_);
  // The per-bar window's "values shown" switch.
  bool* const w = diagram_.waardenWeergeven;
  // Both functions capture the pointer, not the value. With a null pointer the box reads as
  // unticked and writing it back does nothing.
  const Veld waarden{[w] { return QVariant(w && *w); },
                     [w](const QVariant& v) {
                       if (w) *w = v.toBool();
                     }};
  using I = Instellingen;
  constexpr auto V = VeldSoort::Vinkje;
  rijen_.Maak({{"CheckBox1", V, 1307, Variabele(instellingen().Vensters.KnopenPlottenCombinatiestaaf)},
               {"CheckBox2", V, 1308, Variabele(instellingen().Vensters.StavenPlottenCombinatiestaaf)},
               {"CheckBox3", V, 1309, waarden},
               {"CheckBox4", V, 1289, Lid(in, &I::Arceren)},
               {"CheckBox5", V, 1290, Lid(in, &I::Regenboogkleuren)},
               {"CheckBox8", V, 140, Lid(in, &I::VectorFormatToClipboard), 0, false},
               {"CheckBox10", V, 4545, Lid(in, &I::FontOpnieuwIngesteld), 4546, false}});
  // Boxes are found by object name, so a name here and in the Plaats calls must match its row in
  // the table above.
  const auto vak = [this](const char* naam) { return rijen_.Vak<QCheckBox>(naam); };
  CheckBox1 = vak("CheckBox1"), CheckBox2 = vak("CheckBox2"), CheckBox3 = vak("CheckBox3");
  CheckBox4 = vak("CheckBox4"), CheckBox5 = vak("CheckBox5"), CheckBox8 = vak("CheckBox8");
  CheckBox10 = vak("CheckBox10");
  // The combination bar's choices only while its window is open.
  for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3}) c->setEnabled(diagram_.reeks);
  kader_ = MaakPlotOptieKader2D(this, voorEditor_);

  auto* GroupBox1 = new QGroupBox(Q(TekstDiagram(1306)), this);
  GroupBox1->setObjectName("GroupBox1");
  auto* g1 = new QVBoxLayout(GroupBox1);
  rijen_.Plaats(g1, {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"});
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(GroupBox1);
  rijen_.Plaats(lay, {"CheckBox8", "CheckBox10"});
  lay->addWidget(kader_.Panel3);
  lay->addLayout(kader_.Rij());

  connect(kader_.BitBtn1, &QPushButton::clicked, this, &StaafDiagramOptiesVenster::ToepassenClick);
  connect(kader_.BitBtn4, &QPushButton::clicked, this, &StaafDiagramOptiesVenster::FontClick);
  VerbindDirecteVakken2D(this, CheckBox8, CheckBox10, kader_.Panel3, voorEditor_);
}

StaafDiagramOptiesVenster::~StaafDiagramOptiesVenster() { MeldGesloten(this); }

void StaafDiagramOptiesVenster::showEvent(QShowEvent* e) {
  // Hatching and rainbow colours as stored.
  LeesArceerInstellingen(instellingen(), shell_);
  // The boxes are set again after the read, so that a dialog being shown follows the settings just
  // read and not the state it was built with.
  CheckBox4->setChecked(instellingen().Arceren);
  CheckBox5->setChecked(instellingen().Regenboogkleuren);
  QDialog::showEvent(e);
}

// The rows are written first because both the storing and the repaint work from the variables they
// fill.
void StaafDiagramOptiesVenster::ToepassenClick() {
  rijen_.Schrijf();
  SchrijfArceerInstellingen(instellingen());
  if (diagram_.herteken) diagram_.herteken();
  close();
}

void StaafDiagramOptiesVenster::FontClick() { KiesPlotFont2D(kiesFont, this, CheckBox10); }

void StaafDiagramOptiesVenster::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "Form52");
  // Done here and not just in the destructor: a widget that deletes itself on close lives on until
  // the event loop runs, and Open builds its successor before that.
  MeldGesloten(this);
  QDialog::closeEvent(e);
}
