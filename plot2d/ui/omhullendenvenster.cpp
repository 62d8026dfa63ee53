/*
 * Draws, for one bar, the envelope of the chosen quantity over a list of load cases, for 2D as
 * well as 3D models. The shared state is the bar number, the case list with its kind and text, and
 * the current tab; a change of one of these ends in FormPaint. The drawing surface then calls
 * Render, which goes through TekenOp to TekenPagina. TekenPagina gets its choices as arguments,
 * and the clipboard copy takes the same path. Open finishes with ComboBox1Change, which marks the
 * bar in the geometry windows and asks for the first picture; closeEvent closes the windows that
 * belong to this one.
 */
#include "plot2d/ui/omhullendenvenster.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <typeinfo>

#include "calculation/ui/document.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "draw2d/ui/qpaintercanvas.h"
#include "draw2d/ui/tekenvlak.h"
#include "draw3d/omhullendestaaf3d.h"
#include "earthquake/modaal.h"
#include "eigenanalysis/kritiekefactoren3d.h"
#include "files/settingsstore.h"
#include "files/uitvoermap.h"
#include "model/model.h"
#include "model/sessie.h"
#include "numbers/format.h"
#include "plot2d/omhullendenbereik.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot2d/ui/omhullendenkeuzevenster.h"
#include "plot2d/ui/resultaatplotkoppeling2d.h"
#include "plot2d/ui/staafdiagramprintvenster.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/omhullendenfontvenster.h"
#include "plot3d/ui/resultaatkeuze3d.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/knoppictogram.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"


// The drawing surface: the picture is the size of the visible area.
class OmhullendenTekenVlak : public TekenVlak {
 public:
  explicit OmhullendenTekenVlak(OmhullendenVenster& v) : TekenVlak(&v), v_(v) {}

 protected:
  // The offset is ignored because the picture is as large as the viewport and both scroll bars are
  // off.
  void Render(QImage& beeld, QPoint) override { v_.Render(beeld); }
  void NaTekenen() override { emit v_.Getekend(); }
  void PasBeeldAan() override { PasBereikAan(viewport()->size()); }

 private:
  OmhullendenVenster& v_;
};

namespace {

QToolButton* OvKnop(QWidget* ouder, const char* naam, const QString& tekst, const QString& hint) {
  auto* k = new QToolButton(ouder);
  k->setObjectName(naam);
  k->setText(tekst);
  k->setToolTip(hint);
  k->setAutoRaise(true);
  return k;
}

}  // namespace

