/*
 * Divides one bar of the frame at a typed distance. A choice in the list goes through
 * ComboBox1Change, which checks the number, keeps it in StaafNr, shows the bar's first node and
 * length and marks it in the drawing. ToepassenClick then works on StaafNr, not on the text in the
 * list: it asks, checks the distance, and divides while the open tables are ended and reopened.
 * Open keeps a single window of this kind.
 */
#include "input2d/ui/staafdelenvenster.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/shell.h"
#include "input2d/staafdelen.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"


namespace {
std::string TDelen(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
// Any other mode text counts as 2D.
bool DelenIn3D(const Model& m) { return m.ProgrammaModus == "Kalvo3D"; }
}  // namespace

StaafDelenVenster::StaafDelenVenster(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell,
                                     QWidget* eigenaar)
    : QWidget(nullptr), document_(document), diensten_(diensten), shell_(shell) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("TStaafDelen");
  setWindowTitle(Q(TDelen(4485)));
  auto* buiten = new QVBoxLayout(this);
  auto* paneel = new QLabel(Q(TDelen(4484)), this);
  paneel->setObjectName("Panel1");
  paneel->setFrameShape(QFrame::Panel);
  paneel->setWordWrap(true);
  buiten->addWidget(paneel);
  auto* g = new QGridLayout();
  buiten->addLayout(g);
  auto label = [this](const char* naam, const std::string& tekst) {
    auto* l = new QLabel(Q(tekst), this);
    l->setObjectName(naam);
    return l;
  };
  Label6 = label("Label6", "");
  Label3 = label("Label3", "");
  Label8 = label("Label8", "");
  Label4 = label("Label4", "[" + LengteEenheidTekst(document_.model().Eenheden) + "]");
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  g->addWidget(label("Label5", TDelen(1097)), 0, 0);
  g->addWidget(Label6, 0, 1);
  g->addWidget(label("Label1", TDelen(4483)), 1, 0);
  g->addWidget(ComboBox1, 1, 1);
  g->addWidget(label("Label7", Bijgesneden(TDelen(380)) + ":"), 2, 0);
  g->addWidget(Label8, 2, 1);
  g->addWidget(label("Label2", TDelen(4482)), 3, 0);
  g->addWidget(Label3, 3, 1);
  g->addWidget(Edit1, 4, 0);
  g->addWidget(Label4, 4, 1);
  auto* knoppen = new QHBoxLayout();
  knoppen->addStretch(1);
  BitBtn1 = new QPushButton(Q(TDelen(4209)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setToolTip(Q(TDelen(5181)));
  BitBtn1->setDefault(true);
  BitBtn3 = new QPushButton(Q(TDelen(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  BitBtn2 = new QPushButton(Q(TDelen(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn2}) knoppen->addWidget(b);
  buiten->addLayout(knoppen);

  // textEdited follows typing only, so the setText inside does not call this again. Characters
  // outside the allowed set vanish as they are typed.
  connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString s = Q(GefilterdeCel(t.toStdString(), TekensGetalMetSpatie));
    if (s != t) Edit1->setText(s);
  });
  // activated comes from a choice by the user and not from setCurrentIndex, which is why the
  // constructor calls ComboBox1Change itself after selecting the first bar.
  connect(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Change(); });
  connect(ComboBox1->lineEdit(), &QLineEdit::returnPressed, this, &StaafDelenVenster::ComboBox1Change);
  connect(BitBtn1, &QPushButton::clicked, this, &StaafDelenVenster::ToepassenClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  // It belongs to the bar table: it closes with it.
  if (eigenaar) connect(eigenaar, &QObject::destroyed, this, &QWidget::close);

  VulKeuze();
  ComboBox1->setCurrentIndex(0);
  ComboBox1Change();
  MeldOpen(this);
}

StaafDelenVenster::~StaafDelenVenster() { MeldGesloten(this); }

StaafDelenVenster* StaafDelenVenster::Open(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell,
                                           QWidget* tabel) {
  // An open window is brought forward as it is; the document and table of this call are then not
  // used.
  if (auto* open = OpenVenster<StaafDelenVenster>()) {
    open->activateWindow();
    return open;
  }
  auto* v = new StaafDelenVenster(document, diensten, shell, tabel);
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(v, oudeBreedte);
  QMdiArea* werkblad = nullptr;
  // Climbs from the table through its parents until a work area turns up; a null table simply
  // finds none.
  for (QWidget* w = tabel; w && !werkblad; w = w->parentWidget()) werkblad = qobject_cast<QMdiArea*>(w);
  if (werkblad) {
    ToonInWerkblad(werkblad, v);
  } else {
    // Without a work area the window stands on its own but has the table as parent, so it is
    // deleted along with it.
    v->setParent(tabel, Qt::Window);
    ToonOpScherm(v);
  }
  HerstelVensterPositie(v->parentWidget() && werkblad ? v->parentWidget() : v, "StaafDelen");
  return v;
}

// Runs again after a division, because the number of bars has changed. Signals are blocked so that
// nobody hears of the half-filled list.
void StaafDelenVenster::VulKeuze() {
  const Model& m = document_.model();
  ComboBox1->blockSignals(true);
  ComboBox1->clear();
  for (int b = 1; b <= m.AantalStaven; ++b) ComboBox1->addItem(Q(StrInt(b, 3)));
  ComboBox1->blockSignals(false);
  Label6->setText(Q(StrInt(m.AantalStaven, 3)));
}

void StaafDelenVenster::ComboBox1Change() {
  const Model& m = document_.model();
  int b = 0;
  // The list can be typed in, so the text may be no number or lie outside 1 to the number of bars.
  // A refusal leaves StaafNr and the labels at the last accepted bar.
  if (!LeesNummerCel(ComboBox1->currentText().toStdString(), b) || b < 1 || b > m.AantalStaven) {
    shell_.Waarschuwing(TDelen(4494));
    return;
  }
  StaafNr = b;
  Label3->setText(Q(StrInt(StaafKnopenVan(m, b)[0], 3)));
  Label8->setText(Q(StaafDelenLengteTekst(LengteTeVerdelenStaaf(m, b), instellingen().UitvoerEmachtFormaat)));
  Markeer();
}

void StaafDelenVenster::Markeer() {
  if (DelenIn3D(document_.model())) {
    // The 3D marking is an optional service; when it is not set, nothing is marked.
    if (diensten_.MarkeerStaaf3D) diensten_.MarkeerStaaf3D(StaafNr);
  } else {
    document_.MarkeerInGeometrie2D(0, StaafNr);
  }
}

void StaafDelenVenster::ToepassenClick() {
  try {
    if (!shell_.VraagJaNeeStandaardNee(TDelen(2209), BoxSoort::Waarschuwing)) return;
    double a = 0;
    // An empty Tekst means the distance is accepted, and a is then what DeelStaaf gets. Otherwise
    // the text is shown as a warning or an error and the model stays untouched.
    const StaafDelenFout f = ControleerStaafDelen(document_.model(), StaafNr, Edit1->text().toStdString(),
                                                  instellingen().TaalOffset, instellingen().UitvoerEmachtFormaat, a);
    if (!f.Tekst.empty()) {
      if (f.Waarschuwing)
        shell_.Waarschuwing(f.Tekst);
      else
        shell_.Fout(f.Tekst);
      return;
    }
    // The division adds a node and a bar and divides the bar's data, loads and per-node
    // rows: an open bar-property window and then every open table end with their OK and
    // open again on the divided model, so that no Cancel takes the division back and
    // nothing typed is lost. A refusal by one of them divides nothing.
    const int staaf = StaafNr;
    // Both start as false, so the list is refilled only if the tables were dealt with and
    // DeelStaaf itself reported success.
    bool gedeeld = false, tabellenKlaar = false;
    // All bits set selects the tables of every part of the model.
    const auto tabellen = TabelVenster::OpenMetDelen(static_cast<ModelDeel>(~0u), nullptr);
    // Refers to the local variables of this method, so it has to run before the method returns.
    const auto schrijf = [&] {
      tabellenKlaar = TabelVenster::OKEnHeropenAlle(document_.model(), tabellen, [&] { gedeeld = DeelStaaf(document_.model(), staaf, a); });
    };
    // With an open property window the division must run inside its closing and reopening, so
    // schrijf is handed over; without that service it runs directly.
    if (const auto& eindig = diensten_.EigenschappenOmheen) {
      if (!eindig(schrijf)) return;
    } else {
      schrijf();
    }
    if (!tabellenKlaar || !gedeeld) return;
    const QString keuze = ComboBox1->currentText();
    VulKeuze();
    // Refilling puts the first bar in the box; the former text is put back to match the bar the
    // user was working on.
    ComboBox1->setEditText(keuze);
    shell_.Herteken();
  } catch (const std::exception& e) {
    // Errors from the check, the tables or the division end as a message here and do not leave the
    // button's handler.
    shell_.Fout(e.what());
  }
}

void StaafDelenVenster::closeEvent(QCloseEvent* e) {
  auto* kader = qobject_cast<QMdiSubWindow*>(parentWidget());
  // The frame in a work area, or else the window itself, under the key Open restores from. The
  // cast gives both branches one type, which the conditional needs.
  BewaarVensterPositie(kader ? static_cast<QWidget*>(kader) : this, "StaafDelen");
  e->accept();
}
