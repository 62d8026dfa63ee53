/*
 * Turns table rows into Qt controls and moves values between those controls and the fields behind
 * them. Maak builds a control with its caption and keeps both, with a copy of the row, in rijen_;
 * finding, placing, showing and writing all work from that list, so a row must be made before
 * Plaats can find it. ToonWaarde brings a field's value to its control and Waarde takes it back.
 * Both choose by the kind of control and must agree on the value's type. Fields are written in
 * Schrijf, called directly or when a dialog is accepted.
 */
#include "windows/ui/veldrijen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "texts/localizer.h"
#include "windows/ui/qtekst.h"

// Wraps copies of the reader and writer, so the result does not depend on `veld` staying alive.
// One that is empty stays empty, which ToonWaarde and Schrijf test for.
Veld Omgekeerd(Veld veld) {
  Veld om;
  if (veld.lees) om.lees = [lees = veld.lees] { return QVariant(!lees().toBool()); };
  if (veld.schrijf) om.schrijf = [schrijf = veld.schrijf](const QVariant& v) { schrijf(QVariant(!v.toBool())); };
  return om;
}

// True shows as index 0 and false as index 1; on writing, 0 stores true and every other index
// false.
Veld EersteKeuze(Veld veld) {
  Veld keuze;
  if (veld.lees) keuze.lees = [lees = veld.lees] { return QVariant(lees().toBool() ? 0 : 1); };
  if (veld.schrijf) keuze.schrijf = [schrijf = veld.schrijf](const QVariant& v) { schrijf(QVariant(v.toInt() == 0)); };
  return keuze;
}

// The empty writer makes Schrijf pass the row over. The value is held in the reader, so a later
// Toon puts it back over what was typed.
Veld Beginwaarde(QVariant waarde) { return {[waarde = std::move(waarde)] { return waarde; }, {}}; }

VeldRijen::VeldRijen(QWidget* ouder, int taalOffset) : ouder_(ouder), taalOffset_(taalOffset) {}

std::string VeldRijen::Tekst(int n) const { return n ? TResourceLocalizer::Tekst(taalOffset_, n) : std::string(); }

QWidget* VeldRijen::Maak(const VeldRij& rij) {
  Gemaakt g{rij, nullptr, nullptr, {}};
  // Either part may be missing: with `tekst` 0 and " [m]" behind it the caption is just " [m]".
  // Check boxes and groups carry the caption themselves and get no separate label.
  const QString bijschrift = Q(Tekst(rij.tekst) + rij.bijschriftAchter);
  // A label row with a caption name shows its field beside a caption of its own.
  const bool metBijschrift =
      rij.soort == VeldSoort::Label
          ? !rij.bijschriftNaam.empty()
          : (rij.tekst || !rij.bijschriftAchter.empty() || !rij.bijschriftNaam.empty()) &&
                (rij.soort == VeldSoort::Invoer || rij.soort == VeldSoort::Teller || rij.soort == VeldSoort::Keuzelijst ||
                 rij.soort == VeldSoort::Bewerkbaar);
  switch (rij.soort) {
    case VeldSoort::Vinkje:
      g.besturing = new QCheckBox(bijschrift, ouder_);
      break;
    case VeldSoort::Invoer:
      g.besturing = new QLineEdit(ouder_);
      break;
    case VeldSoort::Teller: {
      auto* s = new QSpinBox(ouder_);
      // Set before ToonWaarde runs, because a spin box clamps to its range: with the default 0 to
      // 99 a field of 120 shows as 99.
      s->setRange(rij.minimum, rij.maximum);
      g.besturing = s;
      break;
    }
    case VeldSoort::Keuzelijst: {
      auto* c = new QComboBox(ouder_);
      // The index counts through both lists: after two items from keuzeTeksten, the first of
      // keuzeVast has index 2.
      for (int t : rij.keuzeTeksten) c->addItem(Q(Tekst(t)));
      for (const std::string& vast : rij.keuzeVast) c->addItem(Q(vast));
      g.besturing = c;
      break;
    }
    case VeldSoort::Keuzegroep: {
      auto* groep = new QGroupBox(bijschrift, ouder_);
      auto* lay = new QVBoxLayout(groep);
      auto* knoppen = new QButtonGroup(groep);
      std::vector<std::string> items;
      for (int t : rij.keuzeTeksten) items.push_back(Tekst(t));
      items.insert(items.end(), rij.keuzeVast.begin(), rij.keuzeVast.end());
      for (std::size_t i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(Q(items[i]), groep);
        // Buttons beyond the end of keuzeNamen get a numbered name: the third button of a group
        // "Soort" with two names is "Soort_2".
        r->setObjectName(i < rij.keuzeNamen.size() ? Q(rij.keuzeNamen[i]) : Q(rij.naam + "_" + std::to_string(i)));
        knoppen->addButton(r, static_cast<int>(i));
        lay->addWidget(r);
        g.knoppen.push_back(r);
      }
      g.besturing = groep;
      break;
    }
    case VeldSoort::Label:
      g.besturing = new QLabel(metBijschrift ? QString() : bijschrift, ouder_);
      break;
    case VeldSoort::Bewerkbaar: {
      auto* c = new QComboBox(ouder_);
      c->setEditable(true);
      for (int t : rij.keuzeTeksten) c->addItem(Q(Tekst(t)));
      for (const std::string& vast : rij.keuzeVast) c->addItem(Q(vast));
      g.besturing = c;
      break;
    }
  }
  g.besturing->setObjectName(Q(rij.naam));
  if (rij.hint) g.besturing->setToolTip(Q(Tekst(rij.hint)));
  if (metBijschrift) {
    auto* label = new QLabel(bijschrift, ouder_);
    if (!rij.bijschriftNaam.empty()) label->setObjectName(Q(rij.bijschriftNaam));
    label->setBuddy(g.besturing);
    g.bijschrift = label;
  }
  // Comes after the items and buttons are made, since an index can only be shown once its item
  // exists.
  ToonWaarde(g);
  rijen_.push_back(std::move(g));
  // g has been moved from, so the control is read from the stored row.
  return rijen_.back().besturing;
}

