/*
 * Builds the start dialog from the model's flags and, on OK, carries one calculation through to
 * its report. The constructor decides once whether the non-linear part shows; BitBtn1Click then
 * checks that the road exists, clears the session's result flag, opens the progress window and
 * runs the road. Only a finished run sets that flag again and shows the report. Events are handled
 * during the run, so both the dialog and the progress window can vanish before it returns, and the
 * code after it looks each of them up again.
 */
#include "calculation/ui/tstartberekening.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <stdexcept>

#include "calculation/rekenwegkeuze.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/recentbestanden.h"
#include "core/shell.h"
#include "modelfiles/ui/foutafhandeling.h"
#include "core/ui/qtekst.h"
#include "core/ui/schalingvenster.h"
#include "calculation/ui/rekenshell.h"
#include "calculation/ui/tform42.h"
#include "calculation/ui/uitvoerpresentatie.h"

TStartBerekening* TStartBerekening::StartBerekening = nullptr;

namespace {
constexpr int kNotitieDuur = 8000;  // ms the notice after a calculation stays

std::string Ts(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
QString T(int n) { return Q(Ts(n)); }

// The calculation of the model needs the non-linear fields (base case, load factor).
bool NietLineair(const Model& m) {
  // Plastic springs count only when there are spring nodes: with AantalVerendeKnopen 0 the
  // PlastischeVeren flag alone leaves the model linear.
  return m.GeometrischNietLineair2D || m.GeometrischNietLineair3D || m.PlastischeScharnierenBerekenen ||
         (m.AantalVerendeKnopen > 0 && m.VerendeKnopen.PlastischeVeren);
}

// Restores the busy cursor also when the road throws.
struct BezigGuard {
  Shell& s;
  explicit BezigGuard(Shell& sh) : s(sh) { s.BezigCursor(true); }
  ~BezigGuard() { s.BezigCursor(false); }
};
}  // namespace

TStartBerekening* TStartBerekening::Open(Omgeving omgeving) {
  // Read before omgeving is moved into the dialog; after that its contents can no longer be relied
  // on.
  QMdiArea* werkblad = omgeving.werkblad;
  auto* d = new TStartBerekening(std::move(omgeving));
  if (werkblad) {
    QMdiSubWindow* sub = werkblad->addSubWindow(d);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
  } else {
    d->show();
  }
  return d;
}

// Creates every widget whatever the calculation kind, so the public pointers are valid for linear
// models too; the kind decides only visibility, height and the starting values.
TStartBerekening::TStartBerekening(Omgeving omgeving, QWidget* parent)
    : QWidget(parent), omgeving_(std::move(omgeving)) {
  setObjectName("TStartBerekening");
  setAttribute(Qt::WA_DeleteOnClose);
  // The default captures the two pointers by value and not the dialog, so the copy that
  // BitBtn1Click makes can still show the report after the dialog has been deleted.
  if (!omgeving_.toonRapport) {
    QMdiArea* werkblad = omgeving_.werkblad;
    Shell* shell = omgeving_.shell;
    omgeving_.toonRapport = [werkblad, shell](const std::string& pad) {
      OpenenUitvoerInTekstVerwerker(pad, *shell, werkblad);
    };
  }
  const Model& m = model();
  const bool nietLineair = NietLineair(m);
  resize(420, nietLineair ? 286 : 125);

  auto label = [this](const char* naam, int x, int y, int w) {
    auto* l = new QLabel(this);
    l->setObjectName(naam);
    l->setGeometry(x, y, w, 18);
    return l;
  };
  auto edit = [this](const char* naam, int x, int y) {
    auto* e = new QLineEdit(this);
    e->setObjectName(naam);
    e->setGeometry(x, y, 90, 21);
    return e;
  };
  Label1 = label("Label1", 10, 6, 400);
  Label2 = label("Label2", 10, 24, 400);
  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setGeometry(10, 46, 300, 20);
  Bevel3 = new QFrame(this);
  Bevel3->setObjectName("Bevel3");
  Bevel3->setFrameShape(QFrame::Box);
  Bevel3->setGeometry(5, 70, 410, 175);
  Bevel3->lower();
  Label3 = label("Label3", 10, 74, 400);
  Label4 = label("Label4", 10, 96, 200);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setGeometry(215, 94, 60, 21);
  ComboBox1->setEditable(true);
  Label7 = label("Label7", 280, 96, 100);
  Bevel2 = new QFrame(this);
  Bevel2->setObjectName("Bevel2");
  Bevel2->setFrameShape(QFrame::Box);
  Bevel2->setGeometry(8, 92, 400, 26);
  // Later siblings lie on top in Qt. The frame is created after the combo box it surrounds, so
  // without this it would cover the box and catch its mouse clicks.
  Bevel2->lower();
  CheckBox2 = new QCheckBox(this);
  CheckBox2->setObjectName("CheckBox2");
  CheckBox2->setGeometry(10, 122, 300, 20);
  Label5 = label("Label5", 10, 146, 200);
  MaskEdit3 = edit("MaskEdit3", 215, 144);
  Label6 = label("Label6", 10, 170, 200);
  MaskEdit1 = edit("MaskEdit1", 215, 168);
  Label8 = label("Label8", 10, 194, 200);
  MaskEdit2 = edit("MaskEdit2", 215, 192);
  Label9 = label("Label9", 10, 218, 200);
  MaskEdit4 = edit("MaskEdit4", 215, 216);
  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(this);
  BitBtn3->setObjectName("BitBtn3");
  // The buttons hang from the bottom edge, so the resize above must come first: height 286 puts OK
  // at y 255, height 125 at y 94, just below CheckBox1, where the hidden non-linear fields would
  // be.
  const int onder = height();
  BitBtn1->setGeometry(10, onder - 31, 90, 25);
  BitBtn2->setGeometry(110, onder - 31, 90, 25);
  BitBtn3->setGeometry(320, onder - 64, 90, 25);
  connect(BitBtn1, &QPushButton::clicked, this, &TStartBerekening::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TStartBerekening::BitBtn2Click);

  // Set-up.
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  // Renumbering for a small band width is proposed unless discs take part.
  CheckBox1->setChecked(!(m.SchijvenBerekenen && m.AantalSchijven > 0));
  CheckBox1->setEnabled(m.ProgrammaModus == "Kalvo2D" || m.StatischeBerekening3D);
  Bevel3->setVisible(nietLineair);
  for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label4, ComboBox1, Label7, Bevel2, CheckBox2,
                                                    Label5, MaskEdit3, Label6, MaskEdit1, Label8, MaskEdit2})
    w->setVisible(nietLineair);
  Label9->hide();
  MaskEdit4->hide();
  Label6->setEnabled(false);
  MaskEdit1->setEnabled(false);
  if (nietLineair) {
    for (int i = 1; i <= m.AantalBasisBelastingen; ++i) ComboBox1->addItem(Q(StrInt(i, 3)));
    // Without base loads the list is empty and -1 leaves nothing selected.
    ComboBox1->setCurrentIndex(m.AantalBasisBelastingen > 0 ? 0 : -1);
    Label7->setText(Q("( <= " + std::to_string(m.AantalBasisBelastingen) + " )"));
    // A factor of 0 in the model is shown as 1.000; the model itself keeps its 0.
    const double f = m.VermenigvuldigingsfactorNietLineair == 0 ? 1.0 : m.VermenigvuldigingsfactorNietLineair;
    MaskEdit3->setText(Q(StrFixed(f, 8, 3)));
    MaskEdit2->setText(Q(StrFixed(m.AfbreekCriterium, 8, 6)));
  }
  Label1->setText(T(3859));
  Label2->setText(T(3860));
  CheckBox1->setText(T(3861));
  Label3->setText(T(3862));
  Label4->setText(T(3863));
  CheckBox2->setText(T(3864));
  Label5->setText(T(3865));
  Label6->setText(T(3866));
  Label8->setText(T(3880));
  Label9->setText(T(3870));
  BitBtn1->setText("OK");
  BitBtn2->setText(T(383));
  BitBtn3->setText(T(363));
  // Plastic hinges go before geometric non-linearity: a model with both gets 3867. One that is
  // non-linear through its springs alone keeps 3730, although it does show the non-linear fields.
  int titel = 3730;
  if (m.PlastischeScharnierenBerekenen)
    titel = 3867;
  else if (m.GeometrischNietLineair2D || m.GeometrischNietLineair3D)
    titel = 3868;
  setWindowTitle(T(titel));
  StartBerekening = this;
}

