#pragma once
// TAardBSpectrum: the tables of S, TB, TC and TD per ground type of both spectrum types,
// with the recommended values, and the parameter file (".SpectrumKl") to load and save.
// OK checks the tables (numbers, S > 0, 0 < TB < TC < TD) before the model takes them;
// a file is read and checked whole before the grids take it; saving writes a new file
// and puts it in place at once.

#include <QWidget>

#include <functional>
#include <string>

class InvoerDocument;
class QLabel;
class QPushButton;
class QTableWidget;
class Shell;
#include "model/modelbelastingen.h"

class SpectrumTabellenVenster : public QWidget {
  Q_OBJECT
 public:
  SpectrumTabellenVenster(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~SpectrumTabellenVenster() override;

  /// The file dialogs of this window (tests replace them): the chosen file, "" when
  /// cancelled.
  std::function<std::string(bool opslaan, const std::string& map)> KiesBestand;
  /// After OK: the earthquake window rebuilds an open plot.
  std::function<void()> NaOK;

  void Vullen();
  /// The grids as two tables; false with the message shown when a cell is no number or a
  /// table cannot serve.
  bool LeesGrids(TSpectrumParameters& t1, TSpectrumParameters& t2);
  void OKClick();                ///< OK
  void StandaardWaardenClick();  ///< the recommended values into the grids, after a yes
  void InlezenClick();           ///< load a parameter file
  void SchrijvenClick();         ///< save the grids as a parameter file

  QTableWidget* StringGrid1 = nullptr;
  QTableWidget* StringGrid2 = nullptr;
  QLabel* LabelEffect1 = nullptr;
  QLabel* LabelEffect2 = nullptr;
  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn2 = nullptr;  // Cancel
  QPushButton* BitBtn3 = nullptr;  // Help
  QPushButton* BitBtn4 = nullptr;  // Default values
  QPushButton* BitBtn5 = nullptr;  // Load
  QPushButton* BitBtn6 = nullptr;  // Save

 protected:
  /// Opens at least at the size its contents ask.
  void showEvent(QShowEvent* e) override;

 private:
  void Schrijf(QTableWidget* g, const TSpectrumParameters& t);
  InvoerDocument& document_;
  Shell& shell_;
};
