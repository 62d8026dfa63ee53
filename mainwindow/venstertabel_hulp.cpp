// The help topics of the windows: a column of the window table kept in a file of its own,
// the one place where a window's topic is named (a HulpOnderwerp is made here alone,
// core/hulponderwerp.h). Each number is the one the window's description gives it (the
// window's own topic, not that of a label in it); a window described without one takes the
// number of the nearest menu item that opens it, or of the window it is opened from. A
// window whose topic follows what it shows has a row per part beside its own: the page of
// its tab set, the plot kind it draws, the dimension of its model; the window names the
// part it shows (HelpOnderdeel(), windows/ui/vensterhulp.h).
#include <map>
#include <utility>

#include "mainwindow/venstertabel.h"

namespace {

const std::vector<VensterHulpRegel> kHulp = {
    // ---- mainwindow --------------------------------------------------------------------------
    {"TForm86", 467},
    {"TForm94", 5005},  // the new-version window: the item "Check for newer version"
    {"TKv2AboutBox", 1000},
    {"TTipOfDayForm", 1605},
    {"TForm68", 700},  // the help menu's windows: the help menu
    {"TSysInfoForm", 700},
    {"TKV2Wijzigingen", 700},
    {"TKlembordViewer", 260},
    {"TTaalKeuzeKalvora", 612},
    {"TForm96", 5001},
    {"TAanpassenFormaatSchermen", 4014},
    {"TSkinForm", 333},
    {"TKV2Werkblad", 1633},
    {"TFormBitmapOPenFile", 110},  // beside the open dialog
    {"TForm74", 347},
    // ---- windows, checks, examples ----------------------------------------------------------------
    {"TKV2_Eenheden", 1153},
    {"TForm116", 180},  // the input errors, which the calculation command lists
    {"TConversieDXF_Kalvoran", 1393},
    {"TForm109", 3320},
    {"TRekenVoorbeelden3D", 520},
    // ---- calculation ---------------------------------------------------------------------------
    {"TStartBerekening", 3072},
    {"TForm42", 180},
    {"TForm69", 460},  // the number of modes: the natural-frequency output
    {"TForm82", 460},
    // ---- input2d -------------------------------------------------------------------------------
    {"TForm7", 305},
    {"TForm1", 310},
    {"TForm2", 315},
    {"TForm2", 3010, "3D"},  // the bar table of a 3D model
    {"TForm3", 1170},
    {"TForm4", 1200},
    {"TForm5", 1180},
    {"TForm6", 1230},
    {"TStaafDelen", 4003},
    {"TWizardDoorgaandeLiggers", 3013},
    {"TWizardVerendOndersteund2D", 3014},
    {"TForm18", 325},
    {"TForm19", 330},
    {"TForm20", 1260},
    {"TForm21", 335},
    {"TForm22", 1210},
    {"TForm70", 343},
    {"TForm118", 4000},
    {"TForm39", 350},
    {"TForm40", 1140},
    {"TForm41", 475},
    {"TForm71", 355},
    {"TForm87", 1102},
    {"TForm88", 1104},
    // ---- input3d -------------------------------------------------------------------------------
    {"TForm95", 3000},
    {"TForm102", 3240},
    {"TWizardBalkrooster", 3015},
    {"TForm99", 3150},
    {"TForm98", 3130},
    {"TForm105", 3200},
    {"TKV2_3D_Exct", 337},
    {"TKV2_3Dgexct", 1211},
    {"TForm117", 344},
    {"TForm119", 4010},
    {"TForm120", 3910},
    {"TForm121", 3920},
    {"TForm93", 1620},
    // ---- barprops ------------------------------------------------------------------------------
    {"TForm12", 320},  // by the page shown: general
    {"TForm12", 322, "spanningen"},
    {"TForm12", 800, "ontwerplijst"},
    {"TForm12", 327, "dwarskracht"},
    {"TForm12", 1212, "wapening"},
    {"TForm12", 5500, "scharnieren"},
    {"TForm12", 5503, "trekstaven"},
    {"TForm97", 3070},  // by the page shown: material
    {"TForm97", 3080, "geometrie"},
    {"TForm97", 999, "spanningen"},
    {"TForm97", 4879, "spanningen 2"},
    {"TForm97", 813, "ontwerplijst"},
    {"TForm97", 329, "dwarskracht"},
    {"TEurocode3ExtraData", 10003},
    {"TEurocode5ExtraData", 10012},
    {"TAanvullendKnikElastisch", 10002},
    {"TKV2KnikAanvullendElastisch3D", 4875},
    {"TKV2KnikAanvullendOntwerpoptie", 10010},
    {"TKV2HoutEigenschOntwerp", 10012},
    {"TKV2_2DInlezenOntwerp", 810},
    {"TKV2_3DInlezenOntwerp", 813},
    {"TExtraWapeningBijVoorspanning", 4020},
    {"TWapeningsFactoren", 1214},
    {"TWapeningsFactorenEurocode", 1216},
    {"TProfielTypenElastisch3D", 4006},
    {"TForm14", 1190},
    {"TForm103", 3260},
    {"TForm17", 1400},
    {"TKV2_3DInlezenProfielen", 4060},
    // ---- sections ------------------------------------------------------------------------------
    {"TKV2ProfielenDoorGebruiker", 4030},
    {"TDrieD_Gebruikersprofielen", 4040},
    {"TKeuzeTraagheidsmoment", 5015},
    // ---- loads2d -------------------------------------------------------------------------------
    {"TForm15", 308},
    {"TKVSBelastingCombinaties", 309},
    {"TForm23", 340},
    {"TForm25", 1410},
    {"TForm26", 2000},
    {"TForm27", 2010},
    {"TForm28", 2020},
    {"TForm29", 2040},
    {"TForm30", 2050},
    {"TForm37", 2060},
    {"TForm89", 2030},
    {"TKv2MobieleLast", 5000},
    {"TForm24", 1220},
    {"TForm35", 1280},
    {"TForm36", 1150},
    {"TForm34", 1160},
    {"TForm32", 1250},
    {"TForm33", 1240},
    {"TForm38", 1270},
    // ---- loads3d -------------------------------------------------------------------------------
    {"TForm100", 3100},
    {"TKV2_3D_Keuzestaafbel", 345},  // the item "Beam loads"
    {"TForm101", 3110},
    {"TKv2_3DTempBel", 4062},
    {"TDrieDPuntLastInvoer", 4080},
    {"TForm3DWilBel", 4095},
    {"TKopieerWilBel3D", 4011},
    {"TForm106", 3220},
    {"TForm107", 3300},
    {"TKv2_3DGenTempBelast", 4072},
    {"TKv2_3DPuntlastGeneratie", 4070},
    // ---- earthquake, design --------------------------------------------------------------------
    {"TAardbevingsBelasting", 4008},
    {"TPlotSpectrum", 4013},
    {"TAardBSpectrum", 4012},
    {"TECWindbelasting", 4098},
    {"TBepalingCsCd", 4102},
    {"TECSneeuwBelastingen", 4082},
    // ---- influencelines ------------------------------------------------------------------------
    {"TForm84", 352},
    // ---- plot2d --------------------------------------------------------------------------------
    {"TForm43", 360},
    {"TForm44", 420},  // by the plot kind
    {"TForm44", 365, "staafbelastingen"},
    {"TForm44", 370, "knoopbelastingen"},
    {"TForm44", 442, "resultaten"},
    {"TForm44", 445, "vervormingen"},
    {"TForm44", 447, "invloedslijnen"},
    {"TForm44", 460, "eigenvormen"},
    {"TForm44", 465, "eigenvormen animatie"},
    {"TForm45", 360},
    {"TForm48", 1320},
    {"TForm49", 442},
    {"TForm61", 342},
    {"TForm62", 2002},
    {"TForm63", 2010},
    {"TForm64", 2020},
    {"TForm65", 2040},
    {"TForm66", 2050},
    {"TForm67", 2062},
    {"TForm90", 2030},
    {"TForm51", 440},  // by the dimension, the bar series and the tab
    {"TForm51", 435, "reeks"},
    {"TForm51", 3440, "3D"},
    {"TForm51", 4100, "3D tab 3"},  // the third quantity: reinforcement, stresses or unity checks
    {"TForm51", 3420, "3D reeks"},
    {"TForm51", 4110, "3D reeks tab 3"},
    {"TForm52", 1340},
    {"TForm53", 440},
    {"TForm55", 1310},
    {"TForm75", 443},
    {"TForm76", 480},
    {"TOmhulTotSetUp", 480},
    {"TForm56", 360},  // lattice and snap: the geometry window that opens them
    {"TForm58", 360},
    {"TForm57", 321},
    {"TForm91", 360},
    {"TForm59", 321},
    // ---- plot3d --------------------------------------------------------------------------------
    {"TPlotGeometrie3D", 3060},  // by what it shows
    {"TPlotGeometrie3D", 3520, "geometrie"},
    {"TPlotGeometrie3D", 3500, "staafbelastingen"},
    {"TPlotGeometrie3D", 3480, "knoopbelastingen"},
    {"TPlotGeometrie3D", 3460, "uitvoer"},  // the geometry among the output plots
    {"TPlotGeometrie3D", 3580, "resultaten"},
    {"TPlotGeometrie3D", 3460, "vervormingen"},
    {"TPlotGeometrie3D", 461, "eigenvormen"},
    {"TPlotGeometrie3D", 466, "eigenvormen animatie"},
    {"TPlotGeometrie3D", 469, "knikvormen"},
    {"TForm108", 3560},
    {"TForm114", 1342},
    {"TFontOmhullenden", 443},
    {"TSelectieStaven3D", 4200},
    {"TWaardeCoordinaat", 3060},
    {"TForm110", 3060},
    {"TForm111", 3060},
    {"TForm113", 3950},
    {"TKv2_3D_2Dschermen", 3951},
    {"TKv2_3DGRafischPuntlasten", 3103},
    // The bar-load dialogs of the 3D window: the topics of the tables of the same loads.
    {"TGrafischeInvoer3DVerdeeldeStaafbelasting", 3110},
    {"TGrafischeInvoer3DPuntlastStaafbelasting", 4080},
    {"TGrafischeInvoer3DTempStaafbelasting", 4062},
    {"TKv2_3DGrafischeInvoerWillekurigeStaafBelasting", 4095},
    // ---- draw3d, report, results3d ---------------------------------------------------------------
    {"TSnapGrootteStaaf", 3010},
    {"TForm77", 175},
    {"TEditForm", 150},
    {"TForm85", 1645},
    {"TForm81", 1377},
    {"TForm54", 1370},
};

}  // namespace

// The one maker of help topics (HulpOnderwerp's friend).
class VensterHulpTabel {
 public:
  static HulpOnderwerp Onderwerp(int context) { return HulpOnderwerp(context); }
};

const std::vector<VensterHulpRegel>& VensterHulpRegels() { return kHulp; }

std::optional<HulpOnderwerp> VensterHulp(const std::string& naam, const std::string& onderdeel) {
  static const std::map<std::pair<std::string, std::string>, int> index = [] {
    std::map<std::pair<std::string, std::string>, int> m;
    for (const VensterHulpRegel& r : kHulp) m.emplace(std::pair<std::string, std::string>(r.naam, r.onderdeel), r.context);
    return m;
  }();
  const auto it = index.find({naam, onderdeel});
  if (it == index.end()) return std::nullopt;
  return VensterHulpTabel::Onderwerp(it->second);
}
