/*
 * Lets the user build, edit and hand over a library of own sections, shown as a tree of categories
 * with sections below them. The tree items themselves store each section's description and values;
 * the boxes show the record of a clicked section and write typed numbers back to it. A click, a
 * drag or an edit also copies the record to the session. Boxes, labels and stored values share one
 * index, that of the row in the 2D or 3D table. Changes set a flag in the settings, which a
 * successful save clears and closing the window looks at.
 */
#include "sections/ui/gebruikersbibliotheekvenster.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <utility>

#include "core/shell.h"
#include "files/uitvoermap.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "sections/ui/sectieontvangers.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

// The record hangs on the tree item as two data roles, the description as text and the values as
// one list, so sorting or deleting an item takes its data along.
constexpr int kGbBeschrijving = Qt::UserRole;
constexpr int kGbWaarden = Qt::UserRole + 1;

/// The tree: a drag from a section hands that section over.
class GbBoom : public QTreeWidget {
 public:
  GbBoom(GebruikersBibliotheekVenster* venster) : QTreeWidget(venster), venster_(venster) {}

 protected:
  // Replaces Qt's own drag: nodes at a level other than that of a section start nothing, and for a
  // section the window starts the drag itself after selecting it.
  void startDrag(Qt::DropActions) override {
    if (QTreeWidgetItem* i = currentItem(); i && i->parent() && !i->parent()->parent()) venster_->SleepBegonnen(i);
  }
  void dragEnterEvent(QDragEnterEvent* e) override { e->ignore(); }

 private:
  GebruikersBibliotheekVenster* venster_;
};

enum class GbVorm { Vast10, Vast5, Vast7, E3, E5 };

// One row per box. A row's place in the table is also the index of its value in the stored record,
// of its box in Vakken and of its label in vakLabels_, so reordering rows would attach numbers to
// the wrong fields.
struct GbVak {
  const char* naam;
  int label;          // text position of the label
  int eenheid;        // 0 none, 1 density, 2 E, 3 area, 4 inertia, 5 modulus, 6 " [-]"
  GbVorm vorm;
  const char* generator;  // the generator box it goes to
};

// The name of the box here and that of the generator's box differ for some rows: MaskEdit1 is
// handed on to MaskEdit9. A table needs at least OpgeslagenWaarden rows, because the constructor
// loops to that count.
const GbVak kGbVakken2D[] = {
    {"MaskEdit3", 1024, 1, GbVorm::Vast10, "MaskEdit3"}, {"MaskEdit4", 746, 2, GbVorm::E3, "MaskEdit4"},
    {"MaskEdit5", 744, 3, GbVorm::E5, "MaskEdit5"},      {"MaskEdit6", 824, 4, GbVorm::E5, "MaskEdit6"},
    {"MaskEdit7", 2226, 5, GbVorm::E5, "MaskEdit7"},     {"MaskEdit8", 2227, 5, GbVorm::E5, "MaskEdit8"},
    {"MaskEdit1", 2228, 0, GbVorm::E5, "MaskEdit9"},     {"MaskEdit2", 2229, 0, GbVorm::E5, "MaskEdit10"}};

// The constructor places its headings by row number, before rows 8, 10 and 12 counted from 0. A
// row inserted ahead of them would move the headings off their boxes.
const GbVak kGbVakken3D[] = {
    {"MaskEdit3", 2077, 1, GbVorm::Vast10, "MaskEdit3"}, {"MaskEdit4", 746, 2, GbVorm::E3, "MaskEdit4"},
    {"MaskEdit1", 862, 6, GbVorm::Vast5, "MaskEdit5"},   {"MaskEdit5", 744, 3, GbVorm::E5, "MaskEdit10"},
    {"MaskEdit6", 3065, 7, GbVorm::E5, "MaskEdit9"},     {"MaskEdit7", 3068, 7, GbVorm::E5, "MaskEdit8"},
    {"MaskEdit8", 3069, 7, GbVorm::E5, "MaskEdit6"},     {"MaskEdit9", 3186, 0, GbVorm::Vast7, "MaskEdit7"},
    {"MaskEdit11", 3071, 6, GbVorm::Vast7, "MaskEdit11"}, {"MaskEdit12", 3072, 6, GbVorm::Vast7, "MaskEdit12"},
    {"MaskEdit13", 3184, 5, GbVorm::E5, "MaskEdit13"},   {"MaskEdit14", 3185, 5, GbVorm::E5, "MaskEdit14"},
    {"MaskEdit15", 3184, 5, GbVorm::E5, "MaskEdit15"},   {"MaskEdit16", 3185, 5, GbVorm::E5, "MaskEdit16"}};

