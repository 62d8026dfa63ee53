/*
 * Lets the user pick one of three 3D examples and loads it into the document's model. The
 * constructor builds the radio buttons and draws the three pictures once; toggling a button then
 * only changes which picture is visible. OKClick builds the first example in memory or reads a
 * file for the other two, marks the session, runs the hooks and closes the window. One index ties
 * together the buttons, the pictures and the file names, so their orders must agree.
 */
#include "examples/ui/voorbeelden3dvenster.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/algemeen.h"
#include "core/schaling.h"
#include "core/shell.h"
#include "examples/ui/voorbeeldkeuzevenster.h"
#include "examples/voorbeelden3d.h"
#include "model/model.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"


namespace {

constexpr int BeeldBreedte = 280, BeeldHoogte = 200;

/// An isometric line drawing of an example's bars, fitted into the picture.
QPixmap Tekening(const VoorbeeldSchets& v) {
  QPixmap beeld(BeeldBreedte, BeeldHoogte);
  beeld.fill(Qt::white);
  // Without nodes or bars the picture stays white; the code below needs at least p[0].
  if (v.Knopen.empty() || v.Staven.empty()) return beeld;
  const double c = std::cos(std::numbers::pi / 6), s = 0.5;
  std::vector<QPointF> p;
  // The minus sign is there because Qt's y runs downwards while a larger third coordinate must be
  // drawn higher. Node (4, 0, 3) gives x = 4 × 0.866 = 3.46 and y = −(3 + 4 × 0.25) = −4.
  for (const auto& k : v.Knopen) p.emplace_back((k[0] - k[1]) * c, -(k[2] + (k[0] + k[1]) * s * 0.5));
  double x0 = p[0].x(), x1 = x0, y0 = p[0].y(), y1 = y0;
  for (const QPointF& q : p) {
    x0 = std::min(x0, q.x()), x1 = std::max(x1, q.x());
    y0 = std::min(y0, q.y()), y1 = std::max(y1, q.y());
  }
  const double rand = 10;
  // One factor for both directions keeps the proportions, and the smaller one makes the drawing
  // fit. An extent of 13 by 6 gives min(260 / 13, 180 / 6) = 20. The 1e-9 prevents a division by
  // zero when all points lie on one horizontal or vertical line.
  const double f = std::min((BeeldBreedte - 2 * rand) / std::max(x1 - x0, 1e-9),
                            (BeeldHoogte - 2 * rand) / std::max(y1 - y0, 1e-9));
  // Centres the drawing: for that extent of 13 by 6, dx = (280 − 260) / 2 = 10 and dy = (200 −
  // 120) / 2 = 40.
  const double dx = (BeeldBreedte - f * (x1 - x0)) / 2, dy = (BeeldHoogte - f * (y1 - y0)) / 2;
  QPainter verf(&beeld);
  verf.setRenderHint(QPainter::Antialiasing);
  verf.setPen(QPen(QColor(0, 0, 160), 1));
  for (const auto& b : v.Staven) {
    // Bars hold 1-based node numbers while p counts from 0; each number must lie in 1..p.size().
    const QPointF a = p[b[0] - 1], e = p[b[1] - 1];
    verf.drawLine(QPointF(dx + f * (a.x() - x0), dy + f * (a.y() - y0)),
                  QPointF(dx + f * (e.x() - x0), dy + f * (e.y() - y0)));
  }
  return beeld;
}

// Indexed by ItemIndex. Entry 0 is null because the bridge has no file, so index 0 must not be
// passed on as a file name.
const char* const Bestanden[3] = {nullptr, VoorbeeldIndustrieleWerkplaats, VoorbeeldHoogspanningsmast};

}  // namespace

Model& Voorbeelden3DVenster::model() const { return document_.model(); }

Sessie& Voorbeelden3DVenster::sessie() const { return document_.sessie(); }

