/*
 * Writes a model's design list to a labelled text file and reads such a file, or a section
 * library, into a new list. The readers share the cursor of one OlbLezer with their helpers and
 * take the unit line, the count, the entries and then optional blocks in a fixed order. The result
 * reaches the model only through NeemOntwerpLijstOver, so a read that throws leaves the model as
 * it was. Entries count from 1, with element 0 of the list arrays unused, and writer and reader
 * must agree on labels, column order and units.
 */
#include "barprops/ontwerplijstbestand.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <sstream>

#include "core/shell.h"
#include "files/textfile.h"
#include "model/model.h"
#include "numbers/format.h"
#include "sections/sectiebibliotheek.h"
#include "texts/localizer.h"

namespace {

// ---- Labels ---------------------------------------------------------------------------

const char* const kLijstAantal = "Number of design sections";
// Compared as a whole after trimming, so the double blanks between the names belong to the format.
// The rows below this header hold six values, with the inertia out of the plane in third place.
const char* const kKop2D = "A  Ix  ModAbove  ModUnder  ModPlast/ModElast";
const char* const kKop3D =
    "Area ITorsion Warping I_Y_axis I_Z_axis Mod_Y_axisAbove Mod_Y_axisUnder Mod_Z_axisAbove Mod_Z_axisUnder "
    "ModTorsion Mod_Plas_Elas_Y_axis Mod_Plas_Elas_Z_axis";
// The 2D writer and the 2D reader both use this exact text; altering it would stop the reader from
// recognising lists already saved.
const char* const kActief2D = "Section is active (Y/N";
const char* const kEC3 = "Extra data Eurocode 3";
const char* const kTypeRecht = "Type rectangular section";
const char* const kTypeIH = "Type I_or_H section";
const char* const kTypeHol = "Type Rectangular_hollow section";
const char* const kTypeCirkel = "Type Circular_hollow section";
// 2D files spell the channel label with an underscore, 3D files with a hyphen. The 3D reader
// accepts both spellings for the type flags, but for the dimensions it knows the 3D label alone.
const char* const kTypeU2D = "Type U_shaped section";
const char* const kTypeU3D = "Type U-shaped section";
const char* const kDataIH = "Additional geometrical data I_or_H section";
const char* const kDataHol = "Additional geometrical data Rectangular_hollow section";
const char* const kDataMassief = "Additional geometrical data Rectangular_massive section";
const char* const kDataCirkel = "Additional geometrical data circular hollow section";
const char* const kDataU2D = "Additional geometrical data U_shaped section";
const char* const kDataU3D = "Additional geometrical U-shaped section";
// Inside the Eurocode 3 part a header line is skipped unread; in the second dimension blocks of
// the 2D reader it has to match this text before numbers are read.
const char* const kKopIH = "Width    Height   Thickness_Web Thickness_Flange  Radius_Root";
const char* const kKopHol = "Width    Height   WallThickness  Radius_Root";
// Known to the 2D reader alone; neither writer produces this block.
const char* const kGamma = "Partial material factors according Eurocode 3";
const char* const kEC5 = "Extra data Eurocode 5";
const char* const kActiefLijst = "List of active sections";

// Strips blanks and tabs from the two ends, which lets labels be indented in the file, as the
// writers do, and still match.
std::string OlbTrim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// One element more than `n`, so that entry n has index n. Existing elements keep their values; new
// ones start empty, zero or false.
template <class T>
void OlbMaat(std::vector<T>& v, int n) {
  v.resize(static_cast<std::size_t>(std::max(n, 0)) + 1, T{});
}

std::size_t OlbIx(int i) { return static_cast<std::size_t>(i); }

// ---- Units ------------------------------------------------------------------------------

/// Factors from file units (the file's system `bestandSI`) to the model's units.
SectieOmrekening OlbFactoren(bool bestandSI, const Model& m) { return OmrekeningSectieBibliotheek(bestandSI, m.Eenheden); }

// Element 0 of Eenheden is 0 for the imperial system and nonzero for SI; the first line of a
// written file follows from it.
bool OlbModelSI(const Model& m) { return m.Eenheden[0] != 0; }

// ---- Reading ------------------------------------------------------------------------------

/// The lines of a file with a cursor; every failure names the file and the line. The lines
/// are kept as one text with the place where each begins: a file of many short lines takes
/// little more than its own size.
class OlbLezer {
 public:
  // Splits the bytes once and joins the lines without their line ends. For the lines "AB" and "C"
  // tekst_ becomes "ABC" and begin_ becomes 0, 2, 3: the extra last element gives the last line
  // its end, and makes the line count begin_.size() - 1.
  OlbLezer(const std::string& bytes, std::string naam) : naam_(std::move(naam)) {
    TextFileReader r = TextFileReader::FromBytes(bytes);
    std::string regel;
    std::size_t regels = 1;
    // Counts the line ends beforehand so that begin_ can be reserved in one go. A CR directly
    // before an LF is not counted, as the LF already is.
    for (std::size_t i = 0; i < bytes.size(); ++i)
      if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++regels;
    begin_.reserve(regels + 1);
    begin_.push_back(0);
    while (r.ReadLine(regel)) {
      tekst_ += regel;
      begin_.push_back(tekst_.size());
    }
  }
  bool Einde() const { return pos_ >= AantalRegels(); }
  /// The current line, trimmed ("" at the end).
  std::string Huidig() const { return Einde() ? std::string() : OlbTrim(RegelOp(pos_)); }
  // False at the end of the file, so a series of optional blocks simply finds nothing more there.
  bool Is(const char* label) const { return !Einde() && Huidig() == label; }
  // May step past the last line; Einde, Huidig and Fout allow for that.
  void Volgende() { ++pos_; }
  /// The next whole line (untrimmed), which must exist.
  std::string Regel(const char* wat) {
    if (Einde()) Fout(std::string("the file ends where ") + wat + " was expected");
    return RegelOp(pos_++);
  }
  /// `n` numbers, from this line on (numbers may continue on the next lines).
  std::vector<double> Getallen(int n, const char* wat) {
    // Collects words line by line until there are `n` numbers. The line that holds the last of
    // them is used up whole: with n = 6 and lines of 4 and 3 numbers, the seventh is ignored and
    // the cursor ends on the line after. Empty lines in between add nothing and are passed.
    std::vector<double> uit;
    while (static_cast<int>(uit.size()) < n) {
      if (Einde()) Fout(std::string("the file ends where ") + wat + " was expected");
      std::istringstream woorden(RegelOp(pos_));
      std::string w;
      while (static_cast<int>(uit.size()) < n && woorden >> w) {
        double x = 0;
        // The cursor still stands on the line with the bad word, so the message names that line.
        if (!ParseReal(w, x)) Fout("\"" + w + "\" is not a number");
        uit.push_back(x);
      }
      ++pos_;
    }
    return uit;
  }
  // Anything other than a capital Y counts as N, an empty line too. A missing line is an error,
  // raised by Regel.
  bool Vlag(const char* wat) { return OlbTrim(Regel(wat)) == "Y"; }
  // The message counts lines from 1. At the end of the file it names the line after the last one,
  // even when the cursor has gone further.
  [[noreturn]] void Fout(const std::string& reden) const {
    throw OntwerpLijstFout("The design list " + naam_ + " cannot be read: line " +
                           std::to_string(std::min(pos_, AantalRegels()) + 1) + ": " + reden);
  }
  std::size_t Positie() const { return pos_; }
  void ZetPositie(std::size_t p) { pos_ = p; }
  std::size_t AantalRegels() const { return begin_.size() - 1; }
  /// The characters from the current line to the end, a line end counted as one.
  std::size_t RestTekens() const {
    // For the lines "AB" and "C" with the cursor at the start this is 3 characters plus 2 line
    // ends, so 5.
    return Einde() ? 0 : tekst_.size() - begin_[pos_] + (AantalRegels() - pos_);
  }

