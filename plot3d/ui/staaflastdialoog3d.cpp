/*
 * Builds the common frame of the bar-load dialogs and keeps it in step with the plot window. The
 * constructor lays out the header and the empty `inhoud_`; a derived dialog puts its grid there,
 * made by MaakGrid and kept in StringGrid1, and calls Afmaken after that to add the rest
 * underneath. Volg takes the plot window's case and direction into geval_ and richting_ and has
 * VulWaarden refill the values, but only where the dialog may write. LeesCel reads a cell back
 * without losing the precision of an untouched value.
 */
#include "plot3d/ui/staaflastdialoog3d.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <array>
#include <initializer_list>

#include "core/instellingen.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
#include "plot3d/grafischelasten3d.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "texts/localizer.h"
#include "windows/ui/getalveldinvoer.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

namespace {

// A field for display only: read-only and without focus, so Tab passes over it on the way to the
// input. The parent widget owns it.
QLineEdit* KopVeld3D(const std::string& tekst, QWidget* ouder, const char* naam) {
  auto* e = new QLineEdit(Q(tekst), ouder);
  e->setObjectName(naam);
  e->setReadOnly(true);
  e->setAlignment(Qt::AlignRight);
  e->setMaximumWidth(110);
  e->setFocusPolicy(Qt::NoFocus);
  return e;
}

// "Loads in " and the direction: X, Y, Z or all directions (3).
std::string RichtingTekst3D(int richting) {
  // 0, 1 and 2 give texts 370, 371 and 372; a number outside that range gives 4420, the text for
  // all directions.
  const int n = richting >= 0 && richting <= 2 ? 370 + richting : 4420;
  return TResourceLocalizer::Tekst(instellingen().TaalOffset, 374) +
         TResourceLocalizer::Tekst(instellingen().TaalOffset, n);
}

}  // namespace

// The case is taken from the plot window once here; later changes come in through Volg. VulWaarden
// is pure virtual and the derived part does not exist yet while this constructor runs, so the
// values have to be filled in after it.
StaafLastDialoog3D::StaafLastDialoog3D(Document& document, GeometrieVenster3D* plot, Shell& shell, const char* naam,
                                       int staaf, int richting)
    : KlikDialoog3D(document, plot, shell, naam), staaf_(staaf), richting_(richting), geval_(Geval()) {
  const Model& m = model();
  auto* v = new QVBoxLayout(this);
  Header1 = new QLabel(Q(T(373)), this);
  Header1->setObjectName("Header1");
  Header1->setStyleSheet("font-weight: bold;");
  Header2 = new QLabel(Q(T(378)), this);
  Header2->setObjectName("Header2");
  Header2->setStyleSheet("font-weight: bold;");
  // 1. The bar header.
  v->addWidget(Header2);
  // Bars are numbered from 1 and StaafKnopen from 0: bar 3 reads element 2. A bar number outside
  // the model shows 0 for both end nodes instead of reading past the array.
  const std::array<int, 2> kn = staaf >= 1 && staaf <= static_cast<int>(m.StaafKnopen.size())
                                    ? m.StaafKnopen[static_cast<std::size_t>(staaf - 1)]
                                    : std::array<int, 2>{0, 0};
  const std::string L = LengteEenheid3D(m);
  auto* g = new QGridLayout();
  Label4 = new QLabel(Q(T(379)), this);
  Label1 = new QLabel(Q(T(380) + L + ":"), this);
  Label2 = new QLabel(Q(T(381)), this);
  Label3 = new QLabel(Q(T(382)), this);
  Label5 = new QLabel(Q(T(377)), this);
  Edit1 = KopVeld3D(StrInt(staaf, 3), this, "Edit1");
  Edit2 = KopVeld3D(StrFixed(KnoopAfstandStaaf3D(m, staaf), 8, 3), this, "Edit2");
  Edit3 = KopVeld3D(StrInt(kn[0], 4), this, "Edit3");
  Edit4 = KopVeld3D(StrInt(kn[1], 4), this, "Edit4");
  // Cases count from 0 inside and from 1 on screen: geval_ 0 is shown as 1. Volg adds the same 1.
  Edit5 = KopVeld3D(StrInt(geval_ + 1, 4), this, "Edit5");
  // The position in these three arrays ties a label to its field, not the number in the name:
  // Label4 stands beside Edit1 and Label1 beside Edit2. Change the three together.
  QLabel* labels[5] = {Label4, Label1, Label2, Label3, Label5};
  const char* namen[5] = {"Label4", "Label1", "Label2", "Label3", "Label5"};
  QLineEdit* edits[5] = {Edit1, Edit2, Edit3, Edit4, Edit5};
  for (int i = 0; i < 5; ++i) {
    labels[i]->setObjectName(namen[i]);
    g->addWidget(labels[i], i, 0);
    g->addWidget(edits[i], i, 1);
  }
  Edit5->setStyleSheet("background: red; color: white;");
  v->addLayout(g);
  auto* lijn = new QFrame(this);
  lijn->setFrameShape(QFrame::HLine);
  v->addWidget(lijn);
  v->addWidget(Header1);
  // With direction -1 Label6 stays null, which is why Volg tests it before setting its text.
  if (richting >= 0) {
    Label6 = new QLabel(Q(RichtingTekst3D(richting)), this);
    Label6->setObjectName("Label6");
    Label6->setStyleSheet("color: blue; font-weight: bold;");
    v->addWidget(Label6);
  }
  inhoud_ = new QVBoxLayout();
  v->addLayout(inhoud_);
  // Made here but placed by Afmaken, so that it ends up below the content of the derived dialog.
  CheckBox1 = new QCheckBox(Q(T(375)), this);
  CheckBox1->setObjectName("CheckBox1");
}

