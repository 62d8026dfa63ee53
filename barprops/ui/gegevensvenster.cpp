/*
 * Gives the design-check data windows their shared frame: the constructor copies the model and
 * lays out an empty content area, and MaakOnderregel puts the note and the buttons beneath it. A
 * derived window supplies reading, checking and writing through OKUitvoeren, which OKClick runs
 * behind the exception guard and which must return true before OK closes the window. OK and Cancel
 * both end in close(), so closeEvent stores the position for either. The free functions at the end
 * serve the grids: unit label, undo buttons and minimum size.
 */
#include "barprops/ui/gegevensvenster.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/eigenschappenvenster.h"
#include "barprops/ui/gegevensgrid.h"
#include "core/shell.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

// The copy is taken in the initialiser list, so it holds the model as it was before the body of a
// derived constructor can change anything.
GegevensVenster::GegevensVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar, const char* naam,
                                 std::string sectie)
    : QWidget(eigenaar, Qt::Tool),
      document_(document),
      shell_(shell),
      werk_(std::make_unique<Model>(document.model())),
      sectie_(std::move(sectie)) {
  setObjectName(naam);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* buiten = new QVBoxLayout(this);
  inhoud_ = new QVBoxLayout();
  buiten->addLayout(inhoud_, 1);
}

Model& GegevensVenster::model() const { return document_.model(); }

GegevensVenster::~GegevensVenster() = default;

std::string GegevensVenster::Tekst(int positie) const { return TResourceLocalizer::Tekst(TaalOffset(), positie); }

int GegevensVenster::TaalOffset() const { return instellingen().TaalOffset; }

void GegevensVenster::MaakOnderregel(const std::string& noot) {
  auto* regel = new QHBoxLayout();
  LabelNietVerplicht = EigenschappenNoot(Q(noot), this, true);
  LabelNietVerplicht->setObjectName("LabelEffect5");
  LabelNietVerplicht->setWordWrap(false);
  regel->addWidget(LabelNietVerplicht);
  regel->addStretch(1);
  BitBtn1 = new QPushButton("&OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(Tekst(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(Tekst(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) regel->addWidget(b);
  // The cast holds because the constructor installed a QVBoxLayout; inhoud_ has stretch 1 in it,
  // so this row stays at the bottom.
  static_cast<QVBoxLayout*>(layout())->addLayout(regel);
  connect(BitBtn1, &QPushButton::clicked, this, &GegevensVenster::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &GegevensVenster::AnnulerenClick);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  EnterKiestStandaardKnop(this);
}

void GegevensVenster::Fout(const std::string& tekst, bool piep) {
  if (piep && instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
  shell_.Fout(tekst);
}

void GegevensVenster::Veilig(const std::function<void()>& f) { VeiligUitvoeren(shell_, f); }

void GegevensVenster::OKClick() {
  // Stays false when OKUitvoeren throws, so an exception leaves the window open just as a refusal
  // does.
  bool sluiten = false;
  Veilig([&] { sluiten = OKUitvoeren(); });
  // From here on OKUitvoeren has succeeded once. The callback handed to the owner runs it again,
  // so an implementation must bear being repeated.
  if (!sluiten) return;
  // An OK is final: the bar-property window that owns this one takes the values into the
  // copy its Cancel puts back, and shows them.
  if (auto* eigenaar = qobject_cast<EigenschappenVenster*>(parentWidget()))
    eigenaar->NeemGegevensOKOver([this] { OKUitvoeren(); });
  close();
}

void GegevensVenster::AnnulerenClick() { close(); }

void GegevensVenster::Toon() {
  HerstelVensterPositie(this, sectie_);
  ToonOpScherm(this);
  if (parentWidget()) ZetNaast(this, parentWidget());
}

void GegevensVenster::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, sectie_);
  e->accept();
}

std::string TraagheidsEenheid(const Model& m) {
  // Eenheden[0] is 1 for metric, and Eenheden[1] picks the length. {1, 4} gives mm4 and {1, 1}
  // gives m4; outside metric only 2 gives ft4, so {2, 4} gives in4.
  const bool groot = m.Eenheden[1] == 2 || m.Eenheden[1] == 4;
  if (m.Eenheden[0] == 1) return groot ? " [mm4]" : " [m4]";
  return m.Eenheden[1] == 2 ? " [ft4]" : " [in4]";
}

void MaakUndoKnoppen(QWidget* venster, GegevensGrid* grid, const char* undo, const char* redo,
                     std::vector<QWidget*>& onder) {
  const int to = instellingen().TaalOffset;
  auto* u = new QPushButton(Q(TResourceLocalizer::Tekst(to, 4349)), venster);
  u->setObjectName(undo);
  u->setToolTip(Q(TResourceLocalizer::Tekst(to, 4349) + " (ctrl-Z)"));
  auto* r = new QPushButton(Q(TResourceLocalizer::Tekst(to, 4348)), venster);
  r->setObjectName(redo);
  r->setToolTip(Q(TResourceLocalizer::Tekst(to, 4348) + " (ctrl-Y)"));
  grid->ZetUndoKnoppen(u, r);
  onder.push_back(u);
  onder.push_back(r);
}

void GridMaat(StringGrid* grid, int rijen) {
  KolommenOpKopBreedte(grid);
  // A count of 0 still gets room for one row, and 40 rows get room for 12.
  const QSize s = grid->VolledigeMaat(std::clamp(rijen, 1, 12));
  grid->setMinimumSize(s.width(), s.height());
}
