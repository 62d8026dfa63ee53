/*
 * Connects the windows that make cross-sections with the places that use them: the design-list
 * composer, the bar-property generators, the 2D properties window and the bars themselves. The
 * section windows get a set of callbacks that look up their target among the open windows at the
 * moment of the call, so no pointer to a target is kept. The open functions replace an earlier
 * window of the same kind, and VerbindSectieKnoppen ties them to an opener's buttons and closing.
 * A section dropped on a bar takes another path: it is copied into a generation record, checked
 * and then written to the model.
 */
#include "barprops/ui/sectieoverdracht.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "barprops/ontwerplijstsamenstelling.h"
#include "barprops/staafeigenschapgenerator.h"
#include "barprops/ui/eigenschappenvenster.h"
#include "barprops/ui/ontwerplijstsamensteller.h"
#include "barprops/ui/staafeigenschapgenerator2d.h"
#include "barprops/ui/staafeigenschapgenerator3d.h"
#include "barprops/ui/staafeigenschappenvenster2d.h"
#include "core/shell.h"
#include "model/model.h"
#include "sections/ui/gebruikersbibliotheekvenster2d.h"
#include "sections/ui/gebruikersbibliotheekvenster3d.h"
#include "sections/ui/samengesteldedoorsnedevenster.h"
#include "sections/ui/sectieontvangers.h"
#include "sections/ui/veelhoekdoorsnedevenster.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

/// The open design-list composer of that dimension (the composers are found among the
/// windows shown), or null.
OntwerpLijstSamensteller* SoSamensteller(bool drieD) {
  // Qt also lists hidden top-level windows, so a composer that is closed but not yet deleted is
  // passed over by the visibility test.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    auto* s = qobject_cast<OntwerpLijstSamensteller*>(w);
    if (s && s->DrieD() == drieD) return s;
  }
  return nullptr;
}

/// Closes (with its own closing) a section window that `opener` owns.
void SoSluitEigen(QWidget* venster, const QWidget* opener) {
  // The parent test spares a section window that belongs to another opener.
  if (venster && venster->parentWidget() == opener) venster->close();
}

/// Closes the section windows of an opener before it goes.
class SoSluitFilter : public QObject {
 public:
  // The opener is also the QObject parent, so the filter is deleted together with it.
  explicit SoSluitFilter(QWidget* opener) : QObject(opener), opener_(opener) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    // Children deleted along with their parent get no close event, so they are closed here while
    // the opener still exists. The event itself is passed on.
    if (o == opener_ && e->type() == QEvent::Close) {
      SoSluitEigen(OpenVenster<GebruikersBibliotheekVenster2D>(), opener_);
      SoSluitEigen(OpenVenster<GebruikersBibliotheekVenster3D>(), opener_);
      SoSluitEigen(OpenVenster<SamengesteldeDoorsnedeVenster>(), opener_);
      SoSluitEigen(OpenVenster<VeelhoekDoorsnedeVenster>(), opener_);
    }
    return false;
  }

 private:
  QWidget* opener_;
};

QWidget* SoToon(QWidget* nieuw) {
  ToonOpScherm(nieuw);
  return nieuw;
}

}  // namespace

