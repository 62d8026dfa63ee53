// The windows on the road of a first calculation open usable: at least at their size hint,
// wholly on the screen (a child window: in the workspace, not maximised with a report), no
// control cut off or hidden behind another, and a default button for Enter. The start
// dialog, the calculation-type window and the progress window are windows of their own in
// front of the main window, never children of the workspace.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <gtest/gtest.h>

#include "calculation/berekeningsweg.h"
#include "calculation/ui/document.h"
#include "calculation/ui/startberekeningvenster.h"
#include "calculation/ui/voortgangsvenster.h"
#include "checks/ui/invoerfoutvenster.h"
#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "mainwindow/ui/berekeningstypevenster.h"
#include "model/model.h"
#include "support/kind.h"
#include "support/testhulp.h"
#include "windows/ui/openvensters.h"

namespace vensters_op_scherm_test {
namespace {

QRect Scherm() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Every visible button and one-line label lies inside the window, at least as wide as its
// text needs, and no two of them overlap.
void GeenBesturingAfgesneden(QWidget* venster) {
  std::vector<std::pair<QWidget*, QRect>> besturingen;
  for (QWidget* w : venster->findChildren<QWidget*>()) {
    auto* label = qobject_cast<QLabel*>(w);
    if (!w->isVisibleTo(venster) || !(qobject_cast<QAbstractButton*>(w) || (label && !label->wordWrap())))
      continue;
    if (label && label->text().isEmpty()) continue;
    const QRect r(w->mapTo(venster, QPoint(0, 0)), w->size());
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_TRUE(venster->rect().contains(r));
    EXPECT_GE(w->width(), w->minimumSizeHint().width());
    EXPECT_GE(w->height(), w->minimumSizeHint().height());
    for (const auto& [ander, a] : besturingen) {
      if (!ander->isAncestorOf(w) && !w->isAncestorOf(ander)) {
        EXPECT_FALSE(a.intersects(r)) << "overlaps " << ander->objectName().toStdString();
      }
    }
    besturingen.emplace_back(w, r);
  }
}

// A window of its own: shown, at least at its size hint, wholly on the screen, in front of
// the main window, and `standaard` its default button.
void EigenVensterBruikbaar(QWidget* venster, QWidget* hoofd, const char* standaard) {
  QApplication::processEvents();
  ASSERT_TRUE(venster->isVisible());
  EXPECT_TRUE(venster->isWindow());
  EXPECT_EQ(venster->parentWidget(), hoofd);
  EXPECT_GE(venster->width(), venster->sizeHint().width());
  EXPECT_GE(venster->height(), venster->sizeHint().height());
  EXPECT_TRUE(Scherm().contains(venster->frameGeometry()));
  if (standaard) {
    auto* knop = kvtest::Kind<QPushButton>(venster, standaard);
    ASSERT_NE(knop, nullptr);
    EXPECT_TRUE(knop->isDefault());
  }
  GeenBesturingAfgesneden(venster);
}

class VenstersOpScherm : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("instel.ini"));
    bewaardeInstellingen = instellingen();
    instellingen().TaalOffset = 20000;
    doc.model().ProgrammaModus = "Kalvo2D";
    doc.model().StatischeBerekening = doc.model().StatischeBerekening3D = true;
    doc.model().AantalBasisBelastingen = 3;
    hoofd.setCentralWidget(werkblad);
    hoofd.setGeometry(Scherm());
    hoofd.show();
  }
  void TearDown() override {
    for (QWidget* w : {static_cast<QWidget*>(OpenVenster<StartBerekeningVenster>()),
                       static_cast<QWidget*>(OpenVenster<BerekeningsTypeVenster>()), static_cast<QWidget*>(OpenVenster<VoortgangsVenster>())})
      delete w;
    werkblad->closeAllSubWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    instellingen() = bewaardeInstellingen;
    SetSettingsFile("");
  }
  kvtest::TijdelijkeMap map;
  Instellingen bewaardeInstellingen;
  OpnameShell shell;
  Document doc;
  QMainWindow hoofd;
  QMdiArea* werkblad = new QMdiArea;
};