std::string GbToon(GbVorm v, double x) {
  switch (v) {
    case GbVorm::Vast10: return StrFixed(x, 10, 3);
    case GbVorm::Vast5: return StrFixed(x, 5, 3);
    case GbVorm::Vast7: return StrFixed(x, 7, 3);
    // The pattern before the semicolon serves numbers from zero up, the one after it negative
    // ones; the leading blank takes the place of the minus sign, so both have the same length.
    case GbVorm::E3: return FormatFloat(" 0.000E+00;-0.000E+00", x);
    case GbVorm::E5: return FormatFloat(" 0.00000E+00;-0.00000E+00", x);
  }
  return {};
}

/// The unit suffix of a label by the model's units.
std::string GbEenheid(int soort, const TEenheden& e) {
  const bool si = e[0] == 1;
  const bool mm = e[1] == 2 || e[1] == 4;
  // For an SI model in mm, units {1, 2}, kind 3 gives " [mm2]"; an imperial model in feet gives "
  // [ft2]".
  const std::string l = si ? (mm ? "mm" : "m") : (e[1] == 2 ? "ft" : "in");
  switch (soort) {
    case 1: return si ? " [kg/m3]" : " [lb/in3]";
    case 2: {
      static const char* siE[] = {"kN/m2", "kN/m2", "kN/mm2", "N/m2", "N/mm2"};
      return si ? std::string(" [") + siE[e[1] <= 4 ? e[1] : 1] + "]" : (e[1] == 2 ? " [lb/ft2]" : " [lb/in2]");
    }
    case 3: return " [" + l + "2]";
    case 4: return " [" + l + "4]";
    case 5: return " [" + l + "3]";
    case 6: return " [-]";
    case 7: return "[" + l + "4]";
    default: return {};
  }
}

/// A Delphi filter "text|pattern" as a Qt filter "text (pattern)".
QString GbFilter(const std::string& f) {
  const auto p = f.find('|');
  // Without a bar the text is passed on as it is. Otherwise it is cut at the first one:
  // "Sections|*.abc" becomes "Sections (*.abc)".
  if (p == std::string::npos) return Q(f);
  return Q(f.substr(0, p) + " (" + f.substr(p + 1) + ")");
}

}  // namespace

// Hands out a reference into the settings, so assigning to the result stores the flag. 2D and 3D
// have one each, and it outlives the window.
bool& GebruikersBibliotheekVenster::Gewijzigd(bool drieD) {
  return instellingen().Vensters.GebruikersBibliotheekGewijzigd[drieD ? 1 : 0];
}

std::string GebruikersBibliotheekVenster::Tekst(int n) const {
  return TResourceLocalizer::Tekst(instellingen().TaalOffset, n);
}

