#include "mainwindow/menustaat.h"

#include <initializer_list>
#include <stdexcept>

#include "core/model.h"
#include "mainwindow/hoofdmenutabel.h"

MenuToestand::MenuToestand() {
  for (const MenuRegel& r : HoofdmenuRegels()) {
    if (r.naam == nullptr || *r.naam == '\0') continue;
    ItemToestand t;
    t.zichtbaar = (r.vlaggen & menuvlag::Verborgen) == 0;
    t.aan = (r.vlaggen & menuvlag::Uit) == 0;
    t.vink = (r.vlaggen & menuvlag::Aangevinkt) != 0;
    items_[r.naam] = t;
  }
  for (const BesturingsRegel& k : WerkbalkKnoppen()) items_[k.naam] = ItemToestand{};
}

ItemToestand& MenuToestand::operator[](const std::string& naam) {
  const auto it = items_.find(naam);
  if (it == items_.end()) throw std::out_of_range("No menu item " + naam);
  return it->second;
}

const ItemToestand& MenuToestand::operator[](const std::string& naam) const {
  const auto it = items_.find(naam);
  if (it == items_.end()) throw std::out_of_range("No menu item " + naam);
  return it->second;
}

namespace {

using Namen = std::initializer_list<const char*>;

void Aan(MenuToestand& t, Namen namen, bool aan) {
  for (const char* n : namen) t[n].aan = aan;
}
void Zichtbaar(MenuToestand& t, Namen namen, bool zichtbaar) {
  for (const char* n : namen) t[n].zichtbaar = zichtbaar;
}

bool Is3D(const Model& m) { return m.ProgrammaModus != "Kalvo2D"; }
bool Aardbeving3D(const Model& m) { return Is3D(m) && m.Aardbeving.Ingeschakeld; }

// The natural-frequency state: no loads, masses and the eigenfrequency output instead.
void MenuCodesEigenfrequenties(MenuToestand& t) {
  t.Panel2Tekst = 7;
  Aan(t,
      {"Belastiggevallen", "Excentrischeaansluitingen1", "Knoopbelastingen1", "Staafbelastingen1",
       "plotStaafbelastingen1", "plotKnoopbelastingen1", "Aardstaafaansluitingen1",
       "Verendondersteundeknopen1", "Verendondersteundestaven1", "ToolButton8", "ToolButton9",
       "Gekoppeldeknopen1", "Invloedslijnen1", "ToolButton11", "ToolButton12"},
      false);
  Zichtbaar(t, {"Geconcentreerdemassas1", "Eigenfrequenties1", "EigenfrequentiesAnimatie1"}, true);
  Zichtbaar(t, {"Vervormingen1", "Grafisch1", "Numeriek1", "Invloedslijnen2", "N16"}, false);
}

constexpr const char* kInvoerItems[] = {
    "TekstBovenUitvoer",      "Coordinaten",           "Liggingstaven",
    "Staafeigenschappen1",    "Opgelegdeverplaatsingen1", "Aardstaafaansluitingen1",
    "Excentrischeaansluitingen1", "Knoopbelastingen1", "Staafbelastingen1",
    "Verendondersteundestaven1", "Basisbelastinggevallen1", "BelastingCombinaties1",
    "Geconcentreerdemassas1", "Gekoppeldeknopen1",     "Invloedslijnen1",
    "Verendondersteundeknopen1"};

}  // namespace

bool NietLineair(const Model& m) {
  return m.GeometrischNietLineair2D || m.GeometrischNietLineair3D ||
         m.PlastischeScharnierenBerekenen ||
         (m.AantalVerendeKnopen > 0 && m.VerendeKnopen.PlastischeVeren);
}

