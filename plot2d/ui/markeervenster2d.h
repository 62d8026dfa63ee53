#pragma once
// TMarkeren2D: picks a bar or node number from a list; the 2D geometry window then shows
// that bar or node in red for one paint. Stays on top at the geometry window's corner.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class GeometrieVenster2D;

class Document;
class Model;

class MarkeerVenster2D : public QDialog {
  Q_OBJECT
 public:
  /// `type` 1 marks bars, 2 nodes; an open marking window is closed first.
  static MarkeerVenster2D* Open(Document& document, GeometrieVenster2D* venster, int type);
  MarkeerVenster2D(Document& document, GeometrieVenster2D* venster, int type);
  ~MarkeerVenster2D() override;
  /// The number chosen or typed: the list entry, or the typed whole number (1 when empty),
  /// kept within 1 and the count; 0 when nothing can be marked (no bars or nodes, or a text
  /// that is no number).
  int GekozenNummer() const;
  /// A number chosen or typed: the geometry window shows that bar or node in red.
  void NummerChange();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Model& model() const;
  Document& document_;
  GeometrieVenster2D* venster_;
  int type_;
  QLabel *Label1, *Label2;
  QComboBox* ComboBox1;
  QPushButton* BitBtn1;
};
