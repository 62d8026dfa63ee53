/*
 * Turns the plane-frame part of a Model into a line-based text and back. Writing goes from
 * SchrijvenPortaalBestand through PortaalTekst to PortaalTekstOpMaat. Reading goes through
 * LeesPortaal and LeesPortaalTekst into a PortaalGegevens, which PortaalNaarModel then copies into
 * the model. The format has no section markers: the three counts at the top decide how many lines
 * each block takes, so writer and reader must keep the same blocks, headings and order. A fault in
 * the text travels as a PortaalFout with its line number until LezenPortaalBestand shows it.
 */
#include "modelfiles/portaalbestand.h"

#include <cmath>

#include "core/bezigecursor.h"
#include "core/shell.h"
#include "files/textfile.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "modelfiles/invoerbestand.h"
#include "numbers/format.h"
#include "texts/localizer.h"

PortaalFout::PortaalFout(int regel, const std::string& wat) : EKalvoFout(wat, "EPortaalFout"), regel_(regel) {}

namespace {
using tekstkort::T;

// Written for people to read; the reader skips this line unseen. It names eight columns, while a
// property line carries ten values.
constexpr const char* PortaalEigenschappenKop =
    "Soortelijke massa     E-modulus      E/2/(1+pois)     A        Ix     Iy     Iz      Beta";
// Shared by writer and reader, because the reader compares the whole line with it to decide
// whether lattice values follow.
constexpr const char* PortaalRasterKop = "Gegevens van het raster";
// The SE columns of a property line, in the file's order.
constexpr int PortaalSEKolommen[10] = {7, 0, 1, 2, 3, 4, 5, 6, 8, 9};

// Fills in `anders` for a row shorter than the column asked for, so that a property line still
// gets its ten values; Velden(10) refuses any other number.
double PortaalWaarde(const std::vector<double>& rij, size_t k, double anders) { return k < rij.size() ? rij[k] : anders; }

// Reads the lines one by one and names the line of the first fault.
class PortaalLezer {
 public:
  explicit PortaalLezer(std::string bytes) : r_(TextFileReader::FromBytes(std::move(bytes))) {}
  std::string Regel() {
    std::string s;
    if (!r_.ReadLine(s)) throw PortaalFout(r_.LineNumber() + 1, "the file ends too early");
    return s;
  }
  // For lines that may be missing: the end of the text gives false instead of a PortaalFout.
  bool Volgende(std::string& s) { return r_.ReadLine(s); }
  void Sla(int n) {
    for (int i = 0; i < n; ++i) Regel();
  }
  int Nummer() const { return r_.LineNumber(); }
  // The whitespace-separated fields of the next line; exactly `n` of them.
  std::vector<std::string> Velden(size_t n) {
    const std::string s = Regel();
    std::vector<std::string> v;
    size_t i = 0;
    // Every byte up to the space separates fields, tabs and control characters included. The cast
    // to unsigned keeps bytes from 0x80 up inside a field where char is signed.
    while (i < s.size()) {
      while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
      const size_t b = i;
      while (i < s.size() && static_cast<unsigned char>(s[i]) > ' ') ++i;
      if (i > b) v.push_back(s.substr(b, i - b));
    }
    if (v.size() != n) throw PortaalFout(Nummer(), "wrong number of values");
    return v;
  }
  // Infinity and NaN are refused too, so no such value reaches the model from the file.
  double Reeel(const std::string& t) {
    double x = 0;
    if (!ParseReal(t, x) || !std::isfinite(x)) throw PortaalFout(Nummer(), "not a number");
    return x;
  }
  // Both bounds are allowed values. `hoog` is long long because the caller passes a line count of
  // that type.
  int Geheel(const std::string& t, int laag, long long hoog) {
    int x = 0;
    if (!ParseInteger(t, x) || x < laag || x > hoog) throw PortaalFout(Nummer(), "integer out of range");
    return x;
  }

