/*
 * Builds the input echo of a 2D model as a fixed sequence of headed blocks and hands it out as a
 * stream, a string or a report file. All three ways end in the stream form of EchoInvoer2DTekst,
 * which writes the structure, then the loads of a static calculation, then the closing. The blocks
 * share one Echo object holding the model, the writer and the language, plus flags about the bars
 * that must be set before the section tables are chosen. The text goes out strictly in order, so
 * moving a call moves its block in the report.
 */
#include "report/echo2d.h"

#include <ctime>
#include <filesystem>
#include <sstream>

#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "files/uitvoermap.h"
#include "model/model.h"
#include "report/echo2d_intern.h"
#include "report/rapportbestand.h"
#include "report/rapportkoppen.h"

namespace echo2d {

// Bars are numbered from 1 and this array is read at the bar number itself, without the minus one
// that Draadvormig and Excentriciteit apply.
bool Echo::Prismatisch(int b) const {
  return m.StEig.PrismatischeStaaf[static_cast<std::size_t>(b)];
}

bool Echo::Draadvormig(int b) const {
  return m.StEig.Draad[b - 1].DraadVormigeStaaf;
}

// Takes a bar number from 1 and k from 0 to 3, the four values stored for a bar.
double Echo::Excentriciteit(int b, int k) const {
  return m.Excentriciteiten[b - 1][k];
}

namespace {

/// The settings block: the kind of calculation, the checks and the reinforcement.
void AlgemeneInstellingen(Echo& e) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  // The two non-linear options give at most one of the next three lines: with both on, only the
  // combined text 2734 appears. The line on plastic springs is independent of them and may come on
  // top.
  const Opmaak rood = TNR(12).In(kleur::Rood).Vet();
  // 1. Non-linear calculations.
  if (m.GeometrischNietLineair2D && !m.PlastischeScharnierenBerekenen) w.Regel(rood, e.T(1766));
  if (!m.GeometrischNietLineair2D && m.PlastischeScharnierenBerekenen) w.Regel(rood, e.T(2733));
  if (m.GeometrischNietLineair2D && m.PlastischeScharnierenBerekenen) w.Regel(rood, e.T(2734));
  if (m.AantalVerendeKnopen > 0 && m.VerendeKnopen.PlastischeVeren) w.Regel(rood, e.T(2735));

