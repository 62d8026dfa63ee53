/*
 * Describes the program's windows as data: under which name a window is known, which class and
 * module make it, which menu item opens it, for which kind of model, under what conditions and
 * with what side effects. The small constexpr helpers build the repeated condition and opening
 * values, the table is filled from them once at program start, and it is not changed after that.
 * The functions at the end search it by window name or menu item and test a model kind; they open
 * nothing themselves, so acting on a row is the caller's work.
 */
#include "mainwindow/venstertabel.h"

namespace {

// Short names for the table below, where the model kind is the first value of a condition. {TweeD}
// alone therefore sets the kind and leaves the other members at the defaults of Voorwaarde, while
// an empty {} leaves the kind at its default as well. Elk has to be written out where a later
// positional value follows, as in {Elk, GevallenOpen}, because a positional list cannot skip its
// first member.
constexpr ModelSoort Elk = ModelSoort::Elk, TweeD = ModelSoort::TweeD, DrieD = ModelSoort::DrieD;
// Refusal masks, named after the window whose being open blocks another. They are unsigned bits so
// that a row can join several with |, as the base cases do, and 0 refuses nothing, as in the bar
// property rows. Some windows block each other: the node tables TForm1 and TForm95 carry
// StavenOpen and the bar table TForm2 carries KnopenOpen; the combinations carry GevallenOpen and
// the base cases CombinatiesOpen. Changing one side of such a pair alone would let both be open
// together, depending on which was opened first.
constexpr unsigned KnopenOpen = weigering::KnopenTabelOpen, StavenOpen = weigering::StavenTabelOpen,
                   GevallenOpen = weigering::BasisGevallenOpen;

// The form of a table that the main window's routine opens.
constexpr Openen Tabel(Geometrie g, NietBewaard n, int foutLocatie = 0) { return {true, g, n, foutLocatie}; }
// The plot beside a 2D table, the model marked as not saved also when the table only comes
// to the front: the input tables.
constexpr Openen Invoer(Geometrie g = Geometrie::Ernaast, int foutLocatie = 0) {
  // The leading true is set by Tabel and so holds for a row that goes through Invoer, Last or
  // Tabel; a row whose last value is {} keeps the defaults of Openen. Invoer() yields {true,
  // Ernaast, Altijd, 0}. Invoer(Geometrie::Ernaast, 14), used by both node tables, differs in the
  // last value alone. Invoer(Geometrie::VoorControle), used by the bar table and the bar
  // properties, changes the plot value and keeps 0. To pass an error location the plot value must
  // be spelled out too, as it comes first.
  return Tabel(g, NietBewaard::Altijd, foutLocatie);
}
// No plot; marked as not saved when a new window opens: the load tables.
constexpr Openen Last(int foutLocatie = 0) { return Tabel(Geometrie::Geen, NietBewaard::Nieuw, foutLocatie); }

// A table on the nodes (the node table first when they are missing; refused while the node
// table is open) and one on the bars (the bar table first; refused while it is open).
constexpr Voorwaarde OpKnopen(ModelSoort s) { return {s, KnopenOpen, Tekort::KnopenTabel}; }
// OpStaven(DrieD) yields {DrieD, StavenOpen, Tekort::StavenTabel}, and the remaining members keep
// their defaults. The values are positional, so a reordering of the first members of Voorwaarde
// would have to be followed here and in the rows that list them by hand. Rows use this form when
// these three conditions are enough. The bar table asks for good coordinates as well and so names
// its members instead; the bar property rows use StavenFout with mask 0, so an open bar table does
// not refuse them.
constexpr Voorwaarde OpStaven(ModelSoort s) { return {s, StavenOpen, Tekort::StavenTabel}; }

// Columns: window name, C++ class, module, menu item, name of the counterpart for the other
// dimension, condition, way of opening. The window name is the search key and must stay unique,
// since a second row with it would not be found. Classes may repeat: OpleggingenVenster serves
// TForm18 in 2D and TForm99 in 3D. Counterparts point at each other, so renaming one means
// changing both rows. An empty menu item keeps the row out of searches by item. Named members must
// follow the declaration order of their struct.
const std::vector<VensterRegel> kRegels = {
    // ---- mainwindow --------------------------------------------------------------------------
    {"TMainForm", "HoofdVenster", "mainwindow", "", "", {}, {}},
    {"TForm86", "BerekeningsTypeVenster", "mainwindow", "Typeberekening1", "", {}, {}},
    {"TForm94", "NieuweVersieVenster", "mainwindow", "", "", {}, {}},
    // The help menu's windows and the tip of the day (mainwindow/ui/hulpvensters.cpp).
    {"TKv2AboutBox", "StartVenster", "mainwindow", "Info1", "", {}, {}},
    {"TTipOfDayForm", "TipVanDeDagVenster", "mainwindow", "Tipvandedag1", "", {}, {}},
    {"TForm68", "MogelijkhedenVenster", "mainwindow", "Mogelijkheden1", "", {}, {}},
    {"TSysInfoForm", "SysteemInfoVenster", "mainwindow", "Systeeminfo1", "", {}, {}},
    {"TKV2Wijzigingen", "WijzigingenVenster", "mainwindow", "Veranderingen1", "", {}, {}},
    // The tool bar's capture and magnifier, and the program's own clipboard viewer
    // (mainwindow/ui/hulpmiddelen.cpp).
    {"TScreenCapture", "SchermafdrukVenster", "mainwindow", "", "", {}, {}},
    {"TVergrootglas", "VergrootglasVenster", "mainwindow", "", "", {}, {}},
    {"TKlembordViewer", "KlembordVenster", "mainwindow", "Klembord1", "", {}, {}},
    // The option windows of the look and the language (mainwindow/ui/optievensters.cpp) and
    // the preview beside the model-open dialog.
    {"TTaalKeuzeKalvora", "TaalKeuzeVenster", "mainwindow", "UitvoerNEDERLANDS1", "", {}, {}},
    {"TForm96", "ExterneProgrammasVenster", "mainwindow", "StartWord1", "", {}, {}},
    {"TAanpassenFormaatSchermen", "VensterFormaatVenster", "mainwindow", "Aanpassenformaatschermen1", "", {}, {}},
    {"TSkinForm", "UiterlijkVenster", "mainwindow", "Skins1", "", {}, {}},
    {"TKV2Werkblad", "WerkbladAchtergrondVenster", "mainwindow", "Achtergrondwerkblad1", "", {}, {}},
    {"TFormBitmapOPenFile", "ModelVoorbeeldVenster", "mainwindow", "", "", {}, {}},
    // The input status window (mainwindow/ui/menuopdrachten.cpp).
    {"TForm74", "InvoerStatusVenster", "mainwindow", "Status1", "", {}, {}},

    // ---- windows, checks, examples ----------------------------------------------------------------
    {"TKV2_Eenheden", "EenhedenVenster", "windows", "UnitskNandmeters1", "", {}, {}},
    {"TVluchtigeInformatie", "VluchtigeNotitie", "windows", "", "", {}, {}},
    {"TForm46", "InformatieNotitie", "windows", "", "", {}, {}},
    {"TForm116", "InvoerFoutVenster", "checks", "", "", {}, {}},
    {"TConversieDXF_Kalvoran", "DxfSchaalVenster", "modelfiles", "", "", {}, {}},
    {"TForm109", "VoorbeeldKeuzeVenster", "examples", "Voorbeeldinitialiseren2", "", {}, {}},
    {"TRekenVoorbeelden3D", "Voorbeelden3DVenster", "examples", "", "", {DrieD}, {}},

    // ---- calculation --------------------------------------------------------------------------
    {"TStartBerekening", "StartBerekeningVenster", "calculation", "BerekeningStarten", "", {.berekenbaar = true}, {}},
    {"TForm42", "VoortgangsVenster", "calculation", "", "", {}, {}},
    {"TForm69", "ModeAantalVenster", "calculation", "", "TForm82", {TweeD}, {}},
    {"TForm82", "ModeAantalVenster", "calculation", "", "TForm69", {DrieD}, {}},

    // ---- input2d ------------------------------------------------------------------------------
    {"TForm7", "KopTekstVenster", "input2d", "TekstBovenUitvoer", "", {}, Tabel(Geometrie::Geen, NietBewaard::Nooit)},
    {"TForm1", "KnopenVenster2D", "input2d", "Coordinaten", "TForm95", {TweeD, StavenOpen}, Invoer(Geometrie::Ernaast, 14)},
    // The bar table checks the nodes itself, with the plot already open beside it.
    {"TForm2", "StavenVenster", "input2d", "Liggingstaven", "",
     {.soort = Elk, .weigering = KnopenOpen, .tekort = Tekort::KnopenTabel, .goedeCoordinaten = true},
     Invoer(Geometrie::VoorControle)},
    // The generators of the node and bar tables and the division of a bar (2D and 3D).
    {"TForm3", "KnoopGeneratieKeuze", "input2d", "", "", {TweeD}, {}},
    {"TForm4", "StapKnoopGenerator", "tables", "", "TForm102", {TweeD}, {}},
    {"TForm5", "CirkelKnoopGenerator", "input2d", "", "", {TweeD}, {}},
    {"TForm6", "StaafKnoopGenerator", "input2d", "", "", {}, {}},
    {"TStaafDelen", "StaafDelenVenster", "input2d", "", "", {}, {}},
    // The model wizards (their menu commands: mainwindow/ui/wizardvensters.cpp).
    {"TWizardDoorgaandeLiggers", "DoorgaandeLiggerWizard", "input2d", "", "", {TweeD}, {}},
    {"TWizardVerendOndersteund2D", "VerendeLiggerWizard", "input2d", "", "", {TweeD}, {}},
    {"TForm18", "OpleggingenVenster", "tables", "Opgelegdeverplaatsingen1", "TForm99", OpKnopen(TweeD), Invoer()},
    {"TForm19", "AansluitingenVenster", "tables", "Aardstaafaansluitingen1", "TForm98", OpStaven(TweeD), Invoer()},
    {"TForm20", "AansluitingenGenerator2D", "input2d", "", "TForm105", {TweeD}, {}},
    {"TForm21", "ExcentriciteitenVenster", "tables", "Excentrischeaansluitingen1", "TKV2_3D_Exct", OpStaven(TweeD), Invoer()},
    {"TForm22", "ExcentriciteitenGenerator", "tables", "", "TKV2_3Dgexct", {TweeD}, {}},
    {"TForm70", "VerendeKnopenVenster", "tables", "Verendondersteundeknopen1", "TForm117", OpKnopen(TweeD), Invoer()},
    {"TForm118", "VerenGenerator2D", "input2d", "", "TForm119", {TweeD}, {}},
    {"TForm39", "BeddingVenster2D", "input2d", "Verendondersteundestaven1", "TForm120", OpStaven(TweeD), Invoer()},
    {"TForm40", "BeddingGenerator", "tables", "", "TForm121", {TweeD}, {}},
    {"TForm41", "MassaVenster", "tables", "Geconcentreerdemassas1", "TForm93", OpKnopen(TweeD), Invoer()},
    {"TForm71", "GekoppeldeKnopenVenster", "input2d", "Gekoppeldeknopen1", "", OpKnopen(TweeD), Invoer()},
    // The settings of the geometric non-linear calculation: the calculation-type window opens them.
    {"TForm87", "AfwijkingenVenster", "input2d", "", "", {}, {}},
    {"TForm88", "AfwijkingenGenerator", "input2d", "", "", {}, {}},
    // The disc windows: their items stay hidden while discs cannot be entered.
    {"TFormSchijfNumeriekInvoer", "SchijvenVenster", "input2d", "Liggingschijfelementen1", "", {}, {}},
    {"TKV2_SchijfEigenschappen", "SchijfEigenschappenVenster", "input2d", "Eigenschappenschijfelementen1", "", {}, {}},
    {"TKV2_SchijvenRandvoorwaarden", "SchijfRandvoorwaardenVenster", "input2d", "Randvoorwaardenschijfelementen1", "", {}, {}},

    // ---- input3d ------------------------------------------------------------------------------
    {"TForm95", "KnopenVenster3D", "input3d", "Coordinaten", "TForm1", {DrieD, StavenOpen}, Invoer(Geometrie::Ernaast, 14)},
    {"TForm102", "StapKnoopGenerator", "tables", "", "TForm4", {DrieD}, {}},
    {"TWizardBalkrooster", "BalkroosterWizard", "input3d", "", "", {DrieD}, {}},
    {"TForm99", "OpleggingenVenster", "tables", "Opgelegdeverplaatsingen1", "TForm18", OpKnopen(DrieD), Invoer()},
    {"TForm98", "AansluitingenVenster", "tables", "Aardstaafaansluitingen1", "TForm19", OpStaven(DrieD), Invoer()},
    {"TForm105", "AansluitingenGenerator3D", "input3d", "", "TForm20", {DrieD}, {}},
    {"TKV2_3D_Exct", "ExcentriciteitenVenster", "tables", "Excentrischeaansluitingen1", "TForm21", OpStaven(DrieD), Invoer()},
    {"TKV2_3Dgexct", "ExcentriciteitenGenerator", "tables", "", "TForm22", {DrieD}, {}},
    {"TForm117", "VerendeKnopenVenster", "tables", "Verendondersteundeknopen1", "TForm70", OpKnopen(DrieD), Invoer()},
    {"TForm119", "VerenGenerator3D", "input3d", "", "TForm118", {DrieD}, {}},
    {"TForm120", "BeddingVenster3D", "input3d", "Verendondersteundestaven1", "TForm39", OpStaven(DrieD), Invoer()},
    {"TForm121", "BeddingGenerator", "tables", "", "TForm40", {DrieD}, {}},
    {"TForm93", "MassaVenster", "tables", "Geconcentreerdemassas1", "TForm41", OpKnopen(DrieD), Invoer()},

    // ---- barprops -----------------------------------------------------------------------------
    {"TForm12", "StaafEigenschappenVenster2D", "barprops", "Staafeigenschappen1", "TForm97",
     {TweeD, 0, Tekort::StavenFout}, Invoer(Geometrie::VoorControle)},
    {"TForm97", "StaafEigenschappenVenster3D", "barprops", "Staafeigenschappen1", "TForm12",
     {DrieD, 0, Tekort::StavenFout}, Invoer(Geometrie::VoorControle)},
    {"TForm50", "KopieerEigenschappenVenster", "barprops", "", "", {}, {}},
    {"TForm112", "GekozenStaafVenster3D", "barprops", "", "", {DrieD}, {}},
    {"TEurocode3ExtraData", "Eurocode3GegevensVenster", "barprops", "", "", {}, {}},
    {"TEurocode5ExtraData", "Eurocode5GegevensVenster", "barprops", "", "", {}, {}},
    {"TKV2HoutEigenschOntwerp", "HoutOntwerpGegevensVenster", "barprops", "", "", {}, {}},
    {"TAanvullendKnikElastisch", "KnikGegevensVenster2D", "barprops", "", "TKV2KnikAanvullendElastisch3D", {TweeD}, {}},
    {"TKV2KnikAanvullendElastisch3D", "KnikGegevensVenster3D", "barprops", "", "TAanvullendKnikElastisch", {DrieD}, {}},
    {"TKV2KnikAanvullendOntwerpoptie", "KnikOntwerpGegevensVenster", "barprops", "", "", {TweeD}, {}},
    {"TKV2_2DInlezenOntwerp", "OntwerpLijstSamensteller", "barprops", "", "TKV2_3DInlezenOntwerp", {TweeD}, {}},
    {"TKV2_3DInlezenOntwerp", "OntwerpLijstSamensteller", "barprops", "", "TKV2_2DInlezenOntwerp", {DrieD}, {}},
    {"TAanvullendDesignList3DForm", "VerhoudingenVenster3D", "barprops", "", "", {DrieD}, {}},
    {"TExtraWapeningBijVoorspanning", "VoorspanWapeningVenster", "barprops", "", "", {TweeD}, {}},
    {"TWapeningsFactoren", "WapeningsConstantenVenster", "barprops", "", "", {}, {}},
    {"TWapeningsFactorenEurocode", "WapeningsConstantenEurocodeVenster", "barprops", "", "", {}, {}},
    {"TProfielTypenElastisch3D", "WelvingGegevensVenster", "barprops", "", "", {DrieD}, {}},
    // The generators of the bar properties, their section pickers and the library preview.
    {"TForm14", "StaafEigenschapGenerator2D", "barprops", "", "TForm103", {TweeD}, {}},
    {"TForm103", "StaafEigenschapGenerator3D", "barprops", "", "TForm14", {DrieD}, {}},
    {"TForm17", "SectieKiezer", "barprops", "", "TKV2_3DInlezenProfielen", {TweeD}, {}},
    {"TKV2_3DInlezenProfielen", "SectieKiezer", "barprops", "", "TForm17", {DrieD}, {}},
    {"TFormBitmapProfielen", "SectieVoorbeeldVenster", "barprops", "", "", {}, {}},
    // One class for the three range generators of the 2D tabs.
    {"TForm73", "BereikGenerator2D", "barprops", "", "TGenMaxMinSpanningen3D", {TweeD}, {}},
    {"TForm78", "BereikGenerator2D", "barprops", "", "", {TweeD}, {}},
    {"TForm92", "BereikGenerator2D", "barprops", "", "", {TweeD}, {}},
    {"TGenMaxMinSpanningen3D", "SpanningenGenerator3D", "barprops", "", "TForm73", {DrieD}, {}},

    // ---- sections ----------------------------------------------------------------------------
    // The user library editors and the section calculators, opened by the generators and the
    // design-list composers.
    {"TKV2ProfielenDoorGebruiker", "GebruikersBibliotheekVenster2D", "sections", "", "TDrieD_Gebruikersprofielen", {TweeD}, {}},
    {"TDrieD_Gebruikersprofielen", "GebruikersBibliotheekVenster3D", "sections", "", "TKV2ProfielenDoorGebruiker", {DrieD}, {}},
    {"TKV2_property_edit", "SamengesteldeDoorsnedeVenster", "sections", "", "", {}, {}},
    {"TKV2_Doorsnede", "VeelhoekDoorsnedeVenster", "sections", "", "", {}, {}},
    {"TDoorsnedeInvoer", "VeelhoekInvoerVenster", "sections", "", "", {}, {}},
    {"TDoorsnedeGrafisch", "VeelhoekTekeningVenster", "sections", "", "", {}, {}},
    {"TKeuzeTraagheidsmoment", "TraagheidsmomentKeuzeVenster", "sections", "", "", {TweeD}, {}},

    // ---- loads2d ------------------------------------------------------------------------------
    // The base cases change the number of cases that the other load windows show.
    {"TForm15", "BelastingGevallenVenster", "loads2d", "Basisbelastinggevallen1", "",
     {Elk, weigering::CombinatiesOpen | weigering::LastTabellenOpen}, Last(-1)},
    {"TKVSBelastingCombinaties", "BelastingCombinatiesVenster", "loads2d", "BelastingCombinaties1", "",
     {Elk, GevallenOpen}, Last(-1)},
    {"TForm23", "KnoopBelastingVenster2D", "loads2d", "Knoopbelastingen1", "TForm100",
     {TweeD, GevallenOpen, Tekort::KnopenMelding}, Last()},
    {"TForm25", "StaafBelastingKiezer2D", "loads2d", "Staafbelastingen1", "TKV2_3D_Keuzestaafbel",
     {.soort = TweeD, .weigering = GevallenOpen, .staafEigenschappen = true}, Last()},
    // One class for the six kinds of the 2D bar-load chooser.
    {"TForm26", "StaafBelastingVenster", "loads2d", "", "", {TweeD}, {}},
    {"TForm27", "StaafBelastingVenster", "loads2d", "", "", {TweeD}, {}},
    {"TForm28", "StaafBelastingVenster", "loads2d", "", "", {TweeD}, {}},
    {"TForm29", "StaafBelastingVenster", "loads2d", "", "", {TweeD}, {}},
    {"TForm30", "StaafBelastingVenster", "loads2d", "", "", {TweeD}, {}},
    {"TForm37", "StaafBelastingVenster", "loads2d", "", "", {TweeD}, {}},
    {"TForm89", "WillekeurigeBelastingVenster2D", "loads2d", "", "TForm3DWilBel", {TweeD}, {}},
    {"TKv2MobieleLast", "RijdendeLastVenster", "loads2d", "", "", {}, {}},
    // The copy dialogs, one for the tables of both dimensions.
    {"TKopieerKnoopBelastingen", "KopieerKnoopBelastingVenster", "tables", "", "", {}, {}},
    {"TKopieerBelastingen", "KopieerBelastingVenster", "tables", "", "", {}, {}},
    {"TForm24", "KnoopBelastingGenerator2D", "loads2d", "", "TForm106", {TweeD}, {}},
    // One class for the generators of the six list kinds.
    {"TForm35", "StaafBelastingGenerator2D", "loads2d", "", "", {TweeD}, {}},
    {"TForm36", "StaafBelastingGenerator2D", "loads2d", "", "", {TweeD}, {}},
    {"TForm34", "StaafBelastingGenerator2D", "loads2d", "", "", {TweeD}, {}},
    {"TForm32", "StaafBelastingGenerator2D", "loads2d", "", "", {TweeD}, {}},
    {"TForm33", "StaafBelastingGenerator2D", "loads2d", "", "", {TweeD}, {}},
    {"TForm38", "StaafBelastingGenerator2D", "loads2d", "", "", {TweeD}, {}},

    // ---- loads3d ------------------------------------------------------------------------------
    {"TForm100", "KnoopBelastingVenster3D", "loads3d", "Knoopbelastingen1", "TForm23",
     {DrieD, GevallenOpen, Tekort::KnopenMelding}, Last()},
    {"TKV2_3D_Keuzestaafbel", "StaafBelastingKiezer3D", "loads3d", "Staafbelastingen1", "TForm25",
     {.soort = DrieD, .weigering = GevallenOpen, .staafEigenschappen = true}, Last()},
    {"TForm101", "VerdeeldeBelastingVenster3D", "loads3d", "", "", {DrieD}, {}},
    {"TKv2_3DTempBel", "TemperatuurBelastingVenster3D", "loads3d", "", "", {DrieD}, {}},
    {"TDrieDPuntLastInvoer", "PuntLastVenster3D", "loads3d", "", "", {DrieD}, {}},
    {"TForm3DWilBel", "WillekeurigeBelastingVenster3D", "loads3d", "", "TForm89", {DrieD}, {}},
    {"TKopieerWilBel3D", "KopieerWillekeurigeBelastingVenster3D", "loads3d", "", "", {DrieD}, {}},
    {"TForm106", "KnoopBelastingGenerator3D", "loads3d", "", "TForm24", {DrieD}, {}},
    {"TForm107", "VerdeeldeBelastingGenerator3D", "loads3d", "", "", {DrieD}, {}},
    {"TKv2_3DGenTempBelast", "TemperatuurBelastingGenerator3D", "loads3d", "", "", {DrieD}, {}},
    {"TKv2_3DPuntlastGeneratie", "PuntlastGenerator3D", "loads3d", "", "", {DrieD}, {}},

    // ---- earthquake (the earthquake kind of the 3D bar-load chooser) ----------------------------
    {"TAardbevingsBelasting", "AardbevingsBelastingVenster", "earthquake", "", "", {DrieD}, {}},
    {"TPlotSpectrum", "SpectrumPlotVenster", "earthquake", "", "", {DrieD}, {}},
    {"TAardBSpectrum", "SpectrumTabellenVenster", "earthquake", "", "", {DrieD}, {}},

    // ---- design (the Eurocode load calculators of the bar-load tables) ------------------------
    {"TECWindbelasting", "WindBelastingVenster", "design", "", "", {}, {}},
    {"TBepalingCsCd", "StructuurFactorVenster", "design", "", "", {}, {}},
    {"TECSneeuwBelastingen", "SneeuwBelastingVenster", "design", "", "", {}, {}},

    // ---- influencelines -----------------------------------------------------------------------
    {"TForm84", "InvloedslijnenVenster", "influencelines", "Invloedslijnen1", "",
     {.soort = TweeD, .weigering = StavenOpen, .geenTrekstaven = true},
     Tabel(Geometrie::Ernaast, NietBewaard::Nooit)},

    // ---- plot2d, plot3d -----------------------------------------------------------------------
    {"TForm43", "GeometrieVenster2D", "plot2d", "plotGeometrie1", "TPlotGeometrie3D", {TweeD}, {}},
    {"TForm44", "BelastingPlotVenster2D", "plot2d", "plotStaafbelastingen1", "",
     {.soort = TweeD, .tekort = Tekort::KnopenMelding}, {}},
    {"TForm45", "PlotOptiesVenster2D", "plot2d", "", "", {TweeD}, {}},
    {"TForm48", "BelastingPlotOptiesVenster2D", "plot2d", "", "", {TweeD}, {}},
    {"TForm49", "ResultaatKeuzeVenster2D", "plot2d", "", "", {TweeD}, {}},
    {"TForm61", "KnoopBelastingPopup2D", "plot2d", "", "", {TweeD}, {}},
    {"TForm62", "StaafBelastingPopup2D", "plot2d", "", "", {TweeD}, {}},
    {"TForm63", "StaafBelastingPopup2D", "plot2d", "", "", {TweeD}, {}},
    {"TForm64", "StaafBelastingPopup2D", "plot2d", "", "", {TweeD}, {}},
    {"TForm65", "StaafBelastingPopup2D", "plot2d", "", "", {TweeD}, {}},
    {"TForm66", "StaafBelastingPopup2D", "plot2d", "", "", {TweeD}, {}},
    {"TForm67", "StaafBelastingPopup2D", "plot2d", "", "", {TweeD}, {}},
    {"TForm90", "WillekeurigeBelastingPopup2D", "plot2d", "", "", {TweeD}, {}},
    {"TForm51", "StaafDiagramVenster", "plot2d", "perStaaf1", "", {.berekening = true}, {}},
    {"TForm52", "StaafDiagramOptiesVenster", "plot2d", "", "", {}, {}},
    {"TForm53", "StaafDiagramPrintVenster", "plot2d", "", "", {}, {}},
    {"TForm55", "StavenreeksVenster", "plot2d", "Combinatiestaaf1", "", {.berekening = true}, {}},
    // The envelope window and its dialogs serve 2D and 3D models alike.
    {"TForm75", "OmhullendenVenster", "plot2d", "Omhullenden1", "", {.berekening = true}, {}},
    {"TForm76", "OmhullendenKeuzeVenster", "plot2d", "", "", {}, {}},
    {"TOmhulTotSetUp", "OmhullendeGevallenVenster", "plot2d", "", "", {}, {}},
    {"TForm56", "RasterVenster", "plot2d", "", "", {TweeD}, {}},
    {"TForm58", "SnapVenster", "plot2d", "", "", {TweeD}, {}},
    {"TForm57", "KnoopPopup2D", "plot2d", "", "", {TweeD}, {}},
    {"TForm91", "RolHoekVenster2D", "plot2d", "", "", {TweeD}, {}},
    {"TForm59", "StaafPopup2D", "plot2d", "", "", {TweeD}, {}},
    {"TSnapWaarschuwing", "SnapNotitie", "plot2d", "", "", {TweeD}, {}},
    {"TMarkeren2D", "MarkeerVenster2D", "plot2d", "", "", {TweeD}, {}},
    {"TPlotGeometrie3D", "GeometrieVenster3D", "plot3d", "plotGeometrie1", "TForm43", {DrieD}, {}},
    {"TForm108", "ResultaatKeuze3D", "plot3d", "Totalekalvora1", "", {.soort = DrieD, .berekening = true}, {}},
    {"TForm114", "TekenOptiesVenster3D", "plot3d", "", "", {DrieD}, {}},
    {"TFontOmhullenden", "OmhullendenFontVenster", "plot3d", "", "", {}, {}},
    {"TSelectieStaven3D", "ZichtbareStavenVenster3D", "plot3d", "", "", {DrieD}, {}},
    {"TWaardeCoordinaat", "RasterVlakVenster3D", "plot3d", "", "", {DrieD}, {}},
    {"TForm110", "KnoopVenster3D", "plot3d", "", "", {DrieD}, {}},
    {"TForm111", "LastWaardeVenster3D", "plot3d", "", "", {DrieD}, {}},
    {"TForm113", "PortaalGeneratorVenster3D", "plot3d", "", "", {DrieD}, {}},
    {"TKv2_3D_2Dschermen", "RaamwerkenVenster3D", "plot3d", "", "", {DrieD}, {}},
    {"TKv2_3DGRafischPuntlasten", "KnoopLastDialoog3D", "plot3d", "", "", {DrieD}, {}},
    {"TGrafischeInvoer3DVerdeeldeStaafbelasting", "VerdeeldeLastDialoog3D", "plot3d", "", "", {DrieD}, {}},
    {"TGrafischeInvoer3DPuntlastStaafbelasting", "PuntLastDialoog3D", "plot3d", "", "", {DrieD}, {}},
    {"TGrafischeInvoer3DTempStaafbelasting", "TemperatuurLastDialoog3D", "plot3d", "", "", {DrieD}, {}},
    {"TKv2_3DGrafischeInvoerWillekurigeStaafBelasting", "WillekeurigeLastDialoog3D", "plot3d", "", "", {DrieD}, {}},

    // ---- draw3d (the bar snap settings serve the bar input of both dimensions) -------------------
    {"TSnapGrootteStaaf", "SnapStaafVenster", "draw3d", "", "", {}, {}},

    // ---- report (the report editor with its find dialog; printing: header text, logo, settings) --
    {"TEditForm", "RapportEditor", "report", "", "", {}, {}},
    {"TZoekDialoog", "ZoekVenster", "report", "", "", {}, {}},
    {"TForm77", "KoptekstVenster", "report", "", "", {}, {}},
    {"TForm85", "LogoVenster", "report", "Bedrijfslogo1", "", {}, {}},
    {"TForm81", "PrintInstellingenVenster", "report", "Printerinstellingen1", "", {}, {}},

    // ---- results3d (the numeric output of both dimensions) --------------------------------------
    {"TForm54", "NumeriekeUitvoerVenster", "results3d", "Numeriek1", "", {.berekening = true}, {}},
};

}  // namespace

