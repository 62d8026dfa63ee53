#include "barprops/ui/eigenschappenvenster.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "barprops/eigenschappentabel.h"
#include "barprops/ui/controlegegevensopenen.h"
#include "barprops/ui/eigenschappengrid.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/eigenschappenwerkboekknoppen.h"
#include "barprops/ui/eurocode3gegevensvenster.h"
#include "barprops/ui/kopieereigenschappenvenster.h"
#include "barprops/ui/kopieerpijl.h"
#include "checks/ontwerpcontrole.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/momentopname.h"
#include "model/tabellenopmaat.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/noodsluiting.h"
#include "windows/ui/okenheropen.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/wijzigingsvolger.h"

namespace {
// The bar-property windows that are open (not yet closed), for a change made elsewhere.
std::vector<EigenschappenVenster*>& OpenEigenschappenVensters() {
  static std::vector<EigenschappenVenster*> v;
  return v;
}
void VergeetEigenschappenVenster(const EigenschappenVenster* w) {
  auto& v = OpenEigenschappenVensters();
  v.erase(std::remove(v.begin(), v.end(), w), v.end());
}
}  // namespace

EigenschappenVenster::EigenschappenVenster(InvoerDocument& document, Shell& shell, QWidget* parent, const char* naam,
                                           std::string sectie)
    : QWidget(parent), document_(document), shell_(shell), sectie_(std::move(sectie)) {
  setObjectName(naam);
  setAttribute(Qt::WA_DeleteOnClose);
  OpenEigenschappenVensters().push_back(this);
  // Bars added or removed in another window (the bar table, a generator, a division) while
  // this one is open: its tables follow the bars there are now, once the model's tables are
  // at their counts again (a table still being edited may run ahead of them).
  connect(&document_, &InvoerDocument::ModelGewijzigd, this, [this] {
    const Model& m = model();
    if (getoondeStaven_ < 0 || m.Identiteit != opnameModel_ || m.AantalStaven == getoondeStaven_ ||
        !TabelBuitenMaat(m).empty())
      return;
    getoondeStaven_ = m.AantalStaven;
    VernieuwClick();
  });
}

EigenschappenVenster::~EigenschappenVenster() { VergeetEigenschappenVenster(this); }

Model& EigenschappenVenster::model() const { return document_.model(); }
Sessie& EigenschappenVenster::sessie() const { return document_.sessie(); }

std::string EigenschappenVenster::Tekst(int n) const {
  return TResourceLocalizer::Tekst(instellingen().TaalOffset, n);
}

void EigenschappenVenster::Veilig(const std::function<void()>& f) { VeiligUitvoeren(shell_, f); }

void EigenschappenVenster::Uitroep() {
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
}

// =========================================================================================
// Tables and choice lists
// =========================================================================================

void EigenschappenVenster::NeemGegevensOKOver(const std::function<void()>& schrijf) {
  if (opname_) {
    Model& m = model();
    // The copy holds the bar data as they were at opening; the write goes into it through
    // the model, whose own bar data wait aside meanwhile.
    opname_->PasToeOpKopie([&](Model& kopie) {
      const auto wissel = [&] {
        std::swap(m.StEig, kopie.StEig);
        std::swap(m.KnikEnKip2D, kopie.KnikEnKip2D);
        std::swap(m.OntwerpOptie, kopie.OntwerpOptie);
      };
      wissel();
      try {
        schrijf();
      } catch (...) {
        wissel();
        throw;
      }
      wissel();
    });
  }
  Veilig([this] { VulAlles(); });
}

