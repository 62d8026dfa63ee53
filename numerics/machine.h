#pragma once
// What the machine can give a calculation: free memory, and processors.

#include <cstdint>
#include <optional>

/// The memory the machine has free for a new allocation [bytes]: `MemAvailable` of
/// /proc/meminfo (free memory plus what the system can reclaim), capped by the address
/// space limit of the process when one is set. Empty when neither can be read.
std::optional<std::uint64_t> VrijGeheugen();

/// Whether `nodig` bytes fit in `vrij` bytes with a margin for the rest of the run (load
/// vectors, end forces, the work space of the factorisation): nodig + a quarter ≤ vrij.
bool PastInGeheugen(std::uint64_t nodig, std::uint64_t vrij);

/// Processors this process may run on (its affinity mask), at least 1.
unsigned BeschikbareProcessors();
