/*
 * Lists the differences between two models as lines of the form "path: first / second", down to
 * single numbers, up to a limit and within an optional relative tolerance. The tables of the
 * description are compared first, and their addresses in the first model are kept in a shared
 * Verschillen. The seven parts of the model follow as records, whose named members go through
 * Vergelijk, which recurses through lists, maps and nested records. The kept addresses let Leden
 * check that named members and tables together account for a record's members, so the tables have
 * to come first.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/model.h"
#include "model/tabelbeschrijving.h"
#include "support/modelvergelijking.h"
#include "support/tabeltypen.h"

namespace kvtest {

namespace {

// ---- The number of members of a record ------------------------------------------------------

/// Converts to anything: a record that can be built from n of these has n members.
struct Elk {
  // Declared without a body: AantalLeden uses it in a requires expression only, which is checked
  // but never run. Because it converts to a class such as std::array or std::vector as a whole,
  // one Elk stands for one such member and not for its elements.
  template <class T>
  operator T() const;
};

// Counts by trying: it adds one Elk to the initialiser list for as long as T can still be built
// from it. A record of three members accepts one, two and three of them and refuses the fourth, so
// the recursion ends with three types in A and returns 3.
template <class T, class... A>
constexpr std::size_t AantalLeden() {
  if constexpr (requires { T{A{}..., Elk{}}; })
    return AantalLeden<T, A..., Elk>();
  else
    return sizeof...(A);
}

// Model adds no member of its own to its seven parts but its identity, which says which
// model it is, not what it holds, and is not compared.
static_assert(sizeof(Model) == sizeof(ModelGeometrie) + sizeof(ModelEigenschappen) +
                                   sizeof(ModelBelastingen) + sizeof(ModelKoppelingen) +
                                   sizeof(ModelSchijven) + sizeof(ModelVoorspanning) +
                                   sizeof(ModelBerekening) + sizeof(Model::Identiteit),
              "Model holds more than its seven parts: compare the new part below");

// ---- Collecting differences -------------------------------------------------------------------

struct Verschillen {
  // A limit of 0 stores no line but still counts, which is how AlleenLeeg asks for a yes or no.
  // The default tolerance of 0 makes the comparison of numbers exact.
  explicit Verschillen(std::size_t g, double tol = 0) : grens(g), relTol(tol) {}
  std::size_t grens;
  double relTol;  ///< two numbers within this share of the larger are equal
  std::size_t aantal = 0;
  std::vector<std::string> regels;
  /// Where the tables of the first model lie: a record's members that are tables of the
  /// description are compared through the description, not by the record.
  std::vector<const char*> tabellen;

  // The count goes on after the limit is reached, so that ModelVerschillen can give the full
  // number. With grens 2 and five differences, regels holds two lines and aantal is 5.
  void Voeg(const std::string& pad, const std::string& a, const std::string& b) {
    if (++aantal <= grens) regels.push_back(pad + ": " + a + " / " + b);
  }
};

// Seventeen significant digits tell any two different doubles apart, so a reported difference
// never shows the same text on both sides. The price is that 0.1 reads as 0.10000000000000001. The
// longest such text has 24 characters, well within the buffer.
std::string Tekst(double x) {
  char s[40];
  std::snprintf(s, sizeof s, "%.17g", x);
  return s;
}
std::string Tekst(const std::string& s) { return "\"" + s + "\""; }
// A control character is written as its code, so a line feed gives #10 and cannot break the report
// line. The cast to unsigned char keeps bytes above 127, negative where char is signed, from being
// taken for control characters.
std::string Tekst(char c) {
  return static_cast<unsigned char>(c) < 32 ? "#" + std::to_string(static_cast<int>(c))
                                              : "'" + std::string(1, c) + "'";
}
std::string Tekst(bool b) { return b ? "true" : "false"; }
// Takes the integer types other than char and bool, for which the plain overloads above win.
// Without it a call with an int would be ambiguous between the conversions to double, char and
// bool.
template <class T>
  requires std::is_integral_v<T>
std::string Tekst(T i) {
  return std::to_string(static_cast<long long>(i));
}

std::string Sleutel(const std::array<int, 3>& k) {
  return "{" + std::to_string(k[0]) + "," + std::to_string(k[1]) + "," + std::to_string(k[2]) + "}";
}

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
// The specialisation above matches std::map itself only. This one sends TVoorspanReeksen down the
// same branch of Vergelijk, which needs iteration over keys and values, find, end and contains,
// with keys that Sleutel can write.
template <>
struct IsMap<TVoorspanReeksen> : std::true_type {};

// The records, each compared member by member below.
#define KV_RECORDS(X)                                                                        \
  X(ModelGeometrie) X(TStaafAansluitingen) X(SC3DPR) X(ModelEigenschappen) X(TStEig) X(TDraad) \
  X(TPlastischeScharnieren2D) X(TKnikEnKip2D) X(TOntwerpOptie) X(ModelBelastingen)             \
  X(TStaafMomentBelasting) X(TStaafVerdeeldeBelasting) X(TStaafBlokBelasting)                  \
  X(TStaafDriehoekBelasting) X(TStaafPuntBelasting) X(TempBel2D) X(WilStaafBelTypN)            \
  X(belasttypeX) X(belasttypeY) X(belasttypeZ) X(TVerdeeldeStaafBel3D) X(Puntlast3D)          \
  X(WilStaafBelTypN3D) X(TypeWilBel3DPerBelastinggeval) X(TAardbeving) X(MobieleLastInvoer) X(ModelKoppelingen) \
  X(VerendeKnopenTyp) X(BeddingConstant) X(GekoppeldeKNP) X(ModelSchijven)                     \
  X(TypeKnopenSchijven) X(TypeSchijfEigenschappen) X(TypePlotDriehoekenMesh)                   \
  X(TypeSchijfKnopenTotaal) X(ModelVoorspanning) X(TEigenschappenVoorsp) X(TVoorspanKabel)     \
  X(TVoorspanningKabelType) X(TKrimpRelaxatie) X(TVoorspanPunt) X(TGroottePlaatsHoekToelichting) \
  X(TExtraWapBijVoorspanning) X(ModelBerekening) X(::PlotLayout3D) X(InvloedslijnenTypeN2D) X(TData3Dplot)

// Vergelijk and the record functions call each other: a record hands its members to Vergelijk,
// which hands a member that is itself a record back to VergelijkRecord. Declaring them all here
// lets the definitions below stand in any order.
#define KV_VERKLAAR(T) void VergelijkRecord(const std::string&, const T&, const T&, Verschillen&);
KV_RECORDS(KV_VERKLAAR)
#undef KV_VERKLAAR

std::string Deel(const std::string& pad, const char* lid) {
  // The parts of the model start with an empty path, so their members get no leading dot: "" and
  // StEig give "StEig", and that with Gamma_M0 gives "StEig.Gamma_M0".
  return pad.empty() ? std::string(lid) : pad + "." + lid;
}

// Declared ahead because Vergelijk and AlleenLeeg call each other for lists within lists.
template <class T>
bool AlleenLeeg(const T& t);

// Chooses the comparison by type at compile time and adds a line to v for each difference found.
// The order of the branches matters: floating-point numbers are arithmetic too, so they must be
// caught before the exact comparison. Lists and maps recurse with the index or key added to the
// path.
template <class T>
void Vergelijk(const std::string& pad, const T& a, const T& b, Verschillen& v) {
  if constexpr (std::is_floating_point_v<T>) {
    // The test a == b comes first for equal infinities, whose difference is NaN and would fail the
    // tolerance test. Two NaNs count as equal here, although == says otherwise. The tolerance is
    // relative: with 1e-9, 1000 and 1000.0000005 are equal, since 5e-7 is below 1e-6, but 0 and
    // 1e-30 are not.
    const bool gelijk = a == b || (std::isnan(a) && std::isnan(b)) ||
                        std::fabs(a - b) <= v.relTol * std::max(std::fabs(a), std::fabs(b));
    if (!gelijk) v.Voeg(pad, Tekst(a), Tekst(b));
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    // Integers, flags, characters and texts must match exactly; the tolerance does not reach them.
    if (a != b) v.Voeg(pad, Tekst(a), Tekst(b));
  } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
    // An empty list equals a list of fresh elements: {} and {0, 0, 0} do not differ, while {} and
    // {0, 5} do. The rule holds only if one side is wholly empty, so {0} and {0, 0} still differ
    // in size. An array has a fixed size and needs no such rule.
    if constexpr (IsVector<T>::value)
      if (a.empty() != b.empty() && AlleenLeeg(a.empty() ? b : a)) return;
    // A difference in size is one line, and the elements both sides have are still compared. Sizes
    // 3 and 5 give the size line and then a comparison of elements 0 to 2; elements 3 and 4 get no
    // line of their own.
    if (a.size() != b.size())
      v.Voeg(pad, Tekst(a.size()), Tekst(b.size()) + " elements");
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
      // The value type is written out for vector<bool>, whose operator[] need not give a reference
      // to a stored bool. The reference then binds to a temporary bool, which lives as long as x
      // does.
      const typename T::value_type& x = a[i];
      const typename T::value_type& y = b[i];
      Vergelijk(pad + "[" + std::to_string(i) + "]", x, y, v);
    }
  } else if constexpr (IsMap<T>::value) {
    // This pass compares the keys both maps have and reports those found only in a.
    for (const auto& [k, x] : a) {
      const auto j = b.find(k);
      if (j == b.end())
        v.Voeg(pad + Sleutel(k), "present", "absent");
      else
        Vergelijk(pad + Sleutel(k), x, j->second, v);
    }
    // The second pass looks only for keys missing from a. Shared keys were compared in the first
    // pass and would otherwise be reported twice.
    for (const auto& [k, y] : b)
      if (!a.contains(k)) v.Voeg(pad + Sleutel(k), "absent", "present");
  } else {
    // What is left must be a record. A type that no overload of VergelijkRecord accepts does not
    // compile, so a new kind of member cannot be skipped silently.
    VergelijkRecord(pad, a, b, v);
  }
}

/// Whether every element of `t` is what a freshly sized element holds (zero, false, empty).
/// A table that an older file leaves out altogether stays empty where a newer file sizes
/// it; the two hold the same.
template <class T>
bool AlleenLeeg(const T& t) {
  // Its own Verschillen keeps this trial out of the caller's report, and its tolerance of 0 makes
  // any number other than zero count. Its list of tables is empty, so an element that is a record
  // passes only if all its members are named in its Leden call.
  Verschillen v(0);
  const typename T::value_type leeg{};
  // Stops at the first element that is not fresh. Inner lists work through the rule in Vergelijk:
  // in {{0, 0}, {0}} each inner list is held against an empty one, which calls AlleenLeeg again
  // and finds only zeros. An empty t gives true.
  for (std::size_t i = 0; i < t.size() && v.aantal == 0; ++i) {
    const typename T::value_type& x = t[i];
    Vergelijk("", x, leeg, v);
  }
  return v.aantal == 0;
}

/// The members of a record that are not tables of the model, each as its name and its
/// address. Every member must be named here or be a table of the description
/// (model/tabelbeschrijving.h, compared table by table); a member that is neither is
/// reported as a difference, so that no member slips past the comparison.
template <class T, class... L>
void Leden(const std::string& pad, const T& a, const T& b, Verschillen& v,
           const std::pair<const char*, L T::*>&... leden) {
  // Membership is decided by address: a table whose address lies within the bytes of a belongs to
  // this record. This works only if a is the object inside the first model; a copied row has
  // another address and finds no tables.
  const char* begin = reinterpret_cast<const char*>(&a);
  // True for a table inside a named member. Such a table belongs to the nested record and is
  // counted when that record is compared: StEig.SE lies within ModelEigenschappen but counts for
  // TStEig. With no members named the fold over || is empty and gives false, so each table in the
  // record counts.
  const auto binnenLid = [&](const char* t) {
    return ((t >= reinterpret_cast<const char*>(&(a.*leden.second)) &&
             t < reinterpret_cast<const char*>(&(a.*leden.second)) + sizeof(a.*leden.second)) ||
            ...);
  };
  std::size_t tabellen = 0;
  for (const char* t : v.tabellen)
    if (t >= begin && t < begin + sizeof(T) && !binnenLid(t)) ++tabellen;
  // Stops the build when more names are listed than the record has members. Name each member once,
  // since these checks compare numbers of members and not their names.
  static_assert(sizeof...(L) <= AantalLeden<T>());
  // A record of five members with three named and one table reports 1 member as uncovered. The
  // subtraction is signed because tables and names together may exceed the count, which in
  // unsigned arithmetic would show as a huge number. The named members are compared in either
  // case.
  if (sizeof...(L) + tabellen != AantalLeden<T>())
    v.Voeg(pad.empty() ? std::string("a part of the model") : pad,
           std::to_string(static_cast<long long>(AantalLeden<T>()) - static_cast<long long>(tabellen + sizeof...(L))) +
               " members",
           "neither compared nor in the table description");
  (Vergelijk(Deel(pad, leden.first), a.*leden.second, b.*leden.second, v), ...);
}

// Pairs a member's name, as it will stand in the path, with its pointer to member. The macro reads
// the record type from R, so each function that uses it first declares that alias.
#define L(x) std::pair<const char*, decltype(R::x) R::*>{#x, &R::x}

// ---- Geometry ----------------------------------------------------------------------------------

void VergelijkRecord(const std::string& p, const ModelGeometrie& a, const ModelGeometrie& b,
                     Verschillen& v) {
  using R = ModelGeometrie;
  // The counts are compared here as ordinary members, so a different number of nodes or bars is
  // reported as such, even when VergelijkTabellen uses these same counts to limit the rows it
  // reads.
  Leden(p, a, b, v, L(ProgrammaModus), L(Eenheden), L(AantalKnopen), L(AantalStaven),
        L(AantalBasisBelastingen), L(AantalCombinaties), L(AantalSchijven), L(AantalVerendeKnopen),
        L(AantalBeddingStaven), L(AantalGekoppeldeKnopen), L(AantalInvloedslijnen),
        L(AantalLastStelsels), L(ImperfectieAangegeven), L(ImperfectiesToepassen));
}
void VergelijkRecord(const std::string& p, const TStaafAansluitingen& a,
                     const TStaafAansluitingen& b, Verschillen& v) {
  using R = TStaafAansluitingen;
  // All members have to be named here, because this record is itself a row of a table: no table of
  // the description lies within it to make up the number.
  Leden(p, a, b, v, L(AanSluitStijfheid), L(PlastischScharnier), L(TochPlastischScharnierTekenen));
}
void VergelijkRecord(const std::string& p, const SC3DPR& a, const SC3DPR& b, Verschillen& v) {
  using R = SC3DPR;
  Leden(p, a, b, v, L(IKnoop), L(JKnoop));
}

// ---- Bar properties ----------------------------------------------------------------------------

void VergelijkRecord(const std::string& p, const ModelEigenschappen& a,
                     const ModelEigenschappen& b, Verschillen& v) {
  using R = ModelEigenschappen;
  // StEig, KnikEnKip2D and OntwerpOptie are records with comparisons of their own. They are named
  // here so that the tables inside them are counted there and not as members of this part.
  Leden(p, a, b, v, L(StEig), L(KnikEnKip2D), L(OntwerpOptie), L(EigenGewichtBerekenen),
        L(ZwaartekrachtHoek), L(ZwaartekrachtPositief), L(ZwaartekrachtRichting),
        L(SpanningsBerekening2D), L(SpanningsBerekening3D), L(SpanningsControleElastisch),
        L(KnikControleElastisch), L(KnikControleEC3), L(KnikControleEC5), L(SpanningsControleEC5),
        L(WapeningsBerekening2D), L(Wapening3DAanwezig), L(MomentVerschuiving2D),
        L(MomentVerschuiving3D), L(MateriaalfactorenEurocode), L(MateriaalfactorenNEN),
        L(MateriaalfactorNEN1), L(MateriaalfactorNEN2), L(MateriaalfactorNEN3),
        L(MateriaalfactorNEN4), L(MateriaalfactorNEN5), L(MateriaalfactorNEN6),
        L(MateriaalfactorNEN7), L(MateriaalfactorEC1), L(MateriaalfactorEC2), L(MateriaalfactorEC3),
        L(MateriaalfactorEC4), L(MateriaalfactorEC5), L(MateriaalfactorEC6),
        L(HoekDwarskrachtWapening), L(HoekDrukdiagonaal), L(DwarskrachtVervorming3D));
}
void VergelijkRecord(const std::string& p, const TStEig& a, const TStEig& b, Verschillen& v) {
  using R = TStEig;
  // SE is not named because it is a table of the description and is reported as "StEig.SE". Naming
  // it as well would compare it twice and bring the count of members out of step.
  Leden(p, a, b, v, L(Gamma_M0), L(Gamma_M1), L(Gamma_m2), L(IofHFormaat),
        L(RechthoekigeHolleDoorsnede), L(CirkelVormigHol), L(UVormig),
        L(InclusiefTorsieknikstabiliteit), L(EC3DataAanwezig), L(GeenMomentVerschuiving));
}
void VergelijkRecord(const std::string& p, const TDraad& a, const TDraad& b, Verschillen& v) {
  using R = TDraad;
  Leden(p, a, b, v, L(DraadVormigeStaaf), L(StaafNietAanwezig));
}
void VergelijkRecord(const std::string& p, const TPlastischeScharnieren2D& a,
                     const TPlastischeScharnieren2D& b, Verschillen& v) {
  using R = TPlastischeScharnieren2D;
  Leden(p, a, b, v, L(MPI), L(MPJ), L(NPI), L(NPJ), L(Alfa), L(Beta));
}
void VergelijkRecord(const std::string& p, const TKnikEnKip2D& a, const TKnikEnKip2D& b,
                     Verschillen& v) {
  using R = TKnikEnKip2D;
  Leden(p, a, b, v, L(IMomUitvlak), L(InteractieFactorMethode), L(OokUitHetVlakBerekenen));
}
void VergelijkRecord(const std::string& p, const TOntwerpOptie& a, const TOntwerpOptie& b,
                     Verschillen& v) {
  using R = TOntwerpOptie;
  // Aantal is also the row count that AantalRijen gives for tables measured by Ontwerplijst.
  Leden(p, a, b, v, L(Ingeschakeld), L(OokKleiner), L(Herberekening), L(Aantal), L(IofHFormaat),
        L(RechthoekigeHolleDoorsnede), L(CirkelVormigHol), L(UVormig),
        L(RechtHoekigeMassieveDoorsnede));
}

// ---- Loads -------------------------------------------------------------------------------------

void VergelijkRecord(const std::string& p, const ModelBelastingen& a, const ModelBelastingen& b,
                     Verschillen& v) {
  using R = ModelBelastingen;
  // TemperatuurBelastingen2D must be named although it holds nothing but tables. Left out, its
  // tables would be counted as direct members of this part, one for each table instead of one for
  // the record.
  Leden(p, a, b, v, L(AantalBasisBelastingenZonderVoorspanning), L(TemperatuurBelastingen2D),
        L(WillekeurigeBelastingen2D), L(VerdeeldeBelastingen3D), L(TemperatuurBelasting3DAanwezig),
        L(WillekeurigeBelasting3DAanwezig), L(Aardbeving), L(MobielLaststelsel));
}
void VergelijkRecord(const std::string& p, const TStaafMomentBelasting& a,
                     const TStaafMomentBelasting& b, Verschillen& v) {
  using R = TStaafMomentBelasting;
  // The lists run in parallel: index i in each of them belongs to the same load. Order counts, so
  // two models with the same loads entered in a different order differ.
  Leden(p, a, b, v, L(MMSN), L(MX), L(MM), L(PlastischMoment));
}
void VergelijkRecord(const std::string& p, const TStaafVerdeeldeBelasting& a,
                     const TStaafVerdeeldeBelasting& b, Verschillen& v) {
  using R = TStaafVerdeeldeBelasting;
  Leden(p, a, b, v, L(QQSN), L(Q1), L(Q2), L(HQ), L(HQGlobaal));
}
void VergelijkRecord(const std::string& p, const TStaafBlokBelasting& a,
                     const TStaafBlokBelasting& b, Verschillen& v) {
  using R = TStaafBlokBelasting;
  Leden(p, a, b, v, L(BBSN), L(B1), L(F1), L(B2), L(F2), L(HB), L(HBGlobaal));
}
void VergelijkRecord(const std::string& p, const TStaafDriehoekBelasting& a,
                     const TStaafDriehoekBelasting& b, Verschillen& v) {
  using R = TStaafDriehoekBelasting;
  Leden(p, a, b, v, L(DRSN), L(XD), L(DF), L(HD), L(HDGlobaal));
}
void VergelijkRecord(const std::string& p, const TStaafPuntBelasting& a,
                     const TStaafPuntBelasting& b, Verschillen& v) {
  using R = TStaafPuntBelasting;
  Leden(p, a, b, v, L(FFSN), L(XF), L(HF), L(FF), L(HFGlobaal));
}
void VergelijkRecord(const std::string& p, const TempBel2D& a, const TempBel2D& b,
                     Verschillen& v) {
  // The call with no names still checks the count, so a member added later that is not a table is
  // reported.
  Leden(p, a, b, v);  // its members are tables of the description
}
void VergelijkRecord(const std::string& p, const WilStaafBelTypN& a, const WilStaafBelTypN& b,
                     Verschillen& v) {
  Leden(p, a, b, v);  // its members are tables of the description
}
void VergelijkRecord(const std::string& p, const belasttypeX& a, const belasttypeX& b,
                     Verschillen& v) {
  using R = belasttypeX;
  Leden(p, a, b, v, L(QlinksX), L(QRechtsX));
}
void VergelijkRecord(const std::string& p, const belasttypeY& a, const belasttypeY& b,
                     Verschillen& v) {
  using R = belasttypeY;
  Leden(p, a, b, v, L(QlinksY), L(QRechtsY));
}
void VergelijkRecord(const std::string& p, const belasttypeZ& a, const belasttypeZ& b,
                     Verschillen& v) {
  using R = belasttypeZ;
  Leden(p, a, b, v, L(QlinksZ), L(QRechtsZ));
}
void VergelijkRecord(const std::string& p, const TVerdeeldeStaafBel3D& a,
                     const TVerdeeldeStaafBel3D& b, Verschillen& v) {
  Leden(p, a, b, v);  // its members are tables of the description
}
void VergelijkRecord(const std::string& p, const Puntlast3D& a, const Puntlast3D& b,
                     Verschillen& v) {
  using R = Puntlast3D;
  Leden(p, a, b, v, L(StaafNr), L(Plaats), L(Grootte), L(AfstDC), L(Globaal));
}
void VergelijkRecord(const std::string& p, const WilStaafBelTypN3D& a,
                     const WilStaafBelTypN3D& b, Verschillen& v) {
  using R = WilStaafBelTypN3D;
  Leden(p, a, b, v, L(Globaal), L(Belasting), L(AfstDC));
}
void VergelijkRecord(const std::string& p, const TypeWilBel3DPerBelastinggeval& a,
                     const TypeWilBel3DPerBelastinggeval& b, Verschillen& v) {
  using R = TypeWilBel3DPerBelastinggeval;
  // Each direction is a list with an element per bar. A direction left empty in one model equals a
  // list of fresh elements in the other.
  Leden(p, a, b, v, L(XRichting), L(YRichting), L(ZRichting));
}
void VergelijkRecord(const std::string& p, const MobieleLastInvoer& a, const MobieleLastInvoer& b,
                     Verschillen& v) {
  using R = MobieleLastInvoer;
  Leden(p, a, b, v, L(OverAansluitendeStaven), L(Hoek), L(Richting3D));
}
void VergelijkRecord(const std::string& p, const TAardbeving& a, const TAardbeving& b,
                     Verschillen& v) {
  using R = TAardbeving;
  Leden(p, a, b, v, L(BodemType), L(SpectrumType), L(GedragsFactor), L(ImportanceFactor),
        L(PiekVersnelling_agR), L(OnderGrensFactor), L(AantalEigenModes), L(Belastinggeval),
        L(MaxAantalEigenFrequenties), L(Ingeschakeld), L(UitgebreideUitvoer),
        L(BeperktPercentage), L(SpectrumType1), L(SpectrumType2), L(SpectrumType1Default),
        L(SpectrumType2Default));
}

// ---- Springs, bedding, ties, masses ------------------------------------------------------------

void VergelijkRecord(const std::string& p, const ModelKoppelingen& a, const ModelKoppelingen& b,
                     Verschillen& v) {
  using R = ModelKoppelingen;
  Leden(p, a, b, v, L(VerendeKnopen), L(Bedding), L(GekoppeldeKnopenBerekenen));
}
void VergelijkRecord(const std::string& p, const VerendeKnopenTyp& a, const VerendeKnopenTyp& b,
                     Verschillen& v) {
  using R = VerendeKnopenTyp;
  // The node numbers KnNr and the stiffnesses Veerstijfh are left to the tables; leaving out a
  // member that is not a table would be reported by Leden.
  Leden(p, a, b, v, L(PlastischeVeren));
}
void VergelijkRecord(const std::string& p, const BeddingConstant& a, const BeddingConstant& b,
                     Verschillen& v) {
  Leden(p, a, b, v);  // its members are tables of the description
}
void VergelijkRecord(const std::string& p, const GekoppeldeKNP& a, const GekoppeldeKNP& b,
                     Verschillen& v) {
  using R = GekoppeldeKNP;
  Leden(p, a, b, v, L(AfhKnoop), L(OnAfhKnoop), L(T), L(C));
}

// ---- Discs -------------------------------------------------------------------------------------

void VergelijkRecord(const std::string& p, const ModelSchijven& a, const ModelSchijven& b,
                     Verschillen& v) {
  using R = ModelSchijven;
  Leden(p, a, b, v, L(SchijvenBerekenen), L(SchijfNetGegenereerd), L(SchijvenVlakspanning),
        L(AantalSchijfKnopen), L(AantalKnopenOrigineel), L(AantalStavenOrigineel));
}
void VergelijkRecord(const std::string& p, const TypeKnopenSchijven& a,
                     const TypeKnopenSchijven& b, Verschillen& v) {
  using R = TypeKnopenSchijven;
  Leden(p, a, b, v, L(AantalPolynoomPunten), L(PolynoomPunten));
}
void VergelijkRecord(const std::string& p, const TypeSchijfEigenschappen& a,
                     const TypeSchijfEigenschappen& b, Verschillen& v) {
  using R = TypeSchijfEigenschappen;
  Leden(p, a, b, v, L(EMod), L(Poisson), L(Dikte), L(Dichtheid));
}
void VergelijkRecord(const std::string& p, const TypePlotDriehoekenMesh& a,
                     const TypePlotDriehoekenMesh& b, Verschillen& v) {
  using R = TypePlotDriehoekenMesh;
  Leden(p, a, b, v, L(NumberOfPoints), L(NumberOfTriangles), L(NumberOfCorners),
        L(NumberOfHoles), L(NumberOfSegments), L(PuntCoordinaten),
        L(PuntNummersHoekenDriehoeken), L(SegmentenLijstPunten), L(SegmentenMarkers),
        L(BorderConditions));
}
void VergelijkRecord(const std::string& p, const TypeSchijfKnopenTotaal& a,
                     const TypeSchijfKnopenTotaal& b, Verschillen& v) {
  using R = TypeSchijfKnopenTotaal;
  Leden(p, a, b, v, L(LaatsteKnoop), L(KnoopPunten));
}

// ---- Prestress ---------------------------------------------------------------------------------

void VergelijkRecord(const std::string& p, const ModelVoorspanning& a,
                     const ModelVoorspanning& b, Verschillen& v) {
  using R = ModelVoorspanning;
  Leden(p, a, b, v, L(VoorspanningAanwezig), L(EigenschappenVoorsp), L(KrimpRelaxatie),
        L(ExtraWapeningAanwezig));
}
void VergelijkRecord(const std::string& p, const TEigenschappenVoorsp& a,
                     const TEigenschappenVoorsp& b, Verschillen& v) {
  using R = TEigenschappenVoorsp;
  Leden(p, a, b, v, L(Aantal), L(γP_fav), L(γsp), L(γs), L(γc), L(Mu_wrijving), L(K_wobble),
        L(Del_n_Slip), L(Del_m_Slip), L(Rho_1000), L(fpk), L(fp0_1k), L(Fp), L(Ap), L(Klasse),
        L(KabelOmschrijving));
}
void VergelijkRecord(const std::string& p, const TVoorspanKabel& a, const TVoorspanKabel& b,
                     Verschillen& v) {
  using R = TVoorspanKabel;
  Leden(p, a, b, v, L(Em), L(En), L(Xp), L(Ep), L(Rn), L(Rm), L(Xb_m), L(Xb_n), L(Yb_m_mm),
        L(Yb_n_mm), L(AII), L(SysteemNr), L(AantalSysteemNr), L(VoorspanZijde),
        L(KabelOmschrijving));
}
void VergelijkRecord(const std::string& p, const TVoorspanningKabelType& a,
                     const TVoorspanningKabelType& b, Verschillen& v) {
  using R = TVoorspanningKabelType;
  Leden(p, a, b, v, L(Aantalkabels), L(AantalPunten), L(Kabels), L(FVoorspanning),
        L(FVoorspanningTekst));
}
void VergelijkRecord(const std::string& p, const TKrimpRelaxatie& a, const TKrimpRelaxatie& b,
                     Verschillen& v) {
  using R = TKrimpRelaxatie;
  Leden(p, a, b, v, L(KrimpBeton), L(KruipfactorBeton), L(RelaxatieTijd),
        L(VoorspanBasisBelBijSpannen), L(VoorspanBasisBelNaSpannen));
}
void VergelijkRecord(const std::string& p, const TVoorspanPunt& a, const TVoorspanPunt& b,
                     Verschillen& v) {
  using R = TVoorspanPunt;
  Leden(p, a, b, v, L(Grootte), L(Plaats), L(Hoek), L(KrommingLinks), L(KrommingRechts),
        L(Toelichting));
}
void VergelijkRecord(const std::string& p, const TGroottePlaatsHoekToelichting& a,
                     const TGroottePlaatsHoekToelichting& b, Verschillen& v) {
  using R = TGroottePlaatsHoekToelichting;
  Leden(p, a, b, v, L(Reeksen));
}
void VergelijkRecord(const std::string& p, const TExtraWapBijVoorspanning& a,
                     const TExtraWapBijVoorspanning& b, Verschillen& v) {
  using R = TExtraWapBijVoorspanning;
  Leden(p, a, b, v, L(StaalKwal), L(DekkingBoven), L(DekkingOnder), L(WapBoven), L(WapOnder));
}

// ---- Calculation choice, influence lines, stored view ---------------------------------------

void VergelijkRecord(const std::string& p, const ModelBerekening& a, const ModelBerekening& b,
                     Verschillen& v) {
  using R = ModelBerekening;
  // The raster and the stored view count as content too: two models that differ only in their view
  // are reported as different.
  Leden(p, a, b, v, L(StatischeBerekening), L(StatischeBerekening3D), L(GeometrischNietLineair2D),
        L(GeometrischNietLineair3D), L(GeconcentreerdeMassamatrix), L(AfbreekCriterium),
        L(VermenigvuldigingsfactorNietLineair), L(BezwijkBerekeningNietLineair),
        L(OndergrensVermenigvuldiger), L(BovengrensVermenigvuldiger),
        L(NietLineairBasisBelastingGeval), L(PlastischeScharnierenBerekenen),
        L(AlleenPlastischeAansluitingen), L(NormaalkrachtAfhankelijkeScharnieren),
        L(KnikEigenwaardenBerekenen), L(ZwaartekrachtVersnelling), L(Invloedslijnen),
        L(OmgekeerdeLooprichting), L(AantalPuntenInvloedslijn), L(MinXCoordRaster),
        L(MaxXCoordRaster), L(MinYCoordRaster), L(MaxYCoordRaster), L(StepXRaster), L(StepYRaster),
        L(SnapGrootte), L(RasterLijnen), L(PlotLayout3D), L(KijkrichtingGewijzigd), L(Data3Dplot),
        L(KopTekst));
}
void VergelijkRecord(const std::string& p, const TData3Dplot& a, const TData3Dplot& b, Verschillen& v) {
  using R = TData3Dplot;
  Leden(p, a, b, v, L(STTijd3DDoorgekoppeld));
}
void VergelijkRecord(const std::string& p, const ::PlotLayout3D& a, const ::PlotLayout3D& b,
                     Verschillen& v) {
  using R = ::PlotLayout3D;
  Leden(p, a, b, v, L(Zoemen), L(OogHoek), L(ZoomFactor), L(VerschuivingX3D),
        L(VerschuivingY3D), L(RotatieVector), L(OogPunt), L(KijkPunt),
        L(ScrollBereikHorizontaal), L(ScrollBereikVerticaal), L(BeeldBreedte), L(BeeldHoogte),
        L(SchaalDoorsnedeHoogte), L(VlakAanzichtXZ), L(VlakAanzichtYZ), L(VlakAanzichtXY));
}
void VergelijkRecord(const std::string& p, const InvloedslijnenTypeN2D& a,
                     const InvloedslijnenTypeN2D& b, Verschillen& v) {
  Leden(p, a, b, v);  // its members are tables of the description
}

#undef L

/// The rows that the count of a table gives it (row 0 of a table numbered from 1 is never read).
std::size_t AantalRijen(const Model& m, TabelMaat t) {
  // A negative count is raised to 0 before the cast. Unconverted, -1 would become the largest
  // std::size_t, the very value that means "every row" below. Eigen and Geen leave the switch to
  // return that value.
  switch (t) {
    case TabelMaat::Knopen: return static_cast<std::size_t>(std::max(m.AantalKnopen, 0));
    case TabelMaat::Staven: return static_cast<std::size_t>(std::max(m.AantalStaven, 0));
    case TabelMaat::Gevallen: return static_cast<std::size_t>(std::max(m.AantalBasisBelastingen, 0));
    case TabelMaat::Combinaties: return static_cast<std::size_t>(std::max(m.AantalCombinaties, 0));
    case TabelMaat::VerendeKnopen: return static_cast<std::size_t>(std::max(m.AantalVerendeKnopen, 0));
    case TabelMaat::BeddingStaven: return static_cast<std::size_t>(std::max(m.AantalBeddingStaven, 0));
    case TabelMaat::GekoppeldeKnopen: return static_cast<std::size_t>(std::max(m.AantalGekoppeldeKnopen, 0));
    case TabelMaat::Invloedslijnen: return static_cast<std::size_t>(std::max(m.AantalInvloedslijnen, 0));
    case TabelMaat::LastStelsels: return static_cast<std::size_t>(std::max(m.AantalLastStelsels, 0));
    case TabelMaat::Schijven: return static_cast<std::size_t>(std::max(m.AantalSchijven, 0));
    case TabelMaat::Ontwerplijst: return static_cast<std::size_t>(std::max(m.OntwerpOptie.Aantal, 0));
    case TabelMaat::Eigen:
    case TabelMaat::Geen: break;
  }
  return static_cast<std::size_t>(-1);  // a count of its own: every row
}

/// The elements `begin` to `eind` of two lists, an element that one side lacks read as a
/// freshly sized element (as Elem reads a short table).
template <class Lijst>
void VergelijkRijen(const std::string& naam, std::size_t begin, std::size_t eind, const Lijst& a, const Lijst& b,
                    Verschillen& v) {
  using Rij = typename Lijst::value_type;
  const Rij leeg{};
  for (std::size_t i = begin; i < eind; ++i) {
    // Once both lists have ended, each further row would be fresh against fresh, so a count far
    // beyond the stored rows costs nothing.
    if (i >= a.size() && i >= b.size()) break;  // fresh on both sides from here on
    // A copy gives both arms of the choice the same type, also for vector<bool>. If a has two
    // rows, b three and eind is 3, row 2 of a reads as fresh, and a difference is reported only if
    // b[2] holds something else.
    const Rij x = i < a.size() ? Rij(a[i]) : leeg;
    const Rij y = i < b.size() ? Rij(b[i]) : leeg;
    Vergelijk(naam + "[" + std::to_string(i) + "]", x, y, v);
  }
}

/// The rows of a table up to its count (`aantal`, -1 for a count of its own: every row),
/// and in a table of tables the inner rows up to theirs (`binnen`; node loads: the values
/// of that many nodes); the rows before the first that is read and after the last that
/// the count gives are not looked at.
template <class Tabel>
void VergelijkTotAantal(const std::string& naam, const TabelRij& rij, std::size_t aantal, std::size_t binnen,
                        const Tabel& a, const Tabel& b, Verschillen& v) {
  using Rij = typename Tabel::value_type;
  constexpr std::size_t alle = static_cast<std::size_t>(-1);
  // The basis shifts the range: three bars in a table numbered from 1 are rows 1 to 3, so eind is
  // 4; numbered from 0 they are rows 0 to 2 and eind is 3. Without a count the longer table sets
  // the end, as adding the basis to the largest std::size_t would wrap to a small number.
  const std::size_t eind = aantal == alle ? std::max(a.size(), b.size()) : aantal + static_cast<std::size_t>(rij.basis);
  if constexpr (IsVector<Rij>::value) {
    // An inner count can only apply to rows that are lists themselves, which is why this stands
    // inside the compile-time test.
    if (binnen != alle) {
      const Rij leeg{};
      for (std::size_t i = static_cast<std::size_t>(rij.basis); i < eind; ++i) {
        // Both arms are objects of the same const type, so this binds a reference without copying
        // the row. A row that one table lacks becomes the empty leeg, and its values are then read
        // as fresh ones.
        const Rij& ra = i < a.size() ? a[i] : leeg;
        const Rij& rb = i < b.size() ? b[i] : leeg;
        // Rows alike as a whole need no walk element by element (a case's bars times its
        // columns each with a path of its own).
        if constexpr (requires(const typename Rij::value_type& x) { x == x; })
          if (ra == rb) continue;
        // A row holding a NaN is never equal to another under ==, so it always comes here, where
        // Vergelijk takes two NaNs as equal. Rows that differ only within the tolerance are
        // settled here too.
        VergelijkRijen(naam + "[" + std::to_string(i) + "]", 0, binnen, ra, rb, v);
      }
      // The rows are done; going on would compare them again below, this time beyond the inner
      // count.
      return;
    }
  }
  // Rows without an inner count are compared whole, so a difference in their length is reported
  // unless one of them is empty and the other fresh.
  VergelijkRijen(naam, static_cast<std::size_t>(rij.basis), eind, a, b, v);
}

/// Every table of the description, row by row: "StEig.SE[2][13]" is column 13 of the row
/// of index 2 of the table named StEig.SE.
void VergelijkTabellen(const Model& a, const Model& b, bool totAantal, Verschillen& v) {
  // The tables of b are collected first and paired with those of a by position. This relies on
  // VoorElkeTabel visiting the same tables in the same order for both models: the cast from const
  // void* below takes its type from a's table and checks nothing.
  std::vector<const void*> inB;
  VoorElkeTabel(b, [&](const TabelRij&, const auto& tabel) { inB.push_back(&tabel); });
  std::size_t i = 0;
  VoorElkeTabel(a, [&](const TabelRij& rij, const auto& tabel) {
    using Tabel = std::decay_t<decltype(tabel)>;
    // Leden later uses these addresses to tell which members of a record are tables, so each table
    // is recorded, whether it differs or not.
    v.tabellen.push_back(reinterpret_cast<const char*>(&tabel));
    const Tabel& inb = *static_cast<const Tabel*>(inB[i++]);
    if (totAantal) {
      // The larger of the two counts is used, so a row that only one model counts is still
      // compared. The mark for "every row" is the largest value and survives the max.
      const auto aantal = [&](TabelMaat t) { return std::max(AantalRijen(a, t), AantalRijen(b, t)); };
      std::size_t binnen = rij.binnen == TabelMaat::Geen ? static_cast<std::size_t>(-1) : aantal(rij.binnen);
      // A flat row holds the values of all nodes one after another, so the number of nodes is
      // multiplied by the columns per node. With 3 columns, four nodes give 12 values, and the
      // spare thirteenth that ModelBouwer2D keeps is not read. The mark for "every row" is
      // excluded because multiplying it would wrap.
      if (rij.plat && binnen != static_cast<std::size_t>(-1))
        binnen *= static_cast<std::size_t>(AantalKolommen(a.ProgrammaModus == "Kalvo3D" ? rij.kolommen3D : rij.kolommen2D));
      VergelijkTotAantal(std::string(rij.naam), rij, aantal(rij.maat), binnen, tabel, inb, v);
    } else {
      // Here the tables are compared as stored: sizes count, and so does row 0 of a table numbered
      // from 1.
      Vergelijk(std::string(rij.naam), tabel, inb, v);
    }
  });
}

}  // namespace

// Compares the tables in full, not just up to their counts.
std::vector<std::string> ModelVerschillen(const Model& a, const Model& b, std::size_t grens, double relTol) {
  return ModelVerschillen(a, b, VergelijkOpties{grens, relTol, false});
}

// An empty result means that no difference was found within the tolerance. With grens 0 and at
// least one difference, the result is the closing line with the total alone.
std::vector<std::string> ModelVerschillen(const Model& a, const Model& b, const VergelijkOpties& opties) {
  Verschillen v{opties.grens, opties.relTol};
  // Must come before the records: with v.tabellen still empty, Leden would report each member that
  // is a table as not compared.
  VergelijkTabellen(a, b, opties.totAantal, v);
  // The cast picks the part to compare. A Model passed as it is would fit the overload of each of
  // its parts equally well, and the call would be ambiguous.
  VergelijkRecord("", static_cast<const ModelGeometrie&>(a), static_cast<const ModelGeometrie&>(b), v);
  VergelijkRecord("", static_cast<const ModelEigenschappen&>(a),
                  static_cast<const ModelEigenschappen&>(b), v);
  VergelijkRecord("", static_cast<const ModelBelastingen&>(a),
                  static_cast<const ModelBelastingen&>(b), v);
  VergelijkRecord("", static_cast<const ModelKoppelingen&>(a),
                  static_cast<const ModelKoppelingen&>(b), v);
  VergelijkRecord("", static_cast<const ModelSchijven&>(a), static_cast<const ModelSchijven&>(b), v);
  VergelijkRecord("", static_cast<const ModelVoorspanning&>(a),
                  static_cast<const ModelVoorspanning&>(b), v);
  VergelijkRecord("", static_cast<const ModelBerekening&>(a),
                  static_cast<const ModelBerekening&>(b), v);
  if (v.aantal > v.grens)
    v.regels.push_back("... " + std::to_string(v.aantal) + " differences in all");
  return v.regels;
}

}  // namespace kvtest
