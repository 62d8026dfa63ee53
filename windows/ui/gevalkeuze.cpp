/*
 * Builds the widgets that show and choose a load case and keeps the tab bar and the list in step.
 * A choice in either runs through Gekozen, which asks Kies and then calls Toon with the new case
 * or the old one. While Vul and Toon change the widgets bezig_ is set, so that their signals do
 * not come back as choices.
 */
#include "windows/ui/gevalkeuze.h"

#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QWidget>

#include "model/model.h"
#include "numbers/format.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"

GevalKeuze::GevalKeuze(const Model& model, QWidget* ouder) : QObject(ouder), model_(model) {
  const int taal = instellingen().TaalOffset;
  Label2 = new QLabel(Q(TResourceLocalizer::Tekst(taal, 377)), ouder);
  Label2->setObjectName("Label2");
  Label3 = new QLabel(ouder);
  Label3->setObjectName("Label3");
  TabSet1 = new QTabBar(ouder);
  TabSet1->setObjectName("TabSet1");
  TabSet1->setExpanding(false);
  TabSet1->setUsesScrollButtons(true);
  TabSet1->setDrawBase(false);
  ComboBox1 = new QComboBox(ouder);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setToolTip(Q(TResourceLocalizer::Tekst(taal, 4574)));
  connect(TabSet1, &QTabBar::currentChanged, this, [this](int i) {
    if (!bezig_ && i >= 0) Gekozen(i + 1);
  });
  connect(ComboBox1, &QComboBox::activated, this, [this](int i) {
    if (!bezig_ && i >= 0) Gekozen(i + 1);
  });
}

void GevalKeuze::Vul(int aantal, int geval) {
  bezig_ = true;
  const int taal = instellingen().TaalOffset;
  while (TabSet1->count() > 0) TabSet1->removeTab(TabSet1->count() - 1);
  ComboBox1->clear();
  for (int k = 1; k <= aantal; ++k) {
    TabSet1->addTab(Q(TResourceLocalizer::Tekst(taal, 1399) + std::to_string(k)));
    ComboBox1->addItem(Q(std::to_string(k)));
  }
  bezig_ = false;
  Toon(geval);
}

void GevalKeuze::Toon(int geval) {
  bezig_ = true;
  geval_ = geval;
  TabSet1->setCurrentIndex(geval - 1);
  ComboBox1->setCurrentIndex(geval - 1);
  Label3->setText(Q(StrInt(geval, 3)));
  // The description of the case as the tab's hint.
  const auto& t = model_.BasisBelastingTeksten;
  // The descriptions are indexed by the case number itself: case 1 needs t[1], so a list of size 1
  // gives no hint.
  TabSet1->setToolTip(geval >= 1 && static_cast<std::size_t>(geval) < t.size() ? Q(t[static_cast<std::size_t>(geval)]) : QString());
  bezig_ = false;
}

void GevalKeuze::Gekozen(int geval) {
  // The case already shown is not asked for again.
  if (geval == geval_) {
    Toon(geval);
    return;
  }
  const int oud = geval_;
  if (Kies && !Kies(geval)) {
    // The clicked widget has already moved by now; Toon puts both back on the old case.
    Toon(oud);
    return;
  }
  Toon(geval);
}