std::string OmhullendenVenster::T(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

// Every mode other than this exact text is treated as 2D.
bool OmhullendenVenster::DrieD() const { return model().ProgrammaModus == "Kalvo3D"; }
Model& OmhullendenVenster::model() const { return document_.model(); }
Sessie& OmhullendenVenster::sessie() const { return document_.sessie(); }

// Without a werkblad the window opens as a separate top-level window, and no stored position is
// restored.
OmhullendenVenster* OmhullendenVenster::Open(Document& document, const VensterDiensten& diensten,
                                             QMdiArea* werkblad, Shell& shell) {
  if (auto* open = OpenVenster<OmhullendenVenster>()) SluitVenster(open);
  auto* w = new OmhullendenVenster(document, diensten, shell);
  if (werkblad) {
    // Every child window in the normal state.
    for (QMdiSubWindow* s : werkblad->subWindowList())
      if (s->isMaximized()) s->showNormal();
    QMdiSubWindow* sub = ToonInWerkblad(werkblad, w);
    // The design size, widened to the tool bar's width so that no button is cut off.
    sub->resize(QSize(659, 548 + 40)
                    .expandedTo(QSize(sub->sizeHint().width(), 0))
                    .boundedTo(werkblad->viewport()->size())
                    .expandedTo(sub->minimumSizeHint()));
    // Without a stored position the window is shifted to lie within the work area; only its top
    // left corner is used, so the size stays.
    if (!HerstelVensterPositie(w, "Form75")) sub->move(BinnenGebied(sub->geometry(), werkblad->viewport()->rect()).topLeft());
  } else {
    w->resize(w->sizeHint().expandedTo(QSize(659, 588)));
    w->show();
  }
  // At this point the combo has index -1 and shows only the text of staafNr_, so the number is
  // read from that text.
  w->ComboBox1Change();
  return w;
}

OmhullendenVenster::OmhullendenVenster(Document& document, const VensterDiensten& diensten, Shell& shell,
                                       QWidget* parent)
    : QWidget(parent), document_(document), diensten_(diensten), shell_(shell) {
  setObjectName("TForm75");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  // A new calculation of the document: the results are read again at the next paint.
  connect(&document_, &Document::ResultatenGewijzigd, this, &OmhullendenVenster::FormPaint);
  const Model& m = model();
  setWindowTitle(Q(T(1836)));
  setToolTip(Q(T(1836)));
  setMinimumSize(450, 350);

  // 1. The list: every base case, the earthquake case included.
  plus1_ = m.Aardbeving.Ingeschakeld ? 1 : 0;
  const int aantal = m.AantalBasisBelastingen + plus1_;
  gevallen_.clear();
  for (int g = 1; g <= aantal; ++g) gevallen_.push_back(g);
  // With 4 base cases and the earthquake enabled, aantal is 5, the list is 1 to 5 and the text is
  // "1-5,". Text and list must describe the same cases, since the text goes into the drawing as
  // its case header.
  tekstComb_ = "1-" + std::to_string(aantal) + ",";

  // 2. Menu and tool bar.
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  QMenu* plot = MainMenu1->addMenu(Q(T(1837)));
  plot->setObjectName("PlottenGeometrie1");
  plot->setToolTip(Q(T(1838)));
  QAction* klembord = plot->addAction(Q(T(1839)));
  klembord->setObjectName("NaarKlembord1");
  klembord->setToolTip(Q(T(1840)));
  connect(klembord, &QAction::triggered, this, &OmhullendenVenster::NaarKlembordClick);
  QAction* printer = plot->addAction(Q(T(1841)));
  printer->setObjectName("NaarPrinter1");
  printer->setToolTip(Q(T(1842)));
  connect(printer, &QAction::triggered, this, &OmhullendenVenster::AfdrukkenClick);

  DocPanel1 = new QWidget(this);
  DocPanel1->setObjectName("DocPanel1");
  auto* balk = new QHBoxLayout(DocPanel1);
  balk->setContentsMargins(0, 0, 0, 0);
  SpeedButton5 = OvKnop(DocPanel1, "SpeedButton5", {}, Q(T(1854)));
  SpeedButton3 = OvKnop(DocPanel1, "SpeedButton3", {}, Q(T(1855)));
  SpeedButton4 = OvKnop(DocPanel1, "SpeedButton4", Q(T(1295)), Q(T(1283)));
  ZetPlotPictogrammen(SpeedButton5, nullptr, SpeedButton3);
  balk->addWidget(SpeedButton5);
  balk->addWidget(SpeedButton3);
  balk->addWidget(SpeedButton4);
  connect(SpeedButton4, &QToolButton::clicked, this, &OmhullendenVenster::SpeedButton4Click);
  connect(SpeedButton5, &QToolButton::clicked, this, &OmhullendenVenster::NaarKlembordClick);
  connect(SpeedButton3, &QToolButton::clicked, this, &OmhullendenVenster::AfdrukkenClick);

  // 3. Bar and case choice.
  auto* staafKader = new QFrame(this);
  staafKader->setObjectName("Bevel2");
  staafKader->setFrameShape(QFrame::StyledPanel);
  staafKader->setToolTip(Q(T(1844)));
  auto* k1 = new QHBoxLayout(staafKader);
  k1->setContentsMargins(4, 1, 4, 1);
  Label4 = new QLabel(Q(T(1843)), staafKader);
  Label4->setObjectName("Label4");
  ComboBox1 = new QComboBox(staafKader);
  ComboBox1->setObjectName("ComboBox1");
  // The bar number can be typed as well as picked; NoInsert keeps typed text from becoming a new
  // item, which would break the link between index and bar number.
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setMinimumContentsLength(4);
  // Item b - 1 holds bar b. ComboBox1Change depends on this when it turns an index into a bar
  // number.
  for (int b = 1; b <= m.AantalStaven; ++b) ComboBox1->addItem(Q(StrInt(b, 3)));
  // Setting the index to -1 also empties the edit field, so the text has to be set after it.
  ComboBox1->setCurrentIndex(-1);
  ComboBox1->setEditText(Q(StrInt(staafNr_, 3)));
  k1->addWidget(Label4);
  k1->addWidget(ComboBox1);
  // Both signals come from the user only. Code that changes the combo, such as KiesStaaf, has to
  // call ComboBox1Change itself.
  connect(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Change(); });
  connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { ComboBox1Change(); });

  auto* gevalKader = new QFrame(this);
  gevalKader->setObjectName("Bevel1");
  gevalKader->setFrameShape(QFrame::StyledPanel);
  gevalKader->setToolTip(Q(T(1845)));
  auto* g1 = new QHBoxLayout(gevalKader);
  g1->setContentsMargins(4, 1, 4, 1);
  Label1 = new QLabel(Q(T(1423)), gevalKader);
  Label1->setObjectName("Label1");
  Button1 = new QPushButton(Q(T(1846)), gevalKader);
  Button1->setObjectName("Button1");
  Button1->setToolTip(Q(T(1847)));
  Button1->setAutoDefault(false);
  g1->addWidget(Label1);
  g1->addWidget(Button1);
  connect(Button1, &QPushButton::clicked, this, &OmhullendenVenster::Button1Click);

  BitBtn1 = new QPushButton(Q(T(364)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setAutoDefault(false);
  BitBtn2 = new QPushButton(Q(T(363)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setEnabled(HelpBeschikbaar(this));
  connect(BitBtn2, &QAbstractButton::clicked, this, [this] { VraagVensterHelp(this); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { SluitVenster(this); });

  // 4. Drawing surface and quantity tabs.
  ScrollBox1 = new OmhullendenTekenVlak(*this);
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->viewport()->setObjectName("Image1");
  ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  TabSet2 = new QTabBar(this);
  TabSet2->setObjectName("TabSet2");
  TabSet2->setExpanding(false);
  TabSet2->setShape(QTabBar::RoundedSouth);
  if (DrieD()) {
    // The index of a tab is passed on as the quantity to draw, so the order of these tabs must
    // agree with the order that the page choice expects.
    for (int tekst : OmhullendeTabs3D(m)) TabSet2->addTab(Q(T(tekst)));
    TabSet2->setToolTip(Q(T(1851)));
    // The input panels of an open 3D window are of no use beside the envelopes.
    if (auto* plot = OpenVenster<GeometrieVenster3D>())
      for (const char* naam : {"Panel3", "Panel14"})
        if (auto* paneel = plot->findChild<QWidget*>(naam)) paneel->hide();
  } else {
    for (int tekst : OmhullendeTabs2D(m)) TabSet2->addTab(Q(KwantiteitTabTekst2D(tekst, instellingen().TaalOffset)));
    const bool tweede = (m.SpanningsControleElastisch && m.SpanningsBerekening2D) || m.WapeningsBerekening2D;
    TabSet2->setToolTip(Q(T(tweede ? 1849 : 1850)));
  }
  // The index is set before the signal is connected, so building the window does not start the
  // analysis that TabSet2Click can run.
  TabSet2->setCurrentIndex(0);
  connect(TabSet2, &QTabBar::currentChanged, this, &OmhullendenVenster::TabSet2Click);
  auto* greep = new QLabel(this);
  greep->setObjectName("Image5");
  greep->setFixedSize(16, 16);
  greep->setToolTip(Q(T(4575)));

  auto* boven = new QHBoxLayout;
  boven->addWidget(staafKader);
  boven->addWidget(gevalKader);
  boven->addWidget(DocPanel1);
  boven->addStretch(1);
  boven->addWidget(BitBtn2);
  boven->addWidget(BitBtn1);
  auto* onder = new QHBoxLayout;
  onder->addStretch(1);
  onder->addWidget(TabSet2, 1);
  onder->addWidget(greep);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 2, 1, 2);
  lay->setSpacing(2);
  lay->setMenuBar(MainMenu1);
  lay->addLayout(boven);
  lay->addWidget(ScrollBox1, 1);
  lay->addLayout(onder);

  // 5. A click on a bar in the geometry window chooses the bar here.
  if (auto* geometrie = OpenVenster<GeometrieVenster2D>())
    if (QWidget* beeld = geometrie->findChild<QWidget*>("Image1")) beeld->setToolTip(Q(T(1856)));
  // closeEvent gives the matching call with false.
  if (diensten_.OmhullendenMenuStaat) diensten_.OmhullendenMenuStaat(true);
}

// closeEvent has already reported the window as closed; the destructor covers a window that is
// deleted without a close event.
OmhullendenVenster::~OmhullendenVenster() { MeldGesloten(this); }

// An empty tab bar has index -1, which counts as the first quantity.
int OmhullendenVenster::Kwantiteit() const { return std::max(0, TabSet2->currentIndex()); }

// A font size set by the user takes precedence over the picture. Otherwise the size follows from
// the picture and the screen width, with 1920 when there is no screen and at least 1 as the width.
int OmhullendenVenster::FontGrootte(int breedte, int hoogte, bool vector) {
  const Instellingen& in = instellingen();
  if (in.FontOpnieuwIngesteld) return in.AlgemeneFontGrootte;
  const QScreen* scherm = QGuiApplication::primaryScreen();
  const int schermBreedte = scherm ? std::max(1, scherm->geometry().width()) : 1920;
  return FontGrootteOmhullenden(breedte, hoogte, schermBreedte, vector);
}

// Kind, list and text are replaced together before the repaint, so the header never names other
// cases than the list holds. The text is expected with its closing comma.
void OmhullendenVenster::ZetGevallen(bool basis, const std::vector<int>& gevallen, const std::string& tekst) {
  keuzeOmhulling_ = basis ? 0 : 1;
  gevallen_ = gevallen;
  tekstComb_ = tekst;
  Label1->setText(Q(T(basis ? 1423 : 1424)));
  FormPaint();
}

// Draws the window's current choice on any canvas. vector affects only the font size, which lets
// the clipboard's drawing function share this path with the screen. alfa may point into the result
// chooser, so it is used for this one call and not stored.
OmhullendeUitkomst2D OmhullendenVenster::TekenOp(Canvas& canvas, PlotToestand2D& plot, bool vector) {
  // The critical load factors of the result chooser, when it holds them and this window not.
  const AlgemeneMethode* alfa = &alfa_;
  if (const auto* keuze = OpenVenster<ResultaatKeuze3D>(); keuze && !alfa_.AlphaCrBerekend && keuze->AlfaCr().AlphaCrBerekend)
    alfa = &keuze->AlfaCr();
  return TekenPagina(document_, canvas, plot, staafNr_, Basis(), gevallen_, tekstComb_, Kwantiteit(),
                     FontGrootte(plot.BeeldBreedte, plot.BeeldHoogte, vector), alfa, true);
}

// Draws one page from its arguments and the document, without the window's own choice. Only a 2D
// page with results gives a filled outcome; a 3D page, or a page without results, returns an empty
// one. grafischeLijsten has an effect on the 3D force pages only.
OmhullendeUitkomst2D OmhullendenVenster::TekenPagina(const Document& document, Canvas& canvas, PlotToestand2D& plot,
                                                    int staafNr, bool basis, const std::vector<int>& gevallen,
                                                    const std::string& tekstComb, int tab, int fontGrootte,
                                                    const AlgemeneMethode* alfa, bool grafischeLijsten) {
  const Instellingen& in = instellingen();
  const Sessie& s = document.sessie();
  Tekenaar2D t(canvas, plot, fontGrootte, in.AlgemeneFontNaam.empty() ? "Arial" : in.AlgemeneFontNaam);
  if (document.model().ProgrammaModus == "Kalvo3D") {
    const Model& m = document.model();
    const std::shared_ptr<const Resultaten3D>& r = document.Resultaten().Statisch3D;
    if (!r) {
      TekenGeenResultaten(t);
      return {};
    }
    // The earthquake results are passed as a plain pointer, null when there are none. The critical
    // factors start empty and stay so when the caller gives no alfa.
    StaafDiagramBron3D bron{m, *r, document.Resultaten().Aardbeving.get(), {}, {}};
    if (alfa) {
      bron.alfaCr = alfa->AlfaCr;
      bron.alfaCrComb = alfa->AlfaCrComb;
    }
    OmhullendeOpties3D o;
    o.tab = tab;
    o.TekstComb = tekstComb;
    o.emacht = in.UitvoerEmachtFormaat;
    o.arceren = in.Arceren;
    o.taalOffset = in.TaalOffset;
    o.bestandsNaam = KorteBestandsNaam(s.Databestand, in.TaalOffset);
    // With 12 bars, number 15 becomes 12. The inner max keeps the upper limit at 1 for a model
    // without bars, since std::clamp is undefined when the upper limit lies below the lower one.
    const int staaf = std::clamp(staafNr, 1, std::max(1, m.AantalStaven));
    // The page decides which part of the bar data is filled: reinforcement, forces, or the checks
    // for the remaining pages. Tab and part therefore have to be derived from the same page value.
    const OmhullendePagina3D pagina = OmhullendePaginaKeuze3D(m, o.tab);
    std::vector<int> lijst = gevallen;
    OmhullendeDeel3D deel = OmhullendeDeel3D::Controles;
    if (pagina == OmhullendePagina3D::Wapening) {
      deel = OmhullendeDeel3D::Wapening;
    } else if (pagina == OmhullendePagina3D::Momenten || pagina == OmhullendePagina3D::Krachten) {
      deel = OmhullendeDeel3D::Krachten;
      // While the result plots show graphical envelopes the window's force pages take
      // their list, and say so in the header.
      const TEnveloppesGrafisch& g = s.EnveloppesGrafisch;
      // The header text is replaced only while EnveloppesAfbeelden is on: a stored "1,3" is shown
      // as "1,3,". The check and reinforcement pages keep the list and text passed in.
      if (grafischeLijsten) {
        lijst = KrachtGevallen3D(g, basis, gevallen);
        if (g.EnveloppesAfbeelden) o.TekstComb = (basis ? g.BASISBelastingenTekst : g.COMBINATIESBelastingenTekst) + ",";
      }
    }
    const OmhullendeStaaf3D e = VulOmhullendeStaaf3D(bron, basis, lijst, staaf, deel);
    TekenOmhullendeVenster3D(m, e, o, t);
    return {};
  }
  const std::shared_ptr<const Resultaten2D>& r = document.Resultaten().Statisch2D;
  if (!r) {
    TekenGeenResultaten(t);
    return {};
  }
  // Two models are in use from here: the bar limit and the drawing take the model that belongs to
  // the results, while the envelope values are filled from the document's model.
  const Model& m = GetoondModel2D(document.model(), *r);
  const int staaf = std::clamp(staafNr, 1, std::max(1, m.AantalStaven));
  OmhullendeOpties2D o;
  o.tab = tab;
  o.TekstComb = tekstComb;
  o.emacht = in.UitvoerEmachtFormaat;
  o.taalOffset = in.TaalOffset;
  o.bestandsNaam = KorteBestandsNaam(s.Databestand, in.TaalOffset);
  const OmhullendeStaaf2D e = VulOmhullendeStaaf2D(document.model(), *r, basis, gevallen, staaf);
  return TekenOmhullendeVenster2D(m, e, o, t);
}

// The busy cursor and OmhullendenAangeklikt hold only while the picture is drawn. The catch ends
// without a return or a rethrow, so a failed drawing also reaches the two lines that reset them.
void OmhullendenVenster::Render(QImage& beeld) {
  beeld.fill(Qt::white);
  shell_.BezigCursor(true);
  sessie().OmhullendenAangeklikt = true;
  try {
    // The painter lives inside the try block on purpose: it is destroyed before the catch block
    // opens its own, and an image can have only one active painter at a time.
    QPainter p(&beeld);
    QPainterCanvas canvas(p, beeld.width(), beeld.height());
    PlotToestand2D plot;
    KiesTekenGebied(plot, beeld.width(), beeld.height());
    TekenOp(canvas, plot);
    fout_.clear();
  } catch (const std::exception& e) {
    // Written on the picture; the box follows after the paint, once.
    QPainter p(&beeld);
    p.setPen(Qt::red);
    p.drawText(10, 20, QString::fromUtf8(e.what()));
    fout_ = std::string(typeid(e).name()) + "\n" + e.what();
    // Each repaint of a failing page comes here. A text equal to the last one reported opens no
    // new box; a different text does.
    if (fout_ != getoondeFout_) {
      getoondeFout_ = fout_;
      // The caught exception is gone by the time the timer fires, so its message is copied. The
      // copy is a runtime_error, whereas fout_ keeps the name of the original type. With this as
      // context Qt drops the call when the window is destroyed first.
      const std::runtime_error kopie(e.what());
      QTimer::singleShot(0, this, [this, kopie] { BehandelFout(kopie, shell_, FoutVorm::Stil); });
    }
  }
  sessie().OmhullendenAangeklikt = false;
  shell_.BezigCursor(false);
}

void OmhullendenVenster::FormPaint() {
  // The document's signal is connected before the drawing surface is made, hence the test.
  if (ScrollBox1) ScrollBox1->Vernieuw();
}

// Turns the combo's content into a bar number, marks that bar in the open geometry windows and
// repaints. Typing can leave the old index in place, so the index counts only while its item text
// equals the text shown. If item 4 was picked and "12" is typed, the texts differ and 12 is read.
void OmhullendenVenster::ComboBox1Change() {
  try {
    const Model& m = model();
    const int index = ComboBox1->currentIndex();
    const QString tekst = ComboBox1->currentText().trimmed();
    long long nr = 1;
    if (index >= 0 && ComboBox1->itemText(index).trimmed() == tekst) {
      nr = index + 1;
    } else {
      std::string cijfers;
      for (QChar c : tekst)
        if (c.isDigit()) cijfers += static_cast<char>(c.unicode());
        else break;
      // The leading digits count: "12a" gives 12, and an empty field or "a" gives 1. Nine digits
      // at most are converted, so a long input cannot overflow; the clamp below then brings the
      // number within the bars of the model.
      nr = cijfers.empty() ? 1 : std::stoll(cijfers.substr(0, 9));
    }
    staafNr_ = static_cast<int>(std::clamp<long long>(nr, 1, std::max(1, m.AantalStaven)));
    // The 2D window takes the bar number from 1, the 3D window an index from 0: bar 7 is passed as
    // 7 and as 6.
    if (auto* geometrie = OpenVenster<GeometrieVenster2D>()) geometrie->Markeer(0, staafNr_);
    if (auto* plot = OpenVenster<GeometrieVenster3D>(); plot && DrieD()) plot->MarkeerAparteStaafInRood3D(staafNr_ - 1);
    FormPaint();
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::Stil);
  }
}

void OmhullendenVenster::KiesStaaf(int staaf) {
  // Index -1 makes the text decisive in ComboBox1Change, which is called by hand because
  // setEditText does not emit textEdited.
  ComboBox1->setCurrentIndex(-1);
  ComboBox1->setEditText(QString::number(staaf));
  ComboBox1Change();
}

void OmhullendenVenster::KiesKwantiteit(int tab) {
  // A tab outside the range is ignored. Changing the index emits currentChanged, so TabSet2Click
  // does the rest; choosing the current tab again does nothing.
  if (tab >= 0 && tab < TabSet2->count()) TabSet2->setCurrentIndex(tab);
}

// Redraws for the new tab, but first obtains the critical load factors when a 3D check page needs
// them and this window has none yet. The check pages are recognised by their tab text, so the
// numbers here must be those the tabs are made with.
void OmhullendenVenster::TabSet2Click(int tab) {
  shell_.BezigCursor(true);
  bool tekenen = true;
  try {
    const Model& m = model();
    const QString tekst = TabSet2->tabText(tab);
    const bool controle = tekst == Q(T(1835)) || tekst == Q(T(766));
    if (DrieD() && controle && !m.Wapening3DAanwezig && !alfa_.AlphaCrBerekend && AlfaCrGevraagd(m)) {
      const auto* keuze = OpenVenster<ResultaatKeuze3D>();
      const auto& r = document_.Resultaten().Statisch3D;
      // Factors already found by the result chooser are copied, which saves the analysis. A true
      // result of BepaalAlfaCrAlleGevallen means that it failed. Without results no analysis runs
      // and the page is still drawn.
      if (keuze && keuze->AlfaCr().AlphaCrBerekend) alfa_ = keuze->AlfaCr();
      else if (r && BepaalAlfaCrAlleGevallen(m, *r, RekenOpties{}, shell_, alfa_)) tekenen = false;
    }
  } catch (const std::exception& e) {
    tekenen = false;
    BehandelFout(e, shell_, FoutVorm::Stil);
  }
  if (tekenen) {
    // Remembered only for a tab that is really drawn, so that a later failure can go back to it.
    getoondeTab_ = tab;
    FormPaint();
  } else {
    // The analysis failed: the previous tab and its picture stay.
    const QSignalBlocker stil(TabSet2);
    // The signals are blocked here; otherwise going back would enter this handler again.
    TabSet2->setCurrentIndex(getoondeTab_);
  }
  shell_.BezigCursor(false);
}

void OmhullendenVenster::SpeedButton4Click() {
  try {
    OmhullendenFontVenster::Open(this, shell_, [this] { FormPaint(); });
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::Stil);
  }
}

void OmhullendenVenster::Button1Click() {
  try {
    OmhullendenKeuzeVenster::Open(document_, this, shell_);
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::Stil);
  }
}

