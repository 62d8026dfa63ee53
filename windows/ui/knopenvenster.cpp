/*
 * Edits the node coordinates of a model in a grid with a row per node and a column per axis. A
 * KnopenTabelSoort supplies the texts, the number of axes and the optional functions in which the
 * kinds of table differ. Vullen copies the model into the grid and keeps a snapshot from which
 * HerstelCel can put a cell back. A change of numbering, such as an insertion, a removal or a
 * merge, is also handed to NummeringGewijzigd as a function that repeats it on another model.
 * OKUitvoeren checks bar ends and coinciding nodes before it accepts the table.
 */
#include "windows/ui/knopenvenster.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "geometry/knoopcoordinaten.h"
#include "geometry/schijfnet.h"
#include "model/model.h"
#include "model/nummering.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"
#include "workbooks/werkboekuitwisseling.h"

namespace {
std::size_t IdxKn(int i) { return static_cast<std::size_t>(i); }

// The nodes (numbers of `m`) that a merge of the coinciding nodes removes, found on a copy.
std::vector<int> WegTeVoegenKnopen(const Model& m) {
  // The merge runs on a copy, so asking the question leaves the real model untouched.
  Model kopie = m;
  // Position i holds the original number of the node that is now number i + 1. With five nodes and
  // removals 3 and 3, the first takes out original 3, the list becomes 1, 2, 4, 5, and the second
  // takes out original 4.
  std::vector<int> nummers(IdxKn(m.AantalKnopen));
  for (int k = 1; k <= m.AantalKnopen; ++k) nummers[IdxKn(k - 1)] = k;
  std::vector<int> weg;
  // The merges number a node as one removal at a time leaves it.
  for (const auto& [w, blijft] : SamenvoegenKnopen(kopie)) {
    (void)blijft;
    if (w < 1 || IdxKn(w) > nummers.size()) continue;
    weg.push_back(nummers[IdxKn(w - 1)]);
    nummers.erase(nummers.begin() + (w - 1));
  }
  std::sort(weg.begin(), weg.end());
  return weg;
}

// Ascending numbers as a list of the generators' kind: "2-4, 7".
std::string KnoopNummerReeks(const std::vector<int>& n) {
  // A run of three or more is joined by a hyphen, a run of two by a comma: 2, 3, 4, 7, 8 gives
  // "2-4, 7, 8". An empty list gives an empty text.
  std::string s;
  for (std::size_t i = 0; i < n.size();) {
    std::size_t j = i;
    while (j + 1 < n.size() && n[j + 1] == n[j] + 1) ++j;
    if (!s.empty()) s += ", ";
    s += std::to_string(n[i]);
    if (j > i) s += (j == i + 1 ? ", " : "-") + std::to_string(n[j]);
    i = j + 1;
  }
  return s;
}
}  // namespace

