#pragma once
// TSelectieStaven3D: "Selection of visible beams": a list of bar numbers ("3,4,7-10,2");
// OK marks exactly those bars visible (`Sessie::StavenTekenen`), keeps the list for the next
// opening and repaints the 3D plot window, whose plots then leave the other bars out. A list
// the range reader refuses changes nothing and keeps the window open.

#include <QDialog>

class Document;
class Model;
class Sessie;
class Shell;
class QLabel;
class QLineEdit;
class QPushButton;

class ZichtbareStavenVenster3D : public QDialog {
  Q_OBJECT
 public:
  /// Closes an open window and opens a new one over `eigenaar`.
  static ZichtbareStavenVenster3D* Open(Document& document, QWidget* eigenaar, Shell& shell);
  ZichtbareStavenVenster3D(Document& document, QWidget* eigenaar, Shell& shell);
  ~ZichtbareStavenVenster3D() override;

  /// OK: the list read and applied; the window closes unless the list was refused.
  void OKClick();

  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;

 private:
  // The model and session of the window's document (an unqualified call in a member reads them).
  Model& model() const;
  Sessie& sessie() const;

  Document& document_;
  Shell& shell_;
};
