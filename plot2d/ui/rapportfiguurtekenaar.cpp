/*
 * Draws the pictures a report asks for by feeding the plot code a canvas and options made from a
 * FiguurOpdracht. TekenRapportFiguur picks the route: per-bar diagrams and envelopes go to
 * TekenStaafFiguur, other kinds to Teken3D or Teken2D. Those functions copy settings, session
 * choices and the request into local option structs, and throw std::runtime_error when the results
 * for the picture are absent. RapportFiguurBeeld runs the same route onto a QImage, and
 * InstallerenRapportFiguren hangs it, with the colour mode, options dialog and picture counts, on
 * the document's FiguurHaak.
 */
#include "plot2d/ui/rapportfiguurtekenaar.h"

#include <QDialog>
#include <QPainter>
#include <QPointer>

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

#include "calculation/ui/document.h"
#include "core/canvas.h"
#include "core/instellingen.h"
#include "core/opnamecanvas.h"
#include "draw2d/belastingplot2d.h"
#include "draw2d/eigenvormplot2d.h"
#include "draw2d/invloedslijnplot2d.h"
#include "draw2d/modeltekening2d.h"
#include "draw2d/omhullendestaaf2d.h"
#include "draw2d/plotcoordinaten.h"
#include "draw2d/resultaatplot2d.h"
#include "draw2d/staafdiagram2d.h"
#include "draw2d/tekenaar2d.h"
#include "draw2d/ui/qpaintercanvas.h"
#include "draw2d/vervormingsplot2d.h"
#include "draw3d/camera3d.h"
#include "draw3d/omhullendestaaf3d.h"
#include "draw3d/resultaatplot3d.h"
#include "draw3d/staafdiagram3d.h"
#include "draw3d/tekening3d.h"
#include "dynamics/eigenfrequenties.h"
#include "influencelines/invloedsordinaten2d.h"
#include "model/model.h"
#include "model/sessie.h"
#include "plot2d/belastingbediening.h"
#include "plot2d/ui/belastingplotoptiesvenster2d.h"
#include "plot2d/ui/belastingplotvenster2d.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot2d/ui/omhullendenvenster.h"
#include "plot2d/ui/staafdiagramoptiesvenster.h"
#include "plot2d/ui/staafdiagramvenster.h"
#include "plot2d/ui/vervormingsplotkoppeling2d.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/resultaatkeuze3d.h"
#include "plot3d/ui/tekenoptiesvenster3d.h"
#include "report/ui/rapportfiguurhaak.h"
#include "results3d/plotlijnen3d.h"
#include "results3d/ui/numeriekeuitvoervenster.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"

