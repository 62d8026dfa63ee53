#include "input2d/ui/verengenerator2d.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/eenheden.h"
#include "core/format.h"
#include "core/model.h"
#include "core/modeltypes.h"
#include "core/tabelcellen.h"
#include "core/ui/invoerdocument.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "input2d/knoopgeneratoren.h"
#include "tables/ui/verendeknopenvenster.h"

VerenGenerator2D::VerenGenerator2D(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GeneratorVenster(document, shell, eigenaar, "Form118", true, 4140, 4127, 973, 4000) {
  setObjectName("TForm118");
  setWindowTitle(Q(Tekst(968)));
  setToolTip(Q(Tekst(968)));
  const Model& m = model();
  const std::string F = KrachtEenheidTekst(m.Eenheden), L = LengteEenheidTekst(m.Eenheden);
  const std::string veer = "[" + F + "/" + L + "]", rot = "[" + F + "." + L + "/rad]";
  const std::string kracht = "[" + F + "]", moment = "[" + F + "." + L + "]";
  auto veld = [this](const char* naam, std::string_view tekens) {
    auto* e = new QLineEdit(this);
    e->setObjectName(naam);
    connect(e, &QLineEdit::textEdited, this, [e, tekens](const QString& t) {
      const QString s = Q(GefilterdeCel(t.toStdString(), tekens));
      if (s != t) e->setText(s);
    });
    return e;
  };
  auto label = [this](const char* naam, const std::string& tekst) {
    auto* l = new QLabel(Q(tekst), this);
    l->setObjectName(naam);
    return l;
  };
  MaskEdit3 = veld("MaskEdit3", TekensGetalVrijVast);
  MaskEdit2 = veld("MaskEdit2", TekensGetalVrijVast);
  MaskEdit6 = veld("MaskEdit6", TekensGetalVrijVast);
  Velden()->addWidget(label("Label3", Tekst(970) + " " + veer), 0, 0);
  Velden()->addWidget(MaskEdit3, 0, 1);
  Velden()->addWidget(label("Label2", Tekst(971) + " " + veer), 1, 0);
  Velden()->addWidget(MaskEdit2, 1, 1);
  Velden()->addWidget(label("Label9", Tekst(972) + " " + rot), 2, 0);
  Velden()->addWidget(MaskEdit6, 2, 1);
  struct Groep { const char* kop; int tekst; const char *lMax, *lMin; QLineEdit** max; const char* nMax; QLineEdit** min;
                 const char* nMin; std::string eenheid; };
  const Groep groepen[] = {
      {"Label4", 984, "Label5", "Label8", &MaskEdit4, "MaskEdit4", &MaskEdit5, "MaskEdit5", kracht},
      {"Label10", 813, "Label11", "Label12", &MaskEdit7, "MaskEdit7", &MaskEdit8, "MaskEdit8", kracht},
      {"Label13", 813, "Label14", "Label15", &MaskEdit9, "MaskEdit9", &MaskEdit10, "MaskEdit10", moment},
  };
  int rij = 3;
  for (const Groep& g : groepen) {
    QLabel* kop = label(g.kop, Tekst(g.tekst));
    QLabel* lmax = label(g.lMax, "Maximum " + g.eenheid);
    QLabel* lmin = label(g.lMin, "Minimum " + g.eenheid);
    *g.max = veld(g.nMax, TekensGetalMetSpatie);
    *g.min = veld(g.nMin, TekensGetalMetSpatie);
    Velden()->addWidget(kop, rij++, 0, 1, 2);
    Velden()->addWidget(lmax, rij, 0);
    Velden()->addWidget(*g.max, rij++, 1);
    Velden()->addWidget(lmin, rij, 0);
    Velden()->addWidget(*g.min, rij++, 1);
    for (QWidget* w : {static_cast<QWidget*>(kop), static_cast<QWidget*>(lmax), static_cast<QWidget*>(lmin),
                       static_cast<QWidget*>(*g.max), static_cast<QWidget*>(*g.min)})
      grenzen_.push_back(w);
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
