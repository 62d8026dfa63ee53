#pragma once
// TKV2_Doorsnede: the calculator of arbitrary sections. The outline and the holes are typed
// as coordinate tables in its input window (VeelhoekInvoerVenster), the section is drawn in
// its drawing window (VeelhoekTekeningVenster); "Calculate" gives the area, the centroid,
// the principal moments with the direction of the axis of I1 and the section moduli from
// the extreme fibres across each principal axis (sections/veelhoekdoorsnede.h). Coordinates
// are in the model's length unit, so the results are in the model's units.
//
// In a 2D model every calculation opens the choice of principal moment
// (TraagheidsmomentKeuzeVenster), which hands the section on; in a 3D model "To generation
// window" copies it into the open 3D generator (Ixx "???" for the user to replace).

#include <QWidget>

#include <string>
#include <vector>

#include "sections/ui/sectieontvangers.h"
#include "sections/veelhoekdoorsnede.h"

class InvoerDocument;
class QLabel;
class QLineEdit;
class QPushButton;
class Shell;
class VeelhoekInvoerVenster;
class VeelhoekTekeningVenster;

class VeelhoekDoorsnedeVenster : public QWidget {
  Q_OBJECT
 public:
  /// `ontvangers` take the sections handed on (also those of the choice of principal moment).
  VeelhoekDoorsnedeVenster(InvoerDocument& document, Shell& shell, SectieOntvangers ontvangers, QWidget* eigenaar);
  ~VeelhoekDoorsnedeVenster() override;

  /// The results of the last calculation (`DoorsnedeOppervlak`, `DoorsnedeI1` ...).
  const VeelhoekUitkomst& Uitkomst() const { return uitkomst_; }
  /// `DoorsnedeOmschrijving`: the description, its first line naming the section.
  std::vector<std::string> Omschrijving() const;
  /// Where the sections handed on go.
  const SectieOntvangers& Ontvangers() const { return ontvangers_; }
  /// The choice of the last principal-moment question: true for I1.
  bool TraagheidsmomentI1 = true;

  /// The outline and the holes as the input window holds them.
  Veelhoek Omtrek;
  std::vector<Veelhoek> Gaten;

  void InvoerClick();     ///< "Coordinates" (BitBtn2): the input window
  /// "Calculate" (BitBtn1): true when the section was computed.
  bool BerekenClick();
  void TekeningClick();   ///< "Drawing" (BitBtn3)
  void NaarGeneratorClick();  ///< "To generation window" (BitBtn5, 3D)

  QLineEdit* Edit1 = nullptr;       // description
  QPushButton* BitBtn1 = nullptr;   // Calculate
  QPushButton* BitBtn2 = nullptr;   // Coordinates
  QPushButton* BitBtn3 = nullptr;   // Drawing
  QPushButton* BitBtn5 = nullptr;   // To generation window (3D)
  QPushButton* BitBtn4 = nullptr;   // Close
  QLabel* Uitslag = nullptr;        // the results

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  std::string Tekst(int n) const;
  void ToonUitkomst();

  InvoerDocument& document_;
  Shell& shell_;
  const SectieOntvangers ontvangers_;
  bool drieD_;
  bool berekend_ = false;
  VeelhoekUitkomst uitkomst_;
};
