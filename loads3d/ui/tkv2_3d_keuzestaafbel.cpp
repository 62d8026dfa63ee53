/*
 * Lets the user pick a kind of bar load in a 3D model and opens what belongs to it. The shared
 * behaviour sits in the base class; this code supplies the five kinds, builds the table for kinds
 * 1 to 4, and sends the earthquake kind to a function set from outside. The colouring asks the
 * model which kinds hold loads.
 */
#include "loads3d/ui/tkv2_3d_keuzestaafbel.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/ui/qtekst.h"
#include "core/ui/staafbelastingtabel.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/tdriedpuntlastinvoer.h"
#include "loads3d/ui/tform101.h"
#include "loads3d/ui/tform3dwilbel.h"
#include "loads3d/ui/tkv2_3dtempbel.h"

TKV2_3D_Keuzestaafbel* TKV2_3D_Keuzestaafbel::KV2_3D_Keuzestaafbel = nullptr;
std::function<void()> TKV2_3D_Keuzestaafbel::AardbevingVenster;

namespace {

std::string NietBeschikbaar() {
  return EigenTekst(instellingen().TaalOffset, "Het venster van de aardbevingsbelasting is nog niet beschikbaar.",
                    "The earthquake load window is not available yet.",
                    "Das Fenster der Erdbebenlast ist noch nicht verfügbar.");
}

}  // namespace

TKV2_3D_Keuzestaafbel::TKV2_3D_Keuzestaafbel(Shell& shell, QMdiArea* werkblad, QWidget* parent)
    : BelastingSoortKiezer(shell, werkblad, parent, "TKV2_3D_Keuzestaafbel", "KV2_3D_Keuzestaafbel", 4) {
  KV2_3D_Keuzestaafbel = this;  // 3D bar-load chooser
  auto* r = new QVBoxLayout(this);
  MaakKop(r);
  const std::vector<QRadioButton*> knoppen = MaakSoortKnoppen({2566, 3236, 2570, 3237, 4616});
  // The created buttons count from 0 and RadioButton from 1, so that its index is the kind itself;
  // slot 0 stays null.
  for (int k = 1; k <= 5; ++k) {
    RadioButton[static_cast<std::size_t>(k)] = knoppen[static_cast<std::size_t>(k - 1)];
    r->addWidget(RadioButton[static_cast<std::size_t>(k)]);
  }
  MaakOpenKnop(r);
  MaakOnderkant(r);
  // Must come after the loop, since it uses all five button pointers.
  KleurenStaafbelastingen();
}

TKV2_3D_Keuzestaafbel::~TKV2_3D_Keuzestaafbel() {
  // A newer chooser may have taken over the pointer already; only the one it still names may clear
  // it.
  if (KV2_3D_Keuzestaafbel == this) KV2_3D_Keuzestaafbel = nullptr;
}

void TKV2_3D_Keuzestaafbel::OpenZonderTabel(int) {
  // The earthquake kind.
  if (AardbevingVenster)
    AardbevingVenster();
  else
    shell_.Informatie(NietBeschikbaar());
}

StaafBelastingTabel* TKV2_3D_Keuzestaafbel::MaakTabel(int soort) {
  switch (soort) {
    case 1: return new TForm101(shell_);
    case 2: return new TKv2_3DTempBel(shell_);
    case 3: return new TDrieDPuntLastInvoer(shell_);
    // This is kind 4. Any unexpected number would end up here as well, so a new kind needs a case
    // of its own.
    default: return new TForm3DWilBel(shell_);
  }
}

void TKV2_3D_Keuzestaafbel::KleurenStaafbelastingen() {
  const std::array<bool, 5> aanwezig = AanwezigeStaafbelastingen3D(model());
  for (int k = 1; k <= 5; ++k) {
    const bool a = aanwezig[static_cast<std::size_t>(k - 1)];
    QRadioButton* b = RadioButton[static_cast<std::size_t>(k)];
    KleurSoort(b, a);
    if (k == 5 && !AardbevingVenster) b->setToolTip(b->toolTip() + Q("; " + NietBeschikbaar()));
  }
}
