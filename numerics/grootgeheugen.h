#pragma once
// Large blocks of memory for the factorisations, mapped straight from the system on huge
// pages: a factor of a hundred megabytes would otherwise take some twenty thousand page
// faults at its first touch. The pages come zeroed.

#include <cstddef>

/// A zeroed block of at least `bytes` bytes, starting on a huge page, mapped from the
/// system; `gemapt` receives the length to give back to GeefGrootBlokTerug. Throws
/// std::bad_alloc when the system refuses.
void* NeemGrootBlok(std::size_t bytes, std::size_t& gemapt);
void GeefGrootBlokTerug(void* p, std::size_t gemapt);

/// Blocks from this size on are worth a mapping of their own.
inline constexpr std::size_t kGrootBlokVanaf = std::size_t{8} << 20;
