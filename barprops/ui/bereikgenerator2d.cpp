/*
 * Builds and runs the small tool window that fills one group of values into a range of bars, with
 * one class serving stresses, shear and reinforcement. The kind is fixed at construction and
 * decides the captions, the fields in use, the settings section and the tab shown afterwards. The
 * constructor fills the fields with defaults for the model. GenereerClick then collects the texts
 * and lets GenereerBereik2D work on them through the bar-property window.
 */
#include "barprops/ui/bereikgenerator2d.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>
#include <set>

#include "barprops/staafeigenschappen2d.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/generatorhulp.h"
#include "barprops/ui/staafeigenschappenvenster2d.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "model/model.h"
#include "numbers/format.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"

std::string BereikGenerator2D::Tekst(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

// Keys the stored window position by kind. The constructor and closeEvent must both get the name
// from here, otherwise a position saved on closing is not the one used on opening.
const char* BereikGenerator2D::Sectie() const {
  switch (soort_) {
    case BereikSoort::Spanningen: return "Form73";
    case BereikSoort::Dwarskracht: return "Form78";
    case BereikSoort::Wapening: break;
  }
  return "Form92";
}

// The lookup goes by class, not by kind, so opening one kind also closes a generator of another.
// The window deletes itself on close, so the returned pointer must not be kept beyond that.
BereikGenerator2D* BereikGenerator2D::Open(InvoerDocument& document, Shell& shell, BereikSoort soort) {
  SluitOpenVenster<BereikGenerator2D>();
  auto* g = new BereikGenerator2D(document, shell, HoofdVensterWidget(), soort);
  ToonGenerator(g, false);
  return g;
}

// The kind is compared because the lookup finds a generator of whatever kind is open; one that
// serves another tab stays.
void BereikGenerator2D::Sluit(BereikSoort soort) {
  if (auto* g = OpenVenster<BereikGenerator2D>(); g && g->soort_ == soort) SluitOpenVenster<BereikGenerator2D>();
}

BereikGenerator2D::BereikGenerator2D(InvoerDocument& document, Shell& shell, QWidget* eigenaar, BereikSoort soort)
    : QWidget(eigenaar, soort == BereikSoort::Wapening ? Qt::WindowFlags(Qt::Tool) : Qt::Tool | Qt::WindowStaysOnTopHint),
      document_(document), shell_(shell),
      soort_(soort), rijen_(this, instellingen().TaalOffset) {
  // Paired with MeldGesloten in the destructor; between the two calls the window can be found
  // through OpenVenster.
  MeldOpen(this);
  setAttribute(Qt::WA_DeleteOnClose);
  const Model& m = model();
  const TEenheden& e = m.Eenheden;
  // Only the length unit follows the second unit choice: units {1, 4} give "mm" and so "[mm3]" for
  // a section modulus, {1, 1} gives "[m3]". The stress unit depends on the system alone.
  const bool SI = e[0] == 1, mm = SI && (e[1] == 2 || e[1] == 4);
  const std::string lengte = SI ? (mm ? "mm" : "m") : (e[1] == 2 ? "ft" : "in");
  const std::string spanning = SI ? "[N/mm2]" : "[lb/in2]";
  auto* v = new QVBoxLayout(this);
  auto* g = new QGridLayout();
  v->addLayout(g);
  const bool dwars = soort == BereikSoort::Dwarskracht;
  const auto tekst = [](const std::string& t) { return Veld{[t] { return QVariant(Q(t)); }, {}}; };
  // The proposed range is the whole model, from bar 1 to the last bar.
  rijen_.Maak({{.naam = "MaskEdit3", .soort = VeldSoort::Invoer, .tekst = dwars ? 944 : 1139,
                .veld = tekst(StrInt(1, 3)), .bijschriftNaam = "Label5"},
               {.naam = "MaskEdit4", .soort = VeldSoort::Invoer, .tekst = dwars ? 945 : 1140,
                .veld = tekst(StrInt(m.AantalStaven, 3)), .bijschriftNaam = "Label6"}});
  rijen_.Plaats(g, {"MaskEdit3", "MaskEdit4"});
  MaskEdit3 = rijen_.Vak<QLineEdit>("MaskEdit3");
  MaskEdit4 = rijen_.Vak<QLineEdit>("MaskEdit4");

  // The values: a field with its unit after it, or a list to pick from or type in.
  auto veld = [&](int i, const char* naam, int kop, const std::string& eenheid) {
    rijen_.Maak({.naam = naam, .soort = VeldSoort::Invoer, .tekst = kop});
    rijen_.Plaats(g, {naam});
    EenheidAchter(g, Q(eenheid));
    // The slot number ties a field to its default and to its place in BereikInvoer, both indexed
    // alike, so renumbering a field here changes which quantity it means.
    Velden[static_cast<std::size_t>(i)] = rijen_.Vak<QLineEdit>(naam);
  };
  auto keuze = [&](int i, const char* naam, int kop, const std::string& eenheid, std::vector<std::string> items) {
    rijen_.Maak({.naam = naam, .soort = VeldSoort::Bewerkbaar, .tekst = kop, .keuzeVast = std::move(items),
                 .bijschriftAchter = eenheid.empty() ? std::string() : " " + eenheid});
    rijen_.Plaats(g, {naam});
    auto* c = rijen_.Vak<QComboBox>(naam);
    // Storing the line edit inside the list lets picked and typed values be read back in the same
    // way as a plain field.
    Velden[static_cast<std::size_t>(i)] = c->lineEdit();
    return c;
  };
  switch (soort) {
    case BereikSoort::Spanningen: {
      setObjectName("TForm73");
      setWindowTitle(Q(Tekst(1256)));
      setToolTip(Q(Tekst(1256)));
      // The timber check changes the captions of the two limit stresses only; the slots stay the
      // same.
      const bool hout = m.SpanningsControleEC5;
      veld(0, "MaskEdit1", 1257, "[" + lengte + "3]");
      veld(1, "MaskEdit2", 1258, "[" + lengte + "3]");
      veld(2, "MaskEdit5", hout ? 859 : 857, spanning);
      veld(3, "MaskEdit6", hout ? 860 : 858, spanning);
      break;
    }
    // Shear uses two of the four slots. The other two stay null, which is why the loops over
    // Velden test each pointer.
    case BereikSoort::Dwarskracht:
      setObjectName("TForm78");
      setWindowTitle(Q(Tekst(962)));
      setToolTip(Q(Tekst(963)));
      veld(0, "MaskEdit1", 861, "[-]");
      veld(1, "MaskEdit2", 964, "[-]");
      break;
    case BereikSoort::Wapening:
      setObjectName("TForm92");
      setWindowTitle(Q(Tekst(1138)));
      // The caption "concrete / fck [N/mm2]": the class and its strength name before the unit.
      ComboBox1 = keuze(0, "ComboBox1", 1141, "/ " + Tekst(1144) + " " + spanning,
                        {"15", "20", "25", "30", "35", "37", "45", "50", "55", "60", "67", "75", "85", "95", "105"});
      ComboBox2 = keuze(1, "ComboBox2", 1143, "/ " + Tekst(1145) + " " + spanning, {"220", "400", "500"});
      veld(2, "MaskEdit2", 803, "[" + lengte + "]");
      veld(3, "MaskEdit6", 804, "[" + lengte + "]");
      break;
  }
  // Runs after the switch, since the defaults can only be put in fields that exist by then.
  const auto standaard = BereikStandaard(m, soort, instellingen().TaalOffset);
  for (std::size_t i = 0; i < Velden.size(); ++i)
    if (Velden[i]) Velden[i]->setText(Q(standaard[i]));

  MaakGeneratieKnoppen(this, v, BitBtn1, BitBtn2);
  connect(BitBtn1, &QPushButton::clicked, this, &BereikGenerator2D::GenereerClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  // The connection is kept as a member and ties this window to the bar-property window it writes
  // through.
  volg_ = VolgEigenschappenVenster(this, false);
  PlaatsBereikGenerator(this, Sectie());
}

BereikGenerator2D::~BereikGenerator2D() { MeldGesloten(this); }

// Reads the fields, generates through the bar-property window, shows the matching tab, redraws and
// closes. The whole run sits inside VeiligUitvoeren.
void BereikGenerator2D::GenereerClick() {
  VeiligUitvoeren(shell_, [this] {
    Model& m = model();
    const int off = instellingen().TaalOffset;
    // The texts go on unparsed, so number checks are left to the generation. Slots without a field
    // keep an empty text.
    BereikInvoer in{MaskEdit3->text().toStdString(), MaskEdit4->text().toStdString(), {}};
    for (std::size_t i = 0; i < Velden.size(); ++i)
      if (Velden[i]) in.waarden[i] = Velden[i]->text().toStdString();
    // A refused value is said and not written; the others are, and the window closes. Only
    // a generation that wrote nothing for a refusal keeps the window, for the correction.
    bool geweigerd = false;
    const std::optional<int> aantal = GenereerViaEigenschappenVenster(
        m, false, shell_, BereikWeigering::WaarschuwingSchrijftDeRest, [&](Model& p, int& n, std::set<int>* staven) {
          // A refusal is remembered across calls with the "or", so a later call without messages
          // does not wipe out an earlier one.
          std::vector<std::string> f = GenereerBereik2D(p, soort_, in, off, n, staven);
          geweigerd = geweigerd || !f.empty();
          return f;
        });
    // Without a count the window stays open with its texts untouched, ready for correction.
    if (!aantal) return;
    if (auto* w = OpenVenster<StaafEigenschappenVenster2D>()) {
      const int pagina = soort_ == BereikSoort::Spanningen    ? PaginaSpanningen
                         : soort_ == BereikSoort::Dwarskracht ? PaginaDwarskracht
                                                              : PaginaWapening;
      // The tab is switched only when it is enabled; the generated values do not depend on it.
      if (w->TabbedNotebook1->isTabEnabled(pagina)) w->TabbedNotebook1->setCurrentIndex(pagina);
    }
    shell_.Herteken();
    // Zero bars without any refusal would otherwise end silently, because no warning has been
    // given in that case.
    if (*aantal == 0 && !geweigerd)
      shell_.Informatie(EigenTekst(off, "Geen staaf kreeg waarden; er is niets gegenereerd.",
                                   "No beam received values; nothing has been generated.",
                                   "Kein Balken erhielt Werte; es wurde nichts generiert."));
    close();
  });
}

// Runs for the Close button and for the close after a generation alike, so the position is stored
// either way.
void BereikGenerator2D::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, Sectie());
  e->accept();
}
