/*
 * Works out which menu items and tool buttons are visible, enabled and checked for a given model.
 * The state sits in a MenuToestand, a map by item name that starts from the menu table and is then
 * changed in place by the rule functions. InstellenMenuCodes chooses between the static and the
 * natural-frequency rules, MenuInstellen3D shows or hides what depends on the dimension, and the
 * check marks follow the data in the model. Later steps overrule earlier ones, so their order is
 * part of the rules. An item that a function does not name keeps the state an earlier call gave
 * it.
 */
#include "mainwindow/menustaat.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mainwindow/hoofdmenutabel.h"
#include "model/model.h"
#include "model/staaflastsoort2d.h"
#include "model/staaflastsoort3d.h"

MenuToestand::MenuToestand() {
  for (const MenuRegel& r : HoofdmenuRegels()) {
    // Unnamed separators cannot be looked up and get no entry; a separator with a name does.
    if (r.naam == nullptr || *r.naam == '\0') continue;
    ItemToestand t;
    t.zichtbaar = (r.vlaggen & menuvlag::Verborgen) == 0;
    t.aan = (r.vlaggen & menuvlag::Uit) == 0;
    // The check mark follows Aangevinkt, not Vink, which only says that the item can carry one.
    // Flags 10 (2 + 8) thus give an item that is hidden, enabled and unchecked.
    t.vink = (r.vlaggen & menuvlag::Aangevinkt) != 0;
    items_[r.naam] = t;
  }
  for (const BesturingsRegel& k : WerkbalkKnoppen()) items_[k.naam] = ItemToestand{};
}

ItemToestand& MenuToestand::operator[](const std::string& naam) {
  const auto it = items_.find(naam);
  // The lookup avoids the map's own operator[], which would quietly add an unknown name; a
  // misspelt name in a rule throws instead.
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
  // An unknown name throws halfway through the list, with the names before it already changed.
  for (const char* n : namen) t[n].aan = aan;
}
void Zichtbaar(MenuToestand& t, Namen namen, bool zichtbaar) {
  for (const char* n : namen) t[n].zichtbaar = zichtbaar;
}

// Every mode other than "Kalvo2D" follows the 3D rules here.
bool Is3DMenustaat(const Model& m) { return m.ProgrammaModus != "Kalvo2D"; }
bool Aardbeving3D(const Model& m) { return Is3DMenustaat(m) && m.Aardbeving.Ingeschakeld; }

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
  // MenuCodesStatisch sets the visibility of these items again, so the menu can move between the
  // two kinds in either direction.
  Zichtbaar(t, {"Vervormingen1", "Grafisch1", "Numeriek1", "Invloedslijnen2", "N16"}, false);
}

// InvoerItemsMetGegevens holds the same sixteen names. An item added here alone would be marked by
// AlleInvoerChecked but never updated by InvoerVinken.
constexpr const char* kInvoerItems[] = {
    "TekstBovenUitvoer",      "Coordinaten",           "Liggingstaven",
    "Staafeigenschappen1",    "Opgelegdeverplaatsingen1", "Aardstaafaansluitingen1",
    "Excentrischeaansluitingen1", "Knoopbelastingen1", "Staafbelastingen1",
    "Verendondersteundestaven1", "Basisbelastinggevallen1", "BelastingCombinaties1",
    "Geconcentreerdemassas1", "Gekoppeldeknopen1",     "Invloedslijnen1",
    "Verendondersteundeknopen1"};

}  // namespace

// The 2D and 3D flags both count whatever the mode is. Plastic springs count only while there are
// spring-supported nodes, so a flag left on without such nodes has no effect.
bool NietLineair(const Model& m) {
  return m.GeometrischNietLineair2D || m.GeometrischNietLineair3D ||
         m.PlastischeScharnierenBerekenen ||
         (m.AantalVerendeKnopen > 0 && m.VerendeKnopen.PlastischeVeren);
}

