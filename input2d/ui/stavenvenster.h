#pragma once
// TForm2: the table of the bars, node I and node J of every bar (2D and 3D). The count
// field, insert and remove of a bar (every per-bar table and every load follows,
// model/nummering.h), undo and redo, and the removal of loose nodes. Its OK refuses a bar
// whose nodes are not nodes of the model, and with its check box a bar from a node to
// itself, and offers to remove bars that connect the same two nodes; in a plane frame it
// then asks about crossing bars and ends resting on a bar and connects them. Cancel restores
// the model of its opening; after a change (typed, pasted, generated, a loose node removed)
// it asks first, as every table does, Enter answering No. Generation opens the bar node generator (TForm6); "Subdivision of
// beam" the split window (TStaafDelen).

#include <array>
#include <vector>

#include "windows/ui/tabelvenster.h"

class InvoerDocument;
class QCheckBox;
class QPushButton;
struct VensterDiensten;

class StavenVenster : public TabelVenster {
  Q_OBJECT
 public:

  /// `diensten` go to the bar-division window it opens.
  StavenVenster(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell, QWidget* parent = nullptr);
  ~StavenVenster() override;

  /// "3D" in a 3D model, whose bar table has a help topic of its own in the window table
  /// (its Help button and F1 open it); "" otherwise.
  Q_INVOKABLE QString HelpOnderdeel() const;

  /// Removal of loose nodes: every node that no bar uses is offered for removal in turn.
  void LosseKnopenVerwijderenClick();

  QCheckBox* CheckBox1 = nullptr;  // "Checking errors position of beams"
  QLabel* LabelEffect7 = nullptr;  // "compulsory input"
  QPushButton* BitBtn5 = nullptr;  // "Remove loose nodes"
  QPushButton* BitBtn4 = nullptr;  // Generation (TForm6)
  QPushButton* BitBtn6 = nullptr;  // "Subdivision of beam" (TStaafDelen)
  QLabel* Label7 = nullptr;        // "Number of entered nodes"
  QLabel* Label8 = nullptr;        // the node count
  QLabel* Label9 = nullptr;        // "Insert beam no."
  // Label2 (of TabelVenster) is "A beam is the connection between 2 nodes", Label6 the
  // note that bars may cross without being connected.

 protected:
  void Vullen() override;
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  bool OKUitvoeren() override;
  int Aantal() const override;
  void ZetAantal(int n) override;
  void Invoegen(int k) override;
  void Verwijderen(int k) override;
  void BijSluiten() override;
  int CelFoutLocatie() const override { return 33; }

 private:
  void LengteHint(int rij);
  void MarkeerStaaf(int staaf);
  const VensterDiensten& diensten_;
  std::vector<std::array<int, 2>> vulKopie_;  // the bar ends at the last fill
};
