#pragma once
// The version check without the network: the version file published on the maker's site
// (its number, its notes and the checksum of the update), the program's own number, and
// which addresses the program may visit. The window side (mainwindow/ui/versiecontrole.h)
// fetches the file and shows the result.
//
// The version file is plain text. Its first line begins with the newest version number
// (decimal point) and may go on with text; every further line is a note. A line
// "SHA-256: <64 hex digits>" is no note: it is the checksum of the update archive.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a version file holds.
struct VersieBestand {
  double nummer = 0;                      // VersieInternetNr
  std::vector<std::string> notities;      // VersieNotities from element 1 on, UTF-8
  std::string sha256;                     // 64 lower-case hex digits, or empty
};

/// At most this much of a version file is read; the rest is left.
inline constexpr std::size_t MaxVersieBestandBytes = 64 * 1024;
inline constexpr std::size_t MaxVersieNotities = 500;

/// Reads a version file (UTF-8, or CP1252 when it is not valid UTF-8; CR LF or LF). Nothing
/// when the first item is not a number: the check then ends without a word.
std::optional<VersieBestand> LeesVersieBestand(std::string_view inhoud);

/// A version text ("10.60") as a number, the same way as the file's number; 0 when it is
/// none.
double VersieNummer(std::string_view tekst);

/// True when the published number exceeds the program's own (ProgrammaVersie).
bool NieuwereVersie(double gepubliceerd);

/// The version file to fetch: "VersieNed.txt" for a Dutch program, else "Versie.txt".
std::string VersieBestandNaam(bool nederlands);

/// Where the fetched file is kept: the default data folder + "/VersieCheck.txt", or the
/// examples folder when there is no default data folder.
std::string LokaleVersieKopie(const std::string& dataMap, const std::string& voorbeeldenMap);

/// The name of the update archive under the site's address.
inline constexpr std::string_view UpdateArchiefNaam = "ORVENDAL.zip";

/// `naam` under the site's base address, with exactly one '/' between.
std::string AdresOnder(std::string_view basis, std::string_view naam);

/// The host of an "scheme://host[:port]/..." address, lower case ("" when there is none).
std::string AdresHost(std::string_view adres);

/// True when the address's host is this machine (127.0.0.1, ::1, localhost).
bool IsLokaalAdres(std::string_view adres);

/// True for an address the program may fetch or open itself: https, or plain http to this
/// machine alone (127.0.0.1, ::1, localhost), as a test server is.
bool VeiligWebAdres(std::string_view adres);

/// True for an address in a note that a click may open: http, https or mailto. Files,
/// programs and every other scheme are never opened from a note.
bool KlikbaarAdres(std::string_view adres);

/// The "mailto:" address of the e-mail to the maker with its subject (percent-encoded).
std::string MailAdres(std::string_view email, std::string_view onderwerp);

/// True when `tekst` is 64 hex digits (either case).
bool IsSha256Tekst(std::string_view tekst);

/// The change list as HTML: each note a paragraph (special characters escaped), its http,
/// https and mailto addresses links; punctuation that ends a sentence stays outside a link.
std::string VersieNotitiesHtml(const std::vector<std::string>& notities);