KnopenVenster::KnopenVenster(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell,
                             const KnopenTabelSoort& soort, QWidget* parent)
    : TabelVenster(document, shell, soort.VormNaam, NummeringsDelen, parent),
      diensten_(diensten),
      soort_(soort) {
  setObjectName(soort.ObjectNaam);
  setWindowTitle(Q(Tekst(soort.Titel) + (soort.TitelVervolg ? Tekst(soort.TitelVervolg) : std::string())));
  setToolTip(Q(Tekst(soort.Hint)));

  StringGrid1->SetFixedRows(1);
  StringGrid1->SetFixedCols(1);
  // The extra column, column 0, holds the node numbers.
  StringGrid1->SetColCount(soort.Assen + 1);
  for (int k = 1; k <= soort.Assen; ++k) {
    StringGrid1->ZetTekens(k, TekensGetalMetSpatie);
    StringGrid1->SetColWidth(k, 150);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(513)));

  MaakTelVeld(511, soort.AantalHint, 1);
  CheckBox1 = new QCheckBox(Q(Tekst(515)), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setChecked(true);
  Paneel()->addWidget(CheckBox1);
  LabelEffect7 = new QLabel(Q(Tekst(516)), this);
  LabelEffect7->setObjectName("LabelEffect7");
  LabelEffect7->setStyleSheet("color: red;");
  Paneel()->addWidget(LabelEffect7);
  MaakInvoegVerwijder(4412, 4413, 517, 518);
  if (soort.KeerYOm) {
    BitBtn5 = new QPushButton(Q(Tekst(519)), this);
    BitBtn5->setObjectName("BitBtn5");
    Paneel()->addWidget(BitBtn5);
    connect(BitBtn5, &QPushButton::clicked, this, &KnopenVenster::KeerYOmClick);
  }
  MaakUndoRedo();
  // The import may remove the last nodes: its counts are kept for WerkboekIngelezen.
  WerkboekTabel werkboek = KnopenWerkboek(soort.Assen);
  // The capture copies the import function before the assignment replaces it, so the wrapper calls
  // the original and not itself. When that import throws, the counts stay as they were.
  werkboek.Invoer = [this, invoer = werkboek.Invoer](Model& m, const GelezenBlad& blad, int taal) {
    const int voor = m.AantalKnopen;
    invoer(m, blad, taal);
    importAantallen_ = {voor, m.AantalKnopen};
  };
  MaakWerkboekKnoppen(werkboek);
  MaakKlembordNoot();

  // Row k shows node k, so the row number serves as the node number; 0 means that no bar is
  // marked.
  if (Vlak()) connect(StringGrid1, &StringGrid::CelGekozen, this, [this](int, int rij) { this->document().MarkeerInGeometrie2D(rij, 0); });

  // The model gets rows for every node before the first fill; the copy for Cancel was
  // taken before.
  soort.OpenTabel(model());
  Afronden();
}

KnopenVenster::~KnopenVenster() = default;

void KnopenVenster::Vullen() {
  Model& m = model();
  if (soort_.VullenBereidtVoor) soort_.OpenTabel(m);
  const std::string eenheid = "[" + LengteEenheidTekst(m.Eenheden) + "]";
  StringGrid1->SetCells(0, 0, Q(Tekst(501)));
  for (int k = 1; k <= soort_.Assen; ++k) StringGrid1->SetCells(k, 0, Q(Tekst(501 + k) + eenheid));
  // A model without nodes still gets one row below the heading.
  const int n = std::max(m.AantalKnopen, 1);
  StringGrid1->SetRowCount(n + 1);
  for (int k = 1; k <= n; ++k) {
    StringGrid1->ZetCel(0, k, StrInt(k, 6));
    // A node without a coordinate row, or with fewer axes than the table, shows empty cells
    // instead of reading past the end.
    const auto& c = IdxKn(k) <= m.KnoopCoordinaten.size() ? m.KnoopCoordinaten[IdxKn(k - 1)] : std::vector<double>{};
    for (int a = 1; a <= soort_.Assen; ++a)
      StringGrid1->ZetCel(a, k, IdxKn(a) <= c.size() ? CoordinaatTekst(c[IdxKn(a - 1)]) : std::string());
  }
  // Taken anew at each fill, so HerstelCel goes back to the last filled value, not to the one from
  // when the window opened.
  vulKopie_ = m.KnoopCoordinaten;
}

bool KnopenVenster::SchrijfCel(int kol, int rij, const std::string& tekst) {
  return SchrijfCoordinaatCel(model(), rij, kol, soort_.Assen, tekst);
}

void KnopenVenster::HerstelCel(int kol, int rij) {
  Model& m = model();
  // Row or column 0 turns into a huge unsigned index here and fails the size tests below. Both the
  // snapshot and the model are tested, since their sizes may differ after the fill.
  const std::size_t i = IdxKn(rij - 1), a = IdxKn(kol - 1);
  if (i < vulKopie_.size() && a < vulKopie_[i].size() && i < m.KnoopCoordinaten.size() && a < m.KnoopCoordinaten[i].size())
    m.KnoopCoordinaten[i][a] = vulKopie_[i][a];
}