namespace {

// Cuts after the last slash or backslash, whichever comes later, so "map/werk\ligger.dat" gives
// "ligger.dat". A path without either comes back whole, and one that ends in a separator gives an
// empty string.
std::string KorteNaamFiguur(const Sessie& s) {
  const std::string& pad = s.Databestand;
  const auto streep = pad.find_last_of("/\\");
  return streep == std::string::npos ? pad : pad.substr(streep + 1);
}

/// The frame options of a 2D picture: those of the geometry window (1) or of the loads and
/// results window (2), for a picture of the canvas's size.
TekenOpties2D FrameOpties2D(const Sessie& s, const Canvas& c, int venster) {
  const Instellingen& in = instellingen();
  TekenOpties2D o;
  o.venster = venster;
  o.tekenModus = venster;
  o.bestandsNaam = KorteNaamFiguur(s);
  o.taalOffset = in.TaalOffset;
  o.fontNaam = in.AlgemeneFontNaam.empty() ? "Arial" : in.AlgemeneFontNaam;
  o.knopenPlotten = in.KnopenPlotten;
  o.stavenPlotten = in.StavenPlotten;
  o.beeldvullend = in.Beeldvullend;
  o.emacht = in.UitvoerEmachtFormaat;
  o.antiAliasing = instellingen().Vensters.AntiAliasingLijnen2D;
  o.berekeningUitgevoerd = s.BerekeningUitgevoerdStatisch;
  o.schaal.Beeldvullend = in.Beeldvullend;
  if (venster == 1) {
    o.titel = TResourceLocalizer::Tekst(in.TaalOffset, 2150);
    // Unless the user has set a font size, it follows the picture: 800 x 600 gives 1400 * 9 / 1000
    // = 12.6, so 13. The other window divides by 1920 instead and holds a minimum of 10; the same
    // picture gives 6.56, rounded to 7, and so becomes 10.
    o.fontGrootte = in.FontOpnieuwIngesteld ? in.AlgemeneFontGrootte
                                            : static_cast<int>(std::lround((c.Breedte() + c.Hoogte()) * 9 / 1000.0));
    o.richtingLokaleAssen = in.RichtingLokaleAssen;
    o.hoogteStaven = in.HoogteStavenAfgebeeld2D;
    o.hoogteLangs = in.StavenPlottenLengte2D;
    // A stored value of 0 counts as not set and becomes 1.
    o.aanpassing = instellingen().Vensters.BewaardeAanpassing2D != 0 ? instellingen().Vensters.BewaardeAanpassing2D : 1;
  } else {
    // The loads and results window takes its font from the picture and the screen width.
    o.fontGrootte = in.FontOpnieuwIngesteld
                        ? in.AlgemeneFontGrootte
                        : std::max(10, static_cast<int>(std::lround((c.Breedte() + c.Hoogte()) * 9.0 / 1920)));
    o.schaal.ResultaatVenster = true;
  }
  return o;
}

// Works with a PlotToestand2D of its own, so that the scale and drawing area of an open window
// play no part. Each branch of the switch ends in a return or a throw; a new kind needs its own
// case, or it ends in the default.
void Teken2D(const Document& d, const FiguurOpdracht& f, Canvas& canvas) {
  const Instellingen& in = instellingen();
  const Model& m = d.model();
  const Sessie& s = d.sessie();
  PlotToestand2D plot;
  KiesTekenGebied(plot, canvas.Breedte(), canvas.Hoogte());
  // Geometry is split off before the switch because it takes the options of window 1, whose font
  // size differs, and the Tekenaar2D is built with that font size. The kinds below share the
  // options of window 2.
  if (f.soort == FiguurSoort::Geometrie) {
    const TekenOpties2D o = FrameOpties2D(s, canvas, 1);
    Tekenaar2D t(canvas, plot, o.fontGrootte, o.fontNaam);
    TekenGeometrie2D(m, t, o);
    return;
  }
  const TekenOpties2D o = FrameOpties2D(s, canvas, 2);
  Tekenaar2D t(canvas, plot, o.fontGrootte, o.fontNaam);
  switch (f.soort) {
    case FiguurSoort::Staafbelasting:
    case FiguurSoort::Knoopbelasting: {
      BelastingPlotOpties2D bo;
      bo.plotType = f.soort == FiguurSoort::Staafbelasting ? 1 : 2;
      // Loads are drawn per base case whatever f.combinatie says; the request's tab picks the
      // case.
      bo.basis = true;
      bo.getoond = f.tab;
      bo.waardenPlotten = in.WaardenPlotten;
      bo.emacht = in.UitvoerEmachtFormaat;
      bo.schalenOverGevallen = in.SchalenBelastingenOverBelastinggevallen;
      bo.fontGrootte = o.fontGrootte;
      bo.taalOffset = in.TaalOffset;
      PlotBelastingen2D(m, t, o, bo);
      return;
    }
    case FiguurSoort::Oplegreactie:
    case FiguurSoort::Kracht: {
      const auto& r = d.Resultaten().Statisch2D;
      // Checked before anything of the plot is drawn, because r.get() goes straight into the plot
      // function further down.
      if (!r) throw std::runtime_error("no results");
      ResultaatPlotOpties2D ro;
      // In 2D a resultaatSoort of 3 gives moments and 4 shear forces; any other number falls
      // through to normal forces. The numbering is not that of Teken3D, where 3 is Vz and 4 is Mx
      // and a number outside 1 to 6 throws.
      ro.grootheid = f.soort == FiguurSoort::Oplegreactie ? ResultaatGrootheid2D::Oplegkrachten
                     : f.resultaatSoort == 3                ? ResultaatGrootheid2D::Momenten
                     : f.resultaatSoort == 4                ? ResultaatGrootheid2D::Dwarskrachten
                                                            : ResultaatGrootheid2D::Normaalkrachten;
      ro.basis = !f.combinatie;
      ro.getoond = f.tab;
      ro.enveloppes = f.enveloppe;
      ro.omhullingBasis = s.EnveloppesGrafisch.NGELIJKOmhulling;
      ro.omhullingCombinaties = s.EnveloppesGrafisch.NGELIJKCombinatieOmhulling;
      // An envelope without chosen cases runs over all of them: with 3 base cases an empty list
      // becomes 1, 2, 3. The numbers go into the option struct's own list, so the session's choice
      // stays empty. The combinations below follow the same rule.
      if (f.enveloppe && ro.omhullingBasis.empty())
        for (int i = 1; i <= m.AantalBasisBelastingen; ++i) ro.omhullingBasis.push_back(i);
      if (f.enveloppe && ro.omhullingCombinaties.empty())
        for (int i = 1; i <= m.AantalCombinaties; ++i) ro.omhullingCombinaties.push_back(i);
      ro.waardenPlotten = in.WaardenPlotten;
      ro.emacht = in.UitvoerEmachtFormaat;
      ro.arceren = in.Arceren;
      ro.regenboog = in.Regenboogkleuren;
      ro.regenboogLijnDikte = instellingen().Vensters.RegenboogLijnDikte;
      ro.schalenOverGevallen = in.SchalenBelastingenOverBelastinggevallen;
      ro.fontGrootte = o.fontGrootte;
      ro.taalOffset = in.TaalOffset;
      PlotKrachtsverdeling2D(m, r.get(), t, o, ro);
      return;
    }
    case FiguurSoort::Verplaatsing: {
      const auto& r = d.Resultaten().Statisch2D;
      if (!r) throw std::runtime_error("no results");
      VervormingsPlotOpties2D vo;
      vo.basis = !f.combinatie;
      vo.getoond = f.tab;
      // Asks PlotVervormingen2D to return a proposed magnification, which the recording pass below
      // picks up.
      vo.voorstellen = true;
      vo.waardenPlotten = in.WaardenPlotten;
      vo.emacht = in.UitvoerEmachtFormaat;
      vo.taalOffset = in.TaalOffset;
      // First the proposed magnification on a recording pass, then the picture with it.
      {
        // The recording canvas has the size of the real one, so the proposal suits the picture to
        // come. It has its own plot state and Tekenaar2D as well; with the real ones, the trial
        // pass would leave its marks on the canvas or in the state the final pass starts from.
        OpnameCanvas leeg(canvas.Breedte(), canvas.Hoogte());
        PlotToestand2D p2;
        KiesTekenGebied(p2, canvas.Breedte(), canvas.Hoogte());
        Tekenaar2D t2(leeg, p2, o.fontGrootte, o.fontNaam);
        // Without a proposal vo.factor keeps the default of its struct.
        if (const auto u = PlotVervormingen2D(m, r.get(), t2, o, vo); u.voorstel) vo.factor = *u.voorstel;
      }
      // From here the factor is fixed. The text is made after the trial pass, since made earlier
      // it would state the old factor beside a drawing with the new one.
      vo.voorstellen = false;
      vo.factorTekst = VergrotingTekst2D(vo.factor);
      PlotVervormingen2D(m, r.get(), t, o, vo);
      return;
    }
    case FiguurSoort::Eigenvorm: {
      // Held in a local for the whole case, as the plot function receives a plain pointer to it.
      const auto e = EigenResultaten2D(d.Resultaten());
      if (!e) throw std::runtime_error("no mode shapes");
      EigenvormPlotOpties2D eo;
      // Tabs count from 0 and modes from 1: tab 0 draws mode 1.
      eo.mode = f.tab + 1;
      eo.vergroting = StartVergrotingEigenTrillingen(m);
      eo.emacht = in.UitvoerEmachtFormaat;
      eo.taalOffset = in.TaalOffset;
      PlotEigenvorm2D(m, e.get(), t, o, eo);
      return;
    }
    case FiguurSoort::Invloedslijn: {
      const auto& r = d.Resultaten().Invloedslijnen2D;
      if (!r) throw std::runtime_error("no influence lines");
      InvloedslijnPlotOpties2D io;
      io.getoond = f.tab;
      io.waardenPlotten = in.WaardenPlotten;
      io.emacht = in.UitvoerEmachtFormaat;
      io.taalOffset = in.TaalOffset;
      PlotInvloedslijnen2D(m, r.get(), t, o, io);
      return;
    }
    // StaafDiagram and Omhullende do not come here by way of TekenRapportFiguur, which sends them
    // to TekenStaafFiguur first.
    default: throw std::runtime_error("no picture of this kind");
  }
}

/// The case list of an envelope as its title shows it.
std::string GevallenTekst(const std::vector<int>& gevallen) {
  // The comma goes before each number except the first: 1, 3 and 4 become "1,3,4", and an empty
  // list gives an empty text.
  std::string s;
  for (std::size_t i = 0; i < gevallen.size(); ++i) s += (i ? "," : "") + std::to_string(gevallen[i]);
  return s;
}

/// A per-bar diagram or an envelope along a bar, as the per-bar window (TForm51) and the
/// envelope window (TForm75) draw their pages, in both programs. The 3D checks use the
/// critical load factors the numeric report was written with.
void TekenStaafFiguur(const Document& d, const FiguurOpdracht& f, Canvas& canvas) {
  PlotToestand2D plot;
  KiesTekenGebied(plot, canvas.Breedte(), canvas.Hoogte());
  AlgemeneMethode alfa;
  // One filled list is enough to pass the factors on; the other then goes along empty. Without
  // report choices, or with both lists empty, AlphaCrBerekend is not set here.
  if (const auto& k = d.RapportKeuzes(); k && (!k->AlfaCr.empty() || !k->AlfaCrComb.empty())) {
    alfa.AlfaCr = k->AlfaCr;
    alfa.AlfaCrComb = k->AlfaCrComb;
    alfa.AlphaCrBerekend = true;
  }
  // Points at the local alfa, so the pages must be finished drawing before this function returns.
  // A null pointer tells them that no factors are at hand.
  const AlgemeneMethode* a = alfa.AlphaCrBerekend ? &alfa : nullptr;
  if (f.soort == FiguurSoort::StaafDiagram) {
    // The page functions take a base-case flag, the reverse of f.combinatie. A diagram is drawn
    // for the case of f.tab, whereas the envelope below ignores the tab and goes by the list in
    // f.gevallen.
    const StaafDiagramOpties2D o = StaafDiagramVenster::PaginaOpties(d.sessie(), f.grootheid, !f.combinatie, f.tab);
    StaafDiagramVenster::TekenPagina(d, canvas, plot, f.staaf, o,
                                     StaafDiagramVenster::FontGrootteVoorBeeld(canvas.Breedte(), canvas.Hoogte()), a,
                                     nullptr);
    return;
  }
  OmhullendenVenster::TekenPagina(d, canvas, plot, f.staaf, !f.combinatie, f.gevallen, GevallenTekst(f.gevallen),
                                  f.grootheid, OmhullendenVenster::FontGrootte(canvas.Breedte(), canvas.Hoogte()), a,
                                  false);
}

// Draws in two layers: first TekenPlot3D with the structure, then, for kinds that set `grootheid`,
// the results over it with the same camera. The first switch settles what the second layer needs,
// and missing results throw before the first stroke.
void Teken3D(const Document& d, const FiguurOpdracht& f, Canvas& canvas) {
  const Instellingen& in = instellingen();
  const Model& m = d.model();
  // The settings come first and the lines below overrule some of them for the report; the other
  // way round the request's case and kind could be lost.
  TekenOpties3D o = GeometrieVenster3D::InstellingenOpties(m, d.sessie(), canvas.Breedte(), canvas.Hoogte());
  // No colour gradient behind a picture for the report; every bar drawn.
  o.kleurverloopAchtergrond = false;
  o.stavenTekenen.assign(m.AantalStaven, true);
  o.geval = f.tab;
  o.basisGekozen = !f.combinatie;
  o.richting = 3;  // all directions
  // Stays empty for geometry, loads and mode shapes. It decides further down whether static
  // results are needed and whether a second layer is drawn.
  std::optional<PlotGrootheid3D> grootheid;
  std::shared_ptr<const EigenResultaten> eigen;  // held while the mode is drawn
  switch (f.soort) {
    case FiguurSoort::Geometrie: o.plotType = 0; break;
    case FiguurSoort::Staafbelasting: o.plotType = 1; break;
    case FiguurSoort::Knoopbelasting: o.plotType = 2; break;
    case FiguurSoort::Eigenvorm: {
      eigen = d.Resultaten().Eigen;
      // Mode numbers start at 1, so entry 0 of EigenVormen is not used for a picture. With 4
      // entries, tabs 0 to 2 draw modes 1 to 3, and tab 3 is refused because 3 + 1 is not below 4.
      // The vrijheden test keeps out results of another number of freedoms.
      if (!eigen || eigen->vrijheden != 6 || f.tab + 1 >= static_cast<int>(eigen->EigenVormen.size()))
        throw std::runtime_error("no mode shapes");
      o.plotType = 7;
      o.eigenVormen = &eigen->EigenVormen;
      o.eigenModeNr = f.tab + 1;
      o.animatie = false;
      break;
    }
    // Being filled is what counts for `grootheid` here: it makes the results load. That
    // displacements are drawn follows from plotType 6 at the end, although N does go into the
    // PlotVraag3D.
    case FiguurSoort::Verplaatsing: o.plotType = 6; grootheid = PlotGrootheid3D::N; break;
    case FiguurSoort::Oplegreactie: o.plotType = 3; grootheid = PlotGrootheid3D::Reacties; break;
    case FiguurSoort::Kracht: {
      static constexpr PlotGrootheid3D kSoorten[] = {PlotGrootheid3D::N,  PlotGrootheid3D::Vy, PlotGrootheid3D::Vz,
                                                     PlotGrootheid3D::Mx, PlotGrootheid3D::My, PlotGrootheid3D::Mz};
      // Guards the table index on the lines below: kind 1 reads entry 0 (N), kind 5 reads entry 4
      // (My), and 0 or 7 would read outside the table.
      if (f.resultaatSoort < 1 || f.resultaatSoort > 6) throw std::runtime_error("no such result kind");
      o.plotType = 3;
      grootheid = kSoorten[f.resultaatSoort - 1];
      break;
    }
    default: throw std::runtime_error("no picture of this kind");
  }
  std::shared_ptr<const Resultaten3D> r;
  if (grootheid) {
    // The shared pointer keeps the results alive until the last plot call, since PlotBerekening3D
    // is built on a dereferenced *r.
    r = d.Resultaten().Statisch3D;
    if (!r) throw std::runtime_error("no results");
    o.uitvoer = true;
    o.oplegreactiesTonen = *grootheid == PlotGrootheid3D::Reacties;
  }
  // Used by both layers. The structure has to be drawn first, because the results take the model
  // bounds and the view from this camera.
  Camera3D camera;
  TekenPlot3D(m, canvas, o, camera);
  if (!grootheid) return;

  // The results over the structure, as the 3D window draws them for this case.
  PlotVraag3D v;
  v.grootheid = *grootheid;
  v.basis = !f.combinatie;
  // A geometrically non-linear model has one base case with results, so its number comes from the
  // model and the tab is ignored. Otherwise tab 2 means case 3, and so for combinations in either
  // kind of model.
  v.nummer = v.basis && m.GeometrischNietLineair3D ? m.NietLineairBasisBelastingGeval : f.tab + 1;
  v.n = AantalPuntenPlot3D(m, v.grootheid, v.basis, v.nummer);
  // Forces and reactions (plotType 3) can be enveloped; for displacements the flag in the request
  // has no effect.
  v.omhullend = f.enveloppe && o.plotType == 3;
  if (v.omhullend) {
    v.lijst = GekozenGrafischeOmhulling(d.sessie().EnveloppesGrafisch, v.basis);
    // As in 2D, an empty choice means every case, numbered from 1, of base cases or combinations
    // according to v.basis.
    if (v.lijst.empty())
      for (int k = 1; k <= (v.basis ? m.AantalBasisBelastingen : m.AantalCombinaties); ++k) v.lijst.push_back(k);
  }
  PlotBerekening3D b(m, *r, d.Resultaten().Aardbeving.get(), v);
  ResultaatOpties3D ro;
  ro.taalOffset = o.taalOffset;
  ro.fontGrootte = o.fontGrootte;
  ro.fontNaam = o.fontNaam;
  ro.emacht = in.UitvoerEmachtFormaat;
  ro.plotSchaal = o.schaalDoorsnede;
  ro.waardenSchrijven = in.WaardenPlottenBelastingen3D;
  ro.arceren = in.Arceren;
  ro.pijltjes = in.PijltjesTekenenBijPlottenUitvoer;
  ro.schalenOverGevallen = in.SchalenBelastingenOverBelastinggevallen3D;
  // The same bar selection as the structure below it, so the result layer covers the bars that
  // were drawn.
  ro.stavenTekenen = o.stavenTekenen;
  if (o.plotType == 6) {
    // The scale weighs the largest displacement component of the drawn bars against the diagonal
    // of the model, whose bounds are in the camera once TekenPlot3D has run.
    ro.schaalVervorming = AutomatischeVervormingsSchaal3D(GrootsteVerplaatsingsComponent3D(m, b, o.stavenTekenen),
                                                          camera.ModelGrenzen.Diagonaal());
    PlotVerplaatsingen3D(m, b, canvas, camera, ro);
  } else {
    PlotKrachtsverdelingen3D(m, b, canvas, camera, ro);
  }
}

}  // namespace

