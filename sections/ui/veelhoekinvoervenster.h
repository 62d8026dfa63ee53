#pragma once
// TDoorsnedeInvoer: the coordinate tables of the arbitrary-section calculator
// (VeelhoekDoorsnedeVenster): the outline's points (X, Y) and the holes' points (hole
// number, X, Y; the points of one hole in order, holes numbered from 1). Typed cells are read
// when the calculator calculates; a cell that is no number is refused naming its row.

#include <QWidget>

#include <string>
#include <vector>

#include "sections/veelhoekdoorsnede.h"

class InvoerDocument;
class QSpinBox;
class Shell;
class StringGrid;

class VeelhoekInvoerVenster : public QWidget {
  Q_OBJECT
 public:
  /// The lengths are in the units of `document`'s model.
  VeelhoekInvoerVenster(const InvoerDocument& document, const Veelhoek& omtrek, const std::vector<Veelhoek>& gaten,
                        QWidget* eigenaar);
  ~VeelhoekInvoerVenster() override;

  /// Reads both tables. False, with `fout` naming the table and row, when a cell of a row
  /// that is not empty is no number or a hole number is below 1.
  bool Lees(Veelhoek& omtrek, std::vector<Veelhoek>& gaten, std::string& fout) const;

  StringGrid* StringGrid1 = nullptr;  // outline
  StringGrid* StringGrid2 = nullptr;  // holes
  QSpinBox* SpinEdit1 = nullptr;      // points of the outline
  QSpinBox* SpinEdit2 = nullptr;      // points of the holes
};