TStartBerekening::~TStartBerekening() {
  // A newer dialog may have taken over the pointer; it must not be cleared by the end of an older
  // one.
  if (StartBerekening == this) StartBerekening = nullptr;
}

// Clears the pointer at once, since Qt deletes a closed window only later, from the event loop. In
// a workspace the parent is the frame window, and closing that takes the dialog with it.
void TStartBerekening::Sluit() {
  if (StartBerekening == this) StartBerekening = nullptr;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sub->close();
  else
    close();
}

void TStartBerekening::BitBtn2Click() { Sluit(); }

void TStartBerekening::BitBtn1Click() {
  Berekeningsweg& weg = *omgeving_.weg;
  // A second OK that arrives while the road runs is ignored and leaves the last outcome as it was.
  if (weg.Bezig()) return;
  // The dialog may be closed while the progress window lets events through: keep what the
  // road needs locally and look at `this` only while it lives.
  QPointer<TStartBerekening> zelf(this);
  const Omgeving omgeving = omgeving_;
  Shell& shell = *omgeving.shell;
  Instellingen& in = instellingen();
  afloop_ = BerekeningsAfloop::Mislukt;

  // A road this program does not have is refused before anything is written or opened.
  if (const std::string melding = NietBeschikbaarMelding(model(), in.TaalOffset); !melding.empty()) {
    if (in.GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    shell.Waarschuwing(melding);
    // This path returns before the session is touched, so the result flag of an earlier
    // calculation stays as it was.
    afloop_ = BerekeningsAfloop::Geweigerd;
    Sluit();
    return;
  }

  // The results of the previous calculation no longer hold (the road forgets its own).
  sessie().BerekeningUitgevoerdStatisch = false;
  sessie().UitvoerFile = omgeving.UitvoerFile;

  // The progress window's button is the road's stop request.
  TForm42* voortgang = TForm42::Open(omgeving.werkblad, [&weg] { weg.Afbreken(); });
  voortgang->ZetRekenBezig(true);
  // Keeps OK and Cancel from being clicked through the events handled during the run.
  setEnabled(false);

  BerekeningsOpdracht opdracht;
  opdracht.UitvoerFile = omgeving.UitvoerFile;
  // A greyed box still counts: its tick is read whether or not the user could change it.
  opdracht.KnoopHernummeringGewenst = CheckBox1->isChecked();
  BerekeningsAfloop afloop = BerekeningsAfloop::Mislukt;
  try {
    RekenShell rekenShell(shell);
    // Declared inside the try block, so the normal cursor is back before the handler below shows
    // its message.
    BezigGuard bezig(shell);
    afloop = weg.VoerUit(model(), opdracht, in, rekenShell).Afloop;
  } catch (const std::exception& e) {
    // A report that could not be written, or anything unforeseen: the safety copy and the
    // message; the model in memory is untouched.
    afloop = BerekeningsAfloop::Mislukt;
    BehandelFout(e, shell, FoutVorm::OpslagEnBox);
  }
  // Looked up again instead of using voortgang: the abort button closes its window during the run,
  // and the old pointer would then dangle.
  if (TForm42::Form42) TForm42::Form42->ZetRekenBezig(false);

  if (afloop == BerekeningsAfloop::Gereed) {
    sessie().BerekeningUitgevoerdStatisch = true;
    omgeving.toonRapport(omgeving.UitvoerFile);
    RecenteTekstBestanden().Update(omgeving.UitvoerFile);
    try {
      BewaarRecenteTekstBestanden();
    } catch (const std::runtime_error&) {
      // The list stays in memory; it is written again with the next change.
    }
    // Called after the flag and the recent list have been updated, so that menus refreshed here
    // see the new state.
    if (omgeving.naStatischeBerekening) omgeving.naStatischeBerekening();
  }
  // When the dialog has gone, its members may no longer be touched; the notice is then left out as
  // well.
  if (!zelf) return;
  afloop_ = afloop;
  setEnabled(true);
  Sluit();
  // Uses only locals, as the dialog has been closed. A stop requested too late to take effect can
  // still end as Gereed: the report is shown, but the notice is not.
  if (afloop == BerekeningsAfloop::Gereed && !weg.AfbrekenGevraagd()) shell.Notitie(Ts(2916), kNotitieDuur);
}
