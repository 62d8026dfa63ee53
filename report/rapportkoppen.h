#pragma once
// The section headings of the output report that the report editor finds by a
// case-sensitive text search, to place the matching plot picture after them. The report
// writers and the editor take these texts from here, so both always use the same words
// in the program's language. A heading is written exactly as its text, alone on its line
// or followed only by the number named below.

#include <array>
#include <string>

#include "texts/localizer.h"

namespace rapportkop {

// The input echo.
inline constexpr int InvoerGegevens = 2752;        // "**** D A T A   I N P U T   ****"
inline constexpr int BasisBelastingGeval = 2817;   // "Base load case number " + case number
inline constexpr int KnoopBelastingen = 2818;      // "** N O D A L   L O A D S  **"
inline constexpr int StaafBelastingen = 2819;      // "**** B E A M   L O A D S  ****"
inline constexpr int EigenGewicht = 2820;          // "** S E L F  W E I G H T **"
inline constexpr int StaafNummer = 1783;           // "Beam no.: " + bar number
inline constexpr int KabelGeometrie = 5132;        // "Cable geometry " + slot as I3
inline constexpr int VoorspanKrachtKop = 4981;     // "Point Coordinate Size ..." (prestress forces)

// The result tables of the 2D solver.
inline constexpr int Resultaten = 2450;            // "**** O U T P U T  calculation results  (base) ****"
inline constexpr int ResultaatBasisGeval = 2472;   // "Base load case no. " + case number
inline constexpr int ResultaatCombinatie = 2473;   // "Load combination no. " + combination number
inline constexpr int EigenGewichtInbegrepen = 2422;  // "** The self-weight is included in this base load case."
inline constexpr int Verplaatsingen = 2424;        // "** Nodal displacements with respect to the global system of axes  **"
inline constexpr int Staafkrachten = 2417;         // "** Beam actions with respect to the local system of axes  **"
inline constexpr int Oplegreacties = 2497;         // "** Support forces of the nodes with prescribed deformations (Global) **"
inline constexpr int EindeBerekening = 1775;       // "** End of the calculation"

// The result tables of the 3D solver.
inline constexpr int ResultaatBasisGeval3D = 3564;  // "*** Base load case no. " + case number
inline constexpr int Zwaartekracht3D = 3566;        // "The direction of the gravity is acting ..."
inline constexpr int Verplaatsingen3D = 3551;       // "** D I S P L A C E M  E N T S ..."
inline constexpr int Staafkrachten3D = 3552;        // "** B E A M  F O R C E S ..."
inline constexpr int ResultaatCombinatie3D = 3569;  // "** Load combination no. " + combination number

// The numeric result report (".kvs"), 2D and 3D.
inline constexpr int NumeriekBasisBelastingen = 1764;  // "** BASE load cases:"
inline constexpr int NumeriekBasisGeval = 1771;        // "Base load case no.: " + case number
inline constexpr int NumeriekCombinaties = 1772;       // "** Load COMBINATIONS:"
inline constexpr int NumeriekCombinatie = 1773;        // "Load COMBINATION no.: " + combination number
inline constexpr int NumeriekKrachtsverdeling = 1656;  // "*** Force distribution in relation to local beam axis"

/// Every heading position above, echo first.
inline constexpr std::array<int, 26> Alle = {
    InvoerGegevens, BasisBelastingGeval, KnoopBelastingen, StaafBelastingen, EigenGewicht,
    StaafNummer, KabelGeometrie, VoorspanKrachtKop, Resultaten, ResultaatBasisGeval,
    ResultaatCombinatie, EigenGewichtInbegrepen, Verplaatsingen, Staafkrachten, Oplegreacties,
    EindeBerekening, ResultaatBasisGeval3D, Zwaartekracht3D, Verplaatsingen3D, Staafkrachten3D,
    ResultaatCombinatie3D, NumeriekBasisBelastingen, NumeriekBasisGeval, NumeriekCombinaties,
    NumeriekCombinatie, NumeriekKrachtsverdeling};

}  // namespace rapportkop

/// The text of a report heading in the language `taalOffset` (10000, 20000, 30000).
inline std::string RapportKop(int taalOffset, int positie) {
  return TResourceLocalizer::Tekst(taalOffset, positie);
}
