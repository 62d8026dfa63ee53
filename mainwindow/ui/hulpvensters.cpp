#include "mainwindow/ui/hulpvensters.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMetaObject>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

#include "mainwindow/hulp.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/hulpopener.h"
#include "mainwindow/ui/mogelijkhedenvenster.h"
#include "mainwindow/ui/startvenster.h"
#include "mainwindow/ui/systeeminfovenster.h"
#include "mainwindow/ui/tipvandedag.h"
#include "mainwindow/ui/versiecontrole.h"
#include "mainwindow/ui/wijzigingenvenster.h"
#include "mainwindow/venstertabel.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/doorzichtigehint.h"
#include "windows/ui/vensterhulp.h"

const std::vector<std::pair<const char*, const char*>>& HulpOnderwerpItems() {
  static const std::vector<std::pair<const char*, const char*>> items = {
      {"Keuzetypeberekening1", "TypeOfCalculation"},
      {"Invoeraantalbasisbelastingencombinaties1", "DefineLoadCases"},
      {"NumeriekeInvoerCoordinaten2D", "InputCoordinatesNum2D"},
      {"NumeriekInvoerStaven2D", "InputBeams2D"},
      {"GrafischeInvoerGeometrie", "GraphicalInputGeometry2D"},
      {"OPTIESgrafischeweergave2D1", "ViewingOptionsGeometry2D"},
      {"InputBeamConnections2D", "InputBeamProperties2D"},
      {"InvoerSupportsNum2D", "InputSupportsNum2D"},
      {"InvoerStaafverbindingen2D", "InputBeamConnections2D"},
      {"NUMERIEKEinvoerexcentriciteiten2D", "InputEccentricsNum2D"},
      {"InvoerKnoopbelastingen2D", "InputNodalLoads2D"},
      {"InvoerStaafbelastingen2D", "InputBeamLoads2D"},
      {"Uitvoermogelijkheden2D", "Output2D"},
      {"Berekeningeigenfrequenties1", "EigenFrequencies2D"},
      {"Berekeningplastischemomenten1", "PlasticHinges"},
      {"Berekeninginvloedslijnen2D1", "InfluenceLines2D"},
      {"BerekeningunitychecksElastisch2D1", "Elastisch_2D"},
      {"BerekeningunitychecksEurocode3saat1", "Eurocode3_2D"},
      {"BerekeningunitychecksEurocode52D1", "Eurocode5_2D"},
      {"Gebruikontwerpoptie2D1", "DesignEurocode3_2D"},
      {"NUMERIEKEinvoer3D1", "InputCoordinatesNum3D"},
      {"NUMERIEKEinvoerstaven3D1", "InputBeamsNum3D"},
      {"GRAFISCHEInvoergeometrie3D1", "InputGraphicsGeometry3D"},
      {"OPTIESgrafischeweergave3D1", "ViewingOptionsGeometry3D"},
      {"NUMERIEKEinvoerstaafeigenschappen3D1", "NumericalInputBeamproperties3D"},
      {"NUMERIEKEinvoeropleggingen3D1", "NumericalInputSupports3D"},
      {"NUMERIEKEinvoeraardstaafaansluitingen3D1", "NumericalInputBeamConnections3D"},
      {"InvoerKnoopbelastingen3D1", "InputNodalLoads3D"},
      {"InvoerStaafbelastingen3D1", "InputBeamLoads3D"},
      {"Uitvoermogelijkheden3D1", "OutputPossibilities3D"},
      {"BerekeningunitychecksElastisch3D1", "Elastisch_3D"},
      {"BerekeningunitychecksEurocode33D1", "Eurocode3_3D"},
      {"BerekeningunitychecksEurocode53D1", "Eurocode5_3D"},
      {"Gebruikontwerpoptie3D1", "DesignEurocode3_3D"},
      // Shown without an action in the original; here they open their pages as well.
      {"Draganddragmogelijkheden1", "DragAndDrop"},
      {"Gebruikvanhulpinhetprogramma1", "HelpCapabilities"},
  };
  return items;
}

QString HulpOnderdeelVan(const QWidget* w) {
  QString onderdeel;
  if (w && w->metaObject()->indexOfMethod("HelpOnderdeel()") >= 0)
    QMetaObject::invokeMethod(const_cast<QWidget*>(w), "HelpOnderdeel", Qt::DirectConnection,
                              Q_RETURN_ARG(QString, onderdeel));
  return onderdeel;
}

namespace {

/// The form name of widget `w` in the window table: its objectName, else the form name of
/// the one row of its class (a window whose objectName is a name of its own, as the report
/// editor's "EditForm").
std::string VormNaamVan(const QWidget* w) {
  const std::string naam = w->objectName().toStdString();
  if (ZoekVensterRegel(naam)) return naam;
  const VensterRegel* rij = nullptr;
  for (const VensterRegel& r : VensterRegels())
    if (std::string_view(r.klasse) == w->metaObject()->className()) {
      if (rij) return naam;  // a class of more rows: its objectName tells them apart
      rij = &r;
    }
  return rij ? rij->naam : naam;
}

}  // namespace

int HulpContextVan(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    const std::string naam = VormNaamVan(p);
    const std::optional<HulpOnderwerp> eigen = VensterHulp(naam);
    if (!eigen) continue;
    const std::string onderdeel = HulpOnderdeelVan(p).toStdString();
    const std::optional<HulpOnderwerp> deel = onderdeel.empty() ? eigen : VensterHulp(naam, onderdeel);
    return (deel ? *deel : *eigen).Nummer();
  }
  return 0;
}

