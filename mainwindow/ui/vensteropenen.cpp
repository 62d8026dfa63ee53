#include "mainwindow/ui/vensteropenen.h"

#include <functional>
#include <map>
#include <set>
#include <type_traits>
#include <vector>

#include "barprops/ui/staafeigenschappenvenster2d.h"
#include "barprops/ui/staafeigenschappenvenster3d.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "influencelines/ui/invloedslijnenvenster.h"
#include "input2d/ui/aansluitingengenerator2d.h"
#include "input2d/ui/beddingvenster2d.h"
#include "input2d/ui/gekoppeldeknopenvenster.h"
#include "input2d/ui/knopenvenster2d.h"
#include "input2d/ui/koptekstvenster.h"
#include "input2d/ui/stavenvenster.h"
#include "input2d/ui/verengenerator2d.h"
#include "input3d/ui/aansluitingengenerator3d.h"
#include "input3d/ui/balkroosterwizard.h"
#include "input3d/ui/beddingvenster3d.h"
#include "input3d/ui/knopenvenster3d.h"
#include "input3d/ui/verengenerator3d.h"
#include "loads2d/ui/belastingcombinatiesvenster.h"
#include "loads2d/ui/belastinggevallenvenster.h"
#include "loads2d/ui/knoopbelastingvenster2d.h"
#include "loads2d/ui/staafbelastingkiezer2d.h"
#include "loads3d/ui/knoopbelastingvenster3d.h"
#include "loads3d/ui/staafbelastingkiezer3d.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/tabelhaken.h"
#include "mainwindow/venstertabel.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "tables/ui/aansluitingenvenster.h"
#include "tables/ui/excentriciteitenvenster.h"
#include "tables/ui/massavenster.h"
#include "tables/ui/opleggingenvenster.h"
#include "tables/ui/verendeknopenvenster.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