 private:
  std::string RegelOp(std::size_t i) const { return tekst_.substr(begin_[i], begin_[i + 1] - begin_[i]); }
  std::string tekst_;
  std::vector<std::size_t> begin_;
  std::size_t pos_ = 0;
  std::string naam_;
};

/// Line 1: the file's unit system, and the notice for a model of the other system.
bool OlbEenheidsRegel(OlbLezer& l, const Model& m, OntwerpLijstGelezen& g, bool anderIsImperial) {
  // With `anderIsImperial` set, as in the 2D reader, a first line that names no system is refused.
  // Without it, as in the 3D reader, such a line counts as SI and is used up all the same.
  const std::string r = l.Huidig();
  bool si = true;
  if (r == "SI_system") si = true;
  else if (r == "IMPERIAL_system") si = false;
  else if (anderIsImperial) l.Fout("\"SI_system\" or \"IMPERIAL_system\" was expected");
  // The notice does not stop the reading: the caller converts the values with the factors that
  // belong to the returned system.
  if (si && !OlbModelSI(m)) g.Melding = 2906;
  if (!si && OlbModelSI(m)) g.Melding = 2907;
  l.Volgende();
  return si;
}

/// The number of sections of `waarden` values each. Each section takes at least two lines
/// (its description and its values) and the characters of its values (one digit and a
/// blank or a line end for each, after the end of its description line), so a count that
/// the rest of the file cannot hold is refused before anything is sized by it.
int OlbAantal(OlbLezer& l, int waarden) {
  int n = 0;
  const std::string r = OlbTrim(l.Regel("the number of sections"));
  if (!ParseInteger(r, n) || n < 0) {
    // Regel has already moved on; stepping back makes the message name the line of the count.
    l.ZetPositie(l.Positie() - 1);
    l.Fout("\"" + r + "\" is not a number of sections");
  }
  // Six values give 13 characters per section, twelve give 25. A count of 1000 with six values
  // thus needs at least 2000 lines and 13000 characters after it. Dividing what is left, instead
  // of multiplying the count, keeps a huge count from overflowing the test.
  const std::size_t tekensPerSectie = 1 + 2 * static_cast<std::size_t>(waarden);
  if (static_cast<std::size_t>(n) > (l.AantalRegels() - l.Positie()) / 2 ||
      static_cast<std::size_t>(n) > l.RestTekens() / tekensPerSectie) {
    l.ZetPositie(l.Positie() - 1);
    l.Fout("the file is too short for " + r + " sections");
  }
  return n;
}

/// The description and the values of `n` sections, read before the list is sized by them.
template <std::size_t K>
struct OlbSecties {
  std::vector<std::string> beschrijving;
  std::vector<std::array<double, K>> waarden;
};

template <std::size_t K>
OlbSecties<K> OlbLeesSecties(OlbLezer& l, int n, const char* wat) {
  OlbSecties<K> s;
  for (int e = 1; e <= n; ++e) {
    // Taken as it stands, with its blanks, and possibly empty. It uses exactly one line, so a
    // description left out of the file would make the line of values be read in its place.
    s.beschrijving.push_back(l.Regel("the description of a section"));
    const auto v = l.Getallen(static_cast<int>(K), wat);
    std::array<double, K> a{};
    // Getallen returns exactly K numbers or throws, so the array is filled to its end.
    std::copy(v.begin(), v.end(), a.begin());
    s.waarden.push_back(a);
  }
  return s;
}

/// The list fields emptied and sized for `n` entries, family and switches kept.
void OlbNieuweLijst(TOntwerpOptie& o, int n) {
  // Starting from a fresh object removes the type flags and dimensions of the earlier entries
  // along with their values. Aantal has to be set before MaatOntwerpLijst is called, which sizes
  // the arrays by it.
  TOntwerpOptie leeg;
  leeg.Ingeschakeld = o.Ingeschakeld;
  leeg.OokKleiner = o.OokKleiner;
  leeg.Herberekening = o.Herberekening;
  leeg.IofHFormaat = o.IofHFormaat;
  leeg.RechthoekigeHolleDoorsnede = o.RechthoekigeHolleDoorsnede;
  leeg.CirkelVormigHol = o.CirkelVormigHol;
  leeg.UVormig = o.UVormig;
  leeg.RechtHoekigeMassieveDoorsnede = o.RechtHoekigeMassieveDoorsnede;
  leeg.Aantal = n;
  o = std::move(leeg);
  MaatOntwerpLijst(o);
}

// Uses up `n` lines whatever they contain. The caller must have sized `v` to n + 1 elements, as
// OlbNieuweLijst does for the arrays of the list.
void OlbVlaggen(OlbLezer& l, std::vector<bool>& v, int n) {
  for (int e = 1; e <= n; ++e) v[OlbIx(e)] = l.Vlag("a Y/N flag");
}

/// Lines of `k` dimensions for the entries `welke`.
template <std::size_t K>
void OlbMaten(OlbLezer& l, const std::vector<int>& welke, const std::array<std::vector<double>*, K>& arrays,
              std::vector<bool>* sterk) {
  // The rows carry no entry number: the first row belongs to the first element of `welke`, and so
  // on. A selection that differs from the writer's would put dimensions at the wrong sections.
  // Where the layout has a strong-axis flag, it is the line directly after the row.
  for (int e : welke) {
    const auto w = l.Getallen(static_cast<int>(K), "section dimensions");
    for (std::size_t k = 0; k < K; ++k) (*arrays[k])[OlbIx(e)] = w[k];
    if (sterk) (*sterk)[OlbIx(e)] = l.Vlag("the strong-axis flag");
  }
}

// Rising order, the same in which the writers put out the dimension rows. Flags at entries 2 and 5
// give {2, 5}.
std::vector<int> OlbMet(const std::vector<bool>& vlag, int n) {
  std::vector<int> uit;
  for (int e = 1; e <= n; ++e)
    if (OlbIx(e) < vlag.size() && vlag[OlbIx(e)]) uit.push_back(e);
  return uit;
}

/// The index of the next known label at or after the current line; the line count if none.
std::size_t OlbVolgendLabel(const OlbLezer& l, OlbLezer& kopie, const std::vector<const char*>& labels) {
  // The search moves the copy, so the reading position of `l` stays where it is.
  kopie.ZetPositie(l.Positie());
  while (!kopie.Einde()) {
    for (const char* a : labels)
      if (kopie.Is(a)) return kopie.Positie();
    kopie.Volgende();
  }
  return kopie.AantalRegels();
}

/// After the last block only empty lines may follow: anything else is a cut or damaged block.
void OlbRest(OlbLezer& l) {
  while (!l.Einde() && l.Huidig().empty()) l.Volgende();
  // Blocks are tried in a fixed order, so a known label that stands in the wrong place ends here
  // as well.
  if (!l.Einde()) l.Fout("\"" + l.Huidig() + "\" is not a block of a design list");
}

// ---- Writing ------------------------------------------------------------------------------

std::string OlbRij(const std::vector<double>& w) {
  // Single blanks between the numbers are enough for Getallen to split the row again.
  std::string s;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (i) s += ' ';
    s += FormatR(w[i]);
  }
  return s;
}