  // 2. A blank line, then the lines below in Times New Roman 10 blue bold. Each line is
  // a paragraph of its own, so that rich text shows them one under the other, as plain
  // text does.
  w.LegeRegel();
  const Opmaak blauw = TNR(10).In(kleur::Blauw).Vet();
  auto schrijf = [&](const std::string& t) { w.Regel(blauw, t); };
  std::string regel;
  // 3. Static calculations only.
  if (!m.StatischeBerekening) return;
  if (!m.EigenGewichtBerekenen) schrijf(e.T(2736));
  if (!m.SpanningsBerekening2D) schrijf(e.T(2737));
  // 4. The stress check.
  if (m.SpanningsBerekening2D) {
    // The sentence is put together from parts before it is written, so that it stays one
    // paragraph. The out-of-plane part can only follow the buckling part, never stand alone.
    if (m.SpanningsControleElastisch) {
      regel = e.T(2738);
      if (m.KnikControleElastisch) {
        regel += e.T(2739);
        if (m.KnikEnKip2D.OokUitHetVlakBerekenen) regel += e.T(2740);
      }
      schrijf(regel);
    }
    // Applies when neither the elastic nor the EC5 check is chosen; EchoConstructie2D derives its
    // ec3 flag from the same condition, and the two must stay alike or the settings will
    // contradict the tables.
    if (!m.SpanningsControleElastisch && !m.SpanningsControleEC5) {
      regel = e.T(2741);
      if (m.KnikControleEC3) regel += e.T(2742) + e.T(m.KnikEnKip2D.OokUitHetVlakBerekenen ? 1662 : 1663);
      schrijf(regel);
    }
    if (m.SpanningsControleEC5) {
      w.LegeRegel();
      regel = e.T(2743);
      if (m.KnikControleEC5) regel += e.T(2744);
      schrijf(regel);
    }
  }
  // 5. Reinforcement.
  w.LegeRegel();
  // The first condition that holds decides, so the Eurocode factors win over NEN when both flags
  // are set, and 2748 is left for neither.
  if (!m.WapeningsBerekening2D) schrijf(e.T(2745));
  else if (m.MateriaalfactorenEurocode) schrijf(e.T(2746));
  else if (m.MateriaalfactorenNEN) schrijf(e.T(2747));
  else schrijf(e.T(2748));
}

/// The heading line of a block: Times New Roman 12 bold.
void Kop(Echo& e, int tekst) { e.w.Regel(TNR(12).Vet(), e.T(tekst)); }

/// The structure part of the echo (title, settings, every structural block).
void EchoConstructie2D(Echo& e, const std::string& pad, const std::string& tijdstip) {
  const Model& m = e.m;
  RapportSchrijver& w = e.w;
  // False means a natural-frequency calculation, which gets its own subtitle and a mass block at
  // the end but none of the static tables.
  const bool statisch = m.StatischeBerekening;

  // Eccentric connections count in a static calculation; the bar lengths below and the
  // solver use the same flag.
  if (statisch) {
    bool exc = false;
    for (int b = 1; b <= m.AantalStaven && !exc; ++b)
      for (int k = 0; k < 4; ++k) exc = exc || e.Excentriciteit(b, k) != 0;
  }

  // 1. Title block.
  if (w.Rtf()) {
    // The rich text header has to be the first output. The prefix loses its first four characters
    // because it is joined directly to the "\pard" written here; substr would throw if the prefix
    // were shorter than that.
    RTFKoptekst(w.Stroom());
    w.Ruw("\\deflang1033\\pard").Ruw(w.Prefix(CN(10), false).substr(4));
  }
  w.Eind();
  w.Run(MSS(14).In(kleur::Rood).Vet().Onder()) << e.T(2749) << e.T(statisch ? 2750 : 2751);
  w.Eind();
  w.LegeRegel();
  w.Regel(TNR(10), e.T(387) + std::string(ProgrammaVersie));
  w.AlineaRegel(e.T(1761) + (tijdstip.empty() ? TijdNu("%Y-%m-%d %H:%M:%S") : tijdstip));
  w.LegeRegel();
  RTFSchrijfTekst(w.Stroom(), w.Rtf(), m.KopTekst);
  w.LegeRegel();
  if (!pad.empty()) w.Regel(TNR(10), e.T(1762) + pad);

  // 2. Settings.
  AlgemeneInstellingen(e);
  w.LegeRegel();

  // 3. Natural frequencies.
  if (!statisch) {
    w.Regel(TNR(12).In(kleur::Blauw), e.T(4332));
    w.Regel(TNR(9).In(kleur::Blauw).Cursief(),
            "(" + e.T(m.GeconcentreerdeMassamatrix ? 4649 : 4648) + ")");
  }

  // 4. The data heading.
  w.LegeRegel();
  // Taken from RapportKop rather than e.T, because the report editor searches for this heading and
  // both sides must use the same text.
  w.Regel(TNR(14).Vet().Onder(), RapportKop(e.taal, rapportkop::InvoerGegevens));
  w.OpmaakRegel(TNR(10));
  w.LegeRegel();

  // 5. Nodes.
  Kop(e, 2753);
  KnoopCoordinaten(e);
  w.LegeRegel();
  w.LegeRegel();

  // 6. Initial deviations.
  if (m.GeometrischNietLineair2D && m.ImperfectieAangegeven) {
    Kop(e, 2754);
    Imperfecties(e);
    w.LegeRegel();
    w.LegeRegel();
  }

  // 7. Spring-supported nodes.
  if (m.AantalVerendeKnopen > 0) {
    Kop(e, 2755);
    VerendeKnopen(e);
    if (m.VerendeKnopen.PlastischeVeren) PlastischeVeren(e);
    w.LegeRegel();
    w.LegeRegel();
  }

  // 8. Bars; the heading line is ended by the next line written.
  w.Run(TNR(12).Vet()) << e.T(2758);
  // Both flags start true and each bar clears one of them. With bars 1 and 2 prismatic and bar 3
  // not, both end false and the mixed table is chosen. Without bars both stay true, and the test
  // on allesPrismatisch, being first, wins.
  e.allesPrismatisch = e.geenPrismatisch = true;
  e.metOmschrijving = false;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    if (e.Prismatisch(b)) e.geenPrismatisch = false;
    else e.allesPrismatisch = false;
    if (!m.StEig.STAAFTYPE[b - 1].empty()) e.metOmschrijving = true;
  }
  if (e.metOmschrijving) StaafOmschrijvingen(e);

  // 9. Section properties.
  const bool voorspanning = VoorspanningBeschikbaar && m.VoorspanningAanwezig;
  w.LegeRegel();
  Kop(e, 5145);
  // Prestress stresses are written here only when no bar is prismatic; otherwise they belong to
  // the section moduli block, which is skipped when geenPrismatisch holds. The two places
  // therefore never both write them.
  if (e.allesPrismatisch) {
    PrismatischeStaven(e);
  } else if (e.geenPrismatisch) {
    NietPrismatischeStaven(e);
    if (voorspanning) VoorspanSpanningen(e);
  } else {
    GemengdeStaven(e);
  }