void MenuCodesStatisch(MenuToestand& t, const Model& m, bool berekeningUitgevoerdStatisch) {
  const bool invloedslijnen = m.AantalInvloedslijnen > 0;

  // 1. What every static kind has: the load input and the load plots.
  Zichtbaar(t, {"N16"}, true);
  // Clears the explanation that the non-linear branch below may have set in an earlier call;
  // otherwise it would stay after the model became linear again.
  t["Omhullenden1"].hint = 0;
  Aan(t,
      {"Belastiggevallen", "Excentrischeaansluitingen1", "Knoopbelastingen1", "Staafbelastingen1",
       "plotStaafbelastingen1", "plotKnoopbelastingen1", "Aardstaafaansluitingen1",
       "Verendondersteundestaven1", "Verendondersteundeknopen1", "ToolButton7"},
      true);
  if (!invloedslijnen)
    Aan(t, {"ToolButton8", "ToolButton9", "plotStaafbelastingen1", "plotKnoopbelastingen1"}, true);
  Zichtbaar(t, {"Geconcentreerdemassas1", "Eigenfrequenties1", "EigenfrequentiesAnimatie1"}, false);
  Zichtbaar(t, {"Vervormingen1"}, true);
  // Step 5 switches these on again when there are results.
  Aan(t, {"ToolButton11", "ToolButton12"}, false);
  Aan(t, {"InvoerControle"}, true);

  if (invloedslijnen) {
    // 2. Influence lines: their own output only; loads come from the load train.
    Zichtbaar(t,
              {"Grafisch1", "Numeriek1", "N13", "Totalekalvora1", "Omhullenden1",
               "Combinatiestaaf1", "perStaaf1", "Vervormingen1", "N16"},
              false);
    Zichtbaar(t, {"Invloedslijnen2"}, true);
    // Shown but greyed until step 5 finds that a calculation was made.
    Aan(t, {"Invloedslijnen2"}, false);
    // Needed because the natural-frequency and non-linear rules switch this item off, and it would
    // otherwise stay off.
    Aan(t, {"Invloedslijnen1"}, true);
    // Overrules the load items that step 1 enabled, so this has to come after it.
    Aan(t,
        {"Gekoppeldeknopen1", "ToolButton8", "ToolButton9", "plotStaafbelastingen1",
         "plotKnoopbelastingen1", "Belastiggevallen", "Knoopbelastingen1", "Staafbelastingen1"},
        false);
    t.Panel2Tekst = 82;
  } else {
    // 3. Loads, combinations and the whole output menu (usable after a calculation).
    Zichtbaar(t, {"Grafisch1", "Numeriek1"}, true);
    // Results of an earlier run do not keep the output open: a call without a finished calculation
    // greys both items, and step 5 alone enables them.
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
      // Its hint says why: such a run calculates one base case, and there is nothing to
      // envelop.
      t["Omhullenden1"].hint = 3862;
    } else {
      t.Panel2Tekst = m.Aardbeving.Ingeschakeld ? 4833 : 6;
      Aan(t, {"BelastingCombinaties1", "Invloedslijnen1"}, true);
      // One base case without earthquake gives 1 and greys the item; the same case with earthquake
      // gives 2 and leaves it usable.
      Zichtbaar(t, {"Omhullenden1"}, true);
      // Envelopes per bar need more than one case to envelop (the earthquake case counts),
      // also after a non-linear calculation switched them off.
      Aan(t, {"Omhullenden1"}, m.AantalBasisBelastingen + (m.Aardbeving.Ingeschakeld ? 1 : 0) != 1);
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
      // ToolButton11 stays off after an influence-line run, as step 1 left it.
      Aan(t, {"Invloedslijnen2", "ToolButton12"}, true);
    } else {
      Aan(t,
          {"Grafisch1", "Totalekalvora1", "Combinatiestaaf1", "perStaaf1", "ToolButton11",
           "ToolButton12", "Numeriek1"},
          true);
    }
  }

  // 6. 3D: eccentric connections only in a static calculation without earthquake.
  if (Is3DMenustaat(m)) {
    // Replaces the plain "enabled" of step 1 in both directions, so it must run after that step.
    t["Excentrischeaansluitingen1"].aan = !m.Aardbeving.Ingeschakeld && m.StatischeBerekening3D;
    // Without influence lines NietLineair has already led to this text; the line matters when
    // influence lines put 82 there.
    if (m.GeometrischNietLineair3D) t.Panel2Tekst = 5;
  }
}

void InstellenMenuCodes(MenuToestand& t, const Model& m, bool berekeningUitgevoerdStatisch,
                        bool statisch) {
  // Tested before `statisch`, so a 3D model with earthquake gets the static menu even when the
  // caller passes false.
  if (Aardbeving3D(m)) {
    MenuCodesStatisch(t, m, berekeningUitgevoerdStatisch);
    // Has to follow the call above, whose first step hides this item.
    t["Geconcentreerdemassas1"].zichtbaar = true;  // the earthquake case needs the masses
  } else if (statisch) {
    MenuCodesStatisch(t, m, berekeningUitgevoerdStatisch);
  } else {
    MenuCodesEigenfrequenties(t);
  }
}

void MenuInstellen3D(MenuToestand& t, const Model& m) {
  const bool drieD = Is3DMenustaat(m);
  Zichtbaar(t, {"Excentrischeaansluitingen1", "Verendondersteundeknopen1", "Verendondersteundestaven1"},
            true);
  Zichtbaar(t,
            {"Invloedslijnen1", "Gekoppeldeknopen1", "Wizarddoorgaandebalk1",
             "Wizardverendondersteundedoogaandebalken1"},
            !drieD);
  Zichtbaar(t, {"Wizardbalkrooster1"}, drieD);
  // Hides only; in 2D the item keeps what the calculation kind gave it. In 3D InstellenMenuCodes
  // shows it for earthquake and natural frequencies, so running this function afterwards would
  // take it away again.
  if (drieD) Zichtbaar(t, {"Geconcentreerdemassas1"}, false);
}

void AlleInvoerChecked(MenuToestand& t) {
  for (const char* n : kInvoerItems) t[n].vink = true;
}

void AlleInvoerUNChecked(MenuToestand& t) {
  for (const char* n : kInvoerItems) t[n].vink = false;
}

