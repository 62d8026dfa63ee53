/*
 * Gives load tables their shown base case, a check of typed cells and an opening width. The check
 * stops at the first refused cell, reports it and selects it. The chosen width is kept for
 * sizeHint.
 */
#include "windows/ui/staafbelastingtabel.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "core/shell.h"
#include "model/model.h"
#include "windows/ui/stringgrid.h"

int StaafBelastingTabel::Geval() const {
  // The stored index counts from 0: with 3 cases, index 5 gives 3. The inner max keeps clamp's
  // bounds valid when there are no cases, giving 1.
  return std::clamp(sessie().HuidigBasisBelastingGeval + 1, 1, std::max(model().AantalBasisBelastingen, 1));
}

void StaafBelastingTabel::Weiger(const std::string& tekst) {
  if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
  shell().Fout(tekst);
}

bool StaafBelastingTabel::CellenLeesbaar() {
  // Ends an open edit first, so its EditorGesloten signal precedes the check.
  StringGrid1->SluitEditor();
  for (int r = EersteDataRij(); r < StringGrid1->RowCount(); ++r)
    for (int k = StringGrid1->FixedCols(); k < StringGrid1->ColCount(); ++k) {
      if (!IsBewerkt(k, r)) continue;
      const std::string f = CelFout(k, r, StringGrid1->Cel(k, r));
      if (f.empty()) continue;
      Weiger(f);
      StringGrid1->ZetHuidigeCel(k, r);
      return false;
    }
  return true;
}

void StaafBelastingTabel::BijSluiten() {
  // Set before the callback, so NaSluiten already sees Gesloten() as true.
  gesloten_ = true;
  if (NaSluiten) NaSluiten();
}

void StaafBelastingTabel::PasBreedteAan(int smalste) {
  adjustSize();
  const int vol = width();
  StringGrid1->setMinimumWidth(std::min(StringGrid1->minimumWidth(), smalste));
  adjustSize();
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  const int ruimte = s ? s->availableGeometry().width() - 40 : vol;
  // With vol 1500, ruimte 1240 and a shrunken width of 700, this gives 1240.
  voorkeur_ = std::max(width(), std::min(vol, ruimte));
  resize(voorkeur_, height());
}

QSize StaafBelastingTabel::sizeHint() const {
  const QSize s = TabelVenster::sizeHint();
  return {std::max(s.width(), voorkeur_), s.height()};
}
