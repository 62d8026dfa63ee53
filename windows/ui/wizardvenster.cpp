/*
 * Gives the beam wizards a common window: a grid the derived wizard fills, a row with OK and Help,
 * and a timer that drives the blinking arrows and the load counts. OKClick takes the derived
 * class's span refusal, or lets it build, fits the tables, redraws and closes; closeEvent tells
 * that close from others by EmergencyClose. A close without OK normally asks first, then restores
 * the last good build if the document still holds the model seen at construction.
 */
#include "windows/ui/wizardvenster.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "core/shell.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/noodsluiting.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterhulp.h"


Model& WizardVenster::model() const { return document_.model(); }

Sessie& WizardVenster::sessie() const { return document_.sessie(); }

void WizardVenster::Opdracht(const std::string& item) {
  // A service left unset does nothing here, as calling an empty std::function would throw.
  if (diensten_.MenuOpdracht) diensten_.MenuOpdracht(item);
}

void WizardVenster::ZetVink(const std::string& item) {
  if (diensten_.ZetVink) diensten_.ZetVink(item);
}

// The document, services and shell are kept as references, so they must outlive this window, which
// deletes itself once closed.
WizardVenster::WizardVenster(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell,
                             const char* objectNaam, int titel)
    : QWidget(nullptr), document_(document), diensten_(diensten), shell_(shell) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(objectNaam);
  modelIdentiteit_ = model().Identiteit;
  setWindowTitle(Q(Tekst(titel)));
  auto* buiten = new QVBoxLayout(this);
  inhoud_ = new QGridLayout();
  buiten->addLayout(inhoud_);
  auto* knoppen = new QHBoxLayout();
  knoppen->addStretch(1);
  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn3 = new QPushButton(Q(Tekst(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn3);
  buiten->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &WizardVenster::OKClick);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  // The arrows blink every 250 ms; the counts of the load windows follow at the same pace.
  auto* timer = new QTimer(this);
  timer->setObjectName("Timer1");
  timer->setInterval(250);
  connect(timer, &QTimer::timeout, this, [this] {
    // An exception must not pass through Qt's event loop, so a failing tick is reported instead.
    try {
      Knipper();
      VernieuwAantallen();
    } catch (const std::exception& e) {
      shell_.Fout(e.what());
    }
  });
  // The first tick comes from the event loop, not from this constructor. Calling VernieuwAantallen
  // directly here would reach the empty base version, because the derived part does not exist yet.
  timer->start();
}

void WizardVenster::Knipper() {
  // One flag serves the whole list, so the arrows change colour together.
  geel_ = !geel_;
  for (QLabel* l : pijlen_) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, geel_ ? QColor(Qt::yellow) : palette().color(QPalette::Button));
    l->setPalette(p);
  }
}

void WizardVenster::ZetAantallen(QLabel* gevallen, QLabel* combinaties, QComboBox* keuze) {
  const Model& m = model();
  const QString n = QString::number(m.AantalBasisBelastingen);
  // The label's own text is the memory of the last count. Without this comparison the list would
  // be rebuilt four times a second and the user's choice would jump back to the first case.
  // Without a `gevallen` label the list is never filled.
  if (gevallen && gevallen->text() != n) {
    gevallen->setText(n);
    if (keuze) {
      keuze->clear();
      // A model with no base cases still gives one entry, "  1", so the list is not left empty.
      for (int g = 1; g <= std::max(m.AantalBasisBelastingen, 1); ++g) keuze->addItem(QString::number(g).rightJustified(3));
      keuze->setCurrentIndex(0);
    }
  }
  if (combinaties) combinaties->setText(QString::number(m.AantalCombinaties));
}

QLabel* WizardVenster::MaakPijl(const char* naam, const char* tekst) {
  auto* l = new QLabel(tekst, this);
  l->setObjectName(naam);
  // Without this the label would not paint the Window colour that Knipper changes, and no blink
  // would show.
  l->setAutoFillBackground(true);
  l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  // The list holds plain pointers that nothing here takes out, so an arrow has to live as long as
  // the window blinks.
  pijlen_.push_back(l);
  return l;
}

// `kolom` must be at least 1. With 1, the arrows land in columns 0 and 3 and the table in 1 and 2,
// which leaves 4 and 5 for PlaatsBelastingKolom.
void WizardVenster::PlaatsMetPijlen(QGridLayout* g, QWidget* tabel, QLabel* links, QLabel* rechts, int rij, int kolom,
                                    int rijen) {
  g->addWidget(links, rij, kolom - 1, rijen, 1, Qt::AlignRight | Qt::AlignVCenter);
  g->addWidget(tabel, rij, kolom, rijen, 2);
  g->addWidget(rechts, rij, kolom + 2, rijen, 1, Qt::AlignLeft | Qt::AlignVCenter);
}

void WizardVenster::PlaatsBelastingKolom(QGridLayout* g, QWidget* gevallen, QWidget* gevallenAantal,
                                         QWidget* combinaties, QWidget* combinatiesAantal, QWidget* gevalKop,
                                         QWidget* geval, QWidget* knop1, QWidget* knop2) {
  g->addWidget(gevallen, 0, 4);
  g->addWidget(gevallenAantal, 0, 5);
  g->addWidget(combinaties, 1, 4);
  g->addWidget(combinatiesAantal, 1, 5);
  g->addWidget(gevalKop, 2, 4);
  g->addWidget(geval, 2, 5);
  g->addWidget(knop1, 3, 4, 1, 2);
  g->addWidget(knop2, 4, 4, 1, 2);
}

