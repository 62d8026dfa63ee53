#pragma once
// TForm7: the heading text above the output, a free text of several lines (KopTekst). OK
// stores every line (empty lines between others too), Cancel leaves the text as it was;
// closing by the title bar asks first (text 4430).

#include <QWidget>

#include <functional>

class InvoerDocument;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPlainTextEdit;
class QPushButton;
class Shell;

class KopTekstVenster : public QWidget {
  Q_OBJECT
 public:

  KopTekstVenster(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~KopTekstVenster() override;

  /// Shows the window as a child of `werkblad` (a top-level window when null) at its stored
  /// position and turns its menu item off.
  QMdiSubWindow* Toon(QMdiArea* werkblad);

  /// OK: the memo's lines become the header text, and the window closes.
  void OKClick();
  /// Cancel: the window closes; the header text stays as it was.
  void AnnulerenClick();

  /// Called with false when the window opens and with true when it closes: the menu item.
  std::function<void(bool aan)> MenuItemAan;
  /// Called by OK: the menu item's check mark.
  std::function<void()> Ingevoerd;

  bool EmergencyClose = true;

  QLabel* Label1 = nullptr;          // "Arbitrary text above output"
  QPlainTextEdit* Memo1 = nullptr;
  QLabel* Label2 = nullptr;          // "NON compulsory input"
  QPushButton* BitBtn1 = nullptr;    // OK
  QPushButton* BitBtn2 = nullptr;    // Cancel
  QPushButton* BitBtn3 = nullptr;    // Help

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  InvoerDocument& document_;
  Shell& shell_;
};