 private:
  TextFileReader r_;
};

// Indexes nodes, supports and section names without a bounds check, so `m` must have tables that
// fit its counts; PortaalTekst sees to that through TekstOpMaat.
std::string PortaalTekstOpMaat(const Model& m, bool frames2DOpen) {
  const int N = std::max(m.AantalKnopen, 0);
  const int C = std::max(m.Data3Dplot.STTijd3DDoorgekoppeld, 0);
  const int S = std::max(m.AantalStaven, 0);
  // The bar block has B rows and the property block B + C. With 10 bars and 2 coupling bars that
  // is 12 and 14 rows when `frames2DOpen` is set, otherwise 10 and 12.
  const int B = frames2DOpen ? S + C : S;
  TextFileWriter w;
  w.WriteLine("Aantallen");
  w.WriteLine("Knopen Staven DoorGekoppelde staven");
  w.WriteLine(IntToStr(N) + "     " + IntToStr(B) + "  " + IntToStr(C));
  w.WriteLine("KnoopCoördinaten per knoop");
  w.WriteLine("  X-as         Y-as");
  static const std::vector<double> geen;
  for (int k = 0; k < N; ++k) {
    const auto& r = m.KnoopCoordinaten[static_cast<size_t>(k)];
    w.WriteLine(FormatR(r[0]) + "    " + FormatR(r[1]));
  }
  w.WriteLine("Ligging staven");
  w.WriteLine("Knoop I     Knoop J");
  // The coupling bars lie beyond the bar count, where the tables may hold no row.
  for (int b = 0; b < B; ++b) {
    const std::array<int, 2> e = static_cast<size_t>(b) < m.StaafKnopen.size() ? m.StaafKnopen[static_cast<size_t>(b)]
                                                                             : std::array<int, 2>{0, 0};
    w.WriteLine(IntToStr(e[0]) + "       " + IntToStr(e[1]));
  }
  w.WriteLine(PortaalEigenschappenKop);
  for (int b = 0; b < B + C; ++b) {
    const auto& r = static_cast<size_t>(b) < m.StEig.SE.size() ? m.StEig.SE[static_cast<size_t>(b)] : geen;
    std::string regel;
    for (int i = 0; i < 10; ++i) {
      if (i) regel += ' ';
      regel += FormatR(PortaalWaarde(r, static_cast<size_t>(PortaalSEKolommen[i]), 0));
    }
    w.WriteLine(regel);
  }
  w.WriteLine("Per knoop doorkoppelen 1= ja  0= nee");
  const auto& dk = m.Data3Dplot.DoorkoppelenKnoop;
  for (int k = 0; k < N; ++k) w.WriteLine(dk[static_cast<size_t>(k)] ? "1" : "0");
  w.WriteLine("Opleggingen");
  // Supports are stored from row 1, unlike coordinates and coupling flags, which start at 0: the
  // first node has coordinates in row 0 and its support in row 1.
  for (int k = 1; k <= N; ++k) {
    const auto& r = m.Opleggingen[static_cast<size_t>(k)];
    w.WriteLine(FormatR(r[0]) + " " + FormatR(r[1]) + " " + FormatR(r[2]));
  }
  w.WriteLine(m.Eenheden[0] == 1 ? "1" : "0");
  w.WriteLine(PortaalRasterKop);
  w.WriteLine(FormatR(m.MinXCoordRaster) + " " + FormatR(m.MaxXCoordRaster) + " " + FormatR(m.MinYCoordRaster) + " " +
              FormatR(m.MaxYCoordRaster) + " " + FormatR(m.StepXRaster) + " " + FormatR(m.StepYRaster) + " " +
              FormatR(m.SnapGrootte));
  for (int b = 0; b < S; ++b)
    w.WriteLine(m.StEig.STAAFTYPE[static_cast<size_t>(b)]);
  return w.Bytes();
}

}  // namespace

std::string PortaalTekst(const Model& m, bool frames2DOpen) {
  return modelbestand::TekstOpMaat(m, m.ProgrammaModus, [&](const Model& opMaat) { return PortaalTekstOpMaat(opMaat, frames2DOpen); });
}

