#pragma once
// TForm96: which text editor shows the output report (the built-in editor, Microsoft Word,
// which is not available here and says so when used, or LibreOffice Writer) and which
// spreadsheet program the input tables are exchanged with. OK stores both choices and the
// stay-on-top switch, which itself takes effect at once.

#include <QWidget>

#include <functional>

#include "windows/ui/veldrijen.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class Shell;

class ExterneProgrammasVenster : public QWidget {
  Q_OBJECT
 public:
  struct Omgeving {
    Shell* shell = nullptr;  ///< must outlive the window
    /// The main window re-captions itself (TaalKeuze).
    std::function<void()> taalKeuze;
  };

  explicit ExterneProgrammasVenster(Omgeving omgeving, QWidget* parent = nullptr);
  ~ExterneProgrammasVenster() override;

  QGroupBox* RadioGroup1;  // text editor: built-in, Word, Writer
  QGroupBox* RadioGroup2;  // spreadsheet: Excel, Calc
  QCheckBox* CheckBox1;    // spreadsheet stays on top
  QPushButton* BitBtn1;    // OK
  QPushButton* BitBtn2;    // Help

  /// The item index of a radio group (-1 when none is checked).
  static int ItemIndex(const QGroupBox* groep);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void OKClick();
  Omgeving omgeving_;
  VeldRijen rijen_;
};