// An entry beyond the array is written as N, so the block keeps one line per entry.
const char* OlbYN(const std::vector<bool>& v, int e) { return OlbIx(e) < v.size() && v[OlbIx(e)] ? "Y" : "N"; }

// A missing value is written as 0, which keeps the rows in step with the entries.
double OlbWaarde(const std::vector<double>& v, int e) { return OlbIx(e) < v.size() ? v[OlbIx(e)] : 0.0; }

}  // namespace

// Afterwards entries 1 to Aantal can be indexed in these arrays without a test, and the readers
// and writers here rely on that. A further array per entry has to be added here too, or they would
// index past its end. The two Eurocode 5 lists belong to KnikEnKip2D and are not sized here.
void MaatOntwerpLijst(TOntwerpOptie& o) {
  const int n = std::max(o.Aantal, 0);
  OlbMaat(o.Beschrijving, n);
  OlbMaat(o.Eigenschappen2D, n);
  OlbMaat(o.Eigenschappen3D, n);
  OlbMaat(o.Actief, n);
  for (auto* v : {&o.EC3RechthoekigeDoorsnede, &o.EC3IofHDoorsnede, &o.EC3CirkelVormigHol,
                  &o.EC3RechthoekigeHolleDoorsnede, &o.EC3UVormigeDoorsnede, &o.EC3SterkeAsRechthoekigeHolleDoorsnede,
                  &o.EC3SterkeAsIofHDoorsnede, &o.EC3SterkeAsRechthoekigeDoorsnede, &o.EC3SterkeAsUVormigeDoorsnede})
    OlbMaat(*v, n);
  for (auto* v : {&o.BreedteEC3IofHDoorsnede, &o.HoogteEC3IofHDoorsnede, &o.DikteLijfEC3IofHDoorsnede,
                  &o.DikteFlensEC3IofHDoorsnede, &o.AfrondingEC3IofHDoorsnede,
                  &o.BreedteEC3RechthoekigeHolleDoorsnede, &o.HoogteEC3RechthoekigeHolleDoorsnede,
                  &o.WandDikteEC3RechthoekigeHolleDoorsnede, &o.AfrondingEC3RechthoekigeHolleDoorsnede,
                  &o.BreedteEC3RechthoekigeDoorsnede, &o.HoogteEC3RechthoekigeDoorsnede, &o.WanddikteEC3CirkelVormigHol,
                  &o.BreedteEC3UVormigeDoorsnede, &o.HoogteEC3UVormigeDoorsnede, &o.EC3UVormigeDoorsnedeDikteLijf,
                  &o.EC3UVormigeDoorsnedeDikteFlens, &o.EC3UVormigeDoorsnedeStraal})
    OlbMaat(*v, n);
}

std::string OntwerpLijstBestandsNaam(const std::string& gekozen, bool drieD) {
  namespace fs = std::filesystem;
  const fs::path p(gekozen);
  std::string naam = p.filename().string();
  // The search starts at the second character, so a leading dot stays part of the name. From the
  // first later dot on, the name is replaced: "beams.v2.txt" becomes "beams.DesignList", or
  // "beams.DesignList3D" in 3D. Dots in folder names play no part, since the search sees the file
  // name alone.
  const auto punt = naam.find('.', 1);
  if (punt != std::string::npos) naam.resize(punt);
  naam += drieD ? ".DesignList3D" : ".DesignList";
  return (p.parent_path() / naam).string();
}

// ---- 2D -------------------------------------------------------------------------------------

