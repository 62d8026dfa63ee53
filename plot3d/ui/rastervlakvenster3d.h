#pragma once
// TWaardeCoordinaat: "Setup of 2D plane": the grid plane of the 3D plot window's node input.
// The user sets the coordinate of an X-Y, X-Z or Y-Z plane and a rectangular grid window
// with its steps; Apply checks them and only then takes them, draws the lattice of the
// plane in the 3D plot window (whose clicks on lattice points place nodes) and, when asked,
// removes the free nodes of the plane. Copy copies the nodes of one plane (and the bars
// between them) to a parallel plane, storey after storey.
//
// Every open table is ended with its OK before the model changes here and opens again on
// the result, so that its Cancel keeps the removal or the copy; a refusal there refuses it.

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>

#include "draw3d/camera3d.h"

class Document;
class Model;
class Sessie;
class GeometrieVenster3D;
class Shell;
class StringGrid;
struct VensterDiensten;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class RasterVlakVenster3D : public QDialog {
  Q_OBJECT
 public:
  /// Closes an open dialog and opens a new one for the plane `plot.Vlak().Vlakkeuze`.
  static RasterVlakVenster3D* Open(Document& document, GeometrieVenster3D& plot, Shell& shell);
  /// Closes the open dialog, if any.
  static void Sluit();
  RasterVlakVenster3D(Document& document, GeometrieVenster3D& plot, Shell& shell);
  ~RasterVlakVenster3D() override;

  /// Apply: the grid checked and taken, the lattice shown, the free nodes of the plane
  /// removed when CheckBox1 asks for it.
  void ToepassenClick();
  /// Copy: the nodes of the source plane (with the bars when CheckBox2 asks for it) copied
  /// to the target plane, after the question 4223.
  void KopieerClick();
  /// Apply and Copy are running (the lattice points do not catch the pointer meanwhile).
  bool Bezig() const { return bezig_; }

  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label6 = nullptr,
         *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
  StringGrid* StringGrid1 = nullptr;
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  /// The plane as typed: the window's plane with the typed coordinate, grid and (for a copy)
  /// source and target. Nothing, after a message naming the field, when a number cannot be read.
  std::optional<VlakKeuze3D> LeesRaster(bool kopie);
  /// An edit of the nodes: every open table (and the bar-property window) ends with its
  /// OK, `schrijf` writes the model and tells whether it changed it, the tables open again
  /// on it and the plot window follows a change. False when a table refused (nothing
  /// written).
  bool Schrijf(const std::function<bool()>& schrijf);

  QPointer<GeometrieVenster3D> plot_;
  // The model and session of the window's document (an unqualified call in a member reads them).
  Model& model() const;
  Sessie& sessie() const;

  Document& document_;
  Shell& shell_;
  const VensterDiensten& diensten_;  // the services of the plot that opened it
  bool bezig_ = false;
};
