#pragma once
// TForm113: "3D generation via 2D portals". A row of equal plane portals becomes a space
// frame: the number of portals, their distance and the first portal's coordinate along X,
// Y or Z, the first node and bar numbers (proposed behind the model, so a generation
// appends), and whether the Z axis is shown reversed. "Generation" places the portals, joins
// consecutive ones at the marked portal nodes and says, in one message, how many nodes and
// bars it made and which nodes there took the new nodes that landed on them;
// start numbers inside the model replace from there only after a question. The open tables
// are ended with their OK first.
//
// The portal comes from the 2D geometry window's portal mode (drawn or read from a ".kp3"
// file): "Open 2D portal" opens that window through the window service Open2DPortaal, and
// the window, when it closes, hands the portal over through PortaalKlaar, which enables
// "Generation". Without that service (a test's window) "Open 2D portal" stays disabled. While the 2D window is
// open neither button works; a change of direction and closing this window close it.
//
// The portal stands in 3D as it was drawn: up on the screen of the 2D window is +Z along X
// and Y (+Y along Z), its lowest node at 0 (GetekendeKnopen, plot3d/vlakkeportalen3d.h),
// and its supports go with it. A generation leaves the view's settings alone; "Reversed
// Z-axis" is the user's own choice of view.
//
// While this window is open the 3D window's bar, support and spherical-hinge input is
// locked. When some of the new bars have no section yet, a generation opens the 3D bar
// properties through the service OpenStaafEigenschappenTabel3D.

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>

#include "plot3d/portaalgenerator3d.h"

class Document;
class Model;
class GeometrieVenster3D;
class Shell;
struct VensterDiensten;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PortaalGeneratorVenster3D : public QDialog {
  Q_OBJECT
 public:
  /// Closes an open window and opens a new one beside the 3D plot window `plot`.
  static PortaalGeneratorVenster3D* Open(Document& document, const VensterDiensten& diensten, GeometrieVenster3D* plot,
                                         Shell& shell);
  PortaalGeneratorVenster3D(Document& document, const VensterDiensten& diensten, GeometrieVenster3D* plot,
                            Shell& shell);
  ~PortaalGeneratorVenster3D() override;

  /// "Open 2D portal": the 2D geometry window in portal mode.
  void Open2DPortaalClick();
  /// The 2D window that draws the portal (called by it as it opens): closed again by a
  /// change of direction and by the closing of this window.
  void PortaalVensterGeopend(QWidget* venster);
  /// The direction chosen: an open 2D portal window closes (and hands its portal over).
  void RichtingClick();
  /// "Close": the 2D portal window closes, then this window.
  void SluitenClick();
  /// The portal to generate (from the 2D window's portal mode): "Generation" is enabled
  /// and "Open 2D portal" disabled.
  void PortaalKlaar(const Portaal2D& portaal);
  /// Generation: the fields read and checked, the replacement asked, the portals made.
  void GeneratieClick();
  /// The fields as typed; nothing, after a message naming the field, when one cannot be read.
  std::optional<PortaalOpties3D> LeesVelden();
  /// The direction chosen: 0 X, 1 Y, 2 Z.
  int Richting() const;

  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
         *Label6 = nullptr, *Label7 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
  QRadioButton* RadioGroup1[3] = {};
  QCheckBox* CheckBox1 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  std::string T(int n) const;
  void ToonStartNummers(int knoop, int staaf);

  void Sluit2DPortaal();

  QPointer<GeometrieVenster3D> plot_;
  // The model and session of the window's document (an unqualified call in a member reads them).
  Model& model() const;

  Document& document_;
  const VensterDiensten& diensten_;
  Shell& shell_;
  std::optional<Portaal2D> portaal_;
  QPointer<QWidget> portaalVenster_;
};