TextFileWriter OntwerpLijst2DTekst(const Model& m) {
  // Works on a copy, because the model is const and its arrays may be shorter than the count.
  // Sizing the copy fills such gaps with zeros and cleared flags.
  TOntwerpOptie o = m.OntwerpOptie;
  MaatOntwerpLijst(o);
  const int n = std::max(o.Aantal, 0);
  // Factors for the model's own system: the division below is undone by the multiplication in the
  // reader.
  const SectieOmrekening f = OlbFactoren(OlbModelSI(m), m);
  TextFileWriter w;
  w.WriteLine(OlbModelSI(m) ? "SI_system" : "IMPERIAL_system");
  w.WriteLine(std::string("  ") + kLijstAantal);
  w.WriteLine(std::to_string(n));
  w.WriteLine(std::string("  ") + kKop2D);
  for (int e = 1; e <= n; ++e) {
    const auto& r = o.Eigenschappen2D[OlbIx(e)];
    w.WriteLine(o.Beschrijving[OlbIx(e)]);
    // Element 5, the inertia out of the plane, goes to the third place of the row, and
    // LeesOntwerpLijst2D puts it back. Element 4 is a ratio of moduli and needs no conversion.
    w.WriteLine(OlbRij({r[0] / f.Oppervlak, r[1] / f.Traagheid, r[5] / f.Traagheid, r[2] / f.Weerstand,
                        r[3] / f.Weerstand, r[4]}));
  }
  // The active flags are written here and again at the end of the file. The reader takes both
  // blocks, and the later one decides.
  w.WriteLine(std::string("  ") + kActief2D);
  for (int e = 1; e <= n; ++e) w.WriteLine(OlbYN(o.Actief, e));
  w.WriteLine(std::string("  ") + kEC3);
  // Keep this order: the reader goes through the same labels once, and it accepts the Eurocode 3
  // part only when the rectangular type comes first.
  const std::pair<const char*, const std::vector<bool>*> typen[] = {
      {kTypeRecht, &o.EC3RechthoekigeDoorsnede}, {kTypeIH, &o.EC3IofHDoorsnede},
      {kTypeHol, &o.EC3RechthoekigeHolleDoorsnede}, {kTypeCirkel, &o.EC3CirkelVormigHol},
      {kTypeU2D, &o.EC3UVormigeDoorsnede}};
  for (const auto& [label, v] : typen) {
    w.WriteLine(std::string("  ") + label);
    for (int e = 1; e <= n; ++e) w.WriteLine(std::string("    ") + OlbYN(*v, e));
  }
  // Entries without the flag get no row, so the type flags written above are what tells the reader
  // which entry a row belongs to. The dimensions are written in the model's units, without a
  // factor.
  const auto blok = [&](const char* label, const char* kop, const std::vector<bool>& vlag,
                        std::vector<const std::vector<double>*> maten, const std::vector<bool>* sterk) {
    w.WriteLine(std::string("  ") + label);
    w.WriteLine(std::string("  ") + kop);
    for (int e = 1; e <= n; ++e) {
      if (!vlag[OlbIx(e)]) continue;
      std::vector<double> r;
      for (const auto* v : maten) r.push_back((*v)[OlbIx(e)]);
      w.WriteLine(OlbRij(r));
      if (sterk) w.WriteLine(OlbYN(*sterk, e));
    }
  };
  blok(kDataIH, kKopIH, o.EC3IofHDoorsnede,
       {&o.BreedteEC3IofHDoorsnede, &o.HoogteEC3IofHDoorsnede, &o.DikteLijfEC3IofHDoorsnede,
        &o.DikteFlensEC3IofHDoorsnede, &o.AfrondingEC3IofHDoorsnede},
       &o.EC3SterkeAsIofHDoorsnede);
  blok(kDataHol, kKopHol, o.EC3RechthoekigeHolleDoorsnede,
       {&o.BreedteEC3RechthoekigeHolleDoorsnede, &o.HoogteEC3RechthoekigeHolleDoorsnede,
        &o.WandDikteEC3RechthoekigeHolleDoorsnede, &o.AfrondingEC3RechthoekigeHolleDoorsnede},
       &o.EC3SterkeAsRechthoekigeHolleDoorsnede);
  blok(kDataMassief, "Width    Height", o.EC3RechthoekigeDoorsnede,
       {&o.BreedteEC3RechthoekigeDoorsnede, &o.HoogteEC3RechthoekigeDoorsnede}, &o.EC3SterkeAsRechthoekigeDoorsnede);
  // The null pointer leaves out the flag line: a circular section has no strong axis.
  blok(kDataCirkel, "Wall thickness", o.EC3CirkelVormigHol, {&o.WanddikteEC3CirkelVormigHol}, nullptr);
  blok(kDataU2D, kKopIH, o.EC3UVormigeDoorsnede,
       {&o.BreedteEC3UVormigeDoorsnede, &o.HoogteEC3UVormigeDoorsnede, &o.EC3UVormigeDoorsnedeDikteLijf,
        &o.EC3UVormigeDoorsnedeDikteFlens, &o.EC3UVormigeDoorsnedeStraal},
       &o.EC3SterkeAsUVormigeDoorsnede);
  w.WriteLine(std::string("  ") + kEC5);
  // These two lists hold entry 1 at element 0, hence e - 1, while the arrays of the design list
  // are indexed with e itself.
  for (int e = 1; e <= n; ++e)
    w.WriteLine(OlbRij({OlbWaarde(m.KnikEnKip2D.OntwerpOptieTraagheidsMomentUitvlak, e - 1),
                        OlbWaarde(m.KnikEnKip2D.OntwerpOptieTorsieTraagheidsMoment2D, e - 1)}));
  w.WriteLine(kActiefLijst);
  for (int e = 1; e <= n; ++e) w.WriteLine(OlbYN(o.Actief, e));
  return w;
}

