#pragma once
// Why a static system could not be solved, looked at again after the failure, so that the
// message names the cause: a stiffness or a result that is not a finite number (arithmetic
// overflow: the input out of range), or a system that is singular in double precision
// although the structure holds (ill-conditioned: a very long chain of short bars, values
// near the limits of the range of numbers). What is left is an unstable structure, for
// which the solvers keep their own instability message.
//
// The second look factorises the system once more in extended precision (long double:
// about three more digits and a far wider exponent range), in the band of the run's node
// order. A structure that is a mechanism stays singular there, its pivot at the level of
// rounding; one that holds gives pivots well above it.

#include <cstddef>
#include <string>

#include "numerics/lineairstelsel.h"

/// What the second look found.
struct StelselDiagnose {
  enum class Soort {
    Instabiel,               ///< singular in extended precision too: a mechanism
    SlechtGeconditioneerd,   ///< extended precision finds every pivot clearly positive
    NietEindigeStijfheid,    ///< an element's matrix holds a term that is not finite
    NietEindigeLast,         ///< a load term is not finite
    NietEindigResultaat,     ///< finite stiffness and loads, displacements that are not
    Onbekend,                ///< too large to look at again within the limits
  };
  Soort soort = Soort::Onbekend;
  std::size_t element = 0;     ///< NietEindigeStijfheid: the element slot (0-based)
  int geval = -1;              ///< NietEindigeLast, NietEindigResultaat: base case (0-based)
  int knoop = 0;               ///< NietEindigeLast: the node; NietEindigResultaat: the node
                               ///< of the largest load of the case (1-based; 0 none)
  double kleinstePivot = 0;    ///< the smallest relative pivot of the second factorisation
};

/// A pivot of the extended-precision factorisation at most this fraction of its diagonal
/// term counts as zero: about a thousand times the rounding of long double.
inline constexpr double kExtraPrecisieGrens = 1e-16;

/// Looks again at a system whose factorisation or substitution failed (after Ondersteun):
///  1. an element whose matrix holds a term that is not finite (the first, in slot order);
///  2. a load term that is not finite (the first case and node);
///  3. after a failed substitution (`stap.code` "4" without a pivot): displacements that
///     are not finite although stiffness and loads are, the case and its largest load;
///  4. after a failed pivot: the factorisation once more in extended precision, when its
///     band needs at most `maxBytes` and about `maxWerk` operations: Instabiel at a pivot
///     not above kExtraPrecisieGrens times its diagonal term, else SlechtGeconditioneerd.
///     Onbekend beyond the limits.
StelselDiagnose DiagnoseerStelsel(const LineairStelsel& stelsel, const StelselUitkomst& stap,
                                  std::size_t maxBytes = std::size_t{512} << 20, double maxWerk = 4e9);

/// The message for the cause the diagnosis found, naming the bar (element slots below
/// `staven` are bars e + 1; a slot above is an element of a disc) or the load case and
/// node; `knoop`, `richting` the failing pivot's place from the run (`vrijheden` per node).
/// Empty for Instabiel and Onbekend: the solver then gives its instability message.
/// English; there is no numbered text for these causes.
std::string StelselDiagnoseMelding(const StelselDiagnose& d, std::size_t staven, int knoop, int richting,
                                   int vrijheden);