  // 10. Tension-only bars.
  bool draad = false;
  for (int b = 1; b <= m.AantalStaven; ++b) draad = draad || e.Draadvormig(b);
  // Tension-only bars are listed only when one exists in a static calculation without influence
  // lines.
  if (draad && statisch && m.AantalInvloedslijnen == 0) {
    w.LegeRegel();
    Kop(e, 2763);
    DraadStaven(e);
  }

  // 11 - 15. Section moduli with the buckling and design-code data, for prismatic bars.
  bool geenModuli = true;
  // One prismatic bar with a positive modulus at the top or the bottom is enough to open the block
  // below. In a natural-frequency calculation the loop does not run, so the block stays shut.
  if (statisch)
    for (int b = 1; b <= m.AantalStaven; ++b)
      if (e.Prismatisch(b) && (e.SE(b, SE2D::WBoven) > 0 || e.SE(b, SE2D::WOnder) > 0)) geenModuli = false;
  if (!e.geenPrismatisch && !geenModuli) {
    if (voorspanning) {
      // 12.
      w.LegeRegel();
      VoorspanSpanningen(e);
      w.LegeRegel();
      BreedteHoogte(e);
    } else if (m.SpanningsBerekening2D && statisch) {
      // 13.
      w.LegeRegel();
      w.LegeRegel();
      Kop(e, 2764);
      Weerstandsmomenten(e);
      // With EC5 chosen and the elastic check off, this is false, and both the EC3 sections and
      // the EC3 factors stay out.
      const bool ec3 = !m.SpanningsControleElastisch && !m.SpanningsControleEC5;
      if (ec3) {
        w.LegeRegel();
        w.LegeRegel();
        DoorsnedenEC3(e);
      }
      w.LegeRegel();
      // 14. Buckling data.
      const bool elastisch = m.SpanningsControleElastisch;
      const bool uitVlak = m.KnikEnKip2D.OokUitHetVlakBerekenen;
      // The elastic check and the EC3 check lead to different buckling tables, so at most one of
      // the next two is written. The second also needs buckling lengths that are not found from
      // eigenvalues, and exactly the program mode "Kalvo2D".
      if (elastisch && (m.KnikControleElastisch || m.KnikControleEC5)) KniklengtesInVlak(e);
      if (!elastisch && m.KnikControleEC3 && !m.KnikEigenwaardenBerekenen && m.ProgrammaModus == "Kalvo2D")
        KniklengtesInEnUitVlak(e);
      if (uitVlak && elastisch && (m.KnikControleElastisch || m.KnikControleEC5)) KnikUitVlak(e);
      if (m.SpanningsControleEC5 && uitVlak) KipGegevensEC5(e);
      // 15. Design-code data.
      if (ec3) FactorenEC3(e);
      if (m.SpanningsControleEC5) HoutGegevensEC5(e, m.WapeningsBerekening2D);
    }
  }

  // 16. Reinforcement of concrete bars.
  if (m.WapeningsBerekening2D && !e.allesPrismatisch && statisch) Wapening(e);

  // 17. Shear deformation, plastic hinges, extra reinforcement.
  bool dwarskracht = false;
  // One bar with a form factor above zero is enough to show the whole shear deformation table.
  for (int b = 1; b <= m.AantalStaven; ++b) dwarskracht = dwarskracht || e.SE(b, SE2D::Vormfactor) > 0;
  if (statisch && dwarskracht) {
    w.LegeRegel();
    w.LegeRegel();
    Kop(e, 2786);
    DwarskrachtVervorming(e);
  }
  if (m.PlastischeScharnierenBerekenen) {
    w.LegeRegel();
    Kop(e, 2787);
    PlastischeScharnieren(e);
  }
  if (voorspanning && m.ExtraWapeningAanwezig) ExtraWapeningVoorspanning(e);
  w.LegeRegel();
  w.LegeRegel();

  // 18. Supports, bar end connections, eccentric connections, bedding.
  Kop(e, 2788);
  Opleggingen(e);
  w.LegeRegel();
  bool aansluiting = false;
  // Any connection stiffness below StijfGrens counts as flexible, and a single one brings the
  // table.
  for (int b = 1; b <= m.AantalStaven; ++b)
    for (double k : Aansluiting2D(m, b)) aansluiting = aansluiting || k < StijfGrens;
  if (aansluiting && statisch) StaafAansluitingen(e);
  w.LegeRegel();
  if (statisch && Excentriciteiten2DAanwezig(m)) Excentriciteiten(e);
  if (statisch && m.AantalBeddingStaven > 0) {
    w.LegeRegel();
    Kop(e, 2797);
    Bedding(e);
  }

