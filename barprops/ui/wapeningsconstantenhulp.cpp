/*
 * Builds the group boxes of the reinforcement constants, in which each line is a label, a field
 * and a text in three grid columns. The caller makes the fields first with ConstanteVeld, passes
 * their array to Groep or HoekenGroep, and ends with Afronden, which sets the groups beside the
 * explanation.
 */
#include "barprops/ui/wapeningsconstantenhulp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "numbers/format.h"

namespace wapeningsconstanten {

QLabel* Titel(const std::string& tekst, QWidget* ouder) { return gegevenshulp::Vet(tekst, ouder); }

QGroupBox* Groep(QWidget* ouder, const std::string& titel, const std::vector<Regel>& regels, QLineEdit* const* edits) {
  auto* g = new QGroupBox(Q(titel), ouder);
  auto* l = new QGridLayout(g);
  int r = 0;
  for (const Regel& rg : regels) {
    // A formula without a field spans the row, so that the fields stay in one column.
    if (rg.veld < 0) {
      l->addWidget(new QLabel(Q(rg.voor), g), r++, 0, 1, 3);
      continue;
    }
    l->addWidget(new QLabel(Q(rg.voor), g), r, 0);
    // The layout moves the field into this group box, so a field can stand in one line only. The
    // index is used unchecked and must lie within `edits`.
    l->addWidget(edits[rg.veld], r, 1);
    if (!rg.na.empty()) l->addWidget(new QLabel(Q(rg.na), g), r, 2);
    ++r;
  }
  l->setColumnStretch(2, 1);
  // The fields of every group in one column.
  l->setColumnMinimumWidth(0, g->fontMetrics().horizontalAdvance("CRd,c = 00"));
  return g;
}

QLineEdit* ConstanteVeld(QWidget* ouder, int i, bool hoek) {
  auto* e = new QLineEdit(ouder);
  // Names count from 1: field 0 is "Edit1".
  e->setObjectName(QString("Edit%1").arg(i + 1));
  e->setAlignment(Qt::AlignRight);
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(hoek ? "000000000" : "00000000") + 12);
  return e;
}

// Three decimals, with the padding of the fixed width trimmed: 1.5 gives "1.500" and an angle of
// 45 gives "45.000".
std::string Getal(double x, bool hoek) { return Bijgesneden(StrFixed(x, hoek ? 6 : 5, 3)); }

std::string DrukTitel(int to) { return E(to, "Beton DRUKsterkte", "Concrete COMPRESSION strength", "Beton DRUCKfestigkeit"); }
std::string TrekTitel(int to) { return E(to, "Beton TREKsterkte", "Concrete TENSION strength", "Beton ZUGfestigkeit"); }
std::string StaalTitel(int to) { return E(to, "Wapeningsstaal", "Reinforcement steel", "Betonstahl"); }
std::string SchuifTitel(int to) { return E(to, "Controle schuifsterkte", "Check shear strength", "Nachweis Querkrafttragfähigkeit"); }

QGroupBox* HoekenGroep(QWidget* ouder, int to, const std::string& graden, QLineEdit* const* edits, int alfa,
                       const std::string& naAlfa, const std::string& naTheta) {
  // θ always takes the field after α, so `alfa` + 1 must exist in `edits`.
  return Groep(ouder,
               E(to, "Voor dwarskrachtwapening indien nodig", "For shear reinforcement if necessary",
                 "Für Schubbewehrung, falls erforderlich"),
               {{"α =", alfa,
                 graden + "  " +
                     E(to, "hoek dwarskrachtwapening met staafas", "angle shear reinforcement with beam axis",
                       "Winkel der Schubbewehrung zur Balkenachse") +
                     naAlfa},
                {"θ =", alfa + 1,
                 graden + "  " +
                     E(to, "hoek drukdiagonaal in beton met staafas", "angle compression diagonal in concrete with beam axis",
                       "Winkel der Druckstrebe im Beton zur Balkenachse") +
                     naTheta}},
               edits);
}

QPushButton* Afronden(QVBoxLayout* v, QVBoxLayout* links, QGroupBox* uitleg, QVBoxLayout* ul, const std::string& standaard) {
  // The stretch goes in before the button and so pushes it to the bottom of the explanation.
  ul->addStretch(1);
  auto* b = new QPushButton(Q(standaard), uitleg);
  b->setObjectName("BitBtn4");
  ul->addWidget(b);
  auto* rij = new QHBoxLayout();
  // The groups take the spare width, as the explanation is added without a stretch.
  rij->addLayout(links, 1);
  rij->addWidget(uitleg);
  v->addLayout(rij);
  return b;
}

}  // namespace wapeningsconstanten
