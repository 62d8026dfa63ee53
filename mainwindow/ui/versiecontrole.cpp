/*
 * Asks a web site for a small version file, keeps a local copy and opens a window when the number
 * in it is newer or the user has asked. RegistreerVersieControle creates one VersieControleur and
 * ties it to the menu. Controleer tests the site address and HaalVersieBestand fetches and reads
 * the file, both through HaalOp. The answers come back later through the event loop, so the reason
 * for the check and the busy flag are kept in the object, and Einde releases it for the next
 * check.
 */
#include "mainwindow/ui/versiecontrole.h"

#include <QAction>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <filesystem>

#include "core/instellingen.h"
#include "core/shell.h"
#include "files/settingsstore.h"
#include "files/textfile.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/nieuweversievenster.h"
#include "mainwindow/ui/startvenster.h"
#include "model/modeltypes.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"
#include "windows/ui/vensterdiensten.h"

namespace {

std::string TVersie(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

// The largest version file taken from the site [bytes]; a larger answer is no version file.
constexpr qint64 kMaxVersieAntwoord = 1024 * 1024;

// Fetches a small file: `klaar` gets the body, or nothing on any failure (no answer within
// the limit, a status other than 200, a redirect to an address that may not be fetched, a
// body larger than `maxBytes`).
void HaalKleinBestand(QNetworkAccessManager& net, const std::string& adres, qint64 maxBytes, int tijdslimietMs,
                      QObject* context, std::function<void(std::optional<QByteArray>)> klaar) {
  QNetworkReply* r = HaalOp(net, adres, tijdslimietMs);
  // Shared by both handlers, which outlive this call: the first notes the excess, the second reads
  // it when the reply finishes.
  auto teGroot = std::make_shared<bool>(false);
  QObject::connect(r, &QNetworkReply::downloadProgress, context, [r, maxBytes, teGroot](qint64 ontvangen, qint64) {
    // Counts the bytes received, so it also works when the server gives no length: 1048576 bytes
    // still pass, one more stops the download. The flag goes up before abort(), because abort()
    // itself brings on finished.
    if (ontvangen > maxBytes && !*teGroot) {
      *teGroot = true;
      r->abort();
    }
  });
  QObject::connect(r, &QNetworkReply::finished, context, [r, teGroot, klaar = std::move(klaar)] {
    // The reply may not be deleted inside its own signal; deleteLater leaves it readable until
    // this handler is done.
    r->deleteLater();
    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // url() is the address after any redirects and can differ from the one asked for, hence the
    // test here. An empty body with status 200 is passed on as an empty array, not as nothing.
    if (r->error() != QNetworkReply::NoError || status != 200 || *teGroot ||
        !VeiligWebAdres(r->url().toString().toStdString())) {
      klaar(std::nullopt);
      return;
    }
    klaar(r->readAll());
  });
}

}  // namespace

QNetworkReply* HaalOp(QNetworkAccessManager& net, const std::string& adres, int tijdslimietMs) {
  // The proxy belongs to the manager, which several requests share, so it is set again before each
  // get(). Requests already sent keep theirs.
  net.setProxy(IsLokaalAdres(adres) ? QNetworkProxy(QNetworkProxy::NoProxy) : QNetworkProxy(QNetworkProxy::DefaultProxy));
  QNetworkRequest r(QUrl(QString::fromStdString(adres)));
  r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  r.setHeader(QNetworkRequest::UserAgentHeader,
              QString("Kalvoran/%1").arg(QString::fromUtf8(ProgrammaVersie.data(), int(ProgrammaVersie.size()))));
  r.setTransferTimeout(tijdslimietMs);
  return net.get(r);
}


// Read from the settings at each call, so a changed address counts at once.
bool VersieSiteIngesteld() { return VeiligWebAdres(LeesMakerAdressen().site); }

bool AutomatischeVersieControleAan() { return instellingen().VersionCheck && VersieSiteIngesteld(); }

MakerAdressen LeesMakerAdressen() {
  MakerAdressen a;
  try {
    a.site = LeesWaarde("Internet", "VersionSite", std::string());
    a.email = LeesWaarde("Internet", "EMail", std::string());
  } catch (...) {
    // One failing read empties both addresses, also when the site had already been read.
    return {};
  }
  return a;
}

void SchrijfMakerAdressen(const MakerAdressen& a) {
  SchrijfWaarde("Internet", "VersionSite", a.site);
  SchrijfWaarde("Internet", "EMail", a.email);
}

void BereikbaarWebAdres(QNetworkAccessManager& net, const std::string& adres, int tijdslimietMs, QObject* context,
                        std::function<void(bool)> antwoord) {
  if (!VeiligWebAdres(adres)) {
    // Answers through the event loop here too, so `antwoord` is never called before this function
    // has returned.
    QTimer::singleShot(0, context, [antwoord] { antwoord(false); });
    return;
  }
  QNetworkReply* r = HaalOp(net, adres, tijdslimietMs);
  auto status = std::make_shared<int>(0);
  // The status line is enough: the body is not waited for.
  QObject::connect(r, &QNetworkReply::metaDataChanged, context, [r, status] {
    const QVariant s = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (s.isValid()) {
      *status = s.toInt();
      // Stopped once this signal has returned: the reply does not take an abort inside it.
      QMetaObject::invokeMethod(r, &QNetworkReply::abort, Qt::QueuedConnection);
    }
  });
  QObject::connect(r, &QNetworkReply::finished, context, [r, status, antwoord = std::move(antwoord)] {
    r->deleteLater();
    int s = *status;
    // Zero means that metaDataChanged brought no status; without any answer it stays zero and the
    // result is false.
    if (s == 0) s = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // error() is not looked at, since the abort above counts as an error itself. A 401 also shows
    // that the site is there: it only asks for a login.
    antwoord(s == 200 || s == 401);
  });
}

// The window is the parent, so the controller goes with it. `shell` and `diensten` are kept as
// references and must live at least as long.
VersieControleur::VersieControleur(Shell& shell, const VensterDiensten& diensten, QWidget* venster)
    : QObject(venster),
      shell_(shell),
      diensten_(diensten),
      venster_(venster),
      net_(std::make_unique<QNetworkAccessManager>()) {
  setObjectName("VersieControleur");
  // Without a default data folder the copy goes into the program's folder of user data.
  lokaleKopie = [] {
    return LokaleVersieKopie(instellingen().DefaultDirectory,
                             QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString());
  };
  toonVenster = [this](const VersieBestand& v, bool nieuwer, const std::string& site) {
    NieuweVersieVenster::Open(shell_, diensten_, NieuweVersieVenster::Gegevens{nieuwer, v, site}, venster_);
  };
}

// Defined here because the header only declares QNetworkAccessManager, and unique_ptr needs the
// full type to delete it.
VersieControleur::~VersieControleur() = default;

void VersieControleur::Controleer(Aanleiding aanleiding) {
  // The running check keeps its own reason. A manual request during the start-up check is dropped
  // here, but the menu command has already set VersieControleGevraagd, so the running check will
  // show its window; its failures stay quiet.
  if (bezig_) return;
  bezig_ = true;
  aanleiding_ = aanleiding;
  try {
    const std::string site = LeesMakerAdressen().site;
    if (site.empty()) {
      // No site to ask: said when asked, not as a failed connection to an empty address.
      if (aanleiding_ != Aanleiding::Start) shell_.Box(BoxSoort::Informatie, TVersie(6300));
      Einde();
      return;
    }
    if (!VeiligWebAdres(site)) {
      if (aanleiding_ != Aanleiding::Start) shell_.Box(BoxSoort::Fout, TVersie(329) + site + TVersie(330));
      Einde();
      return;
    }
    // Only the manual check first tries whether the site answers; the other two go straight for
    // the file.
    if (aanleiding_ != Aanleiding::Gevraagd) {
      HaalVersieBestand(site);
      return;
    }
    BereikbaarWebAdres(*net_, site, tijdslimietMs, this, [this, site](bool bereikbaar) {
      if (bereikbaar) {
        HaalVersieBestand(site);
        return;
      }
      shell_.Box(BoxSoort::Waarschuwing, TVersie(4931) + ". " + TVersie(333) + site + TVersie(334));
      Einde();
    });
  } catch (const std::exception& e) {
    // Covers only what runs before Controleer returns. The network answers arrive later, outside
    // this try, so HaalVersieBestand has one of its own.
    ToonFoutBox(shell_, instellingen(), e, FoutEinde::Locatie(27));
    Einde();
  }
}

void VersieControleur::HaalVersieBestand(const std::string& site) {
  const std::string adres = AdresOnder(site, VersieBestandNaam(instellingen().TaalKeuzeNr == 1));
  HaalKleinBestand(*net_, adres, kMaxVersieAntwoord, tijdslimietMs, this, [this, site](std::optional<QByteArray> body) {
    try {
      bool bewaard = false;
      if (body) {
        try {
          const std::string kopie = lokaleKopie();
          std::error_code geen;
          // An error in making the folder is not looked at here; it is left to the write that
          // follows.
          std::filesystem::create_directories(std::filesystem::path(kopie).parent_path(), geen);
          WriteFileAtomic(kopie, std::string_view(body->constData(), std::size_t(body->size())));
          bewaard = true;
        } catch (const std::exception&) {
        }
      }
      // Reached both when nothing was fetched and when the copy could not be stored; both give the
      // same message.
      if (!bewaard) {
        if (aanleiding_ != Aanleiding::Start) shell_.Box(BoxSoort::Fout, TVersie(329) + site + TVersie(330));
        Einde();
        return;
      }
      // A file that does not begin with a number ends the check without a word.
      const auto v = LeesVersieBestand(std::string_view(body->constData(), std::size_t(body->size())));
      if (!v) {
        Einde();
        return;
      }
      Laatste = *v;
      VersieInternetNr = v->nummer;
      NieuweVersieBeschikbaar = NieuwereVersie(v->nummer);
      // Runs before the new-version window opens, so the start window is gone by then.
      if (NieuweVersieBeschikbaar && aanleiding_ == Aanleiding::Start && nieuwBijStart) nieuwBijStart();
      // A start-up check that finds nothing newer shows nothing; after a manual request the window
      // opens as well, with `nieuwer` false.
      if (NieuweVersieBeschikbaar || VersieControleGevraagd) toonVenster(Laatste, NieuweVersieBeschikbaar, site);
    } catch (const std::exception& e) {
      ToonFoutBox(shell_, instellingen(), e, FoutEinde::Locatie(27));
    }
    // Stands after the catch, so an error in reading or showing also frees the controller.
    Einde();
  });
}

void VersieControleur::Einde() {
  // Cleared before the signal, so a slot on Klaar can start the next check. Without a usable site
  // Klaar comes before Controleer returns: connect to it first.
  bezig_ = false;
  emit Klaar();
}

void RegistreerVersieControle(HoofdVenster& f, VensterDiensten& diensten) {
  diensten.OpenWebAdres = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
  // Addresses outside this machine follow the desktop's proxy settings.
  QNetworkProxyFactory::setUseSystemConfiguration(true);
  // Owned by the main window; the menu commands below hold the bare pointer and rely on that.
  auto* c = new VersieControleur(f.shell(), f.diensten(), &f);
  // A newer version found at start-up takes the start window's place.
  c->nieuwBijStart = [] {
    if (StartVenster* s = StartVenster::Instantie()) s->close();
  };
  f.ZetOpdracht("Checkfornewerversion1", [c, &f] {
    try {
      // Must come before Controleer, which may return at once when a check is running.
      c->VersieControleGevraagd = true;
      c->Controleer(VersieControleur::Aanleiding::Gevraagd);
    } catch (const std::exception& e) {
      ToonFoutBox(f.shell(), instellingen(), e, FoutEinde::Locatie(26));
    }
  });
  // The automatic check can be switched only when there is a site to check; until then it
  // is off and unticked, whatever the setting holds.
  f.ZetOpdracht(
      "Automatischeversiecontrole1",
      [c, &f] {
        // The setting changes in memory first; if storing it fails, the error is told and the new
        // state still holds for this session. The tick comes from AutomatischeVersieControleAan,
        // which also looks at the site.
        Instellingen& in = instellingen();
        in.VersionCheck = !in.VersionCheck;
        f.ZetVinkStaat("Automatischeversiecontrole1", AutomatischeVersieControleAan());
        try {
          SchrijfAutomaticVersionCheck(in);
        } catch (const std::exception& e) {
          ToonFoutBox(f.shell(), in, e, FoutEinde::Geen());
        }
        f.shell().Box(BoxSoort::Informatie, TVersie(in.VersionCheck ? 342 : 343));
        if (in.VersionCheck) c->Controleer(VersieControleur::Aanleiding::AutomatischAan);
      },
      [] { return VersieSiteIngesteld(); });
  f.ZetOpdracht(
      "VerbindingmetInterner1",
      [&f] {
        const std::string onderwerp = TVersie(315) + std::string(ProgrammaVersie) + ")";
        const QUrl adres(QString::fromStdString(MailAdres(LeesMakerAdressen().email, onderwerp)));
        if (!f.diensten().OpenWebAdres(adres)) f.shell().Box(BoxSoort::Fout, TVersie(316), BoxKnoppen::OK, TVersie(317));
      },
      [] { return !LeesMakerAdressen().email.empty(); });
  f.ZetOpdracht(
      "Homepage1",
      [&f] {
        const std::string site = LeesMakerAdressen().site;
        // The address is tested before it goes to the desktop; a refused address and a failed
        // opening give the same message.
        if (!VeiligWebAdres(site) || !f.diensten().OpenWebAdres(QUrl(QString::fromStdString(site))))
          f.shell().Box(BoxSoort::Fout, TVersie(318), BoxKnoppen::OK, TVersie(317));
      },
      [] { return VeiligWebAdres(LeesMakerAdressen().site); });
  // The start-up check runs once the main window is up, and never holds it.
  QTimer::singleShot(0, c, [c] {
    // The setting is read when the timer fires, not when it is set.
    if (AutomatischeVersieControleAan()) c->Controleer(VersieControleur::Aanleiding::Start);
  });
}
