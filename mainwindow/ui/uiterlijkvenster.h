#pragma once
// TSkinForm: the choice of the program's look among Qt's styles, the style the program
// started with first. Apply makes the chosen style the style of every window at once and
// stores its index (ChoiceSkinNumber); the main window applies the stored style at its
// first activation (PasBewaardeStijlToe).

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class Shell;

class UiterlijkVenster : public QWidget {
  Q_OBJECT
 public:
  /// `shell` must outlive the window.
  explicit UiterlijkVenster(Shell& shell, QWidget* parent = nullptr);
  ~UiterlijkVenster() override;

  /// The names of the styles, each once: the style the program started with first, then the
  /// others Qt knows.
  static QStringList StijlNamen();
  /// Remembers the style the program starts with (the first of StijlNamen); the main
  /// window calls it before any style is applied.
  static void OnthoudSysteemStijl();
  /// Makes the style at `index` of StijlNamen the style of the whole program; false (and
  /// nothing changed) for an index outside the list.
  static bool PasStijlToe(int index);
  /// The main window's first activation: the stored style (ChoiceSkinNumber), once.
  static void PasBewaardeStijlToe();
  /// True until the stored style was applied or a style was applied in the window.
  static inline bool SkinNogToepassen = true;

  QLabel* LabelEffect1;
  QLabel* Label1;
  QListWidget* ListBox1;
  QPushButton* BitBtn1;  // Apply
  QPushButton* BitBtn2;  // Close
  QPushButton* BitBtn3;  // Help

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void ToepassenClick();
  Shell& shell_;
};
