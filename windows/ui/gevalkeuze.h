#pragma once
// The choice of the current base load case that the 2D and 3D load tables and bar-load choosers
// share: a label with the case number, one tab per case ("Load no. k") and a drop-down list
// of the numbers as the alternative choice. The choice is asked for through `Kies`, which
// may refuse (a cell of the table left cannot be read); the tab and list then go back.

#include <QObject>

#include <functional>

class Model;
class QComboBox;
class QLabel;
class QTabBar;
class QWidget;

class GevalKeuze : public QObject {
  Q_OBJECT
 public:
  /// Makes `Label2` ("BASE load no.:"), `Label3`, `TabSet1` and `ComboBox1` as children of
  /// `ouder`.
  /// The chooser of the cases of `model` (its descriptions are the tabs' hints).
  GevalKeuze(const Model& model, QWidget* ouder);

  /// One tab and one list item per case 1..`aantal`; case `geval` shown, nothing asked.
  void Vul(int aantal, int geval);
  /// Shows case `geval` without asking.
  void Toon(int geval);
  int Geval() const { return geval_; }

  /// Asked with the case (from 1) the user chose; false leaves the shown case.
  std::function<bool(int geval)> Kies;

  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QTabBar* TabSet1 = nullptr;
  QComboBox* ComboBox1 = nullptr;

 private:
  void Gekozen(int geval);
  const Model& model_;
  int geval_ = 1;
  bool bezig_ = false;
};
