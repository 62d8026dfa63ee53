#pragma once
// TForm53: "Choices at printing" of the per-bar diagram window and of the envelope window
// (plot2d/ui/staafprintbron.h): the bar shown or every bar,
// portrait or landscape. OK checks for a printer (text 5238 otherwise, the window stays),
// shows the print dialog, stores the direction the dialog left as the printing direction
// ("CodeDirectionGrafics"), turns the page as chosen and prints one job per bar, titled
// text 9 "Kalvoran 2-dimensional", by drawing the window's page on the printer. After all
// bars the window shows bar 1. Drawing goes to the printer only while a job runs (a scope
// guard resets the flag, also when printing fails).

#include <QDialog>

class QGroupBox;
class QPrinter;
class QPushButton;
class QRadioButton;
class Shell;
class StaafPrintBron;

class StaafDiagramPrintVenster : public QDialog {
  Q_OBJECT
 public:
  /// Closes an open window and opens a new one owned by `venster`.
  static StaafDiagramPrintVenster* Open(StaafPrintBron* venster, Shell& shell);
  StaafDiagramPrintVenster(StaafPrintBron* venster, Shell& shell);
  ~StaafDiagramPrintVenster() override;

  /// OK: the printer check, the print dialog and the jobs; the window closes unless there
  /// is no printer.
  void BitBtn1Click();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void DrukStaaf(QPrinter& printer, int staaf);

  StaafPrintBron* venster_;
  Shell& shell_;
  QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
};
