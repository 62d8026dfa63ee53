#pragma once
// Field rows: the labelled fields of an option dialog, a picker or a settings page, built
// from a table of rows {objectName, kind of control, text of its caption, the field it shows
// and writes}. The routine makes the controls with their objectNames and their captions in
// the window's language, shows the fields' values in them, places them in a column and, on
// OK (or Apply), writes every field back in one step; Cancel writes nothing.
//
//   rijen_.Maak({{"CheckBox1", VeldSoort::Vinkje, 1285, Lid(in, &Instellingen::KnopenPlotten)},
//                {"Edit1", VeldSoort::Invoer, 370, Lid(model, &Model::Titel)}});
//   rijen_.Plaats(kolom, {"CheckBox1", "Edit1"});
//   ...
//   rijen_.Schrijf();  // in the OK handler
//
// A row whose choice acts at once (the window stores it when it is clicked) is built the same
// way with `bijOK = false`: the routine shows its value and leaves writing it to the window.
// A field that only starts at a text (a generator's value, read by the window from its control
// when it acts) has a `Beginwaarde` and writes nothing.

#include <QVariant>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

class QAbstractButton;
class QDialog;
class QGridLayout;
class QLayout;

/// The kind of control a row shows.
enum class VeldSoort {
  Vinkje,       // check box: a bool, the caption on the box
  Invoer,       // line edit: a text (QString), the caption on a label before it
  Teller,       // spin box: an int from `minimum` to `maximum`
  Keuzelijst,   // combo box: the index (int) of the item, items from `keuzeTeksten`
  Keuzegroep,   // group of radio buttons: the index (int) of the checked one, the caption
                // the group's title, the buttons from `keuzeTeksten` and `keuzeNamen`
  Label,        // label: the caption, or the field's text when the row has a field (or a
                // `bijschriftNaam`: then the caption is a label of its own before it)
  Bewerkbaar,   // editable combo box: a text (QString) typed or picked, items from
                // `keuzeTeksten` and `keuzeVast`
};

/// The field a row shows and writes: its value read and written as a QVariant (bool, int or
/// QString, after the kind of control). An empty reader: the control starts at its default;
/// an empty writer: nothing is written back.
struct Veld {
  std::function<QVariant()> lees;
  std::function<void(const QVariant&)> schrijf;
};

/// The field `lid` of `houder` (a member of `Instellingen`, of `Model`, of `Sessie`, ...).
/// std::string members are shown as text.
template <class H, class T>
Veld Lid(H& houder, T H::*lid) {
  if constexpr (std::is_same_v<T, std::string>) {
    return {[&houder, lid] { return QVariant(QString::fromStdString(houder.*lid)); },
            [&houder, lid](const QVariant& v) { houder.*lid = v.toString().toStdString(); }};
  } else {
    return {[&houder, lid] { return QVariant::fromValue(houder.*lid); },
            [&houder, lid](const QVariant& v) { houder.*lid = v.value<T>(); }};
  }
}

/// A variable of its own (a static of a window, an element of an array).
template <class T>
Veld Variabele(T& v) {
  return {[&v] { return QVariant::fromValue(v); }, [&v](const QVariant& w) { v = w.value<T>(); }};
}

/// A field that only shows `waarde` when the control is made (and again on Toon); it writes
/// nothing.
Veld Beginwaarde(QVariant waarde);

/// A bool field shown the other way round (a box "reversed" over a field "normal").
Veld Omgekeerd(Veld veld);
/// A bool field shown as a choice of two: the first when it holds true, else the second.
Veld EersteKeuze(Veld veld);

/// One row of the table.
struct VeldRij {
  std::string naam;                     // objectName of the control
  VeldSoort soort;
  int tekst = 0;                        // text number of its caption (0: none)
  Veld veld = {};                       // the field it shows and writes
  int hint = 0;                         // text number of its tool tip (0: none)
  bool bijOK = true;                    // written by Schrijf; false: the window writes it
  std::vector<int> keuzeTeksten = {};   // Keuzelijst, Keuzegroep: the items' texts
  std::vector<std::string> keuzeNamen = {};  // Keuzegroep: the buttons' objectNames
                                             // (none: objectName + "_0", "_1", ...)
  int minimum = 0, maximum = 99;        // Teller
  std::vector<std::string> keuzeVast = {};  // Keuzelijst, Keuzegroep: items after those of
                                            // `keuzeTeksten` shown as they stand (names)
  std::string bijschriftNaam = {};      // Invoer, Teller, Keuzelijst: objectName of the caption
                                        // (made even when empty: the window sets its text);
                                        // Label: the label gets a caption of its own, the
                                        // field's text (or none) beside it
  bool bijschriftBoven = false;         // the caption on a line of its own above the control
  std::string bijschriftAchter = {};    // text after the caption's (a unit, " [m]"), as it
                                        // stands; without `tekst` it is the whole caption
};

/// The controls of a window's rows. The controls belong to the window (`ouder`).
class VeldRijen {
 public:
  /// `taalOffset`: the window's language (TaalOffset).
  VeldRijen(QWidget* ouder, int taalOffset);

  /// Builds the row's control (and its caption label), shows the field's value, and returns
  /// the control.
  QWidget* Maak(const VeldRij& rij);
  void Maak(std::initializer_list<VeldRij> rijen);
  void Maak(const std::vector<VeldRij>& rijen);

  /// The control of row `naam` (nullptr for a name no row has), its caption label (nullptr
  /// for a check box, a group or a label without `bijschriftNaam`), a button of a Keuzegroep.
  QWidget* Besturing(const std::string& naam) const;
  QWidget* Bijschrift(const std::string& naam) const;
  QAbstractButton* Keuze(const std::string& naam, int i) const;
  template <class W>
  W* Vak(const std::string& naam) const {
    return qobject_cast<W*>(Besturing(naam));
  }

  /// Places the rows named, in that order, in `kolom`: a check box, group or label alone, a
  /// captioned control after its caption (a form row in a QFormLayout, else a row of its own;
  /// with `bijschriftBoven` the caption and below it the control, each a row of `kolom`); in a
  /// QGridLayout as the overload below, on the rows below what the grid already holds.
  void Plaats(QLayout* kolom, std::initializer_list<std::string> namen) const;
  /// Places the rows named, in that order, in `rooster` from row `rij` on, one row each: a
  /// caption in column 0 and its control in column 1; a control without caption (a box, a
  /// group, a label) across both columns. Returns the row after the last.
  int Plaats(QGridLayout* rooster, int rij, std::initializer_list<std::string> namen) const;

  /// The fields' values into the controls again.
  void Toon();
  /// The controls' values into the fields of the rows with `bijOK`, in the order of the rows;
  /// a list or group with nothing chosen leaves its field as it was.
  void Schrijf() const;
  /// Schrijf when `dialoog` is accepted (OK); rejected (Cancel, Esc) writes nothing.
  void SchrijfBijOK(QDialog* dialoog) const;

 private:
  struct Gemaakt {
    VeldRij rij;
    QWidget* besturing;
    QWidget* bijschrift;
    std::vector<QAbstractButton*> knoppen;
  };
  const Gemaakt* Zoek(const std::string& naam) const;
  static void ToonWaarde(const Gemaakt& g);
  static QVariant Waarde(const Gemaakt& g);
  std::string Tekst(int n) const;

  QWidget* ouder_;
  int taalOffset_;
  std::vector<Gemaakt> rijen_;
};