TEST_F(VenstersOpScherm, StartDialoogLineairEnNietLineair) {
  for (const bool nietLineair : {false, true}) {
    SCOPED_TRACE(nietLineair);
    doc.model().GeometrischNietLineair2D = nietLineair;
    // A report that the user maximised does not make the dialog maximised.
    werkblad->addSubWindow(new QLabel("report"))->showMaximized();
    StartBerekeningVenster::Omgeving o;
    o.shell = &shell;
    o.document = &doc;
    o.werkblad = werkblad;
    StartBerekeningVenster* d = StartBerekeningVenster::Open(o);
    EigenVensterBruikbaar(d, &hoofd, "BitBtn1");
    EXPECT_FALSE(d->isMaximized());
    EXPECT_EQ(kvtest::Kind<QWidget>(d, "Bevel3")->isVisible(), nietLineair);
    delete d;
    werkblad->closeAllSubWindows();
  }
}

TEST_F(VenstersOpScherm, TypeVensterMetAlleSoortenEnDeMassaMatrix) {
  doc.sessie().Voorbeeld = true;  // the influence-line item too
  doc.model().StatischeBerekening = false;  // natural frequencies: the mass-matrix box shows
  BerekeningsTypeVenster::Omgeving o;
  o.document = &doc;
  o.shell = &shell;
  BerekeningsTypeVenster* w = BerekeningsTypeVenster::Open(o, &hoofd);
  EigenVensterBruikbaar(w, &hoofd, "BitBtn1");
  EXPECT_TRUE(w->isModal());
  EXPECT_EQ(w->Groep1->buttons().size(), 4);
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(w, "CheckBox2")->isVisible());

  // 2D → 3D → 2D: the 2D list is whole again, and the window fits each list.
  w->Groep2->button(1)->click();
  EXPECT_EQ(w->Groep1->buttons().size(), 3);
  w->Groep2->button(0)->click();
  EXPECT_EQ(w->Groep1->buttons().size(), 4);
  w->Groep1->button(1)->click();
  EigenVensterBruikbaar(w, &hoofd, "BitBtn1");
}

TEST_F(VenstersOpScherm, VoortgangsVensterVoorHetHoofdvenster) {
  werkblad->addSubWindow(new QLabel("report"))->showMaximized();
  VoortgangsVenster* w = VoortgangsVenster::Open(werkblad);
  EigenVensterBruikbaar(w, &hoofd, nullptr);
  EXPECT_TRUE(werkblad->subWindowList().size() == 1);  // the report only
}

TEST_F(VenstersOpScherm, InvoerFoutVensterInHetWerkblad) {
  werkblad->addSubWindow(new QLabel("report"))->showMaximized();
  InvoerFoutVenster::MeldingInvoerFout("Node 3 is not connected", shell, werkblad);
  QApplication::processEvents();
  InvoerFoutVenster* w = OpenVenster<InvoerFoutVenster>();
  ASSERT_NE(w, nullptr);
  auto* kader = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_NE(kader, nullptr);
  EXPECT_FALSE(kader->isMaximized());
  EXPECT_GE(w->width(), w->minimumSizeHint().width());
  EXPECT_GE(w->height(), w->minimumSizeHint().height());
  EXPECT_TRUE(kvtest::Kind<QPushButton>(w, "BitBtn1")->isDefault());
  EXPECT_TRUE(kvtest::Kind<QAbstractButton>(w, "BitBtn1")->isVisible());
  EXPECT_TRUE(w->rect().contains(
      QRect(kvtest::Kind<QAbstractButton>(w, "BitBtn1")->pos(), kvtest::Kind<QAbstractButton>(w, "BitBtn1")->size())));
}

}  // namespace
}  // namespace vensters_op_scherm_test
