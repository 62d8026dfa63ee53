/*
 * Edits a bar load given as a polyline of up to ten points, laid out on one grid row: the axes
 * choice in column 0, then a distance and an intensity for each point. VulWaarden fills that row
 * from the model and keeps the shown texts with their numbers in getoond_; OKClick reads it back,
 * has the polyline checked and only then writes through Schrijf.
 */
#include "plot3d/ui/willekeurigelastdialoog3d.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/instellingen.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "plot3d/grafischelasten3d.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

WillekeurigeLastDialoog3D* WillekeurigeLastDialoog3D::Open(Document& document, GeometrieVenster3D* plot, Shell& shell,
                                                           int staaf, int richting) {
  if (auto* open = OpenVenster<WillekeurigeLastDialoog3D>()) open->close();
  auto* d = new WillekeurigeLastDialoog3D(document, plot, shell, staaf, richting);
  d->Toon();
  return d;
}

WillekeurigeLastDialoog3D::WillekeurigeLastDialoog3D(Document& document, GeometrieVenster3D* plot, Shell& shell,
                                                     int staaf, int richting)
    : StaafLastDialoog3D(document, plot, shell, "TKv2_3DGrafischeInvoerWillekurigeStaafBelasting", staaf, richting) {
  MeldOpen(this);
  const Model& m = model();
  setWindowTitle(Q(T(3010)));
  setToolTip(Q(T(3120)));
  // Rows 0 and 1 hold headings and units, row 2 the load itself.
  StringGrid1 = MaakGrid(21, 3, 2, 0);
  StringGrid1->ZetTekens(0, TekensJaNee);
  StringGrid1->ZetCel(0, 0, T(484));
  StringGrid1->ZetCel(0, 1, T(2699));
  const std::string L = "  " + LengteEenheid3D(m), q = " " + LijnlastEenheid3D(m);
  // Point n takes columns 2n-1 and 2n: point 3 has its distance in column 5 and its intensity in
  // column 6.
  for (int n = 1; n <= 10; ++n) {
    StringGrid1->ZetCel(2 * n - 1, 0, T(3121) + StrInt(n, 2));
    StringGrid1->ZetCel(2 * n, 0, T(1347) + StrInt(n, 2));
    StringGrid1->ZetCel(2 * n - 1, 1, L);
    StringGrid1->ZetCel(2 * n, 1, q);
  }
  // Comes before the grid is measured below, so the height is taken with the load row filled.
  VulWaarden();
  StringGrid1->horizontalHeader()->setStretchLastSection(false);
  // Only the height follows the contents; the minimum width is fixed at 640 pixels, whatever the
  // 21 columns need.
  StringGrid1->setMinimumSize(QSize(640, StringGrid1->VolledigeMaat(1).height()));
  inhoud_->addWidget(StringGrid1);
  // This class has no copy or remove handlers, so OK is the one button connected here.
  Afmaken(0);
  connect(BitBtn1, &QPushButton::clicked, this, &WillekeurigeLastDialoog3D::OKClick);
}

WillekeurigeLastDialoog3D::~WillekeurigeLastDialoog3D() { MeldGesloten(this); }

void WillekeurigeLastDialoog3D::VulWaarden() {
  const Model& m = model();
  WilStaafBelTypN3D b;
  // Direction 3 (none chosen) shows an empty load: the dialog cannot write it.
  if (geval_ >= 0 && static_cast<std::size_t>(geval_) < m.WillekeurigeBelastingen3D.size() && richting_ >= 0 &&
      richting_ <= 2) {
    const auto& w = m.WillekeurigeBelastingen3D[static_cast<std::size_t>(geval_)];
    const std::vector<WilStaafBelTypN3D>* r[3] = {&w.XRichting, &w.YRichting, &w.ZRichting};
    // Bars count from 1 and the vector from 0, so bar 1 is entry 0; a bar past the end keeps the
    // default load.
    if (staaf_ >= 1 && static_cast<std::size_t>(staaf_ - 1) < r[richting_]->size())
      b = (*r[richting_])[static_cast<std::size_t>(staaf_ - 1)];
  }
  StringGrid1->ZetCel(0, 2, T(b.Globaal ? 3122 : 3123));
  const bool e = instellingen().UitvoerEmachtFormaat;
  for (std::size_t i = 0; i < 20; ++i) {
    const double v = b.Belasting[i];
    // Entry i belongs to column i + 1, because column 0 holds the axes choice; Belasting[4] is the
    // distance of point 3.
    getoond_[i] = {e ? FormatFloat(Formaat000E00, v) : StrFixed(v, 10, 3), v};
    StringGrid1->ZetCel(static_cast<int>(i) + 1, 2, getoond_[i].tekst);
  }
}

void WillekeurigeLastDialoog3D::OKClick() {
  // Has to precede the reading below, so that no cell is still being edited when its text is
  // taken.
  StringGrid1->SluitEditor();
  const bool weg = CheckBox1->isChecked();
  std::array<double, 20> w{};
  if (!weg)
    for (int i = 0; i < 20; ++i) {
      const std::string tekst = StringGrid1->Cel(i + 1, 2);
      // The entry keeps the 0 it was initialised with.
      if (IsLegeCel(tekst)) continue;  // a pair not in use
      const std::string veld = StringGrid1->Cel(i + 1, 0);
      if (!LeesCel(i + 1, 2, getoond_[static_cast<std::size_t>(i)], veld, w[static_cast<std::size_t>(i)])) return;
    }
  // The axes choice is recognised by its text, which depends on the language setting.
  const bool globaal = IsGlobaalTekst3D(StringGrid1->Cel(0, 2), instellingen().TaalOffset);
  // The polyline is checked before any table is ended.
  if (!weg && !ControleerWillekeurigeLast3D(w, KnoopAfstandStaaf3D(model(), staaf_), richting_).empty()) {
    ZetWillekeurigeLast3D(model(), geval_, staaf_, richting_, w, globaal, false, shell_, instellingen(), nullptr);
    return;
  }
  GeometrieInvoer3D* invoer = plot_ ? &plot_->Invoer() : nullptr;
  if (Schrijf({"TForm3DWilBel"}, [&] {
        ZetWillekeurigeLast3D(model(), geval_, staaf_, richting_, w, globaal, weg, shell_, instellingen(), invoer);
      }))
    close();
}
