#pragma once
// OverspanningenTabel: the span table that the beam wizards share (not a window of its own):
// the number of spans (a spin box, 1 to 10000), the grid with one row per span (span
// number, length and, for a beam on a subgrade, the subgrade stiffness; two heading rows
// with the units), "Equal ^" buttons that give every span the value of span 1, and the
// clipboard keys Ctrl+C (copy the selection), Ctrl+V or Ctrl+P (paste from the current
// cell) and Ctrl+Z (the cells the last paste overwrote back). Cells accept the characters
// of a number only (a comma is the decimal point); a cell that is empty or no number reads
// as 0. Values are kept when the number of spans changes; new spans get 0.

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;
class StringGrid;

class OverspanningenTabel : public QObject {
  Q_OBJECT
 public:
  /// The controls, children of `venster`, named as given (`gelijk2Naam` null: no stiffness
  /// column). `lengteEenheid` and `stijfheidEenheid` are the unit rows ("[m]").
  OverspanningenTabel(QWidget* venster, const char* gridNaam, const char* aantalNaam, const char* gelijkNaam,
                      const char* gelijk2Naam, const std::string& lengteEenheid, const std::string& stijfheidEenheid);

  StringGrid* Grid = nullptr;
  QSpinBox* Aantal = nullptr;       // the number of spans
  QLabel* AantalLabel = nullptr;    // "Number of spans:"
  QPushButton* Gelijk = nullptr;    // "Equal ^" of the lengths
  QPushButton* Gelijk2 = nullptr;   // "Gelijk ^" of the stiffnesses, or null

  int Velden() const;
  /// The lengths [L] (column 1) or the stiffnesses (column 2), one per span.
  std::vector<double> Lengten() const { return Kolom(1); }
  std::vector<double> Stijfheden() const { return Kolom(2); }
  /// Sets the number of spans (at least 1), keeping the values of the spans that stay.
  void ZetVelden(int n);

  /// A value changed (typed, pasted, undone, "Equal ^").
  std::function<void()> Gewijzigd;
  /// The number of spans changed.
  std::function<void()> AantalGewijzigd;

 private:
  std::vector<double> Kolom(int k) const;
  void Vul(int n);
  void GelijkKolom(int k);
  void Kopieer();
  void Plak(const std::string& tekst, bool bewaarOud);
  std::vector<std::vector<std::string>> waarden_;  // per span the texts of columns 1.. (kept when n changes)
  std::string plakOud_;
  int plakKolom_ = 1, plakRij_ = 2;
  int kolommen_ = 2;
};
