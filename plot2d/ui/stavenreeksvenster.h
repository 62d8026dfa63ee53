#pragma once
// TForm55: "Definition of COMBINATION beam", the bar series of a 2D model: the user lists
// bars ("3,4,7-10,2") that the per-bar window (TForm51) then shows as one beam
// (draw2d/stavenreeks2d.h). Open reads the list with the list reader of numbers/bereik.h
// (both ends of a range checked against the bar count before it is expanded; a 0 is
// refused with text 1123, an empty list with text 9520) and opens the per-bar window anew;
// a refused list leaves this window open and opens nothing. While this window is open the
// per-bar window draws the series; closing it ends that, closes the per-bar window and the
// loads and results window it brought, and turns the main window's per-bar and series
// items on again (the service StaafDiagramMenuStaat).

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class Document;
class Model;
class Shell;
struct VensterDiensten;

class StavenreeksVenster : public QWidget {
  Q_OBJECT
 public:
  /// Closes an open window and opens a new one on `document` in `werkblad` (on its own
  /// without one).
  static StavenreeksVenster* Open(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad,
                                  Shell& shell);
  /// The series the per-bar window draws: the open window's accepted list, else null.
  static const StavenreeksVenster* Actief();

  /// `diensten` go to the per-bar window it opens.
  StavenreeksVenster(Document& document, const VensterDiensten& diensten, QMdiArea* werkblad, Shell& shell);
  ~StavenreeksVenster() override;

  /// Open: reads the list and opens the per-bar window; false when the list is refused.
  bool BitBtn1Click();

  const std::vector<int>& Staven() const { return staven_; }
  const std::string& Tekst() const { return tekst_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // The model of the window's document (an unqualified call in a member reads it).
  Model& model() const;

  Document& document_;
  const VensterDiensten& diensten_;
  QMdiArea* werkblad_;
  Shell& shell_;
  std::vector<int> staven_;
  std::string tekst_;
  QLineEdit* Edit1 = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
};
