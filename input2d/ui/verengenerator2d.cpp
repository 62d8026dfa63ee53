#include "input2d/ui/verengenerator2d.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "input2d/knoopgeneratoren.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "tables/ui/verendeknopenvenster.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"

VerenGenerator2D::VerenGenerator2D(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GeneratorVenster(document, shell, eigenaar, "Form118", true, 4140, 4127, 973) {
  setObjectName("TForm118");
  setWindowTitle(Q(Tekst(968)));
  setToolTip(Q(Tekst(968)));
  const Model& m = model();
  const std::string F = KrachtEenheidTekst(m.Eenheden), L = LengteEenheidTekst(m.Eenheden);
  const std::string veer = "[" + F + "/" + L + "]", rot = "[" + F + "." + L + "/rad]";
  const std::string kracht = "[" + F + "]", moment = "[" + F + "." + L + "]";
  struct Groep { const char* kop; int tekst; const char *lMax, *lMin; QLineEdit** max; const char* nMax; QLineEdit** min;
                 const char* nMin; std::string eenheid; };
  const Groep groepen[] = {
      {"Label4", 984, "Label5", "Label8", &MaskEdit4, "MaskEdit4", &MaskEdit5, "MaskEdit5", kracht},
      {"Label10", 813, "Label11", "Label12", &MaskEdit7, "MaskEdit7", &MaskEdit8, "MaskEdit8", kracht},
      {"Label13", 813, "Label14", "Label15", &MaskEdit9, "MaskEdit9", &MaskEdit10, "MaskEdit10", moment},
  };
  VeldRijen rijen(this, instellingen().TaalOffset);
  rijen.Maak({Waardeveld("MaskEdit3", 970, {}, " " + veer, "Label3"), Waardeveld("MaskEdit2", 971, {}, " " + veer, "Label2"),
              Waardeveld("MaskEdit6", 972, {}, " " + rot, "Label9")});
  for (const Groep& g : groepen)
    rijen.Maak({{.naam = g.kop, .soort = VeldSoort::Label, .tekst = g.tekst},
                Waardeveld(g.nMax, 0, {}, "Maximum " + g.eenheid, g.lMax),
                Waardeveld(g.nMin, 0, {}, "Minimum " + g.eenheid, g.lMin)});
  MaskEdit3 = rijen.Vak<QLineEdit>("MaskEdit3");
  MaskEdit2 = rijen.Vak<QLineEdit>("MaskEdit2");
  MaskEdit6 = rijen.Vak<QLineEdit>("MaskEdit6");
  for (QLineEdit* e : {MaskEdit3, MaskEdit2, MaskEdit6}) Filter(e, TekensGetalVrijVast);
  int rij = rijen.Plaats(Velden(), 0, {"MaskEdit3", "MaskEdit2", "MaskEdit6"});
  for (const Groep& g : groepen) {
    *g.max = rijen.Vak<QLineEdit>(g.nMax);
    *g.min = rijen.Vak<QLineEdit>(g.nMin);
    Filter(*g.max, TekensGetalMetSpatie);
    Filter(*g.min, TekensGetalMetSpatie);
    rij = rijen.Plaats(Velden(), rij, {g.kop, g.nMax, g.nMin});
    for (const char* naam : {g.nMax, g.nMin}) grenzen_.push_back(rijen.Bijschrift(naam));
    for (const char* naam : {g.kop, g.nMax, g.nMin}) grenzen_.push_back(rijen.Besturing(naam));
  }
  Activeer();
}

void VerenGenerator2D::Activeer() {
  ZetVolleLijst();
  const bool plastisch = model().VerendeKnopen.PlastischeVeren;
  for (QWidget* w : grenzen_) w->setEnabled(plastisch);
}

bool VerenGenerator2D::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    const bool plastisch = model().VerendeKnopen.PlastischeVeren;
    for (QWidget* w : grenzen_) w->setEnabled(plastisch);
  }
  return GeneratorVenster::event(e);
}

namespace {
Veren2DVelden LeesVerenVelden(const VerenGenerator2D& g) {
  auto t = [](const QLineEdit* e) { return e->text().toStdString(); };
  Veren2DVelden v;
  v.X = t(g.MaskEdit3), v.Y = t(g.MaskEdit2), v.Rot = t(g.MaskEdit6);
  v.MaxX = t(g.MaskEdit4), v.MinX = t(g.MaskEdit5), v.MaxY = t(g.MaskEdit7), v.MinY = t(g.MaskEdit8);
  v.MaxRot = t(g.MaskEdit9), v.MinRot = t(g.MaskEdit10);
  return v;
}
}  // namespace

std::string VerenGenerator2D::ControleerWaarden() {
  return ControleerVeren2DVelden(model(), LeesVerenVelden(*this), instellingen().TaalOffset);
}

bool VerenGenerator2D::Genereer(const std::vector<int>& lijst) {
  const Veren2DVelden v = LeesVerenVelden(*this);
  const int taal = instellingen().TaalOffset;
  int aantal = 0;
  if (!GenereerInTabel(OpenVenster<VerendeKnopenVenster>(), [&](Model& m) { return GenereerVeren2D(m, lijst, v, taal); },
                       aantal))
    return false;
  MeldGegenereerd(983, aantal);
  return true;
}