std::string TVo(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

bool Is2DVo(HoofdVenster& f) { return f.document().model().ProgrammaModus != "Kalvo3D"; }

void PiepVo(HoofdVenster& f) {
  if (instellingen().GeluidBoodschap) f.shell().Speel(Geluid::Uitroep);
}

// A window of the table: made on the main window's document, with the shell and `extra`;
// a window that asks the window services gets the main window's.
template <class V, class... Extra>
V* MaakVenster(HoofdVenster& f, Extra... extra) {
  if constexpr (std::is_constructible_v<V, Document&, const VensterDiensten&, Shell&, Extra...>)
    return new V(f.document(), f.diensten(), f.shell(), extra...);
  else
    return new V(f.document(), f.shell(), extra...);
}

// How the window of one row is found and made.
struct VensterBouw {
  std::function<QWidget*()> open;  // the open window of the row's class, or null
  /// Makes the window, gives it the hooks of menu item `item` and its own, and shows it.
  std::function<void(HoofdVenster& f, const std::string& item)> maak;
};

// The hooks between a window and its item: the item off while the window is open, the
// check mark after an OK that passed, and every table at the counts that OK wrote (the
// windows that are no table: the bar properties, the influence lines).
template <class V>
void VerbindItem(HoofdVenster& f, V* v, const std::string& item) {
  v->MenuItemAan = [&f, item](bool aan) { f.ZetMenuItem(item, aan); };
  v->Ingevoerd = [&f, item] {
    MaakTabellenOpMaat(f.document().model());
    f.ZetVink(item);
    f.document().MeldModelGewijzigd();
  };
}

template <class V>
using EigenHaken = void (*)(HoofdVenster& f, V* v);

// A table (or a window opened like one): made with the shell, given the item's hooks and
// `eigen`'s, shown in the workspace at its stored place.
// `maak` makes the window where the routine's own way does not (a twin of tables/).
template <class V>
VensterBouw Venster(EigenHaken<V> eigen, V* (*maak)(HoofdVenster&)) {
  return {[]() -> QWidget* { return OpenVenster<V>(); },
          [eigen, maak](HoofdVenster& f, const std::string& item) {
            auto* v = maak(f);
            VerbindItem(f, v, item);
            if (eigen) eigen(f, v);
            v->Toon(f.werkblad());
          }};
}
template <class V>
VensterBouw Venster(EigenHaken<V> eigen = nullptr) {
  return Venster<V>(eigen, [](HoofdVenster& f) -> V* { return MaakVenster<V>(f); });
}

// A table of tables/: one class on the rows of both dimensions, made for the row's.
template <class V, Dimensie D>
V* Tweeling(HoofdVenster& f) {
  return new V(f.document(), D, f.shell());
}

// The bar-load chooser: its item goes off at once and comes back when the chooser closes,
// with the check mark and the plot of the bar loads.
template <class V>
VensterBouw Kiezer() {
  return {[]() -> QWidget* { return OpenVenster<V>(); },
          [](HoofdVenster& f, const std::string& item) {
            auto* v = MaakVenster<V>(f, f.werkblad());
            v->MenuItemAan = [&f, item](bool aan) { f.ZetMenuItem(item, aan); };
            v->NaSluiten = [&f, item] {
              f.ZetVink(item);
              for (const char* n : {"Controleplots1", "plotStaafbelastingen1", "ToolButton8"}) f.ZetMenuItem(n, true);
            };
            f.ZetMenuItem(item, false);
            if (f.werkblad())
              ToonInWerkblad(f.werkblad(), v);
            else
              ToonOpScherm(v);
          }};
}

// The node table: once its OK has nodes, the geometry plot and the calculation can be chosen.
template <class V>
void BerekeningMogelijk(HoofdVenster& f, V* v) {
  v->BerekeningMogelijk = [&f] {
    for (const char* n : {"ToolButton7", "Controleplots1", "plotGeometrie1", "ToolButton5", "BerekeningStarten"})
      f.ZetMenuItem(n, true);
  };
}

// A table of tables/ with a generator: the generator of the row's dimension over it, on
// the table's document.
template <class G, class V>
void MetGenerator(HoofdVenster& f, V* v) {
  v->MaakGenerator = [&f](V& tabel) -> GeneratorVenster* { return new G(tabel.document(), f.shell(), &tabel); };
}

// The base load cases: the combinations can be chosen while there are two cases or more.
void CombinatiesMogelijk(HoofdVenster& f, BelastingGevallenVenster* v) {
  v->CombinatiesMogelijk = [&f](bool aan) { f.ZetMenuItem("BelastingCombinaties1", aan); };
}

// The node loads: after OK their plot can be chosen (in 2D also by its tool button).
void KnoopLastPlot2D(HoofdVenster& f, KnoopBelastingVenster2D* v) {
  v->NaOK = [&f] {
    for (const char* n : {"Controleplots1", "plotKnoopbelastingen1", "ToolButton9"}) f.ZetMenuItem(n, true);
  };
}
void KnoopLastPlot3D(HoofdVenster& f, KnoopBelastingVenster3D* v) {
  v->NaOK = [&f] {
    for (const char* n : {"Controleplots1", "plotKnoopbelastingen1"}) f.ZetMenuItem(n, true);
  };
}

// The class of every row that the routine opens, by form name.
const std::map<std::string, VensterBouw>& Bouwers() {
  static const std::map<std::string, VensterBouw> bouwers = {
      {"TForm7", Venster<KopTekstVenster>()},
      {"TForm1", Venster<KnopenVenster2D>(BerekeningMogelijk)},
      {"TForm95", Venster<KnopenVenster3D>(BerekeningMogelijk)},
      {"TForm2", Venster<StavenVenster>()},
      {"TForm18", Venster<OpleggingenVenster>(nullptr, Tweeling<OpleggingenVenster, Dimensie::TweeD>)},
      {"TForm99", Venster<OpleggingenVenster>(nullptr, Tweeling<OpleggingenVenster, Dimensie::DrieD>)},
      {"TForm19", Venster<AansluitingenVenster>(MetGenerator<AansluitingenGenerator2D>, Tweeling<AansluitingenVenster, Dimensie::TweeD>)},
      {"TForm98", Venster<AansluitingenVenster>(MetGenerator<AansluitingenGenerator3D>, Tweeling<AansluitingenVenster, Dimensie::DrieD>)},
      {"TForm21", Venster<ExcentriciteitenVenster>(nullptr, Tweeling<ExcentriciteitenVenster, Dimensie::TweeD>)},
      {"TKV2_3D_Exct", Venster<ExcentriciteitenVenster>(nullptr, Tweeling<ExcentriciteitenVenster, Dimensie::DrieD>)},
      {"TForm70", Venster<VerendeKnopenVenster>(MetGenerator<VerenGenerator2D>, Tweeling<VerendeKnopenVenster, Dimensie::TweeD>)},
      {"TForm117", Venster<VerendeKnopenVenster>(MetGenerator<VerenGenerator3D>, Tweeling<VerendeKnopenVenster, Dimensie::DrieD>)},
      {"TForm39", Venster<BeddingVenster2D>()},
      {"TForm120", Venster<BeddingVenster3D>()},
      {"TForm41", Venster<MassaVenster>(nullptr, Tweeling<MassaVenster, Dimensie::TweeD>)},
      {"TForm93", Venster<MassaVenster>(nullptr, Tweeling<MassaVenster, Dimensie::DrieD>)},
      {"TForm71", Venster<GekoppeldeKnopenVenster>()},
      {"TForm12", Venster<StaafEigenschappenVenster2D>()},
      {"TForm97", Venster<StaafEigenschappenVenster3D>()},
      {"TForm15", Venster<BelastingGevallenVenster>(CombinatiesMogelijk)},
      {"TKVSBelastingCombinaties", Venster<BelastingCombinatiesVenster>()},
      {"TForm23", Venster<KnoopBelastingVenster2D>(KnoopLastPlot2D)},
      {"TForm100", Venster<KnoopBelastingVenster3D>(KnoopLastPlot3D)},
      {"TForm25", Kiezer<StaafBelastingKiezer2D>()},
      {"TKV2_3D_Keuzestaafbel", Kiezer<StaafBelastingKiezer3D>()},
      {"TForm84", Venster<InvloedslijnenVenster>()},
  };
  return bouwers;
}

// Whether a window that the menu item `item` opens is open, of either dimension.
bool ItemOpen(const char* item) {
  for (const VensterRegel* r : VensterRegelsVanItem(item)) {
    const auto b = Bouwers().find(r->naam);
    if (b != Bouwers().end() && b->second.open()) return true;
  }
  return false;
}

bool Weiger(HoofdVenster& f, const std::string& tekst) {
  PiepVo(f);
  f.shell().Waarschuwing(tekst);
  return true;
}

// Step 1: the windows beside which the row's table may not open.
bool Geweigerd(HoofdVenster& f, unsigned w) {
  using namespace weigering;
  if ((w & KnopenTabelOpen) && ItemOpen("Coordinaten")) return Weiger(f, TVo(4952) + TVo(4951));
  if ((w & StavenTabelOpen) && ItemOpen("Liggingstaven")) return Weiger(f, TVo(4950) + TVo(4951));
  if ((w & BasisGevallenOpen) && ItemOpen("Basisbelastinggevallen1")) return Weiger(f, TVo(4953));
  if ((w & CombinatiesOpen) && ItemOpen("BelastingCombinaties1")) return Weiger(f, TVo(4954));
  if ((w & LastTabellenOpen) && (ItemOpen("Knoopbelastingen1") || ItemOpen("Staafbelastingen1")))
    return Weiger(f, EigenTekst(instellingen().TaalOffset,
                                "Sluit eerst de vensters van de knoop- en staafbelastingen; het aantal "
                                "basisbelastinggevallen kan niet veranderen terwijl zij open zijn.",
                                "Close the windows of the nodal and beam loads first; the number of base load "
                                "cases cannot change while they are open.",
                                "Schließen Sie zuerst die Fenster der Knoten- und Balkenlasten; die Anzahl der "
                                "Grundlastfälle kann sich nicht ändern, solange sie geöffnet sind."));
  return false;
}

// Step 4: true when the model lacks what the table works on (and that was said or its
// table opened instead).
bool Ontbreekt(HoofdVenster& f, Tekort tekort) {
  switch (tekort) {
    case Tekort::Geen:
      return false;
    case Tekort::KnopenTabel:
      if (f.document().model().AantalKnopen >= 2) return false;
      f.shell().Waarschuwing(TVo(4382));
      OpenMenuVenster(f, "Coordinaten");
      f.shell().Informatie(TVo(4383));
      return true;
    case Tekort::StavenTabel:
      if (f.document().model().AantalStaven >= 1) return false;
      f.shell().Waarschuwing(TVo(4384));
      OpenMenuVenster(f, "Liggingstaven");
      if (ItemOpen("Liggingstaven")) f.shell().Informatie(TVo(4385));
      return true;
    case Tekort::StavenFout:
      if (f.document().model().AantalStaven > 0) return false;
      f.shell().Fout(TVo(290));
      return true;
    case Tekort::KnopenMelding:
      if (f.document().model().AantalKnopen >= 2) return false;
      PiepVo(f);
      f.shell().Waarschuwing(TVo(4382));
      return true;
  }
  return false;
}

}  // namespace

