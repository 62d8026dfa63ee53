#pragma once
// Shared setting of the table window tests: a fresh settings file, the C locale, a document
// of the test's own with the model of a new problem, a recording shell, window services of
// its own (none unless the test gives one), and short ways to
// reach the controls of a table by their names.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "calculation/ui/document.h"
#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "support/modelbouwer2d.h"
#include "support/ontwerphoogte.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterdiensten.h"

namespace kvtest {

inline std::string T(int positie) { return TResourceLocalizer::Tekst(20000, positie); }

class TabelVensterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("instel.ini"));
    instellingen() = Instellingen{};
    instellingen().GeluidBoodschap = false;
    // The model reset as at start-up: a plane frame in kN and m.
    InitialiseerGegevens(doc.model(), instellingen());
    doc.model().ProgrammaModus = "Kalvo2D";
    doc.model().Eenheden = {1, 1};
  }
  void TearDown() override {
    // A window still open goes without questions.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = qobject_cast<TabelVenster*>(w)) {
        t->EmergencyClose = false;
        t->close();
      }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
  }

  static StringGrid* Grid(QWidget* w) { return w->findChild<StringGrid*>("StringGrid1"); }
  static void Klik(QWidget* w, const char* knop) {
    QAbstractButton* b = w->findChild<QAbstractButton*>(knop);
    ASSERT_NE(b, nullptr) << knop;
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  /// A number typed into a chooser (insert, remove, a node chooser), then Enter.
  static void Kies(QWidget* w, const char* box, const char* tekst) {
    auto* c = w->findChild<QComboBox*>(box);
    ASSERT_NE(c, nullptr) << box;
    c->lineEdit()->setFocus();
    QTest::keyClicks(c->lineEdit(), tekst);
    QTest::keyClick(c->lineEdit(), Qt::Key_Return);
  }
  /// The count field: the text typed, then Enter.
  static void Aantal(QWidget* w, const char* tekst) {
    auto* e = w->findChild<QLineEdit*>("MaskEdit1");
    ASSERT_NE(e, nullptr);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, tekst);
    QTest::keyClick(e, Qt::Key_Return);
  }
  /// Types into the real cell editor of (kol, rij), as a user does, then Enter.
  static void TypInEditor(StringGrid* g, int kol, int rij, const char* tekst) {
    g->ZetHuidigeCel(kol, rij);
    g->editItem(g->currentItem());
    auto* e = g->findChild<QLineEdit*>();
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClicks(e, tekst);
    QTest::keyClick(e, Qt::Key_Return);
    QApplication::processEvents();  // the editor closes after the key
  }
  /// The same, then the closed editor is let go, so that the next cell gets an editor of its
  /// own.
  static void TypCel(StringGrid* g, int kol, int rij, const char* tekst) {
    TypInEditor(g, kol, rij, tekst);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  /// The document holds a beam of two bars over three nodes (0, 0), (3, 0), (6, `yDerde`)
  /// in kN and m, with good coordinates, saved as "portaal.kvi" in the test's folder: the
  /// model of the spreadsheet-button tests.
  void TweeStavenPortaal(double yDerde = 0) {
    ModelBouwer2D b;
    b.Knoop(0, 0);
    b.Knoop(3, 0);
    b.Knoop(6, yDerde);
    b.Staaf(1, 2, 2e8, 1e-2, 1e-4);
    b.Staaf(2, 3, 2e8, 1e-2, 1e-4);
    b.m.Eenheden = {1, 1};
    doc.model() = b.m;
    doc.sessie().GoedeCoordinaten = true;
    doc.sessie().Databestand = map.bestand("portaal.kvi");
  }
  bool Gemeld(const std::string& tekst) const {
    for (const auto& b : shell.Berichten())
      if (b.tekst == tekst) return true;
    return false;
  }

  TijdelijkeMap map;
  // As at start-up: the design height is the screen's, so windows keep their size.
  OntwerpHoogte ontwerp{QGuiApplication::primaryScreen()->geometry().height()};
  OpnameShell shell;
  /// The window services a window of the test gets: none, unless the test gives one.
  VensterDiensten diensten;
  /// The document the windows of the test work on; it dies with the test, after the
  /// members of a derived fixture (a window one of them holds goes first). Derived
  /// fixtures use this one: a `doc` of their own would hide it.
  Document doc;
};

}  // namespace kvtest