namespace {

// The picture beside the span tables: a beam on supports, a beam on springs, or a grid of
// beams seen from above.
class WizardPlaatje : public QWidget {
 public:
  WizardPlaatje(QWidget* ouder, WizardVenster::Plaatje soort) : QWidget(ouder), soort_(soort) {
    setObjectName("Image1");
    setMinimumSize(180, 90);
  }
  QSize sizeHint() const override { return {220, 110}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor lijn = palette().color(QPalette::WindowText);
    p.setPen(QPen(lijn, 2));
    const int w = width(), h = height();
    if (soort_ == WizardVenster::Plaatje::Balkrooster) {
      const int x0 = 20, y0 = 12, x1 = w - 20, y1 = h - 12;
      for (int i = 0; i <= 3; ++i) {
        // Multiplying before dividing keeps the integer rounding small: at width 220 the lines
        // stand at x = 20, 80, 140 and 200, the last exactly on the edge.
        const int x = x0 + (x1 - x0) * i / 3, y = y0 + (y1 - y0) * i / 3;
        p.drawLine(x, y0, x, y1);
        p.drawLine(x0, y, x1, y);
      }
      return;
    }
    const int y = h / 2, x0 = 15, x1 = w - 15;
    p.drawLine(x0, y, x1, y);
    p.setPen(QPen(lijn, 1));
    if (soort_ == WizardVenster::Plaatje::DoorgaandeLigger) {
      for (int i = 0; i <= 3; ++i) {
        const int x = x0 + (x1 - x0) * i / 3;
        p.drawPolygon(QPolygon({QPoint(x, y + 2), QPoint(x - 7, y + 14), QPoint(x + 7, y + 14)}));
      }
      return;
    }
    // Springs under the whole beam.
    for (int x = x0 + 6; x < x1; x += 14) {
      QPolygon veer;
      // The zigzag starts and ends on x and swings 2 pixels to either side between: offsets 0, 2,
      // -2, 2, -2, 2, 0, going down from y + 3 to y + 21, just above the ground line.
      for (int k = 0; k <= 6; ++k) veer << QPoint(x + (k % 2 == 0 ? 0 : 4) - (k == 0 || k == 6 ? 0 : 2), y + 3 + 3 * k);
      p.drawPolyline(veer);
      p.drawLine(x - 4, y + 22, x + 4, y + 22);
    }
  }

 private:
  WizardVenster::Plaatje soort_;
};

}  // namespace

QWidget* WizardVenster::MaakPlaatje(Plaatje soort) { return new WizardPlaatje(this, soort); }

bool WizardVenster::eventFilter(QObject* o, QEvent* e) {
  // A QLabel has no clicked signal, so the notes are watched through this filter; only the address
  // is compared, and other objects go on to QWidget.
  const bool noot = std::find(klembordNoten_.begin(), klembordNoten_.end(), o) != klembordNoten_.end();
  if (noot && e->type() == QEvent::MouseButtonRelease) {
    VraagHelp(this, KlembordNootHulp);
    return true;
  }
  return QWidget::eventFilter(o, e);
}

WizardVenster::~WizardVenster() = default;

std::string WizardVenster::Tekst(int positie) const {
  return TResourceLocalizer::Tekst(instellingen().TaalOffset, positie);
}

QPushButton* WizardVenster::Knop(const char* naam, int tekst, const std::function<void()>& actie) {
  auto* k = new QPushButton(Q(Tekst(tekst)), this);
  k->setObjectName(naam);
  k->setAutoDefault(false);
  connect(k, &QPushButton::clicked, this, [this, actie] {
    try {
      actie();
    } catch (const std::exception& e) {
      shell_.Fout(e.what());
    }
  });
  return k;
}

QLabel* WizardVenster::MaakKlembordNoot(const char* naam) {
  auto* noot = new QLabel(Q(Tekst(5223)), this);
  noot->setObjectName(naam);
  noot->setToolTip(Q(Tekst(5225)));
  noot->setCursor(Qt::PointingHandCursor);
  noot->setProperty(HelpLabelEigenschap, true);
  noot->installEventFilter(this);
  klembordNoten_.push_back(noot);
  if (!KlembordNoot) KlembordNoot = noot;
  return noot;
}

void WizardVenster::OKClick() {
  try {
    const std::string fout = SpanFout();
    if (!fout.empty()) {
      if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
      shell_.Fout(fout);
      return;
    }
    Bouw();
    MaakTabellenOpMaat(model());
    for (const char* item : {"Coordinaten", "Liggingstaven", "Opgelegdeverplaatsingen1"})
      ZetVink(item);
    shell_.Herteken();
    // Must precede close(), which runs closeEvent at once and would otherwise ask the emergency
    // question. A refusal or an exception above leaves it true, so a later close still asks.
    EmergencyClose = false;
    close();
  } catch (const std::exception& e) {
    shell_.Fout(e.what());
  }
}

void WizardVenster::closeEvent(QCloseEvent* e) {
  if (EmergencyClose) {
    // While ZonderNoodvraag is active the question is skipped and the close goes on as after a
    // Yes, restore included.
    if (!ZonderNoodvraag::Actief() && !shell_.VraagJaNeeStandaardNee(Tekst(4430), BoxSoort::Waarschuwing)) {
      e->ignore();
      return;
    }
    // The last structure built goes back into the model it was built in, not into one that
    // replaced it (a file read, an example).
    if (model().Identiteit == modelIdentiteit_) {
      // The restore comes before the tables are fitted, since they are sized to the model it
      // leaves.
      HerstelLaatsteBouw();
      MaakTabellenOpMaat(model());
      shell_.Herteken();
    }
  }
  e->accept();
}
