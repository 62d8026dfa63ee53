#pragma once
// The check for a newer version over the internet, for the main window: at start-up when
// the automatic check is on, from "Manual check for newer version" and when the automatic
// check is switched on. Everything runs asynchronously (the main window never waits) with
// a time limit; the addresses are settings (sub-key "Internet": "VersionSite", the folder
// of the version files and the home page; "EMail", the maker's address). Without a site
// address nothing is fetched, the manual check says that no site is set (text 6300) and the
// automatic check is off and cannot be switched on; only https is fetched (plain http to
// this machine alone).
//
// Network headers stay inside the .cpp files: only they are compiled against Qt Network.

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

#include "mainwindow/versiecontrole.h"

class HoofdVenster;
class QNetworkAccessManager;
class QNetworkReply;
class QUrl;
class QWidget;
class Shell;
struct VensterDiensten;

/// The two addresses of the maker.
struct MakerAdressen {
  std::string site;   // base address of the version files, also the home page
  std::string email;  // the maker's e-mail address
};

/// Reads the addresses from the settings (empty when not set).
MakerAdressen LeesMakerAdressen();
/// Whether the settings give a version site that may be fetched (VeiligWebAdres).
bool VersieSiteIngesteld();
/// The automatic check runs: the setting is on and a version site is set. Without a site
/// the menu item is off and unticked.
bool AutomatischeVersieControleAan();
/// Stores the addresses.
void SchrijfMakerAdressen(const MakerAdressen& a);

class VersieControleur : public QObject {
  Q_OBJECT
 public:
  enum class Aanleiding {
    Start,           // at start-up: quiet on every failure
    Gevraagd,        // the menu's manual check: the site is tried first, failures are told
    AutomatischAan,  // the automatic check was switched on: failures are told
  };

  /// `diensten` (OpenWebAdres) goes to the new-version window.
  VersieControleur(Shell& shell, const VensterDiensten& diensten, QWidget* venster);
  ~VersieControleur() override;

  /// Starts a check (nothing when one is running). Ends by emitting Klaar.
  void Controleer(Aanleiding aanleiding);
  bool Bezig() const { return bezig_; }

  bool VersieControleGevraagd = false;  // the user asked since start-up: every check shows the window
  bool NieuweVersieBeschikbaar = false;
  double VersieInternetNr = 0;
  VersieBestand Laatste;  // the last version file read

  /// The time limit of one request [ms].
  int tijdslimietMs = 15000;
  /// Where the fetched version file is kept (default: the default data folder).
  std::function<std::string()> lokaleKopie;
  /// Opens the new-version window (default: NieuweVersieVenster::Open).
  std::function<void(const VersieBestand&, bool nieuwer, const std::string& site)> toonVenster;
  /// Called when the start-up check found a newer version (the start window then goes).
  std::function<void()> nieuwBijStart;

 signals:
  /// The check has ended, whatever its road.
  void Klaar();

 private:
  void HaalVersieBestand(const std::string& site);
  void Einde();
  Shell& shell_;
  const VensterDiensten& diensten_;
  QPointer<QWidget> venster_;
  std::unique_ptr<QNetworkAccessManager> net_;
  Aanleiding aanleiding_ = Aanleiding::Start;
  bool bezig_ = false;
};

/// True when `adres` answers with status 200 or 401 within `tijdslimietMs` (asynchronous:
/// `antwoord` gets the result on the main thread).
void BereikbaarWebAdres(QNetworkAccessManager& net, const std::string& adres, int tijdslimietMs,
                        QObject* context, std::function<void(bool)> antwoord);

/// Starts a GET of `adres` that always asks the server (no cache), with the time limit
/// of a request without progress; addresses on this machine go without a proxy, others
/// follow the system's settings. The reply belongs to `net`.
QNetworkReply* HaalOp(QNetworkAccessManager& net, const std::string& adres, int tijdslimietMs);

/// Connects the help menu's version, e-mail and home-page items of the main window and
/// starts the start-up check when the automatic check is on (after the window is up); the
/// window service OpenWebAdres opens an address in the desktop's program.
void RegistreerVersieControle(HoofdVenster& f, VensterDiensten& diensten);
