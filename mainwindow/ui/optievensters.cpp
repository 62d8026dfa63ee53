/*
 * Connects the option windows to the main window and puts their stored settings into effect at
 * start-up. RegistreerOptieVensters runs first: it reads the scaling choice, builds the workplace
 * background and hands each menu item a command. Those commands run later, so they capture the
 * main window's pointer and read the settings afresh through instellingen(). An event filter adds
 * two triggers that are not menu items: a click on the panel and the activation of the main
 * window. Language changes from the option windows come back through TaalKeuzeMetOpties.
 */
#include "mainwindow/ui/optievensters.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QScreen>
#include <QTime>

#include <functional>
#include <string>
#include <utility>

#include "core/schaling.h"
#include "files/datamap.h"
#include "files/settingsstore.h"
#include "mainwindow/optiekeuzes.h"
#include "mainwindow/ui/externeprogrammasvenster.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/taalkeuzevenster.h"
#include "mainwindow/ui/uiterlijkvenster.h"
#include "mainwindow/ui/vensterformaatvenster.h"
#include "mainwindow/ui/werkbladachtergrond.h"
#include "mainwindow/ui/werkbladachtergrondvenster.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

// The window-formats panel opens the scaling window; the first activation of the main
// window applies the stored style.
class OptieGebeurtenissen : public QObject {
 public:
  // The main window is the QObject parent and so deletes this filter; the caller need not keep a
  // pointer. Without a Panel7 only the activation is handled.
  OptieGebeurtenissen(HoofdVenster& f, std::function<void()> formaat)
      : QObject(&f), f_(f), paneel_(f.Panel7), formaat_(std::move(formaat)) {
    f.installEventFilter(this);
    if (f.Panel7) {
      f.Panel7->setCursor(Qt::PointingHandCursor);
      f.Panel7->installEventFilter(this);
    }
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    // The release of any mouse button counts as the click. Returning true ends the event here, so
    // the panel itself does not receive it.
    if (paneel_ && o == paneel_ && e->type() == QEvent::MouseButtonRelease) {
      formaat_();
      return true;
    }
    // The call is made at each activation, as no record is kept here of an earlier one. The event
    // still goes on to the window, because the filter returns false.
    if (o == &f_ && e->type() == QEvent::WindowActivate) UiterlijkVenster::PasBewaardeStijlToe();
    return false;
  }

 private:
  HoofdVenster& f_;
  // The panel, kept: the filter sees the main window's events while it is being destroyed,
  // and then must not read its members.
  QWidget* paneel_;
  std::function<void()> formaat_;
};

// The workplace picture stored, as the main window's creation loads it.
void InstellenWerkbladAchtergrond(HoofdVenster& f, WerkbladAchtergrond& w) {
  Instellingen& in = instellingen();
  std::string naam = DefaultAchtergrond;
  // Stays -1 when the key is absent or the reading fails, and WerkbladPlaatjeBijStart then gets
  // that value.
  int type = -1;
  try {
    LeesWeergaveWerkblad(in, naam, f.shell());
    if (WaardeBestaat(WeergaveWerkbladSleutel, "Type_Afbeelding")) type = LeesWaarde(WeergaveWerkbladSleutel, "Type_Afbeelding", -1);
  } catch (const std::exception&) {
    // A damaged store: the workplace stays plain.
  }
  w.DirectoryWerkblad = in.WerkbladDirectory;
  // The current hour is passed along, so the choice of picture can depend on the time of day.
  const WerkbladPlaatje p = WerkbladPlaatjeBijStart(type, naam, DataBestand("pictures"), QTime::currentTime().hour());
  // Set before loading, so 3 remains when there is no path or the picture fails to load; only a
  // loaded picture replaces it and is shown.
  w.KeuzePlaatjeAchtergrond = 3;
  // A picture file that is missing leaves the workplace plain, without a message.
  if (!p.Pad.empty() && w.Laad(p.Pad)) {
    w.KeuzePlaatjeAchtergrond = p.KeuzePlaatjeAchtergrond;
    w.Toon(true);
  }
}

}  // namespace

void TaalKeuzeMetOpties(HoofdVenster& f) {
  f.TaalKeuze();
  if (WerkbladAchtergrond* w = WerkbladAchtergrond::Van(&f)) w->ZetHint(instellingen().TaalOffset);
}