GebruikersBibliotheekVenster::GebruikersBibliotheekVenster(InvoerDocument& document, Shell& shell,
                                                           SectieOntvangers ontvangers, QWidget* eigenaar, bool drieD)
    : QWidget(eigenaar, Qt::Tool),
      document_(document),
      shell_(shell),
      ontvangers_(std::move(ontvangers)),
      drieD_(drieD) {
  // Qt deletes the window after it closes: it has to be created with new, and a plain pointer kept
  // elsewhere is dangling from then on.
  setAttribute(Qt::WA_DeleteOnClose);
  // 1. Captions, hints and the value labels with their units.
  setWindowTitle(Q(Tekst(2231)));
  const TEenheden& e = document_.model().Eenheden;
  auto* h = new QHBoxLayout(this);
  auto* links = new QVBoxLayout;
  auto* l1 = new QLabel(Q(Tekst(2218)), this);
  l1->setObjectName("Label1");
  links->addWidget(l1);
  Label5 = new QLabel(this);
  Label5->setObjectName("Label5");
  Label5->setStyleSheet("color: red;");
  links->addWidget(Label5);
  TreeView1 = new GbBoom(this);
  TreeView1->setObjectName("TreeView1");
  TreeView1->setHeaderHidden(true);
  TreeView1->setToolTip(Q(Tekst(3684)));
  TreeView1->setStyleSheet("QTreeWidget { background: #ffff80; font-weight: bold; }");
  TreeView1->setDragEnabled(true);
  TreeView1->setDragDropMode(QAbstractItemView::DragOnly);
  TreeView1->setMinimumSize(260, 300);
  links->addWidget(TreeView1, 1);
  auto* boomKnoppen = new QGridLayout;
  auto knop = [this](const char* naam, const std::string& tekst) {
    auto* b = new QPushButton(Q(tekst), this);
    b->setObjectName(naam);
    // BitBtn1 is the one button made default below; these must not become it by taking the focus.
    b->setAutoDefault(false);
    return b;
  };
  Button5 = knop("Button5", Tekst(2219));
  Button1 = knop("Button1", Tekst(2220));
  Button3 = knop("Button3", Tekst(2221));
  Button4 = knop("Button4", Tekst(2222));
  BitBtn4 = knop("BitBtn4", Tekst(2223));
  BitBtn5 = knop("BitBtn5", Tekst(2224));
  boomKnoppen->addWidget(Button5, 0, 0);
  boomKnoppen->addWidget(Button1, 0, 1);
  boomKnoppen->addWidget(Button3, 1, 0);
  boomKnoppen->addWidget(Button4, 1, 1);
  boomKnoppen->addWidget(BitBtn4, 2, 0);
  boomKnoppen->addWidget(BitBtn5, 2, 1);
  links->addLayout(boomKnoppen);
  h->addLayout(links, 1);

  auto* rechts = new QVBoxLayout;
  auto* kop = new QHBoxLayout;
  auto* l3 = new QLabel(Q(Tekst(1019)), this);
  l3->setObjectName("Label3");
  kop->addWidget(l3);
  Label2 = new QLabel(this);
  Label2->setObjectName("Label2");
  Label2->setStyleSheet("color: red;");
  kop->addWidget(Label2, 1);
  rechts->addLayout(kop);
  auto* g = new QGridLayout;
  const bool si = e[0] == 1;
  int rij = 0;
  const GbVak* vakken = drieD ? kGbVakken3D : kGbVakken2D;
  // Boxes are made in the order of the stored values. Headings take grid rows of their own, which
  // is why rij runs ahead of i in 3D.
  const int n = OpgeslagenWaarden(drieD);
  for (int i = 0; i < n; ++i) {
    const GbVak& v = vakken[i];
    if (drieD && i == 10) {
      auto* s = new QLabel(Q(Tekst(766)), this);
      s->setStyleSheet("font-weight: bold;");
      g->addWidget(s, rij++, 0, 1, 2);
    }
    if (drieD && (i == 10 || i == 12)) {
      g->addWidget(new QLabel(Q(Tekst(i == 10 ? 371 : 372)), this), rij++, 0, 1, 2);
    }
    if (drieD && i == 8) g->addWidget(new QLabel(Q(Tekst(3686)), this), rij++, 0, 1, 2);
    std::string label = Tekst(v.label);
    // These two rows have unit kind 0 and get no suffix from the table, so an imperial model needs
    // other texts.
    if (!drieD && v.label == 2228 && !si) label = Tekst(2234);
    if (!drieD && v.label == 2229 && !si) label = Tekst(2235);
    if (drieD && i >= 10) label = Tekst(3182) + " " + label;
    label += GbEenheid(v.eenheid, e);
    auto* l = new QLabel(Q(label), this);
    auto* vak = new QLineEdit(this);
    vak->setObjectName(v.naam);
    vak->setAlignment(Qt::AlignRight);
    g->addWidget(l, rij, 0);
    g->addWidget(vak, rij, 1);
    ++rij;
    Vakken.push_back(vak);
    vakLabels_.push_back(l);
    // textEdited comes from typing, not from setText, so filling the boxes in code does not write
    // back to the record. i is captured by value, as each box needs its own index.
    connect(vak, &QLineEdit::textEdited, this, [this, i](const QString& t) { VakGetypt(i, t); });
  }
  rechts->addLayout(g);
  if (drieD) {
    rechts->addWidget(new QLabel(Q(Tekst(3507)), this));
    rechts->addWidget(new QLabel(Q(Tekst(3508)), this));
  } else {
    auto* e1 = new QLabel(Q(Tekst(2225)), this);
    e1->setObjectName("LabelEffect1");
    auto* e2 = new QLabel(Q(Tekst(2217)), this);
    e2->setObjectName("LabelEffect2");
    for (QLabel* x : {e1, e2}) {
      x->setStyleSheet("color: blue; font-weight: bold;");
      rechts->addWidget(x);
    }
  }
  rechts->addStretch(1);
  auto* onder = new QHBoxLayout;
  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn1->setAutoDefault(true);
  if (drieD) BitBtn1->setToolTip(Q(Tekst(3685)));
  BitBtn2 = knop("BitBtn2", Tekst(364));
  BitBtn3 = knop("BitBtn3", Tekst(363));
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  onder->addWidget(BitBtn1);
  onder->addStretch(1);
  onder->addWidget(BitBtn2);
  onder->addWidget(BitBtn3);
  rechts->addLayout(onder);
  h->addLayout(rechts, 1);

  // Cancel gives nullopt, an accepted empty text an empty string; the callers treat the two
  // differently.
  VraagTekst = [this](const std::string& titel, const std::string& vraag) -> std::optional<std::string> {
    bool ok = false;
    const QString t = QInputDialog::getText(this, Q(titel), Q(vraag), QLineEdit::Normal, QString(), &ok);
    if (!ok) return std::nullopt;
    return t.toStdString();
  };
  // Both dialogs give an empty string on cancel. The mode is read from the member drieD_, since
  // the constructor's parameter is gone by the time a dialog opens.
  KiesBestand = [this](bool opslaan) -> std::string {
    const std::string map = BibliotheekMap(opslaan);
    const QString filter = GbFilter(Tekst(drieD_ ? 3682 : 2211));
    QString pad;
    if (opslaan) {
      const std::string titel = Tekst(drieD_ ? 3683 : 2212);
      pad = QFileDialog::getSaveFileName(this, Q(titel.substr(0, titel.find('|'))), Q(map), filter);
      // Just a name without a suffix is completed: "own" becomes "own.USection" in 2D, while
      // "own.v2" stays as typed.
      if (!pad.isEmpty() && QFileInfo(pad).suffix().isEmpty()) pad += drieD_ ? ".USection3D" : ".USection";
    } else {
      pad = QFileDialog::getOpenFileName(this, Q(Tekst(drieD_ ? 3687 : 2213)), Q(map), filter);
    }
    return pad.toStdString();
  };
  Slepen = [this] { StartSectieSleep(TreeView1, document_.sessie(), drieD_); };

  connect(TreeView1, &QTreeWidget::itemClicked, this, [this] { Klik(); });
  // A change of the current item by keyboard or by code also has to set the buttons; without this
  // they would fit the previous item.
  connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] { Knoppen(); });
  connect(Button5, &QPushButton::clicked, this, &GebruikersBibliotheekVenster::NieuweCategorieClick);
  connect(Button1, &QPushButton::clicked, this, &GebruikersBibliotheekVenster::NieuweSectieClick);
  connect(Button3, &QPushButton::clicked, this, &GebruikersBibliotheekVenster::KopieerClick);
  connect(Button4, &QPushButton::clicked, this, &GebruikersBibliotheekVenster::VerwijderClick);
  connect(BitBtn4, &QPushButton::clicked, this, &GebruikersBibliotheekVenster::OpenClick);
  connect(BitBtn5, &QPushButton::clicked, this, [this] { OpslaanClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, &GebruikersBibliotheekVenster::OverdrachtClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });

  // 2. The default library of the sections folder; 3. the hand-over's caption.
  LeesStandaardBibliotheek();
  // A receiver may be left unset, so the function is tested before it is called; calling an empty
  // one would throw. The caption is chosen once here, while Knoppen asks again each time whether
  // the composer is open.
  const bool samensteller = ontvangers_.SamenstellerOpen && ontvangers_.SamenstellerOpen(drieD);
  BitBtn1->setText(Q(Tekst(samensteller && !drieD ? 2232 : 2230)));
  Knoppen();
  EnterKiestStandaardKnop(this);
  resize(sizeHint());
}