void MenuCodesStatisch(MenuToestand& t, const Model& m, bool berekeningUitgevoerdStatisch) {
  const bool invloedslijnen = m.AantalInvloedslijnen > 0;

  // 1. What every static kind has: the load input and the load plots.
  Zichtbaar(t, {"N16"}, true);
  Aan(t,
      {"Belastiggevallen", "Excentrischeaansluitingen1", "Knoopbelastingen1", "Staafbelastingen1",
       "plotStaafbelastingen1", "plotKnoopbelastingen1", "Aardstaafaansluitingen1",
       "Verendondersteundestaven1", "Verendondersteundeknopen1", "ToolButton7"},
      true);
  if (!invloedslijnen)
    Aan(t, {"ToolButton8", "ToolButton9", "plotStaafbelastingen1", "plotKnoopbelastingen1"}, true);
  Zichtbaar(t, {"Geconcentreerdemassas1", "Eigenfrequenties1", "EigenfrequentiesAnimatie1"}, false);
  Zichtbaar(t, {"Vervormingen1"}, true);
  Aan(t, {"ToolButton11", "ToolButton12"}, false);
  Aan(t, {"InvoerControle"}, true);

  if (invloedslijnen) {
    // 2. Influence lines: their own output only; loads come from the load train.
    Zichtbaar(t,
              {"Grafisch1", "Numeriek1", "N13", "Totalekalvora1", "Omhullenden1",
               "Combinatiestaaf1", "perStaaf1", "Vervormingen1", "N16"},
              false);
    Zichtbaar(t, {"Invloedslijnen2"}, true);
    Aan(t, {"Invloedslijnen2"}, false);
    Aan(t, {"Invloedslijnen1"}, true);
    Aan(t,
        {"Gekoppeldeknopen1", "ToolButton8", "ToolButton9", "plotStaafbelastingen1",
         "plotKnoopbelastingen1", "Belastiggevallen", "Knoopbelastingen1", "Staafbelastingen1"},
        false);
    t.Panel2Tekst = 82;
  } else {
    // 3. Loads, combinations and the whole output menu (usable after a calculation).
    Zichtbaar(t, {"Grafisch1", "Numeriek1"}, true);
    Aan(t, {"Grafisch1", "Numeriek1"}, false);
    Zichtbaar(t, {"Invloedslijnen2"}, false);
    Zichtbaar(t,
              {"N13", "Totalekalvora1", "Omhullenden1", "Combinatiestaaf1", "perStaaf1",
               "Vervormingen1"},
              true);
    Aan(t,
        {"Invloedslijnen1", "Gekoppeldeknopen1", "ToolButton7", "ToolButton8", "ToolButton9",
         "plotStaafbelastingen1", "plotKnoopbelastingen1", "Belastiggevallen",
         "Knoopbelastingen1", "Staafbelastingen1"},
        true);
    if (NietLineair(m)) {
      // A non-linear calculation forms no combinations and has no influence lines.
      t.Panel2Tekst = 5;
      Aan(t, {"BelastingCombinaties1", "Invloedslijnen1", "Omhullenden1"}, false);
    } else {
      t.Panel2Tekst = m.Aardbeving.Ingeschakeld ? 4833 : 6;
      Aan(t, {"BelastingCombinaties1", "Invloedslijnen1"}, true);
      Zichtbaar(t, {"Omhullenden1"}, true);
    }
    Zichtbaar(t, {"N16"}, true);
  }

  // 4.
  Aan(t, {"Verendondersteundestaven1"}, true);

  // 5. After a static calculation the output can be used. The input stays open after an
  //    influence-line run as well: the run worked on a copy, so the lines, the load train
  //    and the frame can still be changed or removed (the input menu warns once that the
  //    results no longer match).
  if (berekeningUitgevoerdStatisch) {
    if (invloedslijnen) {
      Aan(t, {"Invloedslijnen2", "ToolButton12"}, true);
    } else {
      Aan(t,
          {"Grafisch1", "Totalekalvora1", "Combinatiestaaf1", "perStaaf1", "ToolButton11",
           "ToolButton12", "Numeriek1"},
          true);
    }
  }

  // 6. 3D: eccentric connections only in a static calculation without earthquake.
  if (Is3D(m)) {
    t["Excentrischeaansluitingen1"].aan = !m.Aardbeving.Ingeschakeld && m.StatischeBerekening3D;
    if (m.GeometrischNietLineair3D) t.Panel2Tekst = 5;
  }
}

void InstellenMenuCodes(MenuToestand& t, const Model& m, bool berekeningUitgevoerdStatisch,
                        bool statisch) {
  if (Aardbeving3D(m)) {
    MenuCodesStatisch(t, m, berekeningUitgevoerdStatisch);
    t["Geconcentreerdemassas1"].zichtbaar = true;  // the earthquake case needs the masses
  } else if (statisch) {
    MenuCodesStatisch(t, m, berekeningUitgevoerdStatisch);
  } else {
    MenuCodesEigenfrequenties(t);
  }
}

void MenuInstellen3D(MenuToestand& t, const Model& m) {
  const bool drieD = Is3D(m);
  Zichtbaar(t, {"Excentrischeaansluitingen1", "Verendondersteundeknopen1", "Verendondersteundestaven1"},
            true);
  Zichtbaar(t,
            {"Invloedslijnen1", "Gekoppeldeknopen1", "Wizarddoorgaandebalk1",
             "Wizardverendondersteundedoogaandebalken1"},
            !drieD);
  Zichtbaar(t, {"Wizardbalkrooster1"}, drieD);
  if (drieD) Zichtbaar(t, {"Geconcentreerdemassas1"}, false);
}

void AlleInvoerChecked(MenuToestand& t) {
  for (const char* n : kInvoerItems) t[n].vink = true;
}

void AlleInvoerUNChecked(MenuToestand& t) {
  for (const char* n : kInvoerItems) t[n].vink = false;
}

void AlleInvoerEnabled(MenuToestand& t) {
  Aan(t,
      {"TekstBovenUitvoer", "Belastiggevallen", "Coordinaten", "Liggingstaven",
       "Staafeigenschappen1", "Opgelegdeverplaatsingen1", "Aardstaafaansluitingen1",
       "Excentrischeaansluitingen1", "Knoopbelastingen1", "Staafbelastingen1",
       "Verendondersteundeknopen1", "Verendondersteundestaven1", "Gekoppeldeknopen1"},
      true);
}