EigenschappenGrid* EigenschappenVenster::VoegTabelToe(StringGrid* grid, std::unique_ptr<EigenschappenTabel> bron,
                                                           int soort, const char* undo, const char* redo,
                                                           std::vector<QWidget*>& onder) {
  auto* e = MaakEigenschappenGrid(this, grid, std::move(bron), soort, document_, shell_, undo, redo, onder);
  e->Gewijzigd = [this] {
    gewijzigd_ = true;
    shell_.Herteken();
  };
  e->Herladen = [this] { Veilig([this] { VulAlles(); }); };
  // The tables of all pages hold one row per bar and scroll together.
  QScrollBar* deze = grid->verticalScrollBar();
  for (EigenschappenGrid* ander : tabellen_) {
    QScrollBar* die = ander->Grid()->verticalScrollBar();
    connect(deze, &QScrollBar::valueChanged, die, [die](int v) {
      if (die->value() != v) die->setValue(v);
    });
    connect(die, &QScrollBar::valueChanged, deze, [deze](int v) {
      if (deze->value() != v) deze->setValue(v);
    });
  }
  tabellen_.push_back(e);
  return e;
}

EigenschappenGrid* EigenschappenVenster::TabelVanSoort(int soort) const {
  for (EigenschappenGrid* e : tabellen_)
    if (e->Soort() == soort) return e;
  return nullptr;
}

QPushButton* EigenschappenVenster::GelijkKnop(const char* naam, int soort, int kol, std::vector<QWidget*>& onder) {
  return MaakGelijkKnop(this, naam, kol, [this, soort, kol] { Veilig([&] { TabelVanSoort(soort)->GelijkKolom(kol); }); },
                        onder);
}

KopieerPijl* EigenschappenVenster::KolomPijl(const char* naam, int soort, int links, std::vector<QWidget*>& onder) {
  return MaakKolomPijl(
      this, naam, links,
      [this, soort, links](bool naarRechts) {
        Veilig([&] { TabelVanSoort(soort)->KopieerKolom(naarRechts ? links : links + 1, naarRechts ? links + 1 : links); });
      },
      onder);
}

QWidget* EigenschappenVenster::Pagina(StringGrid* grid, QWidget* paneel, const std::vector<QWidget*>& onder) {
  return BouwEigenschappenPagina(this, grid, paneel, onder, plaatsers_);
}

namespace {

// Typing while the choice list over a cell is open goes into the cell, never into the list
// (whose Enter would put its highlighted value in the cell instead): the list closes and
// the key opens the cell's editor with it.
class KeuzeLijstToetsen : public QObject {
 public:
  KeuzeLijstToetsen(QComboBox* lijst, StringGrid* grid) : QObject(lijst), lijst_(lijst), grid_(grid) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->text().isEmpty() || !k->text().front().isPrint() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
      return false;
    lijst_->hidePopup();
    lijst_->hide();
    grid_->setFocus();
    QKeyEvent kopie(QEvent::KeyPress, k->key(), k->modifiers(), k->text());
    QCoreApplication::sendEvent(grid_, &kopie);
    return true;
  }

 private:
  QComboBox* lijst_;
  StringGrid* grid_;
};

}  // namespace

QComboBox* EigenschappenVenster::MaakKeuzeLijst(StringGrid* grid, const char* naam, bool bijsnijden) {
  QComboBox* l = new QComboBox(grid->viewport());
  l->setObjectName(naam);
  l->setFocusPolicy(Qt::NoFocus);
  l->hide();
  l->view()->installEventFilter(new KeuzeLijstToetsen(l, grid));
  // The cell's own editor is not covered by the list.
  connect(grid, &StringGrid::EditorGeopend, l, &QWidget::hide);
  connect(grid, &StringGrid::CelGekozen, this, [this, l, grid](int kol, int rij) {
    l->hide();
    const int staaf = rij - 1;
    if (staaf < 1 || staaf > model().AantalStaven) return;
    const QStringList items = KeuzeItems(grid, kol, rij);
    if (items.isEmpty()) return;
    // Over the cell, one pixel larger on each side.
    l->clear();
    l->addItems(items);
    l->setCurrentIndex(-1);
    l->setProperty("kol", kol);
    l->setProperty("rij", rij);
    const QRect r = grid->visualRect(grid->model()->index(rij - grid->FixedRows(), kol - grid->FixedCols()));
    l->setParent(grid->viewport());
    l->setGeometry(r.adjusted(-1, -1, 1, 1));
    l->show();
  });
  connect(l, &QComboBox::activated, this, [this, l, grid, bijsnijden](int i) {
    Veilig([&] {
      const QString keuze = l->itemText(i);
      grid->Typ(l->property("kol").toInt(), l->property("rij").toInt(), bijsnijden ? keuze.trimmed() : keuze);
      l->hide();
    });
  });
  return l;
}

