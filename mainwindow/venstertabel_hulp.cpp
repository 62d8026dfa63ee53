// The help topics of the windows: a column of the window table kept in a file of its own.
// Each number is the one the window's description gives it (the window's own topic, not
// that of a label in it); a window described without one takes the number of the nearest
// menu item that opens it, or of the window it is opened from.
#include <map>

#include "mainwindow/venstertabel.h"

namespace {

const std::vector<std::pair<const char*, int>> kHulp = {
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
    {"TForm2", 315},  // 3010 in a 3D model: the window's own HelpContext()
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
    {"TForm12", 320},  // by the page shown: the window's own HelpContext()
    {"TForm97", 3070},  // by the page shown: the window's own HelpContext()
    {"TEurocode3ExtraData", 10003},
    {"TEurocode5ExtraData", 10012},
    {"TAanvullendKnikElastisch", 10002},
    {"TKV2KnikAanvullendElastisch3D", 4875},
    {"TKV2KnikAanvullendOntwerpoptie", 10010},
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
    {"TKv2MobieleLast", 5000},  // 5010 in a 3D model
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
    {"TForm44", 420},  // by the plot type: the window's own HelpContext()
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
    {"TForm51", 440},  // by the tab and the combination beam: the window's own HelpContext()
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
    {"TPlotGeometrie3D", 3060},  // by what it shows: the window's own HelpContext()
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
    {"TForm85", 1645},
    {"TForm81", 1377},
    {"TForm54", 1370},
};

}  // namespace

const std::vector<std::pair<const char*, int>>& VensterHulpContexten() { return kHulp; }

int VensterHulpContext(const std::string& naam) {
  static const std::map<std::string, int> index = [] {
    std::map<std::string, int> m;
    for (const auto& [n, context] : kHulp) m.emplace(n, context);
    return m;
  }();
  const auto it = index.find(naam);
  return it == index.end() ? 0 : it->second;
}