// Supplies the picture in two forms: a bitmap of the visible size, and a function that draws the
// page again on another canvas with the vector font size.
void OmhullendenVenster::NaarKlembordClick() {
  try {
    const QSize b = ScrollBox1->viewport()->size();
    QImage beeld(b, QImage::Format_RGB32);
    Render(beeld);
    PlotNaarKlembord(beeld, b, [this](Canvas& c, PlotToestand2D& p) { TekenOp(c, p, true); }, shell_);
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::Stil);
  }
}

void OmhullendenVenster::AfdrukkenClick() {
  try {
    // Passing this as the parent lets closeEvent recognise the print window as its own.
    StaafDiagramPrintVenster::Open(this, shell_);
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox, FoutEinde::Advies());
  }
}

void OmhullendenVenster::keyReleaseEvent(QKeyEvent* e) {
  // Ctrl+P (key codes 80 and 112 of the original) prints.
  if ((e->modifiers() & Qt::ControlModifier) && (e->key() == Qt::Key_P || e->key() == Qt::Key_F1)) {
    // Key_F1 has code 112, so Ctrl+F1 prints too. The event stops here and does not reach the base
    // class.
    AfdrukkenClick();
    return;
  }
  QWidget::keyReleaseEvent(e);
}

void OmhullendenVenster::closeEvent(QCloseEvent* e) {
  try {
    // The choice dialog keeps a plain pointer to this window and is closed first. The print window
    // is closed only when this window is its parent.
    if (auto* keuze = OpenVenster<OmhullendenKeuzeVenster>()) keuze->close();
    if (auto* keuze = OpenVenster<StaafDiagramPrintVenster>(); keuze && keuze->parentWidget() == this) keuze->close();
    // The 2D geometry window closes in both modes; the 3D window follows only for a 3D model,
    // after its plotting flag has been cleared.
    if (auto* geometrie = OpenVenster<GeometrieVenster2D>()) SluitVenster(geometrie);
    if (DrieD()) {
      sessie().Uitvoer3DPlotten = false;
      if (auto* plot = OpenVenster<GeometrieVenster3D>()) SluitVenster(plot);
    }
    if (diensten_.OmhullendenMenuStaat) diensten_.OmhullendenMenuStaat(false);
    BewaarVensterPositie(this, "Form75");
  } catch (const std::exception& ex) {
    BehandelFout(ex, shell_, FoutVorm::Stil);
  }
  // Placed after the try block, so the window is also reported as closed when one of the steps
  // above throws.
  MeldGesloten(this);
  QWidget::closeEvent(e);
}