OntwerpLijstGelezen LeesOntwerpLijst2D(const std::string& bytes, const Model& m, const std::string& naam) {
  OlbLezer l(bytes, naam);
  OntwerpLijstGelezen g;
  // The model's list is copied for the sake of its switches; OlbNieuweLijst throws the old entries
  // out once the sections of the file have been read.
  g.Lijst = m.OntwerpOptie;
  MaatOntwerpLijst(g.Lijst);
  TOntwerpOptie& o = g.Lijst;
  // 1. The unit system of the file; its values are converted to the model's units.
  const bool si = OlbEenheidsRegel(l, m, g, true);
  const SectieOmrekening f = OlbFactoren(si, m);
  const double maat = f.Maat;
  // 2. The count and the entries belong together: a list is a count, a header and its entries.
  if (!l.Is(kLijstAantal)) l.Fout(std::string("\"") + kLijstAantal + "\" was expected");
  l.Volgende();
  const int n = OlbAantal(l, 6);
  if (!l.Is(kKop2D)) l.Fout(std::string("\"") + kKop2D + "\" was expected");
  l.Volgende();
  const OlbSecties<6> secties = OlbLeesSecties<6>(l, n, "the six values of a section");
  OlbNieuweLijst(o, n);
  for (int e = 1; e <= n; ++e) {
    o.Beschrijving[OlbIx(e)] = secties.beschrijving[OlbIx(e - 1)];
    const auto& v = secties.waarden[OlbIx(e - 1)];
    auto& r = o.Eigenschappen2D[OlbIx(e)];
    // Reverses the writer's order. The file gives area, inertia, inertia out of the plane, modulus
    // above, modulus below and ratio; its third value goes to element 5 and the three after it
    // move up one place.
    r = {v[0] * f.Oppervlak, v[1] * f.Traagheid, v[3] * f.Weerstand, v[4] * f.Weerstand, v[5], v[2] * f.Traagheid};
    // Active unless a flag block further on says otherwise, so a file without such a block has its
    // whole list switched on.
    o.Actief[OlbIx(e)] = true;
  }
  // 3. The labelled blocks, each only where its label stands.
  if (l.Is(kActief2D)) {
    l.Volgende();
    OlbVlaggen(l, o.Actief, n);
  }
  const auto ihMaten = std::array<std::vector<double>*, 5>{&o.BreedteEC3IofHDoorsnede, &o.HoogteEC3IofHDoorsnede,
                                                           &o.DikteLijfEC3IofHDoorsnede, &o.DikteFlensEC3IofHDoorsnede,
                                                           &o.AfrondingEC3IofHDoorsnede};
  const auto holMaten = std::array<std::vector<double>*, 4>{
      &o.BreedteEC3RechthoekigeHolleDoorsnede, &o.HoogteEC3RechthoekigeHolleDoorsnede,
      &o.WandDikteEC3RechthoekigeHolleDoorsnede, &o.AfrondingEC3RechthoekigeHolleDoorsnede};
  if (l.Is(kEC3)) {
    l.Volgende();
    // The type flags decide how many dimension rows follow, so a part that does not open with them
    // cannot be divided into rows. In that case the rest is dropped, and the sections read so far
    // are still accepted.
    if (l.Is(kTypeRecht)) {
      const std::pair<const char*, std::vector<bool>*> typen[] = {
          {kTypeRecht, &o.EC3RechthoekigeDoorsnede}, {kTypeIH, &o.EC3IofHDoorsnede},
          {kTypeHol, &o.EC3RechthoekigeHolleDoorsnede}, {kTypeCirkel, &o.EC3CirkelVormigHol},
          {kTypeU2D, &o.EC3UVormigeDoorsnede}};
      // A type whose label is absent keeps the cleared flags of the new list, and its dimension
      // block then takes no rows.
      for (const auto& [label, v] : typen)
        if (l.Is(label)) {
          l.Volgende();
          OlbVlaggen(l, *v, n);
        }
      if (l.Is(kDataIH)) {
        l.Volgende();
        // Skipped without comparing it, but it has to be there: at the end of the file Regel
        // throws.
        l.Regel("a header");
        OlbMaten<5>(l, OlbMet(o.EC3IofHDoorsnede, n), ihMaten, &o.EC3SterkeAsIofHDoorsnede);
      }
      if (l.Is(kDataHol)) {
        l.Volgende();
        l.Regel("a header");
        OlbMaten<4>(l, OlbMet(o.EC3RechthoekigeHolleDoorsnede, n), holMaten, &o.EC3SterkeAsRechthoekigeHolleDoorsnede);
      }
      if (l.Is(kDataMassief)) {
        l.Volgende();
        l.Regel("a header");
        OlbMaten<2>(l, OlbMet(o.EC3RechthoekigeDoorsnede, n),
                    std::array<std::vector<double>*, 2>{&o.BreedteEC3RechthoekigeDoorsnede,
                                                         &o.HoogteEC3RechthoekigeDoorsnede},
                    &o.EC3SterkeAsRechthoekigeDoorsnede);
      }
      if (l.Is(kDataCirkel)) {
        l.Volgende();
        l.Regel("a header");
        OlbMaten<1>(l, OlbMet(o.EC3CirkelVormigHol, n), std::array<std::vector<double>*, 1>{&o.WanddikteEC3CirkelVormigHol},
                    nullptr);
      }
      if (l.Is(kDataU2D)) {
        l.Volgende();
        l.Regel("a header");
        OlbMaten<5>(l, OlbMet(o.EC3UVormigeDoorsnede, n),
                    std::array<std::vector<double>*, 5>{&o.BreedteEC3UVormigeDoorsnede, &o.HoogteEC3UVormigeDoorsnede,
                                                         &o.EC3UVormigeDoorsnedeDikteLijf,
                                                         &o.EC3UVormigeDoorsnedeDikteFlens, &o.EC3UVormigeDoorsnedeStraal},
                    &o.EC3SterkeAsUVormigeDoorsnede);
      }
      if (l.Is(kGamma)) {
        l.Volgende();
        const auto v = l.Getallen(3, "three partial factors");
        // Kept outside the list, because these factors belong to the model and are replaced only
        // if the file supplies them.
        g.Gamma = std::array<double, 3>{v[0], v[1], v[2]};
      }
      // The first three type blocks may come again after the dimensions. The repeated flags
      // replace the earlier ones, while the dimensions already read stay.
      const std::pair<const char*, std::vector<bool>*> nogmaals[] = {
          {kTypeRecht, &o.EC3RechthoekigeDoorsnede}, {kTypeIH, &o.EC3IofHDoorsnede},
          {kTypeHol, &o.EC3RechthoekigeHolleDoorsnede}};
      for (const auto& [label, v] : nogmaals)
        if (l.Is(label)) {
          l.Volgende();
          OlbVlaggen(l, *v, n);
        }
    } else {
      l.ZetPositie(l.AantalRegels());  // nothing further is recognised
    }
  }
  // Unlike the block inside the Eurocode 3 part, this one has a row for each of the `n` entries,
  // whatever their type, and no strong-axis lines. Its numbers overwrite the dimensions read
  // before.
  if (l.Is(kDataIH)) {
    l.Volgende();
    // The line is used up whether or not it is the header. Without the header no rows are read,
    // and what follows must then be a block still to come or empty lines, or OlbRest refuses the
    // file.
    const bool kop = l.Huidig() == kKopIH;
    l.Volgende();
    if (kop) {
      std::vector<int> alle;
      for (int e = 1; e <= n; ++e) alle.push_back(e);
      OlbMaten<5>(l, alle, ihMaten, nullptr);
    }
  }
  if (l.Is(kDataHol)) {
    l.Volgende();
    const bool kop = l.Huidig() == kKopHol;
    l.Volgende();
    if (kop) {
      std::vector<int> alle;
      for (int e = 1; e <= n; ++e) alle.push_back(e);
      OlbMaten<4>(l, alle, holMaten, nullptr);
    }
  }
  if (l.Is(kEC5)) {
    l.Volgende();
    g.MetEC5 = true;
    // Exactly `n` elements with entry 1 at element 0, the form in which the model keeps these
    // lists, and not the n + 1 elements of the design list arrays.
    g.TraagheidUitvlak.assign(OlbIx(n), 0.0);
    g.TorsieTraagheid.assign(OlbIx(n), 0.0);
    for (int e = 1; e <= n; ++e) {
      const auto v = l.Getallen(2, "two Eurocode 5 values");
      g.TraagheidUitvlak[OlbIx(e - 1)] = v[0];
      g.TorsieTraagheid[OlbIx(e - 1)] = v[1];
    }
  }
  if (l.Is(kActiefLijst)) {
    l.Volgende();
    // Overwrites the flags of the earlier active block, if there was one.
    OlbVlaggen(l, o.Actief, n);
  }
  OlbRest(l);
  // 4. Shape dimensions of a file of the other system: mm <-> in.
  if (maat != 1.0) {
    // Done after both kinds of dimension block, so that a dimension is converted once, whichever
    // block supplied it.
    for (auto* v : {&o.BreedteEC3IofHDoorsnede, &o.HoogteEC3IofHDoorsnede, &o.DikteLijfEC3IofHDoorsnede,
                    &o.DikteFlensEC3IofHDoorsnede, &o.AfrondingEC3IofHDoorsnede,
                    &o.BreedteEC3RechthoekigeHolleDoorsnede, &o.HoogteEC3RechthoekigeHolleDoorsnede,
                    &o.WandDikteEC3RechthoekigeHolleDoorsnede, &o.AfrondingEC3RechthoekigeHolleDoorsnede,
                    &o.BreedteEC3RechthoekigeDoorsnede, &o.HoogteEC3RechthoekigeDoorsnede,
                    &o.WanddikteEC3CirkelVormigHol, &o.BreedteEC3UVormigeDoorsnede, &o.HoogteEC3UVormigeDoorsnede,
                    &o.EC3UVormigeDoorsnedeDikteLijf, &o.EC3UVormigeDoorsnedeDikteFlens,
                    &o.EC3UVormigeDoorsnedeStraal})
      for (double& x : *v) x *= maat;
  }
  return g;
}