StaafLastDialoog3D::~StaafLastDialoog3D() = default;

void StaafLastDialoog3D::Volg() {
  const int geval = Geval();
  // A dialog without a direction stays at -1; one with a direction takes that of the plot window,
  // or keeps its own when there is no plot window.
  const int richting = richting_ >= 0 && plot_ ? plot_->Richting() : richting_;
  Edit5->setText(Q(StrInt(geval + 1, 4)));
  if (Label6) Label6->setText(Q(RichtingTekst3D(richting)));
  // A bar load goes into one direction of an entered base case.
  const bool schrijfbaar = geval >= 0 && geval < model().AantalBasisBelastingen && richting <= 2;
  // Direction -1 passes the test above and 3 (all directions) fails it; with 4 base cases only 0
  // to 3 pass. The list can hold null pointers, because MaskEdit1, BitBtn4 and BitBtn5 exist only
  // when Afmaken made the copy group.
  for (QWidget* w : std::initializer_list<QWidget*>{StringGrid1, CheckBox1, BitBtn1, BitBtn4, BitBtn5, MaskEdit1})
    if (w) w->setEnabled(schrijfbaar);
  // Leaving here keeps geval_, richting_ and the values at the last place that could be written,
  // while the header already shows what the plot window shows.
  if (!schrijfbaar) return;
  // Both members have to be set before VulWaarden, which fills in the values for the dialog's case
  // and direction.
  geval_ = geval;
  richting_ = richting;
  VulWaarden();
}

// The caller has to keep the result in StringGrid1 itself, since LeesCel, Volg and Afmaken work on
// that member. The character filter is set only on the columns after the fixed ones.
StringGrid* StaafLastDialoog3D::MaakGrid(int kolommen, int rijen, int vasteRijen, int vasteKolommen) {
  auto* g = new StringGrid(this);
  g->setObjectName("StringGrid1");
  g->SetColCount(kolommen);
  g->SetRowCount(rijen);
  g->SetFixedRows(vasteRijen);
  g->SetFixedCols(vasteKolommen);
  for (int k = vasteKolommen; k < kolommen; ++k) g->ZetTekens(k, TekensGetalMetSpatie);
  g->horizontalHeader()->setStretchLastSection(true);
  return g;
}

bool StaafLastDialoog3D::LeesCel(int kol, int rij, const GetoondGetal3D& g, const std::string& veld, double& w) {
  // Closes a cell editor that is still open, so that the comparison below sees what was typed
  // last.
  StringGrid1->SluitEditor();
  // An unedited cell reads back the stored double, never its rounded text.
  if (StringGrid1->Cel(kol, rij) == g.tekst) {
    // For example, a stored 1.23456 shown as "1.235" comes back as 1.23456 while the cell still
    // reads "1.235"; after typing "1.24" the cell text is parsed instead.
    w = g.waarde;
    return true;
  }
  return LeesGetalInCel(*StringGrid1, kol, rij, veld, w, LeegVeld::GeenGetal, shell_);
}