// Hands out the table itself, not a copy, in the order written above. The rows stay at the same
// address until the program ends, so pointers and references into it may be kept. The vector is
// built during static initialisation, so the initialiser of a static object elsewhere may run too
// early and meet a table that is not built yet; call this and the searches from main onwards.
const std::vector<VensterRegel>& VensterRegels() { return kRegels; }

// Looks up a row by window name and gives null when there is none. The comparison is exact and
// sensitive to case: "TForm95" finds the 3D node table, "tform95" finds nothing. The class name is
// no key either, so "KnopenVenster3D" also gives null, as does an empty name, because the first
// column is filled in all rows. The pointer belongs to the table and must not be deleted.
const VensterRegel* ZoekVensterRegel(const std::string& naam) {
  // The row is taken by reference so that &r is an address inside kRegels; with a copy per step
  // the function would return a pointer to a local that is gone. The search goes from the top and
  // stops at the first match, at worst after one comparison per row.
  for (const VensterRegel& r : kRegels)
    if (naam == r.naam) return &r;
  // Null is the answer for an unknown name, such as a window added to the program without a row in
  // the table, so callers have to test it before reading a member.
  return nullptr;
}

// Gathers the rows behind one menu item, because 2D and 3D models can share an item while using
// different windows. "Coordinaten" gives TForm1 and then TForm95; "Status1" gives one row. The
// model kind is not looked at here: a caller that wants the row for the current model can pass the
// kind of a row to DientModel. The wizard items get their commands elsewhere and are not named in
// the table, so "Wizardbalkrooster1" gives an empty list.
std::vector<const VensterRegel*> VensterRegelsVanItem(const std::string& item) {
  // Pointers to the table's rows, not copies, so an entry here has the same address as the result
  // of ZoekVensterRegel for the same window and the two can be compared directly.
  std::vector<const VensterRegel*> regels;
  // An empty item must be stopped here, because rows for windows without a menu item store an
  // empty text in that column. Without this line the loop would match them all, from TMainForm to
  // the generators and popups, and present them as windows of one item.
  if (item.empty()) return regels;
  // The loop does not stop at the first hit as ZoekVensterRegel does, since the second row of a
  // shared item can stand far below the first: TForm23 is among the 2D loads and TForm100 among
  // the 3D loads, both under "Knoopbelastingen1". The result follows the table's order, so with
  // the present rows the 2D window comes before its 3D counterpart.
  for (const VensterRegel& r : kRegels)
    if (item == r.menuItem) regels.push_back(&r);
  // Empty when no row names the item, which is a normal answer and not an error; the caller owns
  // the vector but not the rows.
  return regels;
}

// Tells whether a window of kind soort fits a model, with drieD true for a 3D model. It judges the
// kind alone; a true result says nothing about open tables or missing nodes, which are separate
// members of a row's condition. Filtering the two "Coordinaten" rows with drieD false keeps TForm1
// and drops TForm95, and with true the other way round, so one row is left for either model.
bool DientModel(ModelSoort soort, bool drieD) {
  // Elk is tested first, because the comparison after it would class that kind as 2D. What remains
  // compares two truths: TweeD with drieD false is false == false, so true; TweeD with drieD true
  // is false == true, so false; DrieD with drieD true is true == true, so true. A further value
  // added to ModelSoort would count as 2D here until it gets a test of its own.
  return soort == ModelSoort::Elk || (soort == ModelSoort::DrieD) == drieD;
}