// ---- 3D -------------------------------------------------------------------------------------

TextFileWriter OntwerpLijst3DTekst(const Model& m) {
  TOntwerpOptie o = m.OntwerpOptie;
  MaatOntwerpLijst(o);
  const int n = std::max(o.Aantal, 0);
  const SectieOmrekening f = OlbFactoren(OlbModelSI(m), m);
  TextFileWriter w;
  w.WriteLine(OlbModelSI(m) ? "SI_system" : "IMPERIAL_system");
  // Compared with the 2D file this one has no active flags directly after the entries, no
  // strong-axis lines and no Eurocode 5 part. The labels up to the column header are not indented,
  // which makes no difference to a reader that trims.
  w.WriteLine(kLijstAantal);
  w.WriteLine(std::to_string(n));
  w.WriteLine(kKop3D);
  for (int e = 1; e <= n; ++e) {
    const auto& r = o.Eigenschappen3D[OlbIx(e)];
    w.WriteLine(o.Beschrijving[OlbIx(e)]);
    // Positions 8 and 9 carry the lower-side Z modulus first.
    w.WriteLine(OlbRij({r[0] / f.Oppervlak, r[1] / f.Traagheid, r[2] / f.Welving, r[3] / f.Traagheid,
                        r[4] / f.Traagheid, r[5] / f.Weerstand, r[6] / f.Weerstand, r[8] / f.Weerstand,
                        r[7] / f.Weerstand, r[9] / f.Weerstand, r[10], r[11]}));
  }
  w.WriteLine(std::string("  ") + kEC3);
  const std::pair<const char*, const std::vector<bool>*> typen[] = {
      {kTypeRecht, &o.EC3RechthoekigeDoorsnede}, {kTypeIH, &o.EC3IofHDoorsnede},
      {kTypeHol, &o.EC3RechthoekigeHolleDoorsnede}, {kTypeCirkel, &o.EC3CirkelVormigHol},
      {kTypeU3D, &o.EC3UVormigeDoorsnede}};
  for (const auto& [label, v] : typen) {
    w.WriteLine(std::string("  ") + label);
    for (int e = 1; e <= n; ++e) w.WriteLine(std::string("    ") + OlbYN(*v, e));
  }
  const auto blok = [&](const char* label, const char* kop, const std::vector<bool>& vlag,
                        std::vector<const std::vector<double>*> maten) {
    w.WriteLine(std::string("  ") + label);
    w.WriteLine(std::string("  ") + kop);
    for (int e = 1; e <= n; ++e) {
      if (!vlag[OlbIx(e)]) continue;
      std::vector<double> r;
      for (const auto* v : maten) r.push_back((*v)[OlbIx(e)]);
      w.WriteLine(OlbRij(r));
    }
  };
  blok(kDataIH, kKopIH, o.EC3IofHDoorsnede,
       {&o.BreedteEC3IofHDoorsnede, &o.HoogteEC3IofHDoorsnede, &o.DikteLijfEC3IofHDoorsnede,
        &o.DikteFlensEC3IofHDoorsnede, &o.AfrondingEC3IofHDoorsnede});
  blok(kDataHol, kKopHol, o.EC3RechthoekigeHolleDoorsnede,
       {&o.BreedteEC3RechthoekigeHolleDoorsnede, &o.HoogteEC3RechthoekigeHolleDoorsnede,
        &o.WandDikteEC3RechthoekigeHolleDoorsnede, &o.AfrondingEC3RechthoekigeHolleDoorsnede});
  blok(kDataMassief, "Width    Height", o.EC3RechthoekigeDoorsnede,
       {&o.BreedteEC3RechthoekigeDoorsnede, &o.HoogteEC3RechthoekigeDoorsnede});
  blok(kDataCirkel, "Wall thickness", o.EC3CirkelVormigHol, {&o.WanddikteEC3CirkelVormigHol});
  // The channel dimensions under the channel entries.
  blok(kDataU3D, kKopIH, o.EC3UVormigeDoorsnede,
       {&o.BreedteEC3UVormigeDoorsnede, &o.HoogteEC3UVormigeDoorsnede, &o.EC3UVormigeDoorsnedeDikteLijf,
        &o.EC3UVormigeDoorsnedeDikteFlens, &o.EC3UVormigeDoorsnedeStraal});
  w.WriteLine(kActiefLijst);
  for (int e = 1; e <= n; ++e) w.WriteLine(OlbYN(o.Actief, e));
  return w;
}

namespace {

// Serves both 3D layouts. File values 7 and 8 change places, which reverses the writer's order:
// v[8] goes to element 7 and v[7] to element 8. The older layout supplies ten values, so
// `metVerhouding` must be false there: v[10] and v[11] do not exist, and both plastic ratios
// become 1.
void OlbEntry3D(TOntwerpOptie& o, int e, const std::vector<double>& v, const SectieOmrekening& f, bool metVerhouding) {
  auto& r = o.Eigenschappen3D[OlbIx(e)];
  r = {v[0] * f.Oppervlak, v[1] * f.Traagheid, v[2] * f.Welving,  v[3] * f.Traagheid,
       v[4] * f.Traagheid, v[5] * f.Weerstand, v[6] * f.Weerstand, v[8] * f.Weerstand,
       v[7] * f.Weerstand, v[9] * f.Weerstand, metVerhouding ? v[10] : 1.0, metVerhouding ? v[11] : 1.0};
  o.Actief[OlbIx(e)] = true;
}

}  // namespace