// Call this last in building the dialog, with StringGrid1 already set: the widgets are appended
// below what is there, and the grid's height, focus and Enter key are arranged at the end.
void StaafLastDialoog3D::Afmaken(int kopieTitel) {
  auto* v = qobject_cast<QVBoxLayout*>(layout());
  v->addWidget(CheckBox1);
  if (kopieTitel) {
    auto* lijn = new QFrame(this);
    lijn->setFrameShape(QFrame::HLine);
    v->addWidget(lijn);
    Label7 = new QLabel(Q(T(kopieTitel)), this);
    Label7->setObjectName("Label7");
    Label7->setStyleSheet("font-weight: bold;");
    v->addWidget(Label7);
    auto* g = new QHBoxLayout();
    Label8 = new QLabel(Q(T(3004)), this);
    Label8->setObjectName("Label8");
    Label10 = new QLabel(QString::number(staaf_), this);
    Label10->setObjectName("Label10");
    Label10->setStyleSheet("color: red;");
    Label9 = new QLabel(Q(T(4112)), this);
    Label9->setObjectName("Label9");
    // Starts with the whole model as the bar list: "1-12" for 12 bars.
    MaskEdit1 = new QLineEdit(Q("1-" + std::to_string(model().AantalStaven)), this);
    MaskEdit1->setObjectName("MaskEdit1");
    Label11 = new QLabel(Q(T(4113)), this);
    Label11->setObjectName("Label11");
    for (QWidget* w : {static_cast<QWidget*>(Label8), static_cast<QWidget*>(Label10), static_cast<QWidget*>(Label9),
                       static_cast<QWidget*>(MaskEdit1), static_cast<QWidget*>(Label11)})
      g->addWidget(w);
    v->addLayout(g);
    Label12 = GekleurdLabel3D(Q(T(1023)), "aqua", this, "Label12");
    v->addWidget(Label12);
    auto* k = new QHBoxLayout();
    BitBtn4 = new QPushButton(Q(T(4114)), this);
    BitBtn4->setObjectName("BitBtn4");
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter could then start
    // the copy.
    BitBtn4->setAutoDefault(false);
    BitBtn5 = new QPushButton(Q(T(4115)), this);
    BitBtn5->setObjectName("BitBtn5");
    BitBtn5->setAutoDefault(false);
    k->addWidget(BitBtn4);
    k->addWidget(BitBtn5);
    k->addStretch(1);
    v->addLayout(k);
    // Only typing emits textEdited, so the setText below does not call this again. It runs only
    // when the filter changed something, because setText moves the cursor to the end.
    connect(MaskEdit1, &QLineEdit::textEdited, this, [this](const QString& t) {
      std::string s = t.toStdString();
      FilterBereik(s);
      if (Q(s) != t) MaskEdit1->setText(Q(s));
    });
  }
  // Has to come before the row below, which places BitBtn1 to BitBtn3.
  MaakKnoppen();
  auto* k = new QHBoxLayout();
  k->addStretch(1);
  k->addWidget(BitBtn1);
  k->addWidget(BitBtn2);
  k->addWidget(BitBtn3);
  v->addLayout(k);
  if (StringGrid1) {
    // The grid as high as its rows, the typing starting there; a scroll bar only for the
    // many columns of the polyline (a one-column grid never needs it).
    const bool breed = StringGrid1->ColCount() > 2;
    if (!breed) StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The minimum height serves as the height of the rows, so the rows must be final by now. A
    // wide grid gets the height of the scroll bar on top, which would otherwise cover part of the
    // last row.
    StringGrid1->setMaximumHeight(StringGrid1->minimumHeight() +
                                  (breed ? StringGrid1->horizontalScrollBar()->sizeHint().height() : 0));
    StringGrid1->setFocus();
    // Enter goes through the button's click, which does nothing on a disabled button; so Enter
    // writes nothing while Volg has switched OK off.
    connect(StringGrid1, &StringGrid::EnterToets, BitBtn1, &QPushButton::click);
  }
}
