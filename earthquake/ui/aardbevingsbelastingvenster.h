#pragma once
// TAardbevingsBelasting: the response-spectrum earthquake load of a 3D model (EN 1998-1):
// ground type, spectrum type, q, γI, agR, β, the number of modes, the switch of the
// earthquake case and of its extended output, and the mass matrix. Opens the spectrum
// plot (SpectrumPlotVenster) and the spectrum tables (SpectrumTabellenVenster). OK applies, checks
// (earthquake/aardbevingsinvoer.h) and cleans the combinations up when the case went off;
// Cancel puts back everything the window changed (the earthquake data with the spectrum
// tables, the mass switch, the static switch). SI models only. The main window's menu items
// that follow the earthquake switch ("Excentrischeaansluitingen1", "Geconcentreerdemassas1")
// are set through the window service ZetMenuItem.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>

#include "model/modelbelastingen.h"

class InvoerDocument;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Shell;
class SpectrumTabellenVenster;
class SpectrumPlotVenster;
struct VensterDiensten;

class AardbevingsBelastingVenster : public QWidget {
  Q_OBJECT
 public:
  /// The window for the document's model; null (with message 4814 shown) for an imperial
  /// model. `diensten` set the main window's menu items.
  static AardbevingsBelastingVenster* Open(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell,
                                           QWidget* parent = nullptr);
  ~AardbevingsBelastingVenster() override;

  /// After a successful OK (the chooser greens the kinds present).
  std::function<void()> NaOK;

  void Vullen();
  /// The window's values into the model; false (message shown, nothing taken) when an
  /// edit holds no number.
  bool Toepassen();
  /// Redraws an open plot from the window's values; with `opnieuwOpenen` it is made anew.
  void AanPassenFiguur(bool opnieuwOpenen);
  /// OK: applies and checks the values and closes; false when a check refused.
  bool OKClick();
  /// Cancel: puts back what the window changed and closes.
  void AnnulerenClick();
  /// Opens the plot of the design spectrum (SpectrumPlotVenster) anew.
  void OntwerpSpectrumClick();
  /// Opens the spectrum tables (SpectrumTabellenVenster), or raises the open ones.
  void SpectrumAanpassenClick();
  /// The earthquake calculation on or off: the extended output can be chosen while it is on.
  void AardbevingsBerekeningClick();
  /// Consistent or lumped mass matrix: the model follows at once, and so does the largest
  /// number of modes shown.
  void ConsistenteMassaClick();

  SpectrumPlotVenster* Plot() const;
  SpectrumTabellenVenster* Tabellen() const;

  QGroupBox* RadioGroup1 = nullptr;  // spectrum type
  QGroupBox* RadioGroup2 = nullptr;  // ground type
  QRadioButton* Spectrum[2]{};
  QRadioButton* Bodem[5]{};
  QLineEdit* MaskEdit1 = nullptr;  // q
  QLineEdit* MaskEdit2 = nullptr;  // γI
  QLineEdit* MaskEdit4 = nullptr;  // modes
  QLineEdit* MaskEdit5 = nullptr;  // agR
  QLineEdit* MaskEdit6 = nullptr;  // β
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;  // unit of agR
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;  // the earthquake case's number
  QLabel* Label9 = nullptr;  // the largest number of modes
  QLabel* LabelEffect1 = nullptr;
  QLabel* LabelEffect2 = nullptr;
  QCheckBox* CheckBox1 = nullptr;  // on
  QCheckBox* CheckBox2 = nullptr;  // consistent mass
  QCheckBox* CheckBox3 = nullptr;  // extended output
  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn2 = nullptr;  // Cancel
  QPushButton* BitBtn3 = nullptr;  // Help
  QPushButton* BitBtn4 = nullptr;  // design spectrum
  QPushButton* BitBtn5 = nullptr;  // adjust spectrum

 protected:
  /// Opens at least at the size its contents ask.
  void showEvent(QShowEvent* e) override;

 private:
  AardbevingsBelastingVenster(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell, QWidget* parent);
  /// Turns menu item `item` on or off through the service, when it is given.
  void ZetMenuItem(const std::string& item, bool aan) const;
  InvoerDocument& document_;
  const VensterDiensten& diensten_;
  Shell& shell_;
  /// What Cancel puts back.
  TAardbeving vorig_;
  bool vorigGeconcentreerd_ = false, vorigStatisch_ = true;
  /// Shows a window of the spectrum in the workspace of this window (on its own without one).
  void ToonNaast(QWidget* venster);
  QPointer<SpectrumPlotVenster> plot_;
  QPointer<SpectrumTabellenVenster> tabellen_;
};