OntwerpLijstGelezen LeesOntwerpLijst3D(const std::string& bytes, const Model& m, const std::string& naam) {
  OlbLezer l(bytes, naam);
  OntwerpLijstGelezen g;
  g.Lijst = m.OntwerpOptie;
  MaatOntwerpLijst(g.Lijst);
  TOntwerpOptie& o = g.Lijst;
  const bool si = OlbEenheidsRegel(l, m, g, false);
  const SectieOmrekening f = OlbFactoren(si, m);
  if (!l.Is(kLijstAantal)) {
    // 1. The older layout: a description and ten numbers per entry, to the end of the file.
    OlbNieuweLijst(o, 0);
    int e = 0;
    while (!l.Einde()) {
      // Empty lines between sections are passed over, which means that a section in this layout
      // cannot have an empty description.
      if (l.Huidig().empty()) {
        l.Volgende();
        continue;
      }
      ++e;
      const std::string beschrijving = l.Regel("the description of a section");
      const auto v = l.Getallen(10, "the ten values of a section");
      o.Aantal = e;
      // Has to run after Aantal is raised and before the writes below, which address element `e`
      // of the grown arrays.
      MaatOntwerpLijst(o);
      o.Beschrijving[OlbIx(e)] = beschrijving;
      OlbEntry3D(o, e, v, f, false);
    }
    // Also reached for an empty file and for one that holds nothing but its first line.
    if (e == 0) l.Fout("the file holds no section");
    return g;
  }
  // 2. Count, header and entries.
  l.Volgende();
  const int n = OlbAantal(l, 12);
  if (!l.Is(kKop3D)) l.Fout("the column header was expected");
  l.Volgende();
  const OlbSecties<12> secties = OlbLeesSecties<12>(l, n, "the twelve values of a section");
  OlbNieuweLijst(o, n);
  for (int e = 1; e <= n; ++e) {
    o.Beschrijving[OlbIx(e)] = secties.beschrijving[OlbIx(e - 1)];
    const auto& v = secties.waarden[OlbIx(e - 1)];
    OlbEntry3D(o, e, std::vector<double>(v.begin(), v.end()), f, true);
  }
  // 3. The Eurocode 3 data and the active marks.
  if (l.Is(kEC3)) {
    l.Volgende();
    const std::pair<const char*, std::vector<bool>*> typen[] = {
        {kTypeRecht, &o.EC3RechthoekigeDoorsnede}, {kTypeIH, &o.EC3IofHDoorsnede},
        {kTypeHol, &o.EC3RechthoekigeHolleDoorsnede}, {kTypeCirkel, &o.EC3CirkelVormigHol},
        {kTypeU3D, &o.EC3UVormigeDoorsnede}, {kTypeU2D, &o.EC3UVormigeDoorsnede}};
    for (const auto& [label, v] : typen)
      if (l.Is(label)) {
        l.Volgende();
        OlbVlaggen(l, *v, n);
      }
    if (l.Is(kDataIH)) {
      l.Volgende();
      l.Regel("a header");
      // The null argument says that no strong-axis line follows a row, as in the 3D writer; the
      // strong-axis flags stay cleared.
      OlbMaten<5>(l, OlbMet(o.EC3IofHDoorsnede, n),
                  std::array<std::vector<double>*, 5>{&o.BreedteEC3IofHDoorsnede, &o.HoogteEC3IofHDoorsnede,
                                                       &o.DikteLijfEC3IofHDoorsnede, &o.DikteFlensEC3IofHDoorsnede,
                                                       &o.AfrondingEC3IofHDoorsnede},
                  nullptr);
    }
    if (l.Is(kDataHol)) {
      l.Volgende();
      l.Regel("a header");
      OlbMaten<4>(l, OlbMet(o.EC3RechthoekigeHolleDoorsnede, n),
                  std::array<std::vector<double>*, 4>{
                      &o.BreedteEC3RechthoekigeHolleDoorsnede, &o.HoogteEC3RechthoekigeHolleDoorsnede,
                      &o.WandDikteEC3RechthoekigeHolleDoorsnede, &o.AfrondingEC3RechthoekigeHolleDoorsnede},
                  nullptr);
    }
    if (l.Is(kDataMassief)) {
      l.Volgende();
      l.Regel("a header");
      OlbMaten<2>(l, OlbMet(o.EC3RechthoekigeDoorsnede, n),
                  std::array<std::vector<double>*, 2>{&o.BreedteEC3RechthoekigeDoorsnede,
                                                       &o.HoogteEC3RechthoekigeDoorsnede},
                  nullptr);
    }
    if (l.Is(kDataCirkel)) {
      l.Volgende();
      l.Regel("a header");
      OlbMaten<1>(l, OlbMet(o.EC3CirkelVormigHol, n),
                  std::array<std::vector<double>*, 1>{&o.WanddikteEC3CirkelVormigHol}, nullptr);
    }
    if (l.Is(kDataU3D)) {
      l.Volgende();
      l.Regel("a header");
      // Our files hold a line per channel entry; older files one per I or H entry.
      OlbLezer kopie = l;
      const std::size_t eind = OlbVolgendLabel(l, kopie, {kActiefLijst});
      const int regels = static_cast<int>(eind - l.Positie());
      const std::vector<int> kanaal = OlbMet(o.EC3UVormigeDoorsnede, n);
      const std::vector<int> ih = OlbMet(o.EC3IofHDoorsnede, n);
      // The channel entries are compared first, so they win when both counts agree. They are also
      // the choice when neither fits, for example when empty lines at the end of the file were
      // counted too.
      const std::vector<int>& welke = regels == static_cast<int>(kanaal.size()) ? kanaal
                                      : regels == static_cast<int>(ih.size())   ? ih
                                                                                : kanaal;
      OlbMaten<5>(l, welke,
                  std::array<std::vector<double>*, 5>{&o.BreedteEC3UVormigeDoorsnede, &o.HoogteEC3UVormigeDoorsnede,
                                                       &o.EC3UVormigeDoorsnedeDikteLijf,
                                                       &o.EC3UVormigeDoorsnedeDikteFlens, &o.EC3UVormigeDoorsnedeStraal},
                  nullptr);
    }
    if (l.Is(kActiefLijst)) {
      l.Volgende();
      OlbVlaggen(l, o.Actief, n);
    }
    // Stands inside the Eurocode 3 part because dimensions are read nowhere else in this layout,
    // and after the blocks so that they are converted once.
    if (f.Maat != 1.0) {
      for (auto* v : {&o.BreedteEC3IofHDoorsnede, &o.HoogteEC3IofHDoorsnede, &o.DikteLijfEC3IofHDoorsnede,
                      &o.DikteFlensEC3IofHDoorsnede, &o.AfrondingEC3IofHDoorsnede,
                      &o.BreedteEC3RechthoekigeHolleDoorsnede, &o.HoogteEC3RechthoekigeHolleDoorsnede,
                      &o.WandDikteEC3RechthoekigeHolleDoorsnede, &o.AfrondingEC3RechthoekigeHolleDoorsnede,
                      &o.BreedteEC3RechthoekigeDoorsnede, &o.HoogteEC3RechthoekigeDoorsnede,
                      &o.WanddikteEC3CirkelVormigHol, &o.BreedteEC3UVormigeDoorsnede, &o.HoogteEC3UVormigeDoorsnede,
                      &o.EC3UVormigeDoorsnedeDikteLijf, &o.EC3UVormigeDoorsnedeDikteFlens,
                      &o.EC3UVormigeDoorsnedeStraal})
        for (double& x : *v) x *= f.Maat;
    }
  }
  OlbRest(l);
  return g;
}

// ---- Libraries --------------------------------------------------------------------------------

