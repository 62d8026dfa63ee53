#pragma once
// KnopenVenster: the table of the node coordinates, of a plane frame (TForm1,
// KnopenVenster2D) or of a space frame (TForm95, KnopenVenster3D). One row per node, one
// column per axis in the model's length unit; the count field, insert and remove of a node
// (every table that refers to nodes follows, model/nummering.h), undo and redo, the clipboard
// keys and row drag. Its OK finds nodes that coincide and, on request, merges them
// (supports, loads, springs and masses go to the surviving node), and makes the calculation
// commands available.
//
// What differs between the two is a KnopenTabelSoort: the window's names and texts,
// the number of axes, and the dimension's own rules (how the model is prepared, when two
// nodes coincide, the refusal of a bar end above the node count in space). A plane frame's
// table also reverses the Y-coordinates on request, keeps the 2D geometry plot beside it
// and meshes the discs when its OK passes.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/shell.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterdiensten.h"

class QCheckBox;
class QPushButton;

/// The node table of one dimension.
struct KnopenTabelSoort {
  const char* ObjectNaam;  ///< "TForm1", "TForm95"
  const char* VormNaam;    ///< the section of the stored position: "Form1", "Form95"
  int Assen;               ///< 2 (X, Y: a plane frame) or 3 (X, Y, Z)
  int Titel;               ///< the caption's text, followed by `TitelVervolg` when not 0
  int TitelVervolg;
  int Hint;                ///< the window's hint
  int AantalHint;          ///< the count field's hint
  /// The question before a merge: text `SamenvoegVraag[0]`, node k, 506, node l, text
  /// `SamenvoegVraag[1]`, in a box of `SamenvoegBox`.
  int SamenvoegVraag[2];
  BoxSoort SamenvoegBox;
  /// Every fill prepares the model first (`OpenTabel`), not only the opening.
  bool VullenBereidtVoor;
  /// Prepares the model for the table: at least two nodes, rows for every node.
  void (*OpenTabel)(Model& m);
  /// The pairs of nodes k < l that OK offers for the merge.
  std::vector<std::pair<int, int>> (*SamenvallendeKnopen)(const Model& m);
  /// The refusal of a bar end above the node count (bar, text); null where not checked.
  std::optional<std::pair<int, std::string>> (*StaafEindFout)(const Model& m, int taalOffset);
  /// The reversal of the Y-coordinates (button BitBtn5); null where the table has none.
  void (*KeerYOm)(Model& m);
};

class KnopenVenster : public TabelVenster {
  Q_OBJECT
 public:
  ~KnopenVenster() override;

  /// Reverses the sign of every Y-coordinate (a plane frame's table only).
  void KeerYOmClick();

  /// Called by an OK that passed: the calculation commands (the geometry plot, the check
  /// plots, the calculation start) become available.
  std::function<void()> BerekeningMogelijk;

  QCheckBox* CheckBox1 = nullptr;  // "Checking errors in coordinates"
  QLabel* LabelEffect7 = nullptr;  // "compulsory input"
  QPushButton* BitBtn5 = nullptr;  // reversal of the Y-coordinates; null in space

 protected:
  /// `diensten`: the window services; a plane frame's table asks OpenGeometrie2D of them.
  KnopenVenster(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell, const KnopenTabelSoort& soort,
                QWidget* parent);

  void Vullen() override;
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  void KopieerWaarde(int kol, int bron, int doel) override;
  bool OKUitvoeren() override;
  void NaAnnuleren() override;
  int Aantal() const override;
  void ZetAantal(int n) override;
  void Invoegen(int k) override;
  void Verwijderen(int k) override;
  void BijSluiten() override;
  void WerkboekIngelezen() override;

 private:
  /// The nodes above `nieuw` went from the model (of `oud`): the other open tables drop
  /// them from their copies for Cancel.
  void LaatsteKnopenWeg(int oud, int nieuw);

  /// A plane frame: the 2D geometry plot follows the table, and OK meshes the discs.
  bool Vlak() const { return soort_.Assen == 2; }

  const VensterDiensten& diensten_;
  const KnopenTabelSoort& soort_;
  std::vector<std::vector<double>> vulKopie_;  // the coordinates at the last fill
  std::pair<int, int> importAantallen_{0, 0};  // node counts before and after the last import
};