// The callbacks capture nothing, so they stay usable when a target window is closed or reopened
// between two calls.
SectieOntvangers SectieOntvangersVanEigenschappen() {
  SectieOntvangers o;
  o.SamenstellerOpen = [](bool drieD) { return SoSamensteller(drieD) != nullptr; };
  o.NaarSamensteller2D = [](const std::vector<TNodeData2D>& rijen, bool vervangen,
                                            const std::vector<double>& uitVlak) {
    OntwerpLijstSamensteller* s = SoSamensteller(false);
    if (!s) return;
    std::vector<SamenstelRij> nieuw;
    for (std::size_t i = 0; i < rijen.size(); ++i) {
      const TNodeData2D& d = rijen[i];
      SamenstelRij r;
      r.Naam = d.BeschrijvingProfiel;
      // The values go by position. `uitVlak` may be shorter than `rijen`: with three rows and two
      // values the third row gets 0.0.
      r.Waarden = {d.Oppervlak, d.Traagheidsmoment, d.WSTBoven, d.WSTOnder, 1.0, i < uitVlak.size() ? uitVlak[i] : 0.0};
      nieuw.push_back(std::move(r));
    }
    s->NeemRijenOver(std::move(nieuw), vervangen);
  };
  o.NaarSamensteller3D = [](const std::vector<TNodeData3D>& rijen, bool vervangen) {
    OntwerpLijstSamensteller* s = SoSamensteller(true);
    if (!s) return;
    std::vector<SamenstelRij> nieuw;
    for (const TNodeData3D& d : rijen) {
      SamenstelRij r;
      r.Naam = d.BeschrijvingProfiel;
      // Twelve values by position; those at index 2, 9, 10 and 11 are constants and do not come
      // from the section.
      r.Waarden = {d.Oppervlak, d.Ix, 0.0, d.Iy, d.Iz, d.WSTBoven, d.WSTOnder, d.WSTLinks, d.WSTRechts, 0.0, 1.0, 1.0};
      nieuw.push_back(std::move(r));
    }
    s->NeemRijenOver(std::move(nieuw), vervangen);
  };
  o.NaarGenerator = [](bool drieD, const std::vector<GeneratorVeld>& velden, double IUitVlak) {
    QWidget* g = drieD ? static_cast<QWidget*>(OpenVenster<StaafEigenschapGenerator3D>())
                       : static_cast<QWidget*>(OpenVenster<StaafEigenschapGenerator2D>());
    if (!g) return false;
    // Each pair is an objectName and a text; a name the generator does not have is skipped.
    // VeldenVanElders follows once the fields are filled, and only the 2D one receives IUitVlak.
    for (const GeneratorVeld& v : velden)
      if (auto* e = g->findChild<QLineEdit*>(Q(v.first))) e->setText(Q(v.second));
    if (drieD) static_cast<StaafEigenschapGenerator3D*>(g)->VeldenVanElders();
    else static_cast<StaafEigenschapGenerator2D*>(g)->VeldenVanElders(IUitVlak);
    return true;
  };
  o.BreedteNvt2D = [] {
    if (auto* v = OpenVenster<StaafEigenschappenVenster2D>()) v->BreedteNietVanToepassing();
  };
  return o;
}

QWidget* OpenGebruikersBibliotheek(InvoerDocument& document, Shell& shell, QWidget* opener, bool drieD) {
  if (drieD) {
    if (auto* oud = OpenVenster<GebruikersBibliotheekVenster3D>()) oud->close();
    return SoToon(new GebruikersBibliotheekVenster3D(document, shell, SectieOntvangersVanEigenschappen(), opener));
  }
  if (auto* oud = OpenVenster<GebruikersBibliotheekVenster2D>()) oud->close();
  return SoToon(new GebruikersBibliotheekVenster2D(document, shell, SectieOntvangersVanEigenschappen(), opener));
}

QWidget* OpenSamengesteldeDoorsnede(InvoerDocument& document, Shell& shell, QWidget* opener) {
  // The units are tested before the old window is closed, so a refusal leaves an open calculator
  // as it was.
  if (document.model().Eenheden[0] != 1) {
    shell.Waarschuwing(TResourceLocalizer::Tekst(instellingen().TaalOffset, 1120));
    return nullptr;
  }
  if (auto* oud = OpenVenster<SamengesteldeDoorsnedeVenster>()) oud->close();
  return SoToon(new SamengesteldeDoorsnedeVenster(document, shell, SectieOntvangersVanEigenschappen(), opener));
}

QWidget* OpenVeelhoekDoorsnede(InvoerDocument& document, Shell& shell, QWidget* opener) {
  if (auto* oud = OpenVenster<VeelhoekDoorsnedeVenster>()) oud->close();
  auto* v = new VeelhoekDoorsnedeVenster(document, shell, SectieOntvangersVanEigenschappen(), opener);
  ToonOpScherm(v);
  v->InvoerClick();
  return v;
}

void VerbindSectieKnoppen(QWidget* opener, InvoerDocument& document, Shell& shell, bool drieD, const char* bibliotheek, const char* calculator,
                          const char* veelhoek) {
  auto verbind = [&](const char* naam, std::function<void()> doe) {
    auto* b = opener->findChild<QPushButton*>(naam);
    if (!b) return;
    b->setEnabled(true);
    // With `opener` as context the connection ends when the opener is destroyed. The actions hold
    // the document and the shell by reference, so both must outlive it. Call this once per opener:
    // a second call would add second connections, and one click would open the window twice.
    QObject::connect(b, &QPushButton::clicked, opener, std::move(doe));
  };
  verbind(bibliotheek, [&document, &shell, opener, drieD] { OpenGebruikersBibliotheek(document, shell, opener, drieD); });
  verbind(calculator, [&document, &shell, opener] { OpenSamengesteldeDoorsnede(document, shell, opener); });
  verbind(veelhoek, [&document, &shell, opener] { OpenVeelhoekDoorsnede(document, shell, opener); });
  opener->installEventFilter(new SoSluitFilter(opener));
}