GebruikersBibliotheekVenster::~GebruikersBibliotheekVenster() = default;

std::string GebruikersBibliotheekVenster::BibliotheekMap(bool opslaan) const {
  const std::string& secties = instellingen().SectionsDirectory;
  return opslaan ? UitvoerMap(secties, uitvoerMappen()) : secties;
}

// A section sits exactly one level below a top node. Null, a category and deeper nodes give false.
bool GebruikersBibliotheekVenster::IsSectie(const QTreeWidgetItem* item) const {
  return item && item->parent() && !item->parent()->parent();
}

void GebruikersBibliotheekVenster::LeesStandaardBibliotheek() {
  Instellingen& s = instellingen();
  std::error_code ec;
  // An unusable folder is replaced in the settings themselves, so later file dialogs start from
  // the session's start directory too.
  if (s.SectionsDirectory.empty() || !std::filesystem::is_directory(s.SectionsDirectory, ec))
    s.SectionsDirectory = document_.sessie().StartDirectory;
  // The default library the user saved (in the folder a save proposes) before the one of
  // the sections folder.
  const char* naam = drieD_ ? "Default.USection3D" : "Default.USection";
  for (const std::string& map : {UitvoerMapNaam(s.SectionsDirectory, uitvoerMappen()), s.SectionsDirectory}) {
    const std::string pad = (std::filesystem::path(map) / naam).string();
    // The first existing file ends the search, also when it cannot be read: the break below is
    // reached either way and the second folder is not tried.
    if (!std::filesystem::exists(pad, ec)) continue;
    if (LeesBibliotheek(pad)) Label5->setText(Q(naam));
    break;
  }
}