EigenschappenVenster::ControleKeuze EigenschappenVenster::MaakControleKeuze(
    QWidget* paneel, QVBoxLayout* v, const char* schakelaar, const char* groep, const std::vector<std::string>& modi,
    int knikTekst, std::function<int()> modusNu, int ec3, std::function<void(int modus)> controleGegevens) {
  ControleKeuze c;
  v->addWidget(EigenschappenNoot(Q(Tekst(436)), paneel, true));
  c.spanningen = new QCheckBox(Q(Tekst(785)), paneel);
  c.spanningen->setObjectName(schakelaar);
  v->addWidget(c.spanningen);
  c.groep = new QGroupBox(Q(Tekst(839)), paneel);
  c.groep->setObjectName(groep);
  c.modus = new QButtonGroup(this);
  auto* rv = new QVBoxLayout(c.groep);
  for (std::size_t i = 0; i < modi.size(); ++i) {
    auto* r = new QRadioButton(Q(modi[i]), c.groep);
    r->setObjectName(QString("%1Item%2").arg(groep).arg(i));
    c.modus->addButton(r, static_cast<int>(i));
    rv->addWidget(r);
  }
  v->addWidget(c.groep);
  c.knik = new QCheckBox(Q(Tekst(knikTekst)), paneel);
  c.knik->setObjectName("CheckBox9");
  v->addWidget(c.knik);
  c.label = new QLabel(paneel);
  c.label->setObjectName("Label30");
  c.editor = NietGebouwdeKnop("BitBtn25", "", paneel);
  connect(c.editor, &QPushButton::clicked, this, [this, modusNu, controleGegevens] { Veilig([&] { controleGegevens(modusNu()); }); });
  connect(c.editor, &QPushButton::clicked, this, [this, modusNu, ec3] {
    Veilig([&] {
      if (modusNu() == ec3) Eurocode3GegevensVenster::Open(document_, shell_, this, OntwerpModus::Staven);
    });
  });
  v->addWidget(c.label);
  v->addWidget(c.editor);
  return c;
}

QHBoxLayout* EigenschappenVenster::WerkboekRij(EigenschapBlad blad, const char* naar, const char* van, QWidget* ouder,
                                               std::vector<double>* poisson) {
  if (!werkboek_)
    werkboek_ = new EigenschappenWerkboekKnoppen(this, document_, shell_, [this] { Veilig([this] { WerkboekIngelezen(); }); });
  const auto [n, v] = werkboek_->Voeg(blad, naar, van, ouder, poisson);
  auto* rij = new QHBoxLayout();
  rij->addWidget(n);
  rij->addWidget(v);
  rij->addStretch(1);
  return rij;
}

void EigenschappenVenster::WerkboekIngelezen() {
  gewijzigd_ = true;
  VulAlles();
  shell_.Herteken();
}

// =========================================================================================
// Status line, buttons, size
// =========================================================================================