  // 19. Tied nodes.
  if (m.GekoppeldeKnopenBerekenen && m.AantalInvloedslijnen <= 0) {
    w.LegeRegel();
    w.LegeRegel();
    Kop(e, 2799);
    GekoppeldeKnopen(e);
  }

  // 20. Influence lines.
  if (m.AantalInvloedslijnen > 0) {
    w.LegeRegel();
    w.LegeRegel();
    Kop(e, 2801);
    Invloedslijnen(e);
  }

  // 21. Discs.
  if (m.SchijvenBerekenen && m.AantalSchijven > 0) {
    w.LegeRegel();
    w.LegeRegel();
    w.Regel(TNR(14).Vet(), e.T(2805));
    Schijven(e);
  }

  // 22. Masses of a natural-frequency calculation.
  if (!statisch) {
    if (MassasAanwezig(m)) Massas(e);
    w.LegeRegel();
    w.LegeRegel();
  }
}

}  // namespace

// For a calculation it returns before writing anything, which leaves the rich text group open for
// the result tables. For a separate echo the closing of the rich text must come last, after the
// end line.
void EchoSlot(RapportSchrijver& w, int taal, EchoDoel doel) {
  if (doel != EchoDoel::LosseEcho) return;
  w.Alinea().Tekst(" ").Eind();
  w.Run(TNR(10).Vet()) << TResourceLocalizer::Tekst(taal, 2839);
  w.Eind();
  if (w.Rtf()) RTFAfsluiten(w.Stroom());
}

// Both checks come before `tekst` is handed on, so on false no text has been made. True is reached
// only when the write has returned; an exception from it passes through to the caller.
bool SchrijfEchoBestand(const std::string& pad, const Instellingen& instellingen, Shell& shell,
                        const std::function<void(std::ostream&)>& tekst) {
  if (pad.empty()) return false;
  if (!RapportBestandVrij(pad, instellingen.ExterneEditor, instellingen.TaalOffset, shell))
    return false;
  SchrijfRapportBestand(pad, tekst);
  return true;
}

}  // namespace echo2d

// Only the last extension is dropped: "brug.v2.dat" gives "brug.v2_Echo.rtf". The name is glued
// straight onto the folder, so the result of UitvoerMap has to end in a separator.
std::string EchoBestandsNaam(const std::string& modelPad, const Instellingen& instellingen,
                             const UitvoerMappen& mappen) {
  const std::string extensie = instellingen.RTFUitvoer ? ".rtf" : ".txt";
  if (modelPad.empty()) return UitvoerMap(instellingen.DefaultDirectory, mappen) + "Echo" + extensie;
  const std::string naam = std::filesystem::path(modelPad).stem().string();
  return UitvoerMap(MapVan(modelPad), mappen) + naam + "_Echo" + extensie;
}

// The one place that fixes the order of the parts; the loads are left out for natural frequencies.
// The Echo works on the local writer, so it must not outlive this call.
void EchoInvoer2DTekst(std::ostream& uit, const std::string& pad, const Model& m, const Instellingen& instellingen,
                       EchoDoel doel, const std::string& tijdstip) {
  RapportSchrijver w(instellingen.RTFUitvoer, instellingen.UitvoerEmachtFormaat, uit);
  echo2d::Echo e{{m, w, instellingen.TaalOffset}};
  echo2d::EchoConstructie2D(e, pad, tijdstip);
  if (m.StatischeBerekening) echo2d::Belastingen(e);
  echo2d::EchoSlot(w, e.taal, doel);
}

std::string EchoInvoer2DTekst(const std::string& pad, const Model& m, const Instellingen& instellingen,
                              EchoDoel doel, const std::string& tijdstip) {
  std::ostringstream uit;
  EchoInvoer2DTekst(uit, pad, m, instellingen, doel, tijdstip);
  return uit.str();
}

// The lambda holds references to the arguments, so it has to run before this function returns and
// must not be kept.
bool SchrijfEchoInvoer2D(const std::string& pad, const Model& m, const Instellingen& instellingen,
                         Shell& shell, EchoDoel doel, const std::string& tijdstip) {
  return echo2d::SchrijfEchoBestand(pad, instellingen, shell, [&](std::ostream& uit) {
    EchoInvoer2DTekst(uit, pad, m, instellingen, doel, tijdstip);
  });
}