std::vector<double> GebruikersBibliotheekVenster::Waarden(const QTreeWidgetItem* item) const {
  // The result has the full length for the current mode whatever the item holds: a shorter list is
  // filled up with zeros, a longer one cut. Callers index it by box number without a check.
  std::vector<double> w(static_cast<std::size_t>(OpgeslagenWaarden(drieD_)), 0.0);
  if (!item) return w;
  const QVariantList l = item->data(0, kGbWaarden).toList();
  for (int i = 0; i < l.size() && i < static_cast<int>(w.size()); ++i) w[static_cast<std::size_t>(i)] = l[i].toDouble();
  return w;
}

std::string GebruikersBibliotheekVenster::Beschrijving(const QTreeWidgetItem* item) const {
  return item ? item->data(0, kGbBeschrijving).toString().toStdString() : std::string();
}

namespace {
void GbZetRecord(QTreeWidgetItem* item, const std::string& beschrijving, const std::vector<double>& w) {
  QVariantList l;
  for (double x : w) l << x;
  item->setData(0, kGbBeschrijving, Q(beschrijving));
  item->setData(0, kGbWaarden, l);
}
}  // namespace

void GebruikersBibliotheekVenster::VulBoom(const std::vector<BibliotheekKnoop>& knopen) {
  TreeView1->clear();
  std::vector<QTreeWidgetItem*> pad;  // the last node of each level
  QTreeWidgetItem* laatste = nullptr;
  for (const BibliotheekKnoop& k : knopen) {
    const auto niveau = static_cast<std::size_t>(k.Niveau);
    // Cutting to the level drops siblings and deeper nodes, so the last entry is the parent. For
    // levels 0, 1, 1 the third node cuts pad to one entry, the category. A level may thus be at
    // most one deeper than that of the node before it, and the first must be 0.
    pad.resize(niveau);
    QTreeWidgetItem* item = niveau == 0 ? new QTreeWidgetItem(TreeView1) : new QTreeWidgetItem(pad.back());
    item->setText(0, Q(k.Tekst));
    if (k.Niveau == 1) GbZetRecord(item, k.Beschrijving, k.Waarden);
    pad.push_back(item);
    laatste = item;
  }
  TreeView1->expandAll();
  vullen_ = true;
  if (laatste) TreeView1->setCurrentItem(laatste);
  vullen_ = false;
}

std::vector<BibliotheekKnoop> GebruikersBibliotheekVenster::Knopen() const {
  std::vector<BibliotheekKnoop> uit;
  // A node is written before its children, the order VulBoom rebuilds from. The std::function
  // gives the lambda a name by which it can call itself.
  std::function<void(QTreeWidgetItem*, int)> loop = [&](QTreeWidgetItem* i, int niveau) {
    BibliotheekKnoop k;
    k.Niveau = niveau;
    k.Tekst = i->text(0).toStdString();
    if (niveau == 1) {
      k.Beschrijving = Beschrijving(i);
      k.Waarden = Waarden(i);
    }
    uit.push_back(std::move(k));
    for (int c = 0; c < i->childCount(); ++c) loop(i->child(c), niveau + 1);
  };
  for (int t = 0; t < TreeView1->topLevelItemCount(); ++t) loop(TreeView1->topLevelItem(t), 0);
  return uit;
}

QTreeWidgetItem* GebruikersBibliotheekVenster::Zoek(const std::string& tekst) const {
  const auto l = TreeView1->findItems(Q(tekst), Qt::MatchExactly | Qt::MatchRecursive);
  return l.isEmpty() ? nullptr : l.front();
}

// Sorts by the shown text, sections within their category as well; the items are moved, not
// remade, so pointers to them stay valid.
void GebruikersBibliotheekVenster::Sorteer() { TreeView1->sortItems(0, Qt::AscendingOrder); }

void GebruikersBibliotheekVenster::LeegVakken(int tot) {
  // While vullen_ is on, VakGetypt returns at once, so emptying the boxes cannot set the record's
  // values to 0.
  vullen_ = true;
  for (int i = 0; i < tot && i < static_cast<int>(Vakken.size()); ++i) Vakken[static_cast<std::size_t>(i)]->clear();
  vullen_ = false;
}

