#pragma once
// TForm116: the input-error window. Every finding of the input checks before a
// calculation is one numbered line; the first finding creates the window in the main
// window's workspace, later findings are appended while it stays open, and only the user
// closes it. The program's shell hands findings to MeldingInvoerFout:
//
//   shell.invoerFoutHaak = [&](const std::string& t) {
//     TForm116::MeldingInvoerFout(t, shell, werkblad);
//   };

#include <QWidget>
#include <string>

#include "checks/invoerfouten.h"

class QLabel;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;
class Shell;

class InvoerFoutVenster : public QWidget {
  Q_OBJECT
 public:

  /// Adds one line to the window: the running number, ": " and the text. Without an open
  /// window first the exclamation sound (warning sounds on), then a new window in
  /// `werkblad` (a top-level window when null), numbered from 1, at its design size and at
  /// its stored position when that lies in the workspace (on the screen).
  static void MeldingInvoerFout(const std::string& tekst, Shell& shell, QMdiArea* werkblad);

  /// Creates the window: scaled to the screen, the asterisk sound (warning sounds on) and
  /// its captions in the user's language.
  InvoerFoutVenster(Shell& shell, QWidget* parent = nullptr);
  ~InvoerFoutVenster() override;

  int AantalInvoerMeldingen() const { return meldingen_.AantalInvoerMeldingen(); }

  /// The design size (client area 901 × 243, scaled with the screen).
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  QLabel* Label1;
  QLabel* Image5;
  QPlainTextEdit* Memo1;
  QPushButton* BitBtn1;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Voeg(const std::string& tekst);
  void FormResize();
  InvoerMeldingen meldingen_;
  QSize ontwerp_;
};
