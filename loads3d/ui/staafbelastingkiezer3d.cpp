/*
 * Lets the user pick a kind of 3D bar load with radio buttons and supplies the window that goes
 * with it. The base class makes the shared controls; this class gives it the button texts, and
 * makes the table for a kind in MaakTabel or opens the earthquake window in OpenZonderTabel.
 * KleurenStaafbelastingen marks the kinds according to the loads present in the model.
 */
#include "loads3d/ui/staafbelastingkiezer3d.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/shell.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/puntlastvenster3d.h"
#include "loads3d/ui/temperatuurbelastingvenster3d.h"
#include "loads3d/ui/verdeeldebelastingvenster3d.h"
#include "loads3d/ui/willekeurigebelastingvenster3d.h"
#include "model/model.h"
#include "model/staaflastsoort3d.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/staafbelastingtabel.h"
#include "windows/ui/vensterdiensten.h"

namespace {

std::string NietBeschikbaar() {
  return EigenTekst(instellingen().TaalOffset, "Het venster van de aardbevingsbelasting is nog niet beschikbaar.",
                    "The earthquake load window is not available yet.",
                    "Das Fenster der Erdbebenlast ist noch nicht verfügbar.");
}

}  // namespace

StaafBelastingKiezer3D::StaafBelastingKiezer3D(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell,
                                               QMdiArea* werkblad, QWidget* parent)
    : BelastingSoortKiezer(document, diensten, shell, werkblad, parent, "TKV2_3D_Keuzestaafbel", "KV2_3D_Keuzestaafbel",
                           static_cast<int>(kStaafLastSoorten3D.size()) - 1) {
  MeldOpen(this);  // 3D bar-load chooser
  auto* r = new QVBoxLayout(this);
  MaakKop(r);
  const std::vector<QRadioButton*> knoppen = MaakSoortKnoppen({2566, 3236, 2570, 3237, 4616});
  for (int k = 1; k <= 5; ++k) {
    // RadioButton is filled from index 1 so that its index is the button's number, while the list
    // of buttons starts at 0: button 1 is knoppen[0].
    RadioButton[static_cast<std::size_t>(k)] = knoppen[static_cast<std::size_t>(k - 1)];
    r->addWidget(RadioButton[static_cast<std::size_t>(k)]);
  }
  MaakOpenKnop(r);
  MaakOnderkant(r);
  KleurenStaafbelastingen();
}

StaafBelastingKiezer3D::~StaafBelastingKiezer3D() {
  MeldGesloten(this);
}

void StaafBelastingKiezer3D::OpenZonderTabel(int) {
  // The earthquake kind.
  if (diensten_.OpenAardbevingsBelasting)
    diensten_.OpenAardbevingsBelasting();
  else
    shell_.Informatie(NietBeschikbaar());
}

StaafBelastingTabel* StaafBelastingKiezer3D::MaakTabel(int soort) {
  using S = StaafLastSoort3D;
  // The switch has no default, so a compiler can warn when a new kind is left out. The return
  // below it covers a number that matches no kind. The tables are made without a parent widget.
  switch (static_cast<S>(soort)) {
    case S::EigenGewicht: return nullptr;  // no button
    case S::Verdeeld: return new VerdeeldeBelastingVenster3D(document(), diensten_, shell_);
    case S::Temperatuur: return new TemperatuurBelastingVenster3D(document(), shell_);
    case S::Punt: return new PuntLastVenster3D(document(), shell_);
    case S::Willekeurig: return new WillekeurigeBelastingVenster3D(document(), shell_);
  }
  return nullptr;
}

void StaafBelastingKiezer3D::KleurenStaafbelastingen() {
  const std::array<bool, 5> aanwezig = AanwezigeStaafbelastingen3D(model());
  for (int k = 1; k <= 5; ++k) {
    // Entry k - 1 of the array belongs to button k, so the order of the kinds there must match
    // that of the buttons.
    const bool a = aanwezig[static_cast<std::size_t>(k - 1)];
    QRadioButton* b = RadioButton[static_cast<std::size_t>(k)];
    KleurSoort(b, a);
    if (k == 5 && !diensten_.OpenAardbevingsBelasting) b->setToolTip(b->toolTip() + Q("; " + NietBeschikbaar()));
  }
}