std::string KnopenVenster::CelFout(int kol, int rij, const std::string& tekst) const {
  return CoordinaatCelFout(instellingen().TaalOffset, rij, StringGrid1->Cel(kol, 0), tekst);
}

void KnopenVenster::KopieerWaarde(int kol, int bron, int doel) {
  Model& m = model();
  const std::size_t b = IdxKn(bron - 1), d = IdxKn(doel - 1), a = IdxKn(kol - 1);
  if (b < m.KnoopCoordinaten.size() && d < m.KnoopCoordinaten.size() && a < m.KnoopCoordinaten[b].size() &&
      a < m.KnoopCoordinaten[d].size())
    m.KnoopCoordinaten[d][a] = m.KnoopCoordinaten[b][a];
}

int KnopenVenster::Aantal() const { return model().AantalKnopen; }

void KnopenVenster::ZetAantal(int n) {
  Model& m = model();
  const int oud = m.AantalKnopen;
  const int vast = ZetAantalKnopen(m, n);
  // The count is read back from the model, because the change may have ended at another number
  // than the `n` asked for.
  LaatsteKnopenWeg(oud, m.AantalKnopen);
  if (vast > 0) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(Tekst(1529) + std::to_string(vast) + ": " + Tekst(522));
  }
}

void KnopenVenster::LaatsteKnopenWeg(int oud, int nieuw) {
  // Only a lower count needs repeating. From 10 to 7 the function removes nodes 10, 9 and 8 in
  // that order; going from the end leaves the numbers of the remaining nodes alone.
  if (nieuw < oud)
    NummeringGewijzigd(this, [nieuw](Model& k) {
      while (k.AantalKnopen > nieuw) VerwijderenKnoop(k, k.AantalKnopen);
    });
}

void KnopenVenster::WerkboekIngelezen() {
  // The import itself has already changed the model; this passes on only the loss of its last
  // nodes.
  LaatsteKnopenWeg(importAantallen_.first, importAantallen_.second);
  // Cleared so that the same removal is not passed on a second time.
  importAantallen_ = {0, 0};
}

void KnopenVenster::Invoegen(int k) {
  Model& m = model();
  // One past the last node is allowed and adds a node at the end: with 10 nodes, 1 to 11 are
  // accepted.
  if (k < 1 || k > m.AantalKnopen + 1) {
    shell().Fout(Tekst(4414));
    return;
  }
  TussenVoegenKnoop(m, k);
  NummeringGewijzigd(this, [k](Model& kopie) { TussenVoegenKnoop(kopie, k); });
  VulUitModel();
  StringGrid1->MarkeerRijNummer(k);
}

void KnopenVenster::Verwijderen(int k) {
  Model& m = model();
  if (k < 1 || k > m.AantalKnopen) {
    shell().Fout(CelFoutTekst(instellingen().TaalOffset, true, k, Tekst(517), std::to_string(k),
                              CelFoutSoort::BuitenBereik, m.AantalKnopen));
    return;
  }
  if (!shell().VraagJaNeeStandaardNee(Tekst(521), BoxSoort::Waarschuwing)) return;
  // A node that a bar is attached to stays, even after the user has confirmed the removal.
  if (KnoopAanStaaf(m, k)) {
    shell().Fout(Tekst(522));
    return;
  }
  VerwijderenKnoop(m, k);
  NummeringGewijzigd(this, [k](Model& kopie) { VerwijderenKnoop(kopie, k); });
  VulUitModel();
}

void KnopenVenster::KeerYOmClick() {
  if (!soort_.KeerYOm) return;
  Veilig([this] {
    soort_.KeerYOm(model());
    VulUitModel();
  });
}

