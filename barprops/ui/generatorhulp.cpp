/*
 * Supports the windows that generate bar properties, above all in how a generation reaches the
 * model while a bar-property window may be open. GenereerViaEigenschappenVenster runs the
 * generation on a copy to collect its messages, then passes it to GenereerInEigenschappenVenster,
 * which writes through the open window of that model or straight into the model.
 * BeeindigEigenschappenVenster takes another way: it ends the window by its own OK and returns the
 * function that opens it again. The remaining helpers carry field texts between windows, place and
 * dress generator windows, and choose a section library file.
 */
#include "barprops/ui/generatorhulp.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include "barprops/ui/eurocode3gegevensvenster.h"
#include "barprops/ui/sectievoorbeeldvenster.h"
#include "barprops/ui/staafeigenschapgenerator2d.h"
#include "barprops/ui/staafeigenschapgenerator3d.h"
#include "barprops/ui/staafeigenschappenvenster2d.h"
#include "barprops/ui/staafeigenschappenvenster3d.h"
#include "barprops/ui/welvinggegevensvenster.h"
#include "core/shell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "sections/sectiebibliotheek.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

// Ends the open V through its OK. The result is a function that does nothing when no V is open,
// nullopt when OK was refused, and otherwise a function that opens a new V with the old page and
// callbacks. The caller must test for nullopt before going on.
template <class V>
std::optional<std::function<void()>> BeeindigVenster() {
  V* v = OpenVenster<V>();
  if (!v) return std::function<void()>([] {});
  QMdiArea* werkblad = nullptr;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(v->parentWidget())) werkblad = sub->mdiArea();
  const int pagina = v->TabbedNotebook1 ? v->TabbedNotebook1->currentIndex() : 0;
  // Taken before OKClick, because the old window may be gone when the returned function runs. That
  // function keeps bare pointers to the document and the shell, which must outlive it.
  auto menu = v->MenuItemAan;
  auto ingevoerd = v->Ingevoerd;
  Shell* shell = &v->shell();
  InvoerDocument* document = &v->document();
  v->Fout = false;
  v->OKClick();
  if (v->Fout || (OpenVenster<V>() == v && v->isVisible())) return std::nullopt;
  return std::function<void()>([=] {
    auto* n = new V(*document, *shell);
    n->MenuItemAan = menu;
    n->Ingevoerd = ingevoerd;
    n->Toon(werkblad);
    if (n->TabbedNotebook1 && n->TabbedNotebook1->isTabEnabled(pagina)) n->TabbedNotebook1->setCurrentIndex(pagina);
  });
}

}  // namespace

std::optional<std::function<void()>> BeeindigEigenschappenVenster(bool drieD) {
  return drieD ? BeeindigVenster<StaafEigenschappenVenster3D>() : BeeindigVenster<StaafEigenschappenVenster2D>();
}

bool GenereerInEigenschappenVenster(Model& m, bool drieD, const EigenschappenVenster::Vervanging& v) {
  EigenschappenVenster* venster = drieD ? static_cast<EigenschappenVenster*>(OpenVenster<StaafEigenschappenVenster3D>())
                                        : static_cast<EigenschappenVenster*>(OpenVenster<StaafEigenschappenVenster2D>());
  // The model is compared by address, so a window that shows another document is passed over and
  // the values go straight into m.
  if (venster && &venster->model() == &m) return venster->OKEnGenereer(v);
  v.schrijf(m);
  return true;
}

// Fields without an object name are left out, as the name is the key by which ZetVeldTeksten finds
// them again; lijst is left out too.
std::map<QString, QString> VeldTeksten(const QWidget* venster, const QLineEdit* lijst) {
  std::map<QString, QString> teksten;
  for (const QLineEdit* e : venster->findChildren<QLineEdit*>())
    if (e != lijst && !e->objectName().isEmpty()) teksten[e->objectName()] = e->text();
  return teksten;
}

void ZetVeldTeksten(QWidget* venster, const std::map<QString, QString>& teksten) {
  for (QLineEdit* e : venster->findChildren<QLineEdit*>())
    if (const auto it = teksten.find(e->objectName()); it != teksten.end()) e->setText(it->second);
}

bool KeuzeGeldt(const GeneratorKeuze& k, const Model& m, bool statisch) {
  return k.model == m.Identiteit && k.eenheden == m.Eenheden && k.statisch == statisch;
}