// Says whether the kind exists for this program, not whether there are results: a kind that passes
// here can still throw when drawn.
bool RapportFiguurBeschikbaar(FiguurSoort soort, bool drieD) {
  // Influence lines are drawn in plane frames only.
  return !(drieD && soort == FiguurSoort::Invloedslijn);
}

// The two per-bar kinds are tested before drieD, because TekenStaafFiguur serves 2D and 3D alike;
// behind that test they would end in the default of Teken2D or Teken3D and throw.
void TekenRapportFiguur(const Document& d, const FiguurOpdracht& o, Canvas& canvas) {
  if (o.soort == FiguurSoort::StaafDiagram || o.soort == FiguurSoort::Omhullende)
    TekenStaafFiguur(d, o, canvas);
  else if (o.drieD)
    Teken3D(d, o, canvas);
  else
    Teken2D(d, o, canvas);
}

QImage RapportFiguurBeeld(const Document& doc, const FiguurOpdracht& o, QSize grootte, double dichtheid) {
  // A density of 0 or less counts as 1.
  const double d = dichtheid > 0 ? dichtheid : 1.0;
  // A size of 400 x 300 at density 2 gives an image of 800 x 600 pixels, while the canvas still
  // measures 400 x 300. Font sizes derived from the canvas thus stay the same at any density, and
  // the painter's scale spreads the drawing over the whole image.
  QImage beeld(static_cast<int>(std::lround(grootte.width() * d)), static_cast<int>(std::lround(grootte.height() * d)),
               QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels, so anything not drawn over would show as noise.
  beeld.fill(Qt::white);
  QPainter p(&beeld);
  p.scale(d, d);
  QPainterCanvas canvas(p, grootte.width(), grootte.height());
  TekenRapportFiguur(doc, o, canvas);
  return beeld;
}

// The functions hung on the hook hold `d` by reference, so none of them may be called after the
// document is gone.
void InstallerenRapportFiguren(Document& d) {
  RapportFiguurHaak& h = FiguurHaak(d);
  h.beschikbaar = RapportFiguurBeschikbaar;
  h.teken = [&d](const FiguurOpdracht& o, QSize grootte, double dichtheid) {
    return RapportFiguurBeeld(d, o, grootte, dichtheid);
  };
  // Reads program mode and setting at the call, so a change counts for the next picture without
  // installing again.
  h.grijs = [&d] {
    return d.model().ProgrammaModus == "Kalvo3D" ? instellingen().Vensters.RapportKleurModus3D == 1
                                               : instellingen().Vensters.RapportKleurModus2D == 1;
  };
  h.opties = [&d](InvoerDocument& document, QWidget* editor, Shell& shell, bool invoerEchoGeschreven) {
    // The options dialog of the plots the pictures come from, owned by the editor.
    const bool drieD = d.model().ProgrammaModus == "Kalvo3D";
    QDialog* dialoog = nullptr;
    if (drieD)
      dialoog = TekenOptiesVenster3D::Open(document, editor, shell, true);
    else if (invoerEchoGeschreven)
      dialoog = BelastingPlotOptiesVenster2D::Open(d, editor, shell, true);
    else {
      // Apply repaints an open per-bar window; the choices of a series are not the editor's.
      const QPointer<StaafDiagramVenster> diagram = OpenVenster<StaafDiagramVenster>();
      const auto herteken = [diagram] {
        if (diagram) diagram->FormPaint();
      };
      dialoog = StaafDiagramOptiesVenster::Open(editor, shell, {false, nullptr, herteken}, true);
    }
    if (!dialoog) return;
    // Found by object name because the three dialogs are of different classes; one without such a
    // box is left as it is.
    if (auto* groep = dialoog->findChild<QWidget*>("GroupBox2")) groep->show();
  };
  // Expects g.drieD to be filled in beforehand, since it selects the tab lists and mode counts
  // below. Without report choices the output fields keep what the caller put in them.
  h.aanvullen = [&d](RapportFiguurGegevens& g) {
    g.enveloppesAfbeelden = d.sessie().EnveloppesGrafisch.EnveloppesAfbeelden;
    if (const auto& k = d.RapportKeuzes()) {
      const Model& m = d.model();
      g.uitvoerBasis = k->BasisBelastingenUitvoeren;
      g.uitvoerCombinaties = k->CombinatiesUitvoeren;
      g.uitvoerOmhullendeBasis = k->OmhullendeBasisUitvoeren;
      g.uitvoerOmhullendeCombinaties = k->OmhullendeCombinatiesUitvoeren;
      g.uitvoerBasisGevallen = k->UitvoerBasisBelastingen;
      g.uitvoerCombinatieNummers = k->UitvoerCombinaties;
      g.uitvoerStaven = k->UitvoerStaven;
      g.omhullendeBasisGevallen = k->UitvoerOmhullendeBasis;
      g.omhullendeCombinatieGevallen = k->UitvoerOmhullendeCombinaties;
      g.diagramTabs = static_cast<int>(g.drieD ? KwantiteitTabs3D(m).size() : KwantiteitTabs2D(m).size());
      g.omhullendeTabs = static_cast<int>(g.drieD ? OmhullendeTabs3D(m).size() : OmhullendeTabs2D(m).size());
    }
    if (g.drieD) {
      const auto& e = d.Resultaten().Eigen;
      // Leaves out entry 0, in step with the check in Teken3D: 4 entries give 3 modes. In 2D the
      // count comes from the eigenvalues, with nothing taken off.
      g.eigenModes = e && e->vrijheden == 6 && !e->EigenVormen.empty() ? static_cast<int>(e->EigenVormen.size()) - 1 : 0;
    } else {
      const auto e = EigenResultaten2D(d.Resultaten());
      g.eigenModes = e ? static_cast<int>(e->EigenWaarden.size()) : 0;
      if (const auto& r = d.Resultaten().Invloedslijnen2D)
        g.invloedslijnen = static_cast<int>(r->ordinaten.size());
    }
  };
}