namespace {

void ToonHulpVan(QWidget* w, Shell& shell) {
  ToonHelpContext(HulpContextVan(w), instellingen().TaalKeuzeNr, HulpOpenen(shell), shell);
}

/// F1 opens the help of where it is pressed: on a highlighted menu item the topic of its
/// context number (the menus close first), in a window the topic of that window
/// (HulpContextVan), elsewhere the start page. Windows of their own and dialogs get it as
/// well as the children of the workspace, which the help command's shortcut reached alone.
/// F1 with Ctrl, Alt or Shift is left to the windows. It answers the Help buttons' questions
/// (HelpVraag) too: the page of their topic or the help of their window.
class HulpToetsFilter : public QObject {
 public:
  explicit HulpToetsFilter(HoofdVenster* hv) : QObject(hv), hv_(hv) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == HelpVraag::Type()) return BeantwoordVraag(o, static_cast<HelpVraag*>(e));
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_F1 || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return false;  // the window system's own object: the widget gets the key next
    int context = 0;
    auto* menu = qobject_cast<QMenu*>(w);
    if (menu) {
      if (!menu->activeAction()) return false;
      context = menu->activeAction()->property("HelpContext").toInt();
      if (context <= 0) return false;
    }
    // The key reaches the filter as a key press instead of the help command's shortcut.
    e->accept();
    if (e->type() == QEvent::KeyPress) {
      if (menu) {
        while (QWidget* p = QApplication::activePopupWidget()) p->close();
        ToonHelpContext(context, instellingen().TaalKeuzeNr, HulpOpenen(hv_->shell()), hv_->shell());
      } else {
        ToonHulpVan(w, hv_->shell());
      }
    }
    return true;
  }

 private:
  bool BeantwoordVraag(QObject* o, HelpVraag* vraag) {
    vraag->accept();
    switch (vraag->soort()) {
      case HelpVraag::Soort::Probe:
        break;
      case HelpVraag::Soort::Onderwerp:
        ToonHelpContext(vraag->onderwerp().Nummer(), instellingen().TaalKeuzeNr, HulpOpenen(hv_->shell()),
                        hv_->shell());
        break;
      case HelpVraag::Soort::Venster:
        ToonHulpVan(qobject_cast<QWidget*>(o), hv_->shell());
        break;
    }
    return true;
  }

  HoofdVenster* hv_;
};

}  // namespace

void RegistreerHulpVensters(HoofdVenster& f) {
  HoofdVenster* hv = &f;
  for (const auto& [item, context] : MenuHelpContexten())
    if (QAction* a = f.Actie(item)) a->setProperty("HelpContext", context);
  for (const auto& item : HulpOnderwerpItems())
    if (QAction* a = f.Actie(item.first)) a->setProperty("HelpContext", 732);
  qApp->installEventFilter(new HulpToetsFilter(hv));
  for (const char* n : {"HulpIndex1", "ToolButton17"})
    f.ZetOpdracht(n,
                  [hv] { ToonHelpContext(0, instellingen().TaalKeuzeNr, HulpOpenen(hv->shell()), hv->shell()); });
  for (const auto& [item, pagina] : HulpOnderwerpItems()) {
    const std::string p = pagina;
    f.ZetOpdracht(item, [hv, p] {
      ToonHelpPagina(p, instellingen().TaalKeuzeNr, HulpOpenen(hv->shell()), hv->shell());
    });
  }
  f.ZetOpdracht("Info1", [hv] {
    StartVenster::Open(
        hv->shell(), [hv] { hv->Voorbeeldinitialiseren2Click(); },
        [hv] {
          QAction* a = hv->Actie("Checkfornewerversion1");
          if (a && a->isEnabled()) a->trigger();
        },
        hv);
  });
  f.ZetOpdracht("Veranderingen1", [hv] { WijzigingenVenster::Open(hv->werkblad()); });
  // The operating system's own system-information program is Windows's: the built-in
  // window always.
  f.ZetOpdracht("Systeeminfo1", [hv] { SysteemInfoVenster::Open(hv->werkblad()); });
  f.ZetOpdracht("Mogelijkheden1", [hv] { MogelijkhedenVenster::Open(hv->werkblad()); });
  f.ZetOpdracht("Tipvandedag1", [hv] {
    TipVanDeDag tip;
    tip.TipFile = TResourceLocalizer::Tekst(instellingen().TaalOffset, 267);
    tip.TaalKeuze = instellingen().TaalKeuzeNr - 1;
    tip.Execute(hv->shell(), hv);
  });
}

void ToonStartVensterBijStart(HoofdVenster& f) {
  if (!f.AboutBoxCreate || f.document().sessie().VanafCommandLine) return;
  // Not after the version check found a newer version: its own window says so.
  if (const auto* c = f.findChild<VersieControleur*>("VersieControleur"); c && c->NieuweVersieBeschikbaar) return;
  f.AboutBoxCreate = false;
  if (QAction* a = f.Actie("Info1")) a->trigger();
}

void ToonTipBijStart(HoofdVenster& f) {
  if (!instellingen().TipsOfTheDay) return;
  if (QAction* a = f.Actie("Tipvandedag1")) a->trigger();
}

void ZetDoorzichtigeHints(HoofdVenster& f) {
  // dcHintEx1 of the main window: a yellow tint over the screen, red bold text.
  auto* h = new DoorzichtigeHint(&f);
  h->Transparent = true;
  h->SetTransparency(20);
  h->TranspColor = Qt::yellow;
  QFont font("Times New Roman");
  font.setPixelSize(15);
  font.setBold(true);
  h->Font = font;
  h->FontColor = Qt::red;
  h->SetEnabled(true);
}