void GebruikersBibliotheekVenster::Knoppen() {
  const QTreeWidgetItem* item = TreeView1->currentItem();
  const bool sectie = IsSectie(item);
  const bool categorie = item && !item->parent();
  const bool samensteller = ontvangers_.SamenstellerOpen && ontvangers_.SamenstellerOpen(drieD_);
  Button5->setEnabled(!sectie);
  Button1->setEnabled(categorie);
  Button3->setEnabled(sectie);
  Button4->setEnabled(true);
  // The composer takes a whole category and the generator one section, so what must be selected
  // depends on whether the composer is open.
  BitBtn1->setEnabled(samensteller ? categorie : sectie);
  TreeView1->setDragEnabled(sectie);
}

void GebruikersBibliotheekVenster::Toon(const QTreeWidgetItem* item) {
  const bool sectie = IsSectie(item);
  for (QLabel* l : vakLabels_) l->setEnabled(sectie);
  if (!sectie) {
    Label2->clear();
    LeegVakken(static_cast<int>(Vakken.size()));
    return;
  }
  Label2->setText(Q(Beschrijving(item)));
  const std::vector<double> w = Waarden(item);
  const GbVak* vakken = drieD_ ? kGbVakken3D : kGbVakken2D;
  vullen_ = true;
  for (std::size_t i = 0; i < Vakken.size(); ++i) Vakken[i]->setText(Q(GbToon(vakken[i].vorm, w[i])));
  vullen_ = false;
}

// Overwrites the one record the session keeps for this mode. It has to be called again after a
// change to the item's values, as VakGetypt does, or the session keeps the old numbers.
void GebruikersBibliotheekVenster::ZetGekozen(const QTreeWidgetItem* item) {
  if (drieD_) {
    TNodeData3D& d = document_.sessie().GekozenProfiel3D;
    d.BeschrijvingProfiel = Beschrijving(item);
    ZetOpgeslagenWaarden(d, Waarden(item));
  } else {
    TNodeData2D& d = document_.sessie().GekozenProfiel2D;
    d.BeschrijvingProfiel = Beschrijving(item);
    ZetOpgeslagenWaarden(d, Waarden(item));
  }
}

void GebruikersBibliotheekVenster::Klik() {
  // Exceptions end here because they must not travel through Qt's event loop.
  try {
    QTreeWidgetItem* item = TreeView1->currentItem();
    if (!item) return;
    // 1. Buttons; 2., 3. the values shown and handed on as the shared record.
    Knoppen();
    Toon(item);
    if (IsSectie(item)) ZetGekozen(item);
    // 5. The tree sorted.
    Sorteer();
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox, FoutEinde::Locatie(85));
  }
}

void GebruikersBibliotheekVenster::Kies(QTreeWidgetItem* item) {
  TreeView1->setCurrentItem(item);
  Klik();
}

void GebruikersBibliotheekVenster::SleepBegonnen(QTreeWidgetItem* item) {
  // Selecting first puts this section in the session's record; a drag started before that would
  // leave the session with the section chosen earlier.
  Kies(item);
  if (Slepen) Slepen();
}

void GebruikersBibliotheekVenster::VakGetypt(int i, const QString& tekst) {
  if (vullen_) return;
  static const int locaties[] = {86, 87, 88, 89, 90, 100};
  try {
    QLineEdit* vak = Vakken[static_cast<std::size_t>(i)];
    // 1. Only the characters of a number; a comma is the decimal point.
    std::string t = tekst.toStdString();
    FilterReeelGetal(t);
    if (Q(t) != tekst) {
      // After "12a" with the cursor at 3 the text is "12", so the cursor is held at 2. setText
      // does not raise textEdited, hence no second pass.
      const int c = vak->cursorPosition();
      vak->setText(Q(t));
      vak->setCursorPosition(std::min(c, static_cast<int>(t.size())));
    }
    // 2. The selected section's value: the box's number, 0 for an empty box; an unfinished
    //    number ("1.5E", a lone sign) leaves the value until it is one.
    QTreeWidgetItem* item = TreeView1->currentItem();
    if (!IsSectie(item)) return;
    double x = 0;
    const bool leeg = QString::fromStdString(t).trimmed().isEmpty();
    if (!leeg && !ParseReal(t, x)) return;
    // The values are one list on the item, so changing one means reading the list, replacing entry
    // i and writing it back with the description unchanged.
    std::vector<double> w = Waarden(item);
    w[static_cast<std::size_t>(i)] = x;
    GbZetRecord(item, Beschrijving(item), w);
    ZetGekozen(item);
    Gewijzigd(drieD_) = true;
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox, FoutEinde::Locatie(drieD_ || i > 5 ? 100 : locaties[i]));
  }
}

