#pragma once
// TBepalingCsCd: the structural factor cs·cd of EN 1991-1-4 art. 6.3.1 for the wind window
// that owns it (WindBelastingVenster), by procedure 1 (annex B) or procedure 2 (annex C).
// It takes z0, zmin, vm, Iv, cf and ρair from the wind window at every evaluation and
// passes its result (four decimals) to the wind window's cs·cd field; a value typed into
// the result field is passed on as it is. Inputs for which the formulas have no value
// (n, me, zs or δ not positive, b or h negative, or no wind values) are marked red and
// pass nothing on, so that the wind window offers no load.

#include <QWidget>

#include <optional>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class WindBelastingVenster;

class StructuurFactorVenster : public QWidget {
  Q_OBJECT
 public:
  explicit StructuurFactorVenster(WindBelastingVenster& wind);
  ~StructuurFactorVenster() override;

  void Toon();
  /// The procedure choice (RadioGroup1): cs·cd computed, shown and passed on.
  void ProcedureClick();
  int Procedure() const;

  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* Procedure1 = nullptr;
  QRadioButton* Procedure2 = nullptr;
  QWidget* Panel1 = nullptr;  // Gy and Gz, procedure 2 only
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn3 = nullptr;

  bool IsRood(const QLineEdit* e) const;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QLineEdit* MaakVeld(const char* naam, const char* tekst);
  void Gewijzigd(QLineEdit* e);
  void ResultaatGewijzigd();

  WindBelastingVenster& wind_;
  QButtonGroup* keuze_ = nullptr;
  std::optional<double> n, b, h, Zs, CsCd, Gy, Gz, Me, deltaS;
};
