#pragma once
// The frame shared by the small dialogs that the 3D plot window opens on a click or double
// click (node coordinates, one load value, the nodal-load dialog, the four bar-load dialogs):
// a stay-on-top dialog owned by the plot window, one per class, its position kept under its
// object name, Esc closing it; closing clears the plot window's marks and repaints it.
//
// Every write goes through Schrijf: the open tables named (all open tables for an empty
// list) are ended with their OK first; when one refuses, nothing is written and its
// message stays. Then the model is written, the tables open again on it, and the plot
// window repaints.

#include <QDialog>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

class Document;
class GeometrieVenster3D;
class Model;
class Sessie;
class Shell;
class QLabel;
class QLineEdit;
class QPushButton;
struct VensterDiensten;

/// The open tables named in `namen` (every open table when empty) ended with their OK,
/// `schrijf` run on `m`, and the tables opened again on it. False, nothing written, when a
/// table refused. With every table (a generation that may insert and remove bars) an open
/// bar-property window is ended with its OK first as well, through `diensten`, and opened
/// again afterwards.
bool SchrijfNaTabellen3D(Model& m, const std::vector<std::string>& namen, const std::function<void()>& schrijf,
                         const VensterDiensten& diensten);

class KlikDialoog3D : public QDialog {
  Q_OBJECT
 public:
  ~KlikDialoog3D() override;
  /// The plot window that opened the dialog (null once it closed).
  GeometrieVenster3D* Plot() const { return plot_; }
  /// The document the dialog reads and writes.
  Document& document() const { return document_; }

 protected:
  /// `naam`: the window's object name, also the section of its stored position. `plot` (never
  /// null) is the window that opens it; the dialog asks its services.
  KlikDialoog3D(Document& document, GeometrieVenster3D* plot, Shell& shell, const char* naam);
  void closeEvent(QCloseEvent* e) override;
  std::string T(int n) const;
  /// Writes through SchrijfNaTabellen3D and repaints; false when a table refused. An
  /// exception is shown in the error box with the advice to store and restart.
  bool Schrijf(const std::vector<std::string>& tabellen, const std::function<void()>& schrijf);
  /// The buttons: "&OK" (default), text 383 "&Cancel" (closes), and text 363 "&Help".
  void MaakKnoppen(bool help = true);
  /// Puts the dialog on the screen at its stored position, at least at its size hint.
  void Toon();
  /// The base case shown by the plot window (the session's current one without it).
  int Geval() const;
  // The model and session of the dialog's document (an unqualified call in a member reads them).
  Model& model() const;
  Sessie& sessie() const;

  Document& document_;
  const VensterDiensten& diensten_;  // the services of the plot that opened it
  QPointer<GeometrieVenster3D> plot_;
  Shell& shell_;
  std::string sectie_;

 public:
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
};

/// A number as a field showed it: an unedited field reads back the stored double, never
/// its rounded text.
struct GetoondGetal3D {
  std::string tekst;
  double waarde = 0;
};
/// The number of the field `veld` (captioned `kop`): the stored value when its text is still
/// the one shown, else the text read (LeesGetalInVeld; an empty field is no number). False,
/// after the refusal with the focus back on `veld`, when the text is no number.
bool LeesVeld3D(QLineEdit& veld, const GetoondGetal3D& getoond, const std::string& kop, double& w, Shell& shell);

/// Widens a window whose caption would not fit its frame (not beyond the screen).
void BreedGenoegVoorTitel(QWidget* venster);

/// A label in a coloured box (the aqua, red and lime boxes of the dialogs).
QLabel* GekleurdLabel3D(const QString& tekst, const char* kleur, QWidget* ouder, const char* naam);
