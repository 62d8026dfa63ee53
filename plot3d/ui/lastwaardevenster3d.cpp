/*
 * Changes a single load value, which may be a nodal load, a point load on a bar or a distributed
 * load on a bar. The constructor turns the picked index into the target doel_ once; the label, the
 * value shown and the write on OK all use that target. The base case is fixed at opening in
 * geval_, so showing another case in the plot window does not redirect the write.
 */
#include "plot3d/ui/lastwaardevenster3d.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/instellingen.h"
#include "model/model.h"
#include "numbers/format.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"

LastWaardeVenster3D* LastWaardeVenster3D::Open(Document& document, GeometrieVenster3D* plot, Shell& shell,
                                               WaardeSoort3D soort, int nummer, int geval, int richting) {
  if (auto* open = OpenVenster<LastWaardeVenster3D>()) open->close();
  auto* d = new LastWaardeVenster3D(document, plot, shell, soort, nummer, geval, richting);
  d->Toon();
  return d;
}

LastWaardeVenster3D::LastWaardeVenster3D(Document& document, GeometrieVenster3D* plot, Shell& shell,
                                         WaardeSoort3D soort, int nummer, int geval, int richting)
    : KlikDialoog3D(document, plot, shell, "TForm111"), geval_(geval) {
  MeldOpen(this);
  const Model& m = model();
  const int t = instellingen().TaalOffset;
  // Comes before the widgets, because the node or bar number, the label and the present value are
  // all taken from it.
  doel_ = WaardeDoelVan3D(m, soort, nummer, geval, richting);
  const bool knoop = soort == WaardeSoort3D::KnoopLast;
  setWindowTitle(Q(T(knoop ? 3349 : 3356)));
  auto* v = new QVBoxLayout(this);
  // Made for bar loads too, with an empty text, so the pointer is set whatever the kind; Label2
  // does the same for nodal loads.
  LabelEffect1 = new QLabel(knoop ? Q(T(1603)) : QString(), this);
  LabelEffect1->setObjectName("LabelEffect1");
  LabelEffect1->setStyleSheet("color: red; font-weight: bold;");
  v->addWidget(LabelEffect1);
  auto* r1 = new QHBoxLayout();
  Label4 = new QLabel(Q(T(knoop ? 3226 : 3362)), this);
  Label4->setObjectName("Label4");
  Label5 = GekleurdLabel3D(QString::number(knoop ? doel_.knoop : doel_.staaf), "aqua", this, "Label5");
  r1->addWidget(Label4);
  r1->addWidget(Label5);
  r1->addStretch(1);
  v->addLayout(r1);
  Label1 = new QLabel(Q(WaardeLabel3D(m, doel_, t)), this);
  Label1->setObjectName("Label1");
  v->addWidget(Label1);
  // Global or local: the point load's own flag, the bar's shared flag of distributed loads.
  bool globaal = false;
  // The case and the point index are tested before the element is read; if either is out of range,
  // globaal stays false and text 3364 is shown. For a point load richting is an index as well and
  // has to be 0, 1 or 2.
  if (soort == WaardeSoort3D::PuntLast && geval >= 0 && static_cast<std::size_t>(geval) < m.Puntlasten3D.size() &&
      doel_.punt >= 0 && static_cast<std::size_t>(doel_.punt) < m.Puntlasten3D[static_cast<std::size_t>(geval)][static_cast<std::size_t>(richting)].size())
    globaal = m.Puntlasten3D[static_cast<std::size_t>(geval)][static_cast<std::size_t>(richting)][static_cast<std::size_t>(doel_.punt)].Globaal;
  if (soort == WaardeSoort3D::VerdeeldeLast) globaal = LeesVerdeeldeLast3D(m, geval, doel_.staaf, richting).globaal;
  Label2 = new QLabel(knoop ? QString() : Q(T(globaal ? 3363 : 3364)), this);
  Label2->setObjectName("Label2");
  v->addWidget(Label2);
  const double w = LeesWaarde3D(m, doel_, geval);
  getoond_ = {instellingen().UitvoerEmachtFormaat ? FormatFloat(Formaat000E00, w) : StrFixed(w, 10, 3), w};
  Edit1 = new QLineEdit(Q(getoond_.tekst).trimmed(), this);
  // Replaces the formatted text by the trimmed one that the field holds, so the comparison in
  // LeesVeld3D matches. In the fixed format 12.3456 is shown as 12.346, while getoond_.waarde
  // keeps 12.3456.
  getoond_.tekst = Edit1->text().toStdString();
  Edit1->setObjectName("Edit1");
  v->addWidget(Edit1);
  MaakKnoppen(false);
  auto* k = new QHBoxLayout();
  k->addStretch(1);
  k->addWidget(BitBtn1);
  k->addWidget(BitBtn2);
  v->addLayout(k);
  connect(BitBtn1, &QPushButton::clicked, this, &LastWaardeVenster3D::OKClick);
}

LastWaardeVenster3D::~LastWaardeVenster3D() { MeldGesloten(this); }

void LastWaardeVenster3D::OKClick() {
  double w = 0;
  if (!LeesVeld3D(*Edit1, getoond_, Label1->text().toStdString(), w, shell_)) return;
  // Just the table belonging to this kind of load is ended. Any kind other than a nodal or point
  // load ends up at TForm101, so a new kind needs its own branch here.
  const char* tabel = doel_.soort == WaardeSoort3D::KnoopLast ? "TForm100"
                      : doel_.soort == WaardeSoort3D::PuntLast ? "TDrieDPuntLastInvoer"
                                                               : "TForm101";
  // Closes after a successful write; when the table refuses, the dialog stays with the typed value
  // still in the field.
  if (Schrijf({tabel}, [&] { ZetWaarde3D(model(), doel_, geval_, w); })) close();
}
