/*
 * Edits the tyings between pairs of nodes together with the relation that belongs to each pair.
 * The pair grid has one row per tying, and huidige_ says which of them the second grid and the
 * read-only edits show. Typing in either grid writes to the model at once; relation cells that
 * could not be read are kept in relatieFout_ and block both a change of tying and the OK. Vullen
 * refreshes everything from the model and keeps a copy for HerstelCel.
 */
#include "input2d/ui/gekoppeldeknopenvenster.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/shell.h"
#include "input2d/koppelingentabel.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"


GekoppeldeKnopenVenster::GekoppeldeKnopenVenster(InvoerDocument& document, Shell& shell, QWidget* parent)
    : TabelVenster(document, shell, "Form71", ModelDeel::GekoppeldeKnopen, parent) {
  MeldOpen(this);
  setObjectName("TForm71");  // tied nodes
  setWindowTitle(Q(Tekst(1168)));
  setToolTip(Q(Tekst(1169)));

  StringGrid1->SetFixedRows(1);
  StringGrid1->SetFixedCols(0);
  StringGrid1->SetColCount(2);
  for (int k : {KolomOnafhankelijk, KolomAfhankelijk}) {
    StringGrid1->ZetTekens(k, TekensCijfers);
    StringGrid1->SetColWidth(k, 110);
  }
  StringGrid1->setToolTip(Q(Tekst(1174)));

  MaakTelVeld(1170, 1171, 0);
  Label1->setText(Q(Bijgesneden(Tekst(1170)) + " " + Bijgesneden(Tekst(1171))));

  // The relation of the current tying.
  StringGrid2 = new StringGrid(this);
  StringGrid2->setObjectName("StringGrid2");
  StringGrid2->SetFixedRows(1);
  StringGrid2->SetFixedCols(0);
  StringGrid2->SetColCount(4);
  StringGrid2->SetRowCount(4);
  for (int k = 0; k < 4; ++k) {
    StringGrid2->ZetTekens(k, TekensGetalMetSpatie);
    StringGrid2->SetColWidth(k, 90);
    // The first three headings are consecutive texts, 1179 to 1181; the fourth column takes text
    // 9183, which lies outside that series.
    StringGrid2->SetCells(k, 0, Q(Tekst(k < 3 ? 1179 + k : 9183)));
  }
  StringGrid2->setToolTip(Q(Tekst(1175)));
  // Wide and high enough for the three rows and all four columns (the C vector too).
  StringGrid2->setMinimumSize(StringGrid2->VolledigeMaat(3));
  // The relation grid has its own route to the model, apart from SchrijfCel. A cell joins the set
  // when its text is refused and leaves it as soon as a readable text is typed, so the set holds
  // just the cells still in error.
  connect(StringGrid2, &StringGrid::TekstGetypt, this, [this](int k, int r, const QString& t) {
    Veilig([&] {
      if (SchrijfRelatieCel(model(), huidige_, k, r, t.toStdString()))
        relatieFout_.erase({k, r});
      else
        relatieFout_.insert({k, r});
    });
  });
  Edit1 = new QLineEdit(this);
  Edit2 = new QLineEdit(this);
  Edit3 = new QLineEdit(this);
  auto* velden = new QFormLayout();
  int i = 1;
  for (auto [e, t] : {std::pair{Edit1, 1172}, std::pair{Edit2, 1173}, std::pair{Edit3, 973}}) {
    e->setObjectName(QString("Edit%1").arg(i++));
    e->setReadOnly(true);
    e->setMaximumWidth(70);
    velden->addRow(Q(Tekst(t)), e);
  }
  Paneel()->addLayout(velden);
  Paneel()->addWidget(StringGrid2);
  auto* label = new QLabel(Q(Tekst(436)), this);
  label->setObjectName("Label9");
  Paneel()->addWidget(label);
  MaakKlembordNoot();

  connect(StringGrid1, &StringGrid::CelGekozen, this, [this](int kol, int rij) {
    Veilig([this, kol, rij] {
      // The change can be refused by an unreadable relation cell. The selected row and huidige_
      // then differ, while the node of the clicked cell is still marked.
      if (rij != huidige_) ZetHuidigeKoppeling(rij);
      int knoop = 0;
      if (LeesNummerCel(StringGrid1->Cel(kol, rij), knoop)) this->document().MarkeerInGeometrie2D(knoop, 0);
    });
  });

  // The tyings take part in the calculation again after an OK that finds some.
  Model& m = model();
  OpenKoppelingenTabel(m);
  m.GekoppeldeKnopenBerekenen = false;
  Afronden();
}

GekoppeldeKnopenVenster::~GekoppeldeKnopenVenster() {
  MeldGesloten(this);
}

void GekoppeldeKnopenVenster::Vullen() {
  Model& m = model();
  OpenKoppelingenTabel(m);
  StringGrid1->SetCells(KolomOnafhankelijk, 0, Q(Tekst(1177)));
  StringGrid1->SetCells(KolomAfhankelijk, 0, Q(Tekst(1178)));
  const int n = m.AantalGekoppeldeKnopen;
  // One data row is kept for an empty table so that there is a place to type: 0 tyings make 2
  // rows, 3 tyings make 4.
  StringGrid1->SetRowCount(std::max(n, 1) + 1);
  for (int k = 1; k <= std::max(n, 1); ++k)
    for (int c : {KolomOnafhankelijk, KolomAfhankelijk}) StringGrid1->ZetCel(c, k, KoppelCelTekst(m, k, c));
  vulKopie_ = m.GekoppeldeKnopen;
  ZetTelVeld(n);
  Edit3->setText(Q(StrInt(m.AantalKnopen, 3)));
  // After tyings are removed the current one may no longer exist: with huidige_ at 5 and 3 tyings
  // left, the first is shown. This has to precede VulRelatie, which reads by huidige_.
  if (huidige_ > std::max(n, 1)) huidige_ = 1;
  VulRelatie();
}