void RegistreerOptieVensters(HoofdVenster& f) {
  HoofdVenster* hv = &f;
  Instellingen& in = instellingen();
  // Must come before a stored style is applied. That happens on activation, through the filter
  // that is installed further down.
  UiterlijkVenster::OnthoudSysteemStijl();

  // The design height of the window scaling is this screen's height; the stored choice.
  if (const QScreen* s = QGuiApplication::primaryScreen()) OntwerpSchermHoogteForms() = s->geometry().height();
  try {
    in.AutomatischeSchermVerhouding = LeesWaarde("AutomatischeSchermVerhouding", "AutomatischeSchermVerhouding", true);
    // The design height set above is the default here: on a screen 1080 high with nothing stored,
    // 1080 is read back.
    in.SchermHoogteVerhouding =
        LeesWaarde("SchermHoogteVerhouding", "SchermHoogteVerhouding", OntwerpSchermHoogteForms());
  } catch (const std::exception&) {
    // Also undoes a stored false when only the second reading failed; the height ratio then keeps
    // the value it had.
    in.AutomatischeSchermVerhouding = true;
  }

  // No Flash player: the help animations stay off.
  in.FlashAnimatie = false;
  f.ZetVinkStaat("Tonenanimatiesinprogramma1", false);

  // The workplace picture and its hint.
  auto* werkblad = new WerkbladAchtergrond(f.werkblad(), f.shell());
  InstellenWerkbladAchtergrond(f, *werkblad);
  werkblad->ZetHint(in.TaalOffset);

  // Shared by the panel click and the menu item, so both open the window in the same way.
  const auto formaat = [hv] {
    auto* v = new VensterFormaatVenster(hv->shell());
    ToonInWerkblad(hv->werkblad(), v);
    HerstelVensterPositie(v, "AanpassenFormaatSchermen");
  };
  new OptieGebeurtenissen(f, formaat);

  f.ZetOpdracht("UitvoerNEDERLANDS1", [hv] {
    if (auto* open = OpenVenster<TaalKeuzeVenster>()) {
      open->raise();
      return;
    }
    TaalKeuzeVenster::Omgeving o;
    o.shell = &hv->shell();
    o.taalKeuze = [hv] {
      TaalKeuzeMetOpties(*hv);
      // This caption is set after the main window has re-captioned itself, and with the offset
      // read again, since the choice may just have changed it.
      hv->Actie("UitvoerNEDERLANDS1")->setText(Q(TResourceLocalizer::Tekst(instellingen().TaalOffset, 1)));
    };
    auto* v = new TaalKeuzeVenster(o);
    ToonInWerkblad(hv->werkblad(), v);
    HerstelVensterPositie(v, "TaalKeuzeKalvora");
  });
  f.ZetOpdracht("StartWord1", [hv] {
    if (auto* open = OpenVenster<ExterneProgrammasVenster>()) {
      open->raise();
      return;
    }
    ExterneProgrammasVenster::Omgeving o;
    o.shell = &hv->shell();
    o.taalKeuze = [hv] { TaalKeuzeMetOpties(*hv); };
    auto* v = new ExterneProgrammasVenster(o);
    ToonInWerkblad(hv->werkblad(), v);
    HerstelVensterPositie(v, "Form96");
  });
  f.ZetOpdracht("Aanpassenformaatschermen1", formaat);
  f.ZetOpdracht("Skins1", [hv] {
    if (auto* open = OpenVenster<UiterlijkVenster>()) {
      open->raise();
      open->activateWindow();
      return;
    }
    auto* v = new UiterlijkVenster(hv->shell(), hv);
    HerstelVensterPositie(v, "SkinForm");
    // Unlike the other option windows, this one is not placed in the workplace, and its position
    // is restored before it is shown.
    ToonOpScherm(v);
  });
  f.ZetOpdracht("Achtergrondwerkblad1", [hv, werkblad] {
    WerkbladAchtergrondVenster::Omgeving o;
    o.shell = &hv->shell();
    // The window works on the background object made at start-up, so its choices act on the
    // picture already in the workplace.
    o.werkblad = werkblad;
    o.taalKeuze = [hv] { TaalKeuzeMetOpties(*hv); };
    o.plaatjesMap = DataBestand("pictures");
    auto* v = new WerkbladAchtergrondVenster(o);
    ToonInWerkblad(hv->werkblad(), v);
    HerstelVensterPositie(v, "KV2Werkblad");
  });
}