OntwerpLijstGelezen LeesBibliotheekAlsOntwerpLijst(const std::string& bytes, const Model& m, const std::string& naam,
                                                   bool drieD) {
  SectieBibliotheek b;
  // Turns the library's exception into the one the list readers throw, so a caller has a single
  // type to handle for either kind of file.
  try {
    b = LeesSectieBibliotheekTekst(bytes, m.Eenheden, naam);
  } catch (const SectieBibliotheekFout& e) {
    throw OntwerpLijstFout(e.what());
  }
  OntwerpLijstGelezen g;
  g.Lijst = m.OntwerpOptie;
  TOntwerpOptie& o = g.Lijst;
  g.Melding = EenheidsMeldingPositie(b.EenheidsRegel, m.Eenheden);
  // Set before OlbNieuweLijst, which carries the family switches over into the emptied list. A
  // library without a shape is taken as solid rectangles, in line with the last case of the switch
  // below.
  o.IofHFormaat = b.Vorm == SectieVorm::IofH;
  o.RechthoekigeHolleDoorsnede = b.Vorm == SectieVorm::RechthoekigHol;
  o.CirkelVormigHol = b.Vorm == SectieVorm::CirkelvormigHol;
  o.UVormig = b.Vorm == SectieVorm::UVormig;
  o.RechtHoekigeMassieveDoorsnede = b.Vorm == SectieVorm::Geen;
  const int n = static_cast<int>(b.Secties.size());
  OlbNieuweLijst(o, n);
  for (int e = 1; e <= n; ++e) {
    const Sectie& s = b.Secties[OlbIx(e - 1)];
    const auto i = OlbIx(e);
    o.Beschrijving[i] = s.Naam;
    o.Actief[i] = true;
    // Both value sets are filled, so the result serves 2D and 3D alike and `drieD` makes no
    // difference. No factor is applied here, because the library was read with the model's units.
    // In the 2D set one modulus serves for both the upper and the lower side.
    o.Eigenschappen2D[i] = {s.A, s.Iy, s.Wy, s.Wy, s.VerhoudingY, s.Iz};
    o.Eigenschappen3D[i] = {s.A, s.It, s.Iw, s.Iy, s.Iz, s.Wy, s.Wy, s.WzLijf, s.Wz, s.WTorsie, s.VerhoudingY,
                            s.VerhoudingZ};
    // The shape belongs to the library as a whole, so its entries all get the same type flag, with
    // their dimensions and, except for the circular shape, the strong-axis mark. The arrays of the
    // other shapes keep the zeros and cleared flags of the new list.
    switch (b.Vorm) {
      case SectieVorm::IofH:
        o.EC3IofHDoorsnede[i] = true;
        o.BreedteEC3IofHDoorsnede[i] = s.b, o.HoogteEC3IofHDoorsnede[i] = s.h;
        o.DikteLijfEC3IofHDoorsnede[i] = s.tw, o.DikteFlensEC3IofHDoorsnede[i] = s.tf;
        o.AfrondingEC3IofHDoorsnede[i] = s.r;
        o.EC3SterkeAsIofHDoorsnede[i] = true;
        break;
      case SectieVorm::UVormig:
        o.EC3UVormigeDoorsnede[i] = true;
        o.BreedteEC3UVormigeDoorsnede[i] = s.b, o.HoogteEC3UVormigeDoorsnede[i] = s.h;
        o.EC3UVormigeDoorsnedeDikteLijf[i] = s.tw, o.EC3UVormigeDoorsnedeDikteFlens[i] = s.tf;
        o.EC3UVormigeDoorsnedeStraal[i] = s.r;
        o.EC3SterkeAsUVormigeDoorsnede[i] = true;
        break;
      case SectieVorm::RechthoekigHol:
        o.EC3RechthoekigeHolleDoorsnede[i] = true;
        o.BreedteEC3RechthoekigeHolleDoorsnede[i] = s.b, o.HoogteEC3RechthoekigeHolleDoorsnede[i] = s.h;
        o.WandDikteEC3RechthoekigeHolleDoorsnede[i] = s.tw, o.AfrondingEC3RechthoekigeHolleDoorsnede[i] = s.r;
        o.EC3SterkeAsRechthoekigeHolleDoorsnede[i] = true;
        break;
      case SectieVorm::CirkelvormigHol:
        o.EC3CirkelVormigHol[i] = true;
        o.WanddikteEC3CirkelVormigHol[i] = s.t;
        break;
      case SectieVorm::Geen:
        o.EC3RechthoekigeDoorsnede[i] = true;
        o.BreedteEC3RechthoekigeDoorsnede[i] = s.b, o.HoogteEC3RechthoekigeDoorsnede[i] = s.h;
        o.EC3SterkeAsRechthoekigeDoorsnede[i] = true;
        break;
    }
  }
  (void)drieD;
  return g;
}

// ---- Model ------------------------------------------------------------------------------------

void NeemOntwerpLijstOver(Model& m, const OntwerpLijstGelezen& g) {
  // Replaces the list as a whole. Sizing it once more makes the model's arrays fit Aantal even if
  // the list was not put together by one of the readers above.
  m.OntwerpOptie = g.Lijst;
  MaatOntwerpLijst(m.OntwerpOptie);
  // Without a Eurocode 5 part in the file the two lists already in the model stay as they are;
  // libraries and 3D files never supply one.
  if (g.MetEC5) {
    m.KnikEnKip2D.OntwerpOptieTraagheidsMomentUitvlak = g.TraagheidUitvlak;
    m.KnikEnKip2D.OntwerpOptieTorsieTraagheidsMoment2D = g.TorsieTraagheid;
  }
  if (g.Gamma) {
    m.StEig.Gamma_M0 = (*g.Gamma)[0];
    m.StEig.Gamma_M1 = (*g.Gamma)[1];
    m.StEig.Gamma_m2 = (*g.Gamma)[2];
  }
  // Marks each bar again for the new list. With 3 bars the result is false, true, true, true:
  // element 0 belongs to no bar.
  auto& a = m.StEig.AanTePassenBijOntwerpoptie;
  a.assign(OlbIx(std::max(m.AantalStaven, 0)) + 1, true);
  a[0] = false;
}

void OpenOntwerpLijst(Model& m, const std::string& pad, bool drieD, bool bibliotheek, Shell& shell, int taalOffset) {
  const std::string bytes = ReadFileBytes(pad);
  // Reading is finished before the model is touched; an exception from a reader goes on to the
  // caller with the model unchanged. `bibliotheek` is tested first, so it takes precedence over
  // `drieD`.
  const OntwerpLijstGelezen g = bibliotheek ? LeesBibliotheekAlsOntwerpLijst(bytes, m, pad, drieD)
                                : drieD     ? LeesOntwerpLijst3D(bytes, m, pad)
                                            : LeesOntwerpLijst2D(bytes, m, pad);
  // 0 means that there is no notice. The message informs and does not ask, so the list is taken
  // over afterwards in either case.
  if (g.Melding) shell.Informatie(TResourceLocalizer::Tekst(taalOffset, g.Melding));
  NeemOntwerpLijstOver(m, g);
}

// Saves under the path exactly as given. No extension is added here; OntwerpLijstBestandsNaam is
// the function that forms such a name.
void BewaarOntwerpLijst(const Model& m, const std::string& pad, bool drieD) {
  (drieD ? OntwerpLijst3DTekst(m) : OntwerpLijst2DTekst(m)).Save(pad);
}