void GebruikersBibliotheekVenster::NieuweCategorieClick() {
  const auto tekst = VraagTekst(Tekst(2219), Tekst(2208));
  if (!tekst) return;
  auto* item = new QTreeWidgetItem;
  item->setText(0, Q(BibliotheekNaam(*tekst)));
  TreeView1->insertTopLevelItem(0, item);
  TreeView1->setCurrentItem(item);
  Gewijzigd(drieD_) = true;
  Knoppen();
}

// Adds the node with zero values and an empty description, without selecting it. After
// NieuweSectieClick the category thus stays current and a next section can follow; KopieerClick
// selects the copy itself.
QTreeWidgetItem* GebruikersBibliotheekVenster::VoegSectieToe(QTreeWidgetItem* categorie, const std::string& naam) {
  auto* item = new QTreeWidgetItem(categorie);
  item->setText(0, Q(naam));
  GbZetRecord(item, "", std::vector<double>(static_cast<std::size_t>(OpgeslagenWaarden(drieD_)), 0.0));
  categorie->setExpanded(true);
  TreeView1->scrollToItem(item);
  Label2->setText(Q(naam));
  Gewijzigd(drieD_) = true;
  return item;
}

void GebruikersBibliotheekVenster::NieuweSectieClick() {
  QTreeWidgetItem* categorie = TreeView1->currentItem();
  if (!categorie || categorie->parent()) return;
  const auto tekst = VraagTekst(Tekst(2220), Tekst(2233));
  if (!tekst) return;
  const std::string naam = BibliotheekNaam(*tekst);
  QTreeWidgetItem* item = VoegSectieToe(categorie, naam);
  if (naam.empty()) {
    shell_.Fout(Tekst(2207));
    return;
  }
  LeegVakken(static_cast<int>(Vakken.size()));
  GbZetRecord(item, naam, Waarden(item));
}

void GebruikersBibliotheekVenster::KopieerClick() {
  QTreeWidgetItem* bron = TreeView1->currentItem();
  if (!IsSectie(bron)) return;
  // 1. The source remembered; 2. the name asked (a cancelled copy adds nothing).
  const std::vector<double> w = Waarden(bron);
  const auto tekst = VraagTekst(Tekst(2220), Tekst(2233));
  if (!tekst) return;
  const std::string naam = BibliotheekNaam(*tekst);
  // 3. The copy under the same category, selected.
  QTreeWidgetItem* item = VoegSectieToe(bron->parent(), naam);
  TreeView1->setCurrentItem(item);
  Knoppen();
  if (naam.empty()) {
    shell_.Fout(Tekst(2207));
    return;
  }
  // 4. The boxes but the two stresses (2D) emptied; the values copied.
  LeegVakken(drieD_ ? static_cast<int>(Vakken.size()) : 6);
  // The copy gets the source's values but its own name as description. The emptied boxes show the
  // values after the next click on it.
  GbZetRecord(item, naam, w);
}

void GebruikersBibliotheekVenster::VerwijderClick() {
  if (!shell_.VraagJaNeeStandaardNee(Tekst(2209), BoxSoort::Waarschuwing)) return;
  QTreeWidgetItem* item = TreeView1->currentItem();
  if (!item) {
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Standaard);
    shell_.Informatie(Tekst(2210));
    return;
  }
  // Deleting the item also takes it out of the tree and deletes its children, so a category goes
  // with its sections. The pointer is dead after this, hence the fresh currentItem below.
  delete item;
  Gewijzigd(drieD_) = true;
  Toon(TreeView1->currentItem());
  Knoppen();
}

bool GebruikersBibliotheekVenster::LeesBibliotheek(const std::string& pad) {
  try {
    std::string hersteld;
    std::vector<std::string> los;
    // The file is read in full before the tree is touched: when this throws, the old tree is still
    // there, and of the cases below just GeenBegeleider empties it.
    const auto knopen = LeesGebruikersBibliotheek(pad, drieD_, &hersteld, &los);
    VulBoom(knopen);
    Label5->setText(Q(pad));
    Toon(nullptr);
    Sorteer();
    Knoppen();
    if (!hersteld.empty()) {
      std::string t = Tekst(9765);
      if (const auto p = t.find("%s"); p != std::string::npos) t.replace(p, 2, hersteld);
      shell_.Waarschuwing(t);
    }
    if (!los.empty()) {
      // A cut-off save left files beside the library that make no whole library with it.
      std::string t = Tekst(9768);
      for (const std::string& n : los) t += "\n" + n;
      shell_.Waarschuwing(t);
    }
    return true;
  } catch (const GebruikersBibliotheekFout& e) {
    switch (e.soort()) {
      case GebruikersBibliotheekFout::Soort::Extensie:
        if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
        shell_.Fout(Tekst(drieD_ ? 3688 : 2214));
        break;
      case GebruikersBibliotheekFout::Soort::GeenBegeleider:
        shell_.Fout(Tekst(drieD_ ? 3689 : 2215));
        TreeView1->clear();
        Label5->clear();
        Toon(nullptr);
        Knoppen();
        break;
      case GebruikersBibliotheekFout::Soort::Samenhang:  // the tree keeps what it held
        shell_.Fout(Tekst(9764) + e.what());
        break;
      default:
        shell_.Fout(Tekst(9880) + e.what());
        break;
    }
  } catch (const std::exception& e) {
    shell_.Fout(Tekst(9880) + e.what());
  }
  return false;
}

