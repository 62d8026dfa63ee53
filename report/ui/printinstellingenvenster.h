#pragma once
// TForm81: the print settings of the program in one window ("Setups for printing"): the
// orientation of printed graphics (stored by SchrijfGrafischeRichting, read by the plot
// windows), and for the printed report the paper margins, the border lines, the header
// text window and the logo window. A child window of the workspace; the last one opened
// is the open one of its class (windows/ui/openvensters.h). Closing it closes the header text
// and logo windows.

#include <QWidget>

#include <memory>

#include "report/ui/rapportprinter.h"
#include "windows/ui/veldrijen.h"

class InvoerDocument;
class QGroupBox;
class QLabel;
class QMdiArea;
class QPrinter;
class QPushButton;
class QRadioButton;
class Shell;

class PrintInstellingenVenster : public QWidget {
  Q_OBJECT
 public:
  PrintInstellingenVenster(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~PrintInstellingenVenster() override;

  /// Opens a new window on `document` in `werkblad` (top-level when null); it becomes the
  /// open one. The document is the one the header window it opens shows the header of.
  static PrintInstellingenVenster* Open(InvoerDocument& document, Shell& shell, QMdiArea* werkblad);

  QGroupBox* GroupBox2;
  QRadioButton *RadioButton1, *RadioButton2;  // portrait, landscape
  QLabel* Label3;
  QPushButton *BitBtn3, *BitBtn6, *BitBtn7, *BitBtn5, *BitBtn2, *BitBtn1, *BitBtn4;
  RapportPrinter RichPrinter1;

  /// Re-reads the text orientation, the border lines and the graphics orientation.
  void FormActivate();
  void OKClick();
  void KaderlijnenClick();
  void MargesClick();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void ToonKaderlijnen();
  QMdiArea* Werkblad() const;
  InvoerDocument& document_;
  Shell& shell_;
  std::unique_ptr<QPrinter> printer_;
  VeldRijen rijen_;  // the orientation of printed graphics
};