void VeldRijen::Maak(std::initializer_list<VeldRij> rijen) {
  for (const VeldRij& rij : rijen) Maak(rij);
}

void VeldRijen::Maak(const std::vector<VeldRij>& rijen) {
  for (const VeldRij& rij : rijen) Maak(rij);
}

// The first row with the name wins. The pointer holds only until the next Maak, which may move the
// rows in memory; the controls themselves stay where they are.
const VeldRijen::Gemaakt* VeldRijen::Zoek(const std::string& naam) const {
  for (const Gemaakt& g : rijen_)
    if (g.rij.naam == naam) return &g;
  return nullptr;
}

QWidget* VeldRijen::Besturing(const std::string& naam) const {
  const Gemaakt* g = Zoek(naam);
  return g ? g->besturing : nullptr;
}

QWidget* VeldRijen::Bijschrift(const std::string& naam) const {
  const Gemaakt* g = Zoek(naam);
  return g ? g->bijschrift : nullptr;
}

QAbstractButton* VeldRijen::Keuze(const std::string& naam, int i) const {
  const Gemaakt* g = Zoek(naam);
  // Rows of other kinds have no buttons, so they end here too.
  if (!g || i < 0 || static_cast<std::size_t>(i) >= g->knoppen.size()) return nullptr;
  return g->knoppen[static_cast<std::size_t>(i)];
}

void VeldRijen::Plaats(QLayout* kolom, std::initializer_list<std::string> namen) const {
  // In a grid: on the rows below what it already holds.
  if (auto* rooster = qobject_cast<QGridLayout*>(kolom)) {
    // An empty QGridLayout already reports one row, so cell (0, 0) decides whether to start at 0.
    // A grid with three rows continues at row 3.
    Plaats(rooster, rooster->rowCount() == 1 && !rooster->itemAtPosition(0, 0) ? 0 : rooster->rowCount(), namen);
    return;
  }
  for (const std::string& naam : namen) {
    const Gemaakt* g = Zoek(naam);
    if (!g) continue;
    if (!g->bijschrift) {
      kolom->addWidget(g->besturing);
    } else if (g->rij.bijschriftBoven) {
      kolom->addWidget(g->bijschrift);
      kolom->addWidget(g->besturing);
    } else if (auto* form = qobject_cast<QFormLayout*>(kolom)) {
      form->addRow(g->bijschrift, g->besturing);
    } else {
      auto* regel = new QHBoxLayout;
      regel->addWidget(g->bijschrift);
      regel->addWidget(g->besturing, 1);
      // QLayout has no addLayout; in a layout that is not a box the row is wrapped in a widget.
      if (auto* box = qobject_cast<QBoxLayout*>(kolom)) box->addLayout(regel);
      else if (auto* w = kolom->parentWidget()) {
        auto* houder = new QWidget(w);
        houder->setLayout(regel);
        kolom->addWidget(houder);
      }
    }
  }
}

