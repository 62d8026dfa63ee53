#pragma once
// TForm3: the choice of the node generation of a 2D frame's node table: a step scheme
// (TForm4, StapKnoopGenerator) or a part of a circle (TForm5, CirkelKnoopGenerator). It
// stays on top of its table and stays open after its OK; closing it closes the generator
// it opened.

#include <QPointer>
#include <QWidget>

#include <functional>

class QPushButton;
class QRadioButton;
class InvoerDocument;
class Shell;
class GeneratorVenster;

class KnoopGeneratieKeuze : public QWidget {
  Q_OBJECT
 public:
  KnoopGeneratieKeuze(InvoerDocument& document, Shell& shell, QWidget* tabel);
  ~KnoopGeneratieKeuze() override;

  /// OK: the chosen generator opens (an open one closes first).
  void OKClick();
  /// Shows the window beside its table.
  void Toon();

  /// Called when the window closes (the table enables its Generation button again).
  std::function<void()> Gesloten;

  QRadioButton* RadioButton1 = nullptr;  // step scheme
  QRadioButton* RadioButton2 = nullptr;  // part of a circle
  QPushButton* BitBtn1 = nullptr;        // OK
  QPushButton* BitBtn4 = nullptr;        // Close
  QPushButton* BitBtn3 = nullptr;        // Help

  /// The generator opened last, while it is open.
  GeneratorVenster* Generator() const { return generator_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  /// Enter presses OK (the window is no dialog).
  void keyPressEvent(QKeyEvent* e) override;

 private:
  InvoerDocument& document_;
  Shell& shell_;
  QPointer<GeneratorVenster> generator_;
};