// A number below 1 ends the list, and duplicates merge: {3, 5, 3, 0, 7} gives {3, 5}.
std::set<int> GegenereerdeStaven(const std::vector<int>& lijst) {
  std::set<int> staven;
  for (const int s : lijst) {
    if (s < 1) break;
    staven.insert(s);
  }
  return staven;
}

void MeldGeneratieGeweigerd(Shell& shell) {
  if (instellingen().GeluidBoodschap) shell.Speel(Geluid::Uitroep);
  shell.Waarschuwing(TResourceLocalizer::Tekst(instellingen().TaalOffset, 9163));
}

// With no window open the returned connection is empty. Otherwise generator is the receiver, so Qt
// drops the connection by itself when the generator goes first.
QMetaObject::Connection VolgEigenschappenVenster(QWidget* generator, bool drieD) {
  QWidget* venster = drieD ? static_cast<QWidget*>(OpenVenster<StaafEigenschappenVenster3D>())
                           : static_cast<QWidget*>(OpenVenster<StaafEigenschappenVenster2D>());
  if (!venster) return {};
  return QObject::connect(venster, &QObject::destroyed, generator, &QWidget::close);
}

std::optional<int> GenereerViaEigenschappenVenster(
    Model& m, bool drieD, Shell& shell, BereikWeigering weigering,
    const std::function<std::vector<std::string>(Model&, int&, std::set<int>*)>& genereer, std::set<int>* staven) {
  // 1. Every value and both numbers checked on a trial copy: every refusal is said.
  Model proef = m;
  int aantal = 0;
  std::set<int> geschreven;
  // genereer runs twice, here on proef and later on the model to be written, so it must give the
  // same result from the same input and write only through its Model argument.
  const std::vector<std::string> fouten = genereer(proef, aantal, &geschreven);
  const bool alsFout = weigering == BereikWeigering::FoutSchrijftNiets;
  for (const std::string& f : fouten) {
    if (instellingen().GeluidBoodschap) shell.Speel(Geluid::Uitroep);
    if (alsFout)
      shell.Fout(f);
    else
      shell.Waarschuwing(f);
  }
  // With FoutSchrijftNiets one message is enough to stop. Otherwise the messages are warnings:
  // with bars 1 and 2 written on the copy the generation goes on, with none written it ends.
  if (!fouten.empty() && (alsFout || geschreven.empty())) return std::nullopt;
  // 2. Written through the bar-property window, whose OK checks these bars with the values
  //    they get (not a value written before, that this generation replaces; the others are
  //    its own OK's to check).
  EigenschappenVenster::Vervanging generatie{geschreven, [&](Model& p) {
    int n = 0;
    genereer(p, n, nullptr);
  }};
  generatie.heleRijen = false;
  if (!GenereerInEigenschappenVenster(m, drieD, generatie)) {
    MeldGeneratieGeweigerd(shell);
    return std::nullopt;
  }
  // Filled only on success, so after a refusal the caller's set is as it was.
  if (staven) *staven = std::move(geschreven);
  return aantal;
}

void MaakGeneratieKnoppen(QWidget* generator, QBoxLayout* kolom, QPushButton*& genereer, QPushButton*& sluit) {
  const int off = instellingen().TaalOffset;
  auto* knoppen = new QHBoxLayout();
  knoppen->addStretch(1);
  genereer = new QPushButton(Q(TResourceLocalizer::Tekst(off, 429)), generator);
  genereer->setObjectName("BitBtn1");
  genereer->setDefault(true);
  genereer->setAutoDefault(true);
  sluit = new QPushButton(Q(TResourceLocalizer::Tekst(off, 364)), generator);
  sluit->setObjectName("BitBtn2");
  knoppen->addWidget(genereer);
  knoppen->addWidget(sluit);
  kolom->addLayout(knoppen);
}

// The order matters: the natural size is set first, scaling follows, and the resize then keeps the
// window at least at its size hint before the stored position is applied.
void PlaatsBereikGenerator(QWidget* generator, const char* sectie) {
  EnterKiestStandaardKnop(generator);
  generator->adjustSize();
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(generator, oudeBreedte);
  generator->resize(generator->sizeHint().expandedTo(generator->size()));
  HerstelVensterPositie(generator, sectie);
}

void OpenGeneratorMetBibliotheek(InvoerDocument& document, Shell& shell) {
  Model& m = document.model();
  m.StEig.EC3DataAanwezig = true;
  if (m.ProgrammaModus == "Kalvo3D")
    StaafEigenschapGenerator3D::Open(document, shell)->BibliotheekClick();
  else
    StaafEigenschapGenerator2D::Open(document, shell)->BibliotheekClick();
}

