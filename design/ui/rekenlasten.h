#pragma once
// What the Eurocode load calculators (the wind window WindBelastingVenster, its
// structural-factor window StructuurFactorVenster and the snow window
// SneeuwBelastingVenster) share with the bar-load tables that open them.
//
// A calculator's result field is a drag source: a press chooses it (the calculator copies
// its text into Windlast or SneeuwLast), a move with the button held drags it. A table
// takes the drop on the cells its rules name, reads the chosen load from the open
// calculator at the moment of the drop, turns it from kN/m into the model's units and
// types it into the cell, so that the drop is an edit like any other (undo, Cancel).
//
// At most one wind and one snow window are open; each belongs to the table that opened
// it and goes with it.

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class InvoerDocument;
class Model;
class QLineEdit;
class QWidget;
class StringGrid;
class SneeuwBelastingVenster;
class WindBelastingVenster;

/// The MIME type of a dragged calculator load.
inline constexpr const char* RekenlastMime = "application/x-kalvoran-rekenlast";

/// Opens the wind window owned by `eigenaar` (the table it feeds, on `document`), beside
/// that table, unless one is open (that one is raised).
WindBelastingVenster* OpenWindBelasting(InvoerDocument& document, QWidget* eigenaar);
/// Opens the snow window owned by `eigenaar` (the table it feeds, on `document`), beside
/// that table, unless one is open (that one is raised).
SneeuwBelastingVenster* OpenSneeuwBelasting(InvoerDocument& document, QWidget* eigenaar);

/// The snow-load button (BitBtn5, text 4246) and the wind-load button (BitBtn6, text 4274)
/// of a bar-load table `tabel` on `document`: each opens its calculator owned by the table.
class QPushButton;
QPushButton* MaakSneeuwKnop(InvoerDocument& document, QWidget* tabel);
QPushButton* MaakWindKnop(InvoerDocument& document, QWidget* tabel);

/// The factor from kN/m to the force per length of `m` (numbers/eenheden.h); none for a
/// model of unknown units.
std::optional<double> RekenlastFactor(const Model& m);

/// Which calculator a drop takes its load from: the wind window when it alone is open,
/// the snow window when it alone is open, none when neither or both are open.
enum class RekenlastBron { Geen, Wind, Sneeuw };
RekenlastBron HuidigeRekenlastBron();

/// The load a drop carries now [kN/m], with whether it acts perpendicular to the bar
/// (wind: Qtot and Qw; Qfr acts along it; snow: always); none when no calculator is the
/// source, or its chosen field holds no value.
struct Rekenlast {
  RekenlastBron bron = RekenlastBron::Geen;
  double kNm = 0;
  bool loodrecht = true;
};
std::optional<Rekenlast> HuidigeRekenlast();

/// The text a load cell gets for `waarde`, already in the model's units: six significant
/// digits ("2332", "0.002332", "-0.451199").
std::string RekenlastCelTekst(double waarde);

/// Makes `grid` take dragged calculator loads: `welkom(kol, rij)` says whether the cell
/// takes one now, `laten(kol, rij)` makes the drop. Cells are in the grid's terms (fixed
/// column and rows counted).
void NeemRekenlastenAan(StringGrid* grid, std::function<bool(int kol, int rij)> welkom,
                        std::function<void(int kol, int rij)> laten);

/// The calculators whose window, while open, holds back a table's row drag: the wind
/// window alone, or either of the wind and the snow window.
enum class RijSlepenGestopt { DoorWind, DoorWindOfSneeuw };

/// While a calculator that `door` names is open, `grid` takes the calculator loads only: a
/// press on a row's number starts no row drag, so no row is dropped onto another. With
/// those calculators closed the row drag works as before.
void StopRijSlepenMetRekenmachineOpen(StringGrid* grid, RijSlepenGestopt door);

/// The result fields of a calculator as drag sources: a press on field i calls
/// `gekozen(i)` and makes it the one field that drags (the others no longer do); a move
/// with the button held drags its text. A field without a value does not drag.
class RekenlastSleepBron : public QObject {
  Q_OBJECT
 public:
  RekenlastSleepBron(std::vector<QLineEdit*> velden, std::function<void(int)> gekozen, QObject* ouder);
  /// The field that drags, -1 before the first press.
  int Gekozen() const { return gekozen_; }
  /// A press on field i (as the mouse does).
  void Kies(int i);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  std::vector<QLineEdit*> velden_;
  std::function<void(int)> kies_;
  int gekozen_ = -1;
  QPoint start_;
  bool ingedrukt_ = false;
};