bool KnopenVenster::OKUitvoeren() {
  Model& m = model();
  Sessie& s = sessie();
  const int off = instellingen().TaalOffset;
  // Set afresh at each OK, since an earlier refused one may have left it false.
  s.GoedeCoordinaten = true;

  // 1. A bar end above the node count is refused (never moved to the last node).
  if (soort_.StaafEindFout)
    if (const auto fout = soort_.StaafEindFout(m, off)) {
      if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
      shell().Fout(fout->second);
      return false;
    }

  // 2. Nodes that coincide: each pair is offered for the merge; of two nodes only, the
  //    one cannot go.
  bool samenvoegen = false;
  if (CheckBox1->isChecked() && m.AantalKnopen >= 2) {
    // The question names every node the merge removes, not only the pair found.
    std::string weg;
    // Each pair is asked about until the first yes, which merges all coinciding nodes at once and
    // not just that pair.
    for (const auto& [k, l] : soort_.SamenvallendeKnopen(m)) {
      s.GoedeCoordinaten = false;
      if (m.AantalKnopen == 2) {
        if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
        shell().Fout(Tekst(508));
        break;
      }
      // Enter keeps the nodes: the merge cannot be taken back.
      if (weg.empty()) weg = KnoopNummerReeks(WegTeVoegenKnopen(m));
      const std::string vraag = Tekst(soort_.SamenvoegVraag[0]) + std::to_string(k) + Tekst(506) +
                                std::to_string(l) + Tekst(soort_.SamenvoegVraag[1]) + "\n\n" + Tekst(6250) + weg +
                                Tekst(6251);
      if (shell().BoxMetStandaard(soort_.SamenvoegBox, vraag, BoxKnoppen::JaNee, BoxAntwoord::Nee) ==
          BoxAntwoord::Ja) {
        samenvoegen = true;
        break;
      }
    }
  }

  // 3. The merge: every node within the tolerances goes into the earlier one, with its
  //    supports, loads, springs and masses; the window stays open and the next OK checks
  //    again.
  if (samenvoegen) {
    // Closed before the merge renumbers the nodes; it is opened again below, after the grid has
    // been refilled, when the settings ask for it.
    if (Vlak()) document().SluitGeometrie2D();
    const auto samengevoegd = SamenvoegenKnopen(m);
    NummeringGewijzigd(this, [samengevoegd](Model& kopie) {
      // The pairs must be replayed in the order of the list, because each number counts from the
      // model as the previous removals left it.
      for (const auto& [weg, blijft] : samengevoegd) VerwijderenKnoop(kopie, weg, blijft);
    });
    VulUitModel();
    if (Vlak() && instellingen().NumeriekPlusGrafisch && diensten_.OpenGeometrie2D) diensten_.OpenGeometrie2D();
    shell().Informatie(Tekst(509));
    return false;
  }
  // Coinciding nodes that the user chose to keep still refuse this OK. Clearing CheckBox1 skips
  // the search, and the flag then stays true.
  if (!s.GoedeCoordinaten) return false;

  // 4. A plane frame's discs are meshed on the accepted nodes; the calculation can start,
  //    with at least two nodes.
  if (Vlak()) {
    // Assigned in both cases, so a model without discs to calculate also loses an earlier true.
    m.SchijfNetGegenereerd = m.SchijvenBerekenen && m.AantalSchijven > 0;
    if (m.SchijfNetGegenereerd)
      for (int d = 1; d <= m.AantalSchijven; ++d) MeshSchijf(m, d);
  }
  if (BerekeningMogelijk) BerekeningMogelijk();
  if (m.AantalKnopen < 2) {
    shell().Waarschuwing(Tekst(4381));
    return false;
  }
  return true;
}

// A refused OK may have left the flag false; after Cancel that verdict no longer applies.
void KnopenVenster::NaAnnuleren() { sessie().GoedeCoordinaten = true; }

void KnopenVenster::BijSluiten() {
  // The geometry window accompanies this table, so it goes when the table does.
  if (Vlak()) document().SluitGeometrie2D();
}
