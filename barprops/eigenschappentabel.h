#pragma once
// EigenschappenTabel: what one value table of a bar-property window (2D or 3D) does with
// the model, without a window: its columns, the text of a cell, whether a cell can be
// edited, writing a typed cell into the model, the refusal of a text OK cannot take,
// copying a cell's stored value from bar to bar, and the values behind the cells as they
// were at the last fill (for a cell put back to what it showed). The window's grid class
// (barprops/ui/eigenschappengrid.h) works through this interface alone, so that both
// windows share one grid.
//
// Bars are numbered from 1; column 0 holds the bar number.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class Model;

class EigenschappenTabel {
 public:
  virtual ~EigenschappenTabel() = default;

  /// The number of columns, column 0 (the bar number) counted.
  virtual int Kolommen() const = 0;
  /// The characters a cell of column `kol` accepts while typed; empty: any character.
  virtual std::string_view Tekens(int kol) const = 0;
  /// Column `kol` shows a check box (it holds no text).
  virtual bool IsVinkKolom(int /*kol*/) const { return false; }
  /// A row can be dragged onto another by its bar number.
  virtual bool RijSlepen() const { return true; }

  /// The text of cell `kol` of bar `staaf` as the window shows it.
  virtual std::string CelTekst(const Model& m, int staaf, int kol, int taalOffset) const = 0;
  /// The cell does not apply to the bar or is shown only: it cannot be edited.
  virtual bool IsAlleenTonen(const Model& m, int staaf, int kol) const = 0;
  /// Writes an edited cell into the model when its text can be taken; false, and the model
  /// unchanged, otherwise.
  virtual bool SchrijfCel(Model& m, int staaf, int kol, const std::string& tekst) = 0;
  /// The text an edited cell shows once its text is taken: `tekst` itself, or the value as
  /// the table takes it where that differs in meaning (a compression strength typed without
  /// its minus sign shows the sign it got).
  virtual std::string GenomenTekst(int /*kol*/, const std::string& tekst) const { return tekst; }
  /// The refusal of an edited cell's text ("" when it can be taken); `kop` the column's name.
  virtual std::string CelFout(int staaf, int kol, const std::string& kop, const std::string& tekst,
                              int taalOffset) const = 0;
  /// The stored value behind cell `kol` copied exactly from bar `bron` to bar `doel`.
  virtual void KopieerWaarde(Model& m, int kol, int bron, int doel) = 0;
  /// A row dragged from bar `bron` onto bar `doel`: by default every cell's value.
  virtual void KopieerRij(Model& m, int bron, int doel) {
    for (int k = 1; k < Kolommen(); ++k) KopieerWaarde(m, k, bron, doel);
  }

  /// The column-copy arrows: the stored value behind cell `van` of bar `staaf` copied
  /// exactly into cell `naar` of the same bar; false (nothing changed) when the table has
  /// no such pair of columns or a cell does not apply to the bar.
  virtual bool KopieerKolomWaarde(Model& /*m*/, int /*staaf*/, int /*van*/, int /*naar*/) { return false; }
  /// After a column copy wrote cell `kol` of bar `staaf`: what follows from it in the
  /// model; true when the cell's value changed by it (the cell is shown again).
  virtual bool NaKolomKopie(Model& /*m*/, int /*staaf*/, int /*kol*/) { return false; }

  /// Keeps the values behind every cell, as the table was just filled from `m`.
  virtual void Onthoud(const Model& m) = 0;
  /// Puts the kept value of cell `kol` of bar `staaf` back into `m`, exactly.
  virtual void HerstelWaarde(Model& m, int staaf, int kol) = 0;
  /// Keeps the value that cell `kol` of bar `staaf` now has in `m` (the cell shows it).
  virtual void OnthoudWaarde(Model& m, int staaf, int kol) = 0;
};

/// Row `staaf` (from 1) of a per-bar table of the bar properties (such as `StEig.SE`),
/// the table and the row grown with zeros to at least `breedte` values where short.
inline std::vector<double>& StaafRij(std::vector<std::vector<double>>& tabel, int staaf, std::size_t breedte) {
  const std::size_t n = static_cast<std::size_t>(staaf < 1 ? 1 : staaf);
  if (tabel.size() < n) tabel.resize(n, std::vector<double>(breedte, 0.0));
  auto& r = tabel[n - 1];
  if (r.size() < breedte) r.resize(breedte, 0.0);
  return r;
}

/// Value `k` of row `staaf` (from 1) of a per-bar table; 0 where the table has none.
inline double StaafWaarde(const std::vector<std::vector<double>>& tabel, int staaf, int k) {
  if (staaf < 1 || static_cast<std::size_t>(staaf - 1) >= tabel.size()) return 0.0;
  const auto& r = tabel[static_cast<std::size_t>(staaf - 1)];
  const std::size_t i = static_cast<std::size_t>(k < 0 ? 0 : k);
  return i < r.size() ? r[i] : 0.0;
}