void VernieuwOntwerpGegevensVensters() {
  if (auto* e = OpenVenster<Eurocode3GegevensVenster>()) e->InitierenWaarden();
  if (auto* w = OpenVenster<WelvingGegevensVenster>()) w->InitierenWaarden();
}

QWidget* HoofdVensterWidget() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(w)) return w;
  return nullptr;
}

void ToonGenerator(QWidget* generator, bool drieD) {
  ToonOpScherm(generator);
  const QWidget* tabel = drieD ? static_cast<QWidget*>(OpenVenster<StaafEigenschappenVenster3D>())
                               : static_cast<QWidget*>(OpenVenster<StaafEigenschappenVenster2D>());
  if (tabel) ZetNaast(generator, tabel);
}

// Lines the headings up with the text in the list: an edit field that starts at x = 3 gives them a
// left margin of 4.
void KoppenBovenLijst(const QComboBox* lijst, std::initializer_list<QLabel*> koppen) {
  QStyleOptionComboBox optie;
  optie.initFrom(lijst);
  // The style draws the text one pixel into the edit field.
  const int inspringing =
      lijst->style()->subControlRect(QStyle::CC_ComboBox, &optie, QStyle::SC_ComboBoxEditField, lijst).left() + 1;
  for (QLabel* l : koppen) l->setContentsMargins(inspringing, 0, 0, 0);
}

QString KiesSectieBibliotheek(QWidget* ouder, int titel) {
  Instellingen& in = instellingen();
  const int off = in.TaalOffset;
  // The filter text holds the description and the pattern: "Sections library (*.Section)|*.Section".
  std::string filter = TResourceLocalizer::Tekst(off, 1113);
  // Cut at the bar, that example becomes "Sections library (*.Section)", and Qt reads the pattern
  // from the parentheses. Without a bar, find gives npos and the text stays whole.
  filter = filter.substr(0, filter.find('|'));
  QFileDialog d(ouder, Q(TResourceLocalizer::Tekst(off, titel)), Q(in.SectionsDirectory), Q(filter));
  d.setObjectName("OpenDialog1");
  // The preview is placed beside the widget d, which would not be on screen if a native dialog
  // took its place.
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  d.setFileMode(QFileDialog::ExistingFile);
  auto* voorbeeld = new SectieVoorbeeldVenster(&d);
  QObject::connect(&d, &QFileDialog::currentChanged, voorbeeld,
                   [voorbeeld](const QString& pad) { voorbeeld->ToonBestand(pad.toStdString()); });
  voorbeeld->ToonNaast(&d);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  const QString pad = d.selectedFiles().front();
  in.SectionsDirectory = QFileInfo(pad).absolutePath().toStdString() + "/";
  SchrijfSectionsDirectory(in);
  return pad;
}

bool OpenStaalWebpagina(Shell& shell) {
  const int off = instellingen().TaalOffset;
  const std::string adres = LeesWaarde("Internet", "SteelSectionsAddress", "");
  // The address is opened by the desktop, never through a shell.
  if (!adres.empty() && QDesktopServices::openUrl(QUrl::fromUserInput(Q(adres)))) return true;
  shell.Fout(TResourceLocalizer::Tekst(off, 1121));
  return false;
}

// daarna runs after the filtering, so it finds the filtered text in the field; it may be empty.
void FilterGetalVeld(QLineEdit* veld, std::function<void()> daarna) {
  QObject::connect(veld, &QLineEdit::textEdited, veld, [veld, daarna](const QString& t) {
    std::string s = t.toStdString();
    FilterReeelGetal(s);
    if (Q(s) != t) veld->setText(Q(s));
    if (daarna) daarna();
  });
}

// The unit goes into column 2 of the grid's last row, so call this after that row is filled and
// before the next is begun.
void EenheidAchter(QGridLayout* rooster, const QString& eenheid) {
  if (eenheid.isEmpty()) return;
  rooster->addWidget(new QLabel(eenheid, rooster->parentWidget()), rooster->rowCount() - 1, 2);
}

// The timer is a child of the button and ends with it. An unset property reads as false, so the
// first tick, after one second, turns the text red and the next one blue.
void LaatKnipperen(QPushButton* knop) {
  auto* klok = new QTimer(knop);
  klok->setObjectName("Timer1");
  QObject::connect(klok, &QTimer::timeout, knop, [knop] {
    const bool rood = knop->property("rood").toBool();
    knop->setProperty("rood", !rood);
    knop->setStyleSheet(rood ? "color: blue;" : "color: red;");
  });
  klok->start(1000);
}