void AlleInvoerEnabled(MenuToestand& t) {
  // Looks at neither the model nor the calculation kind: after the natural-frequency rules it
  // would reopen the load input. Base load cases, combinations, masses and influence lines are not
  // in the list and keep their state.
  Aan(t,
      {"TekstBovenUitvoer", "Belastiggevallen", "Coordinaten", "Liggingstaven",
       "Staafeigenschappen1", "Opgelegdeverplaatsingen1", "Aardstaafaansluitingen1",
       "Excentrischeaansluitingen1", "Knoopbelastingen1", "Staafbelastingen1",
       "Verendondersteundeknopen1", "Verendondersteundestaven1", "Gekoppeldeknopen1"},
      true);
}

namespace {

bool EenNietNul(const TBereik& aantallen) {
  return std::any_of(aantallen.begin(), aantallen.end(), [](int n) { return n > 0; });
}

template <typename Rijen>
bool WaardeNietNul(const Rijen& rijen) {
  for (const auto& rij : rijen)
    for (double x : rij)
      if (x != 0) return true;
  return false;
}

bool OpleggingAanwezig(const Model& m) {
  // Row 0 is never read; a value below the sentinel is a prescribed direction.
  for (std::size_t k = 1; k < m.Opleggingen.size(); ++k)
    for (double x : m.Opleggingen[k])
      if (x < VrijGrens) return true;
  return false;
}

bool AansluitingAanwezig(const Model& m) {
  // In 3D an end counts as fixed when its code is unset or V, so a bar needs one end with another
  // code to count. In 2D any stiffness below the sentinel is enough, a hinge with stiffness 0
  // included.
  if (Is3DMenustaat(m))
    return std::any_of(m.Scharniercodes3D.begin(), m.Scharniercodes3D.end(), [](const SC3DPR& c) {
      auto vast = [](char x) { return x == '\0' || x == 'V' || x == 'v'; };
      return !vast(c.IKnoop) || !vast(c.JKnoop);
    });
  for (const TStaafAansluitingen& a : m.StaafAansluitingen)
    for (double k : a.AanSluitStijfheid)
      if (k < VrijGrens) return true;  // the sentinel is a rigid end
  return false;
}

bool StaafBelastingAanwezig(const Model& m) {
  // Both the 2D and the 3D kinds are tried whatever the mode, so the mark reports stored loads,
  // not just those of the current mode.
  for (StaafLastSoort2D soort : kStaafLastSoorten2D)
    if (HeeftStaafLasten2D(m, soort)) return true;
  for (StaafLastSoort3D soort : kStaafLastSoorten3D)
    if (HeeftStaafLasten3D(m, soort)) return true;
  return false;
}

// The input items of InvoerVinken and whether `m` holds their data.
std::vector<std::pair<const char*, bool>> InvoerItemsMetGegevens(const Model& m) {
  // Properties, connections and bar loads mean nothing without bars, so tables still filled after
  // the last bar is gone set no mark.
  const bool staven = m.AantalStaven > 0;
  return {
      {"TekstBovenUitvoer", !m.KopTekst.empty()},
      {"Coordinaten", m.AantalKnopen > 0},
      {"Liggingstaven", staven},
      {"Staafeigenschappen1", staven},
      {"Opgelegdeverplaatsingen1", OpleggingAanwezig(m)},
      {"Aardstaafaansluitingen1", staven && AansluitingAanwezig(m)},
      {"Excentrischeaansluitingen1", Is3DMenustaat(m) ? Excentriciteiten3DAanwezig(m) : Excentriciteiten2DAanwezig(m)},
      {"Knoopbelastingen1", EenNietNul(m.AantalKnoopBelastingen) || WaardeNietNul(m.KnoopBelastingen)},
      {"Staafbelastingen1", staven && StaafBelastingAanwezig(m)},
      {"Verendondersteundestaven1", BeddingAanwezig(m)},
      {"Basisbelastinggevallen1", m.AantalBasisBelastingen > 0},
      {"BelastingCombinaties1", m.AantalCombinaties > 0},
      {"Geconcentreerdemassas1", MassasAanwezig(m)},
      {"Gekoppeldeknopen1", GekoppeldeKnopenAanwezig(m)},
      {"Invloedslijnen1", m.AantalInvloedslijnen > 0},
      {"Verendondersteundeknopen1", m.AantalVerendeKnopen > 0},
  };
}

}  // namespace

void InvoerVinken(MenuToestand& t, const Model& m) {
  // Sets the mark both ways, so an item whose data has gone loses it.
  for (const auto& [naam, aanwezig] : InvoerItemsMetGegevens(m)) t[naam].vink = aanwezig;
}

void InvoerVinkenAanvullen(MenuToestand& t, const Model& m) {
  // Marks are only added here, never taken away, and the two named items keep the mark they had.
  // The comparison goes through string_view because comparing two const char pointers would
  // compare addresses, not text.
  for (const auto& [naam, aanwezig] : InvoerItemsMetGegevens(m))
    if (aanwezig && std::string_view(naam) != "Basisbelastinggevallen1" && std::string_view(naam) != "Staafeigenschappen1")
      t[naam].vink = true;
}