bool SchrijfGesleepteSectie2D(Model& m, int staaf, const TNodeData2D& d, Shell& shell) {
  Generatie2D g;
  g.beschrijving = d.BeschrijvingProfiel;
  g.dichtheid = d.SoortelijkeMassa;
  g.E = d.EModulus;
  g.Vi = d.Oppervlak;
  g.Vj = d.Traagheidsmoment;
  g.WBoven = d.WSTBoven;
  g.WOnder = d.WSTOnder;
  // A ratio below 1 is raised to 1: 0 becomes 1.0, while 1.14 stays.
  g.verhouding = d.WstPl_WstEl >= 1 ? d.WstPl_WstEl : 1.0;
  g.maxTrek = d.MaxTrek;
  g.minDruk = d.MinDruk;
  const auto& uit = m.KnikEnKip2D.TraagheidsMomentUitvlak;
  // The out-of-plane moment is taken from the bar's present value. Bars count from 1, so bar 3
  // reads element 2; a bar outside the vector leaves the record's initial value.
  if (staaf >= 1 && static_cast<std::size_t>(staaf) <= uit.size()) g.IMomUitvlak = uit[static_cast<std::size_t>(staaf - 1)];
  const auto fouten = ControleerGeneratie2D(g, instellingen().TaalOffset);
  for (const std::string& f : fouten) shell.Fout(f);
  if (!fouten.empty()) return false;
  return SchrijfGeneratie2D(m, g, {staaf}) == 1;
}

bool SchrijfGesleepteSectie3D(Model& m, int staaf, const TNodeData3D& d, Shell& shell) {
  Generatie3D g;
  g.beschrijving = d.BeschrijvingProfiel;
  g.dichtheid = d.SoortelijkeMassa;
  g.E = d.EModulus;
  g.poisson = d.Poisson;
  g.A = d.Oppervlak;
  g.Ixx = d.Ix;
  g.Iyy = d.Iy;
  g.Izz = d.Iz;
  g.beta = d.Beta;
  g.H = d.Welving;
  g.WyBoven = d.WSTBoven;
  g.WyOnder = d.WSTOnder;
  // The left and right moduli fill the top and bottom fields of the z axis.
  g.WzBoven = d.WSTLinks;
  g.WzOnder = d.WSTRechts;
  g.WTorsie = d.WSTorsie;
  g.verhoudingY = d.WstPl_WstWl_Y;
  g.verhoudingZ = d.WstPl_WstWl_Z;
  g.maxTrek = d.MaxSP3D;
  g.minDruk = d.MinSP3D;
  g.vormY = d.VormfactorYas;
  g.vormZ = d.VormfactorZas;
  const auto fouten = ControleerGeneratie3D(g, instellingen().TaalOffset);
  // Each error is reported, and a single one is enough to leave the model untouched.
  for (const std::string& f : fouten) shell.Fout(f);
  if (!fouten.empty()) return false;
  return SchrijfGeneratie3D(m, g, {staaf}) == 1;
}

void VerbindSectieDrop(EigenschappenVenster* venster, StringGrid* grid, bool drieD, Shell& shell) {
  // The drop callback can outlive the window; the QPointer then turns null and the drop is
  // ignored.
  QPointer<EigenschappenVenster> v(venster);
  MaakSectieDropDoel(grid, drieD, [v, drieD, &shell](int staaf) {
    if (!v || staaf > v->model().AantalStaven) return;
    // The callback receives only the bar number; the section itself is read from the session.
    const Sessie& s = v->sessie();
    const bool gedaan = drieD ? SchrijfGesleepteSectie3D(v->model(), staaf, s.GekozenProfiel3D, shell)
                              : SchrijfGesleepteSectie2D(v->model(), staaf, s.GekozenProfiel2D, shell);
    // Refreshing, redrawing and the sound follow only a successful write.
    if (!gedaan) return;
    v->VernieuwClick();
    shell.Herteken();
    if (instellingen().GeluidBoodschap) shell.Speel(Geluid::Sterretje);
  });
}