QHBoxLayout* EigenschappenVenster::MaakOnderregel(const char* paneel, const std::array<QLabel**, 3>& labels,
                                                       const std::array<const char*, 3>& namen) {
  auto* onder = new QHBoxLayout();
  auto* p = new QFrame(this);
  p->setObjectName(paneel);
  p->setFrameShape(QFrame::StyledPanel);
  auto* status = new QHBoxLayout(p);
  status->setSpacing(24);
  for (std::size_t i = 0; i < 3; ++i) {
    status_[i] = new QLabel(p);
    status_[i]->setObjectName(namen[i]);
    *labels[i] = status_[i];
    status->addWidget(status_[i]);
  }
  onder->addWidget(p);
  onder->addStretch(1);
  BitBtn1 = new QPushButton("&OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(Tekst(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  onder->addWidget(BitBtn1);
  onder->addWidget(BitBtn2);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(BitBtn2, &QPushButton::clicked, this, &EigenschappenVenster::AnnulerenClick);
  return onder;
}

void EigenschappenVenster::ZetStatus(const std::array<std::string, 3>& t) {
  for (std::size_t i = 0; i < 3; ++i) status_[i]->setText(Q(t[i]));
}

void EigenschappenVenster::PasMaatAan(const std::vector<StringGrid*>& volledig) {
  auto breed = [&volledig] {
    for (StringGrid* g : volledig) g->setMinimumWidth(g->VolledigeMaat(10).width());
  };
  breed();
  adjustSize();
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  // After scaling the fonts: the columns fit their headings again, and the window never
  // gets narrower than what shows those tables and the panels beside them.
  Koppen();
  for (const auto& p : plaatsers_) p();
  breed();
  // The scaling placed every control itself; the layouts place them again.
  for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
  layout()->activate();
  setMinimumSize(minimumSizeHint());
  resize(sizeHint().expandedTo(size()));
}

// =========================================================================================
// Other windows
// =========================================================================================

void EigenschappenVenster::OpenKopieVenster() {
  Veilig([this] {
    if (OpenVenster<KopieerEigenschappenVenster>()) return;
    auto* v = new KopieerEigenschappenVenster(document_, shell_, this);
    v->Vernieuwen = [venster = QPointer<EigenschappenVenster>(this)] {
      if (venster) venster->VernieuwClick();
    };
    v->Gekopieerd = [venster = QPointer<EigenschappenVenster>(this)](int bron, const std::vector<int>& doelen) {
      if (venster) venster->StavenGekopieerd(bron, doelen);
    };
    v->show();
  });
}

bool EigenschappenVenster::OntwerpDataGeweigerd(const Model& proef, bool drieD) {
  const OntwerpControle c = ControleerOntwerpData(proef, instellingen(), shell_);
  if (c == OntwerpControle::Geen) return false;
  Fout = true;
  if (c == OntwerpControle::Eurocode3)
    Eurocode3GegevensVenster::Open(document_, shell_, this, OntwerpModus::Staven);
  else
    OpenNaMislukteControle(this, document_, shell_, drieD, c == OntwerpControle::Eurocode5);
  return true;
}

// =========================================================================================
// Showing, Cancel, closing
// =========================================================================================

QMdiSubWindow* EigenschappenVenster::ToonVenster(QMdiArea* werkblad) {
  if (MenuItemAan) MenuItemAan(false);
  VolgWijzigingen();
  // No cell chosen: keys typed after the key that opened the window go into no cell.
  for (StringGrid* g : findChildren<StringGrid*>()) g->GeenHuidigeCel();
  return ToonEigenschappenVenster(this, werkblad, sectie_);
}

void EigenschappenVenster::VolgWijzigingen() {
  // The cells mark themselves (VoegTabelToe); the switches, the fields beside the tables and
  // the choice lists write the model too.
  std::vector<const QAbstractButton*> behalve{BitBtn1, BitBtn2,
                                              findChild<QAbstractButton*>("BitBtn3", Qt::FindDirectChildrenOnly)};
  for (const QAbstractButton* b : findChildren<QAbstractButton*>())
    if (b->property(HelpKnopEigenschap).toBool()) behalve.push_back(b);
  ::VolgWijzigingen(this, behalve, [this] { gewijzigd_ = true; });
}

void EigenschappenVenster::Herstel() {
  // Bars added or removed elsewhere while the window was open (a generator, the bar table,
  // a split): the copy holds the rows of the bars there were then, and putting it back
  // would leave bars without properties. The properties stay as they are.
  // A model that replaced the one the copy was taken of (a new job, a file read) keeps
  // what it has: the copy belongs to the model that is gone.
  if (model().Identiteit != opnameModel_) return;
  if (model().AantalStaven != opnameStaven_) {
    shell_.Waarschuwing(Tekst(9425));
  } else {
    opname_->Herstel(model());
  }
  HerstelSchakelaars();
  shell_.Herteken();
}

void EigenschappenVenster::OKClick() {
  Veilig([this] {
    if (OKUitvoeren()) SluitZonderVraag();
  });
}

bool EigenschappenVenster::OKEnGenereer(const Vervanging& v) {
  // 1. The OK without closing, checking the generated rows as generated.
  bool geaccepteerd = false;
  {
    vervanging_ = &v;
    struct Terug {
      const Vervanging*& v;
      ~Terug() { v = nullptr; }
    } terug{vervanging_};
    Fout = false;
    geaccepteerd = OKUitvoeren();
  }
  if (!geaccepteerd) return false;
  // 2. Written and shown; the copy for Cancel is the one taken at opening.
  gewijzigd_ = true;
  Fout = false;
  struct Vullen {
    EigenschappenVenster* venster;
    const std::set<int>& staven;
    ~Vullen() {
      venster->Veilig([this] {
        venster->NaGeneratie(staven);
        venster->VulAlles();
        venster->shell_.Herteken();
      });
    }
  } vullen{this, v.staven};
  v.schrijf(model());
  return true;
}

void EigenschappenVenster::PasVervangingToe(Model& proef) const {
  if (vervanging_ && vervanging_->schrijf) vervanging_->schrijf(proef);
}

const std::set<int>& EigenschappenVenster::VervangenStaven() const {
  static const std::set<int> geen;
  return vervanging_ && vervanging_->heleRijen ? vervanging_->staven : geen;
}

bool EigenschappenVenster::OKEnHeropen(const std::function<void()>& schrijf) {
  if (!OKUitvoeren()) return false;
  // The window has ended: whatever happens to the writing, it opens again on the model as
  // it is then, so that its Cancel gives back neither what OK took nor what was written.
  struct Heropenen {
    EigenschappenVenster* v;
    ~Heropenen() {
      v->Veilig([this] {
        v->NeemOpname();
        v->gewijzigd_ = false;
        v->Fout = false;
        v->VulAlles();
        v->shell_.Herteken();
      });
    }
  } heropenen{this};
  schrijf();
  return true;
}

bool EigenschappenVenster::OKEnHeropenOpen(const std::function<void()>& schrijf) {
  std::vector<QPointer<EigenschappenVenster>> open(OpenEigenschappenVensters().begin(),
                                                   OpenEigenschappenVensters().end());
  return OKEnHeropenGenest(open, schrijf);
}

void EigenschappenVenster::AnnulerenClick() {
  try {
    // Asked only when something was changed here; Enter keeps the window and its edits.
    if (gewijzigd_ && !shell_.VraagJaNeeStandaardNee(Tekst(4230), BoxSoort::Waarschuwing)) return;
    Herstel();
    SluitZonderVraag();
  } catch (const std::exception&) {
    const std::exception_ptr fout = std::current_exception();
    Veilig([&] { std::rethrow_exception(fout); });
    SluitZonderVraag();
  }
}

void EigenschappenVenster::SluitZonderVraag() {
  EmergencyClose = false;
  SluitEigenschappenVenster(this);
}

void EigenschappenVenster::closeEvent(QCloseEvent* e) {
  try {
    // 1. Closed other than by OK or a confirmed Cancel: the emergency close, which runs no
    //    checks and puts back what the window changed.
    if (EmergencyClose) {
      if (gewijzigd_ && !ZonderNoodvraag::Actief() &&
          !shell_.VraagJaNeeStandaardNee(Tekst(4430), BoxSoort::Waarschuwing)) {
        e->ignore();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
          QTimer::singleShot(0, sub, &QWidget::showMinimized);
        return;
      }
      Herstel();
    }
    EmergencyClose = true;
    // 2. The copy window goes with this window; the menu item, the position.
    if (auto* open = OpenVenster<KopieerEigenschappenVenster>()) open->close();
    if (MenuItemAan) MenuItemAan(true);
    VergeetEigenschappenVenster(this);
    QWidget* doel = qobject_cast<QMdiSubWindow*>(parentWidget());
    BewaarVensterPositie(doel ? doel : this, sectie_);
    NaSluiten();
  } catch (const std::exception&) {
    const std::exception_ptr fout = std::current_exception();
    Veilig([&] { std::rethrow_exception(fout); });
  }
  e->accept();
}