int VeldRijen::Plaats(QGridLayout* rooster, int rij, std::initializer_list<std::string> namen) const {
  for (const std::string& naam : namen) {
    const Gemaakt* g = Zoek(naam);
    // An unknown name uses up no grid row: from row 2, two known names and one unknown return 4.
    if (!g) continue;
    if (g->bijschrift) {
      rooster->addWidget(g->bijschrift, rij, 0);
      rooster->addWidget(g->besturing, rij, 1);
    } else {
      rooster->addWidget(g->besturing, rij, 0, 1, 2);
    }
    ++rij;
  }
  return rij;
}

// The casts rely on Maak having built the matching class for each kind. Without a reader the
// control keeps its present state.
void VeldRijen::ToonWaarde(const Gemaakt& g) {
  if (!g.rij.veld.lees) return;
  const QVariant v = g.rij.veld.lees();
  switch (g.rij.soort) {
    case VeldSoort::Vinkje:
      static_cast<QCheckBox*>(g.besturing)->setChecked(v.toBool());
      break;
    case VeldSoort::Invoer:
      static_cast<QLineEdit*>(g.besturing)->setText(v.toString());
      break;
    case VeldSoort::Teller:
      static_cast<QSpinBox*>(g.besturing)->setValue(v.toInt());
      break;
    case VeldSoort::Keuzelijst:
      static_cast<QComboBox*>(g.besturing)->setCurrentIndex(v.toInt());
      break;
    case VeldSoort::Keuzegroep: {
      const int i = v.toInt();
      // An index outside the group changes nothing: at first no button is checked, on a later Toon
      // the earlier choice stays.
      if (i >= 0 && static_cast<std::size_t>(i) < g.knoppen.size()) g.knoppen[static_cast<std::size_t>(i)]->setChecked(true);
      break;
    }
    case VeldSoort::Label:
      static_cast<QLabel*>(g.besturing)->setText(v.toString());
      break;
    case VeldSoort::Bewerkbaar:
      static_cast<QComboBox*>(g.besturing)->setEditText(v.toString());
      break;
  }
}

QVariant VeldRijen::Waarde(const Gemaakt& g) {
  switch (g.rij.soort) {
    case VeldSoort::Vinkje:
      return static_cast<QCheckBox*>(g.besturing)->isChecked();
    case VeldSoort::Invoer:
      return static_cast<QLineEdit*>(g.besturing)->text();
    case VeldSoort::Teller:
      return static_cast<QSpinBox*>(g.besturing)->value();
    case VeldSoort::Keuzelijst:
      return static_cast<QComboBox*>(g.besturing)->currentIndex();
    case VeldSoort::Keuzegroep:
      for (std::size_t i = 0; i < g.knoppen.size(); ++i)
        if (g.knoppen[i]->isChecked()) return static_cast<int>(i);
      // The same value a combo box gives when nothing is chosen, so Schrijf can test both alike.
      return -1;
    case VeldSoort::Label:
      return static_cast<QLabel*>(g.besturing)->text();
    case VeldSoort::Bewerkbaar:
      return static_cast<QComboBox*>(g.besturing)->currentText();
  }
  return {};
}

// Replaces edits not yet written in every row that has a reader.
void VeldRijen::Toon() {
  for (const Gemaakt& g : rijen_) ToonWaarde(g);
}

// Rows are written in the order they were made, so when two rows share a field the later one
// decides.
void VeldRijen::Schrijf() const {
  for (const Gemaakt& g : rijen_) {
    if (!g.rij.bijOK || !g.rij.veld.schrijf || g.rij.soort == VeldSoort::Label) continue;
    const QVariant waarde = Waarde(g);
    const bool keuze = g.rij.soort == VeldSoort::Keuzelijst || g.rij.soort == VeldSoort::Keuzegroep;
    // Without this test, -1 would reach the writer, and EersteKeuze would store it as false.
    if (keuze && waarde.toInt() < 0) continue;  // nothing chosen
    g.rij.veld.schrijf(waarde);
  }
}

void VeldRijen::SchrijfBijOK(QDialog* dialoog) const {
  // The connection ends with the dialog, but the lambda holds a bare `this`: this object must
  // still exist whenever the dialog is accepted.
  QObject::connect(dialoog, &QDialog::accepted, dialoog, [this] { Schrijf(); });
}