Voorbeelden3DVenster::Voorbeelden3DVenster(InvoerDocument& document, Shell& shell, Haken haken,
                                           std::string voorbeeldenMap, QWidget* parent)
    : QWidget(parent, Qt::Window), document_(document), shell_(shell), haken_(std::move(haken)) {
  setObjectName("TRekenVoorbeelden3D");
  // Qt deletes the window after it closes, so it has to be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  // Must be settled before the pictures are made, as two of them are read from files in this
  // folder.
  map_ = voorbeeldenMap.empty()
             ? VoorbeeldenMap(instellingen(),
                              StandaardVoorbeeldenMap(QCoreApplication::applicationDirPath().toStdString()),
                              shell_)
             : std::move(voorbeeldenMap);

  auto* hoofd = new QHBoxLayout(this);
  auto* links = new QVBoxLayout;
  RadioGroup1 = new QGroupBox(this);
  RadioGroup1->setObjectName("RadioGroup1");
  auto* items = new QVBoxLayout(RadioGroup1);
  for (int i = 0; i < 3; ++i) {
    Items[i] = new QRadioButton(RadioGroup1);
    Items[i]->setObjectName(QString("Item%1").arg(i));
    items->addWidget(Items[i]);
    // The signal fires for the button going off as well as the one going on; reacting to the
    // latter alone gives one refresh per change.
    connect(Items[i], &QRadioButton::toggled, this, [this](bool aan) {
      if (aan) VoorbeeldClick();
    });
  }
  links->addWidget(RadioGroup1);
  BitBtn1 = new QPushButton("&OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn3 = new QPushButton(this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn2 = new QPushButton(this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setVisible(false);
  links->addWidget(BitBtn1);
  links->addWidget(BitBtn3);
  links->addWidget(BitBtn2);
  links->addStretch();
  hoofd->addLayout(links);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameShape(QFrame::StyledPanel);
  auto* beelden = new QVBoxLayout(Panel1);
  QLabel** labels[3] = {&Image1, &Image2, &Image3};
  for (int i = 0; i < 3; ++i) {
    *labels[i] = new QLabel(Panel1);
    (*labels[i])->setObjectName(QString("Image%1").arg(i + 1));
    (*labels[i])->setFixedSize(BeeldBreedte, BeeldHoogte);
    beelden->addWidget(*labels[i]);
  }
  Image1->setPixmap(Tekening(SchetsBoogbrug3D()));
  Image2->setPixmap(Tekening(SchetsUitBestand(MetScheidingsteken(map_) + Bestanden[1])));
  Image3->setPixmap(Tekening(SchetsUitBestand(MetScheidingsteken(map_) + Bestanden[2])));
  hoofd->addWidget(Panel1);

  connect(BitBtn1, &QPushButton::clicked, this, &Voorbeelden3DVenster::OKClick);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { SluitVenster(this); });

  // FormCreate.
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  unsetCursor();
  const int t = instellingen().TaalOffset;
  auto tekst = [t](int positie) { return Q(TResourceLocalizer::Tekst(t, positie)); };
  setWindowTitle(tekst(3648));
  RadioGroup1->setTitle(tekst(3649));
  for (int i = 0; i < 3; ++i) Items[i]->setText(tekst(3650 + i));
  BitBtn3->setText(tekst(383));
  BitBtn2->setText(tekst(363));
  // Checking the button fires toggled and so runs VoorbeeldClick, which needs all three images;
  // that is why it comes after they are created.
  Items[0]->setChecked(true);
  VoorbeeldClick();
}

Voorbeelden3DVenster::~Voorbeelden3DVenster() {
  // Covers a window destroyed without a close event, for instance along with its parent; after a
  // normal close this is a repeated report.
  MeldGesloten(this);
}

int Voorbeelden3DVenster::ItemIndex() const {
  for (int i = 0; i < 3; ++i)
    if (Items[i]->isChecked()) return i;
  return -1;
}

void Voorbeelden3DVenster::ZetItemIndex(int index) {
  // An index outside 0..2 is ignored. A valid one also changes the picture, through the toggled
  // signal.
  if (index >= 0 && index < 3) Items[index]->setChecked(true);
}

void Voorbeelden3DVenster::VoorbeeldClick() {
  const int i = ItemIndex();
  // With no button checked the visibility of the pictures is left as it is.
  if (i < 0) return;
  Image1->setVisible(i == 0);
  Image2->setVisible(i == 1);
  Image3->setVisible(i == 2);
}

void Voorbeelden3DVenster::LaadVoorbeeldBestand(bool& Error, const std::string& FileName) {
  // The leading :: picks the free function; without it the name would resolve to this member. The
  // free function returns true on success, hence the negation.
  Error = !::LaadVoorbeeldBestand(map_, FileName, model(), instellingen(), sessie(), shell_);
}

void Voorbeelden3DVenster::OKClick() {
  Instellingen& in = instellingen();
  Sessie& s = sessie();
  // 1. The chosen example.
  bool Error = false;
  const int keuze = ItemIndex();
  if (keuze == 0) {
    // An exception caught here leaves Error false, so the steps below still treat the bridge as
    // loaded.
    try {
      MaakVoorbeeldBoogbrug3D(model(), in, s, OntwerpSchermHoogteForms());
    } catch (const std::exception& e) {
      // The bridge is complete; only a setting could not be stored.
      ToonFoutBox(shell_, in, e, FoutEinde::Geen());
    }
  } else if (keuze > 0) {
    LaadVoorbeeldBestand(Error, Bestanden[keuze]);
  } else {
    // Reached when no button is checked (keuze is −1): nothing is loaded, but the window still
    // closes at the end.
    Error = true;
  }
  // A file that cannot be opened leaves the model as it was; otherwise the model in
  // memory is the example (the reader reports a file it could not read whole).
  geladen_ = !Error;

  // 2. An example in memory: unsaved, to be calculated without saving, nothing calculated.
  if (geladen_) {
    // The lattice of graphical input follows the example's nodes until the user sets one.
    s.RasterCoordinatenBepaald = false;
    s.Voorbeeld = true;
    s.BerekeningUitgevoerdStatisch = false;
    s.BerekeningUitgevoerdDynamisch = false;
    in.NormaleRichtingAssen[2] = true;
    // Called after the flags are set, so the main window finds the session already marked as an
    // uncalculated example.
    if (haken_.NaLaden) haken_.NaLaden();
  }
  // 3-4. The sound and the notice.
  if (in.GeluidBoodschap) shell_.Speel(Geluid::Standaard);
  if (!Error) shell_.Informatie(TResourceLocalizer::Tekst(in.TaalOffset, 3654));
  // 5. Close the 3D plot window and this window.
  if (haken_.SluitPlotGeometrie3D) haken_.SluitPlotGeometrie3D();
  SluitVenster(this);  // with its workspace frame
}

void Voorbeelden3DVenster::closeEvent(QCloseEvent* e) {
  // The position is stored at the first close event only; a repeated one skips to the report and
  // the base class.
  if (!gesloten_) {
    gesloten_ = true;
    BewaarVensterPositie(this, "RekenVoorbeelden3D");
  }
  MeldGesloten(this);
  QWidget::closeEvent(e);
}