void GebruikersBibliotheekVenster::OpenClick() {
  const std::string pad = KiesBestand(false);
  if (!pad.empty()) LeesBibliotheek(pad);
  if (drieD_) Sorteer();
}

// True only when the file has been written. Cancel and a failed write give false and leave the
// change flag as it was.
bool GebruikersBibliotheekVenster::OpslaanClick() {
  const std::string pad = KiesBestand(true);
  if (pad.empty()) return false;
  try {
    SchrijfGebruikersBibliotheek(Knopen(), pad, drieD_);
  } catch (const std::exception& e) {
    // The file and the cause as the writer names them (a full disk, a folder gone, a
    // read-only file).
    VeiligheidsOpslag(true, shell_);
    shell_.Fout(e.what());
    return false;
  }
  Gewijzigd(drieD_) = false;
  return true;
}

void GebruikersBibliotheekVenster::OverdrachtClick() {
  QTreeWidgetItem* item = TreeView1->currentItem();
  const GbVak* vakken = drieD_ ? kGbVakken3D : kGbVakken2D;
  // The composer takes the sections of the selected category.
  if (ontvangers_.SamenstellerOpen && ontvangers_.SamenstellerOpen(drieD_)) {
    // The composer works on categories: with a section or nothing selected there is nothing to
    // pass, and the generator is not tried instead.
    if (!item || item->parent()) return;
    std::vector<TNodeData2D> rijen2;
    std::vector<TNodeData3D> rijen3;
    for (int c = 0; c < item->childCount(); ++c) {
      const QTreeWidgetItem* s = item->child(c);
      if (drieD_) {
        TNodeData3D d;
        d.BeschrijvingProfiel = Beschrijving(s);
        ZetOpgeslagenWaarden(d, Waarden(s));
        rijen3.push_back(d);
      } else {
        TNodeData2D d;
        d.BeschrijvingProfiel = Beschrijving(s);
        ZetOpgeslagenWaarden(d, Waarden(s));
        rijen2.push_back(d);
      }
    }
    if (drieD_ && ontvangers_.NaarSamensteller3D) ontvangers_.NaarSamensteller3D(rijen3, true);
    if (!drieD_ && ontvangers_.NaarSamensteller2D) ontvangers_.NaarSamensteller2D(rijen2, true, {});
    return;
  }
  // Otherwise the generator takes the shown section as the boxes show it.
  std::vector<GeneratorVeld> velden;
  // The generator gets the boxes' text, so numbers arrive rounded as displayed, where the composer
  // gets the stored values. In 2D the description is cut after 50 bytes; a shorter one passes
  // whole.
  if (IsSectie(item)) {
    velden.push_back({"Edit1", drieD_ ? Beschrijving(item) : Beschrijving(item).substr(0, 50)});
    for (std::size_t i = 0; i < Vakken.size(); ++i) velden.push_back({vakken[i].generator, Vakken[i]->text().toStdString()});
  }
  // Evaluated left to right: nothing to send, no receiver, or a receiver that declines lead to the
  // same message, and an unset receiver is not called.
  if (velden.empty() || !ontvangers_.NaarGenerator || !ontvangers_.NaarGenerator(drieD_, velden, 0.0))
    shell_.Fout(Tekst(2216));
}

void GebruikersBibliotheekVenster::closeEvent(QCloseEvent* e) {
  try {
    if (Gewijzigd(drieD_)) {
      // Closing is not held up by the outcome: a cancelled or failed save still ends in accept
      // below, and the flag in the settings then stays set.
      shell_.Waarschuwing(Tekst(2205));
      OpslaanClick();
    }
  } catch (const std::exception& ex) {
    BehandelFout(ex, shell_, FoutVorm::Stil);
  }
  const Model& m = document_.model();
  // Given in 2D when neither of the two stress checks is switched on in the model.
  if (!drieD_ && !m.SpanningsControleElastisch && !m.SpanningsControleEC5) shell_.Waarschuwing(Tekst(4131));
  e->accept();
}
