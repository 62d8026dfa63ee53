#pragma once
// The clipboard text of the input tables: cells of a row separated by TAB, every row ended
// by CR LF, the usual text that spreadsheets exchange. Copying a selected block gives that
// text; pasting writes it cell by cell from a top-left cell, and a field whose cell lies
// outside the grid is dropped (the grid never grows). The texts a paste overwrites are
// kept in the same form, so that pasting them back at the same place undoes the paste.
//
// Line ends: CR LF, a CR alone and a LF alone all end a line (text copied from programs on
// this platform ends its lines with LF); a last line without a line end is a line too.
// Grid positions count fixed rows and columns, from 0.

#include <string>
#include <vector>

/// A block of cells: columns Left..Right, rows Top..Bottom, both ends included.
struct TGridRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

/// One cell that a clipboard text covers, with its field's text.
struct KlembordCel {
  int kolom = 0;
  int rij = 0;
  std::string tekst;
};

/// The text of the block `selectie` of a grid whose cell texts `cel(kolom, rij)` gives:
/// the cells of a row separated by TAB (none after the last), every row ended by CR LF.
template <class CelTekst>
std::string KopierenGridTekst(const TGridRect& selectie, CelTekst cel) {
  std::string s;
  for (int r = selectie.Top; r <= selectie.Bottom; ++r) {
    for (int k = selectie.Left; k <= selectie.Right; ++k) {
      s += cel(k, r);
      if (k < selectie.Right) s += '\t';
    }
    s += "\r\n";
  }
  return s;
}

/// The lines of a clipboard text, each split into its fields at the TABs. An empty text
/// has no lines; a text that ends with a line end has no empty last line.
std::vector<std::vector<std::string>> KlembordRegels(const std::string& tekst);

/// The cells a clipboard text covers when it is pasted with its first field at (`links`,
/// `boven`) into a grid of `kolommen` columns and `rijen` rows, in reading order: fields
/// outside the grid are left out.
std::vector<KlembordCel> KlembordCellen(const std::string& tekst, int links, int boven,
                                        int kolommen, int rijen);

/// Whether every field of a clipboard text lies inside a grid of `kolommen` columns and
/// `rijen` rows when it is pasted with its first field at (`links`, `boven`). A paste that
/// does not fit leaves its fields outside out (KlembordCellen) and says so.
bool KlembordPastInGrid(const std::string& tekst, int links, int boven, int kolommen, int rijen);

/// Whether a clipboard text holds more than one cell (a TAB or a second line): a block that
/// a table takes cell by cell, also when Ctrl+V reaches an open cell editor.
bool IsKlembordBlok(const std::string& tekst);

/// The texts that pasting `tekst` at (`links`, `boven`) overwrites, in clipboard form
/// (`OudeTekstGrid`): per line the current texts of the cells that lie inside the grid.
/// Pasting the result back at the same place restores them.
template <class CelTekst>
std::string OudeTekstGrid(const std::string& tekst, int links, int boven, int kolommen, int rijen,
                          CelTekst cel) {
  std::string s;
  int r = boven;
  for (const auto& velden : KlembordRegels(tekst)) {
    bool eerste = true;
    for (std::size_t j = 0; j < velden.size(); ++j) {
      const int k = links + static_cast<int>(j);
      if (k >= kolommen || r >= rijen) continue;
      if (!eerste) s += '\t';
      s += cel(k, r);
      eerste = false;
    }
    s += "\r\n";
    ++r;
  }
  return s;
}