void GekoppeldeKnopenVenster::VulRelatie() {
  // The cells are about to be filled from the model, so errors noted for the old texts no longer
  // apply.
  relatieFout_.clear();
  const Model& m = model();
  for (int r = 1; r <= 3; ++r)
    for (int k = 0; k < 4; ++k) StringGrid2->ZetCel(k, r, RelatieCelTekst(m, huidige_, k, r));
  Edit1->setText(Q(KoppelCelTekst(m, huidige_, KolomOnafhankelijk)));
  Edit2->setText(Q(KoppelCelTekst(m, huidige_, KolomAfhankelijk)));
  // A tying without a node number shows 0 here, whereas its cell in the pair grid stays empty.
  if (Edit1->text().isEmpty()) Edit1->setText("0");
  if (Edit2->text().isEmpty()) Edit2->setText("0");
}

bool GekoppeldeKnopenVenster::RelatieFout() {
  if (relatieFout_.empty()) return false;
  // The set is ordered by column and then by row, so with errors at column 0 row 3 and column 1
  // row 1, the first of these is reported. Only one is shown per call, and the cursor is put on
  // it.
  const auto [k, r] = *relatieFout_.begin();
  const std::string kop = StringGrid2->Cel(k, 0) + " " + std::to_string(r);
  if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
  shell().Fout(CelFoutTekst(instellingen().TaalOffset, true, huidige_, kop, StringGrid2->Cel(k, r),
                            IsLegeCel(StringGrid2->Cel(k, r)) ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal));
  StringGrid2->ZetHuidigeCel(k, r);
  return true;
}

void GekoppeldeKnopenVenster::ZetHuidigeKoppeling(int k) {
  // A relation cell that could not be read is said before another tying is shown.
  if (RelatieFout()) return;
  // Callers may pass a row below 1, which becomes the first tying. When the method returned above,
  // huidige_ is unchanged, so a caller cannot assume that the change took place.
  huidige_ = std::max(k, 1);
  VulRelatie();
}

bool GekoppeldeKnopenVenster::SchrijfCel(int kol, int rij, const std::string& tekst) {
  Model& m = model();
  // Typing into the empty table makes its first tying.
  if (m.AantalGekoppeldeKnopen == 0 && rij == 1) {
    // The tying has to exist before SchrijfKoppelCel can fill it, and the count field is set along
    // with it to keep the two equal.
    ZetAantalKoppelingen(m, 1);
    ZetTelVeld(1);
  }
  if (rij != huidige_) ZetHuidigeKoppeling(rij);
  const bool goed = SchrijfKoppelCel(m, rij, kol, tekst);
  // huidige_ is compared again because the change of tying may have been refused; the edits would
  // otherwise show the node of another tying.
  if (goed && rij == huidige_) (kol == KolomOnafhankelijk ? Edit1 : Edit2)->setText(Q(Bijgesneden(tekst)));
  return goed;
}

void GekoppeldeKnopenVenster::HerstelCel(int kol, int rij) {
  Model& m = model();
  // The empty row of a table without tyings has nothing behind it in the model, so there is
  // nothing to restore.
  if (rij < 1 || rij > m.AantalGekoppeldeKnopen) return;
  const auto i = static_cast<std::size_t>(rij);
  GekoppeldeKNP& g = m.GekoppeldeKnopen[i];
  // Tyings are stored under their own number, so the row is the index without any shift. One added
  // after the last fill has no copy and falls back to a default value.
  const GekoppeldeKNP oud = i < vulKopie_.size() ? vulKopie_[i] : GekoppeldeKNP{};
  (kol == KolomOnafhankelijk ? g.OnAfhKnoop : g.AfhKnoop) = kol == KolomOnafhankelijk ? oud.OnAfhKnoop : oud.AfhKnoop;
}

std::string GekoppeldeKnopenVenster::CelFout(int kol, int rij, const std::string& tekst) const {
  // The spare row of an empty table is not a tying and must not hold up the OK.
  if (rij > model().AantalGekoppeldeKnopen) return {};
  return KoppelCelFout(instellingen().TaalOffset, rij, Bijgesneden(StringGrid1->Cel(kol, 0)), tekst);
}

int GekoppeldeKnopenVenster::Aantal() const { return model().AantalGekoppeldeKnopen; }

void GekoppeldeKnopenVenster::ZetAantal(int n) { ZetAantalKoppelingen(model(), n); }

bool GekoppeldeKnopenVenster::OKUitvoeren() {
  // Unread relation cells go first, since the model does not hold what was typed there. The pair
  // check then shows all its messages before the OK is refused.
  if (RelatieFout()) return false;
  Model& m = model();
  const auto fouten = ControleerKoppelingen(m, instellingen().TaalOffset);
  for (const std::string& f : fouten) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(f);
  }
  if (!fouten.empty()) return false;
  // The constructor switched the tyings off; they are switched on only here, after all checks
  // passed and with at least one tying present.
  m.GekoppeldeKnopenBerekenen = m.AantalGekoppeldeKnopen >= 1;
  return true;
}

void GekoppeldeKnopenVenster::BijSluiten() { document().SluitGeometrie2D(); }