// Reads strictly from top to bottom and throws PortaalFout at the first fault, so a result that
// comes back has as many rows in each block as its counts ask for. Headings are skipped by number,
// not by wording.
PortaalGegevens LeesPortaalTekst(const std::string& bytes) {
  // No count can be larger than the file has lines.
  long long grens = 1;
  // Line feeds plus one: a text with 39 of them gives 40, and a count of 5000 in it is refused on
  // the count line itself, before any block is read.
  for (char c : bytes)
    if (c == '\n') ++grens;
  PortaalLezer l(bytes);
  PortaalGegevens p;
  // 1. The counts.
  l.Sla(2);
  {
    const auto v = l.Velden(3);
    p.AantalKnopen = l.Geheel(v[0], 0, grens);
    p.AantalStavenGeschreven = l.Geheel(v[1], 0, grens);
    p.Doorgekoppeld = l.Geheel(v[2], 0, grens);
  }
  const int N = p.AantalKnopen, B = p.AantalStavenGeschreven, C = p.Doorgekoppeld;
  const int S = p.AantalStaven();
  // 2. Nodes, bars (a regular bar joins two nodes; a coupling row may be empty).
  l.Sla(2);
  for (int k = 0; k < N; ++k) {
    const auto v = l.Velden(2);
    p.Knopen.push_back({l.Reeel(v[0]), l.Reeel(v[1])});
  }
  l.Sla(2);
  for (int b = 0; b < B; ++b) {
    const auto v = l.Velden(2);
    // Node numbers in the file start at 1. With 4 nodes a regular bar takes 1 to 4, and the rows
    // from S on also take 0.
    const int laag = b < S ? 1 : 0;
    p.Staven.push_back({l.Geheel(v[0], laag, N), l.Geheel(v[1], laag, N)});
  }
  // 3. Properties, coupling flags, supports, unit.
  l.Sla(1);
  for (int b = 0; b < B + C; ++b) {
    const auto v = l.Velden(10);
    // The file order is not the SE order: the first value goes to SE[7], the second to SE[0], the
    // ninth to SE[8]. Places 10 and 11 are not in the file and stay 0.
    std::vector<double> rij(12, 0.0);
    for (int i = 0; i < 10; ++i) rij[static_cast<size_t>(PortaalSEKolommen[i])] = l.Reeel(v[static_cast<size_t>(i)]);
    p.SE.push_back(std::move(rij));
  }
  l.Sla(1);
  for (int k = 0; k < N; ++k) {
    const auto v = l.Velden(1);
    // Any integer within these bounds is accepted, but just 1 means yes; 0, 2 or -1 all read as
    // no.
    p.Doorkoppelen.push_back(l.Geheel(v[0], -2147483647, 2147483647) == 1);
  }
  l.Sla(1);
  for (int k = 0; k < N; ++k) {
    const auto v = l.Velden(3);
    p.Opleggingen.push_back({l.Reeel(v[0]), l.Reeel(v[1]), l.Reeel(v[2])});
  }
  p.SI = l.Geheel(l.Velden(1)[0], -2147483647, 2147483647) == 1;
  // 4. The lattice, when its label is there (any other line is passed over).
  if (l.Regel() == PortaalRasterKop) {
    const auto v = l.Velden(7);
    double* doel[7] = {&p.MinX, &p.MaxX, &p.MinY, &p.MaxY, &p.StapX, &p.StapY, &p.SnapGrootte};
    for (int i = 0; i < 7; ++i) *doel[i] = l.Reeel(v[static_cast<size_t>(i)]);
    p.RasterGegeven = true;
  }
  // 5. The section names; a name the file lacks is empty.
  for (int b = 0; b < S; ++b) {
    std::string s;
    // Here the end of the text is no fault, so the list still gets S entries.
    p.StaafTypen.push_back(l.Volgende(s) ? s : std::string());
  }
  return p;
}

PortaalGegevens LeesPortaal(const std::string& pad) { return LeesPortaalTekst(ReadFileBytes(pad)); }