void OpenMenuVenster(HoofdVenster& f, const std::string& item) {
  // The row of the model's dimension. The rows of one item check alike, so without one (a
  // 2D table in a 3D model) the item's first row gives the checks.
  const bool tweeD = Is2DVo(f);
  const std::vector<const VensterRegel*> rij = VensterRegelsVanItem(item);
  const VensterRegel* regel = nullptr;
  for (const VensterRegel* r : rij)
    if (DientModel(r->voorwaarde.soort, !tweeD)) regel = r;
  const VensterRegel* checks = regel ? regel : rij.empty() ? nullptr : rij.front();
  if (!checks || !checks->openen.standaard) return;
  const Voorwaarde& v = checks->voorwaarde;
  const Openen& o = checks->openen;
  try {
    // 1.
    if (Geweigerd(f, v.weigering)) return;
    // 2.
    if (v.goedeCoordinaten && !f.document().sessie().GoedeCoordinaten) {
      f.shell().Waarschuwing(TVo(289));
      return;
    }
    // 3.
    const bool plot = tweeD && instellingen().NumeriekPlusGrafisch;
    if (plot && o.geometrie == Geometrie::VoorControle) f.diensten().OpenGeometrie2D();
    // 4.
    if (Ontbreekt(f, v.tekort)) return;
    if (v.staafEigenschappen && !f.MenuStaat()["Staafeigenschappen1"].vink && !OpenVenster<BalkroosterWizard>()) {
      f.shell().Waarschuwing(TVo(4032));
      return;
    }
    // 5.
    if (!regel) return;
    if (v.geenTrekstaven && DraadStavenAanwezig(f.document().model())) {
      f.shell().Fout(TVo(312));
      return;
    }
    if (plot && o.geometrie == Geometrie::Ernaast) f.diensten().OpenGeometrie2D();
    // 6.
    const VensterBouw& bouw = Bouwers().at(regel->naam);
    if (ActiveerVenster(bouw.open())) {
      if (o.nietBewaard != NietBewaard::Altijd) return;
    } else {
      bouw.maak(f, item);
    }
    // 7.
    if (o.nietBewaard != NietBewaard::Nooit) f.document().sessie().Weggeschreven = false;
  } catch (const std::exception& e) {
    BehandelVensterFout(e, f.shell(), o.foutLocatie);
  }
}

void RegistreerMenuVensters(HoofdVenster& f) {
  std::set<std::string> gedaan;
  for (const VensterRegel& r : VensterRegels()) {
    if (!r.openen.standaard || !gedaan.insert(r.menuItem).second) continue;
    const std::string item = r.menuItem;
    f.ZetOpdracht(item, [&f, item] { OpenMenuVenster(f, item); });
  }
}