// Expects rows that match the counts, as LeesPortaalTekst delivers them, and does not check them.
// The unit system `p.SI` is not applied here; LezenPortaalBestand compares it beforehand.
void PortaalNaarModel(Model& m, const PortaalGegevens& p) {
  const size_t N = static_cast<size_t>(p.AantalKnopen);
  const size_t S = static_cast<size_t>(p.AantalStaven());
  m.AantalKnopen = p.AantalKnopen;
  m.AantalStaven = p.AantalStaven();
  m.Data3Dplot.STTijd3DDoorgekoppeld = p.Doorgekoppeld;
  m.KnoopCoordinaten.assign(N, {});
  for (size_t k = 0; k < N; ++k) m.KnoopCoordinaten[k] = {p.Knopen[k][0], p.Knopen[k][1]};
  m.StaafKnopen.assign(p.Staven.begin(), p.Staven.end());
  m.StEig.SE = p.SE;
  m.Data3Dplot.DoorkoppelenKnoop.assign(N + 1, false);
  for (size_t k = 0; k < N; ++k) m.Data3Dplot.DoorkoppelenKnoop[k] = p.Doorkoppelen[k];
  // One row more than there are nodes: row 0 belongs to no node and stays free, and file row k
  // lands in k + 1.
  m.Opleggingen.assign(N + 1, std::vector<double>(3, VrijeWaarde));
  for (size_t k = 0; k < N; ++k) m.Opleggingen[k + 1] = {p.Opleggingen[k][0], p.Opleggingen[k][1], p.Opleggingen[k][2]};
  m.StEig.PrismatischeStaaf.assign(S + 1, true);
  // Without lattice values in the file the model keeps its own lattice and snap size.
  if (p.RasterGegeven) {
    m.MinXCoordRaster = p.MinX;
    m.MaxXCoordRaster = p.MaxX;
    m.MinYCoordRaster = p.MinY;
    m.MaxYCoordRaster = p.MaxY;
    m.StepXRaster = p.StapX;
    m.StepYRaster = p.StapY;
    m.SnapGrootte = p.SnapGrootte;
  }
  m.StEig.STAAFTYPE = p.StaafTypen;
  // The file gives S names; the extra entry at the end is empty.
  m.StEig.STAAFTYPE.resize(S + 1);
  m.RolOplegging.assign(N + 1, false);
  m.RolHoek.assign(N + 1, VrijeWaarde);
  TStaafAansluitingen star;
  star.AanSluitStijfheid.fill(VrijeWaarde);
  m.StaafAansluitingen.resize(S + 1, star);
  if (m.Excentriciteiten.size() < S + 1) m.Excentriciteiten.resize(S + 1, std::vector<double>(4, 0.0));
  // Comes last, after the counts and the tables above have their new values.
  MaakTabellenOpMaat(m);
}

bool LezenPortaalBestand(Model& m, const std::string& pad, int taal, Shell& shell) {
  const BezigeCursor bezig(shell);
  try {
    // The whole file is parsed into `p` first, so a file that fails to parse or has the other unit
    // system leaves the model as it was.
    const PortaalGegevens p = LeesPortaal(pad);
    const bool modelSI = m.Eenheden[0] == 1;
    if (p.SI != modelSI) {
      // The file's system is named first, then the model's: an SI file for a model that is not SI
      // gives text 9607 followed by 9608.
      shell.Box(BoxSoort::Fout, T(taal, 9604) + T(taal, p.SI ? 9607 : 9608) + T(taal, 9605) +
                                    T(taal, modelSI ? 9607 : 9608) + T(taal, 9606));
      return false;
    }
    PortaalNaarModel(m, p);
    return true;
  } catch (const PortaalFout& f) {
    // Caught ahead of the general handler so that the box can name the line of the fault.
    shell.Box(BoxSoort::Fout, T(taal, 9609) + std::to_string(f.Regel()));
  } catch (const std::exception& e) {
    shell.Box(BoxSoort::Fout, FoutBoxTekst(e, taal, FoutEinde::Geen()));
  }
  return false;
}

bool SchrijvenPortaalBestand(const Model& m, const std::string& pad, bool frames2DOpen, int taal, Shell& shell) {
  const BezigeCursor bezig(shell);
  try {
    // The text is complete before the write starts, so a failure while building it does not touch
    // the file at `pad`.
    WriteFileAtomic(pad, PortaalTekst(m, frames2DOpen));
    return true;
  } catch (const std::exception& e) {
    shell.Box(BoxSoort::Fout, T(taal, 9610) + e.what());
  }
  return false;
}
