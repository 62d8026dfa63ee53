#include "numerics/grootgeheugen.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kPagina = 4096;
}  // namespace

void* NeemGrootBlok(std::size_t bytes, std::size_t& gemapt) {
  if (bytes > SIZE_MAX - 2 * kHugePage) throw std::bad_alloc();
  const std::size_t afgerond = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  // A little more than asked, so that the block can start on a huge page.
  void* p = mmap(nullptr, afgerond + kHugePage, PROT_READ | PROT_WRITE,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  auto* begin = static_cast<char*>(p);
  auto* uitgelijnd = reinterpret_cast<char*>(
      (reinterpret_cast<std::uintptr_t>(begin) + kHugePage - 1) / kHugePage * kHugePage);
  // Give back the unaligned head and tail at once; the rest is the block.
  if (uitgelijnd > begin) munmap(begin, static_cast<std::size_t>(uitgelijnd - begin));
  const std::size_t staart = kHugePage - static_cast<std::size_t>(uitgelijnd - begin);
  if (staart > 0) munmap(uitgelijnd + afgerond, staart);
  madvise(uitgelijnd, afgerond, MADV_HUGEPAGE);
  gemapt = afgerond;
  return uitgelijnd;
}

std::size_t VolBlokLengte(std::size_t bytes) {
  const std::size_t pagina = bytes >= kHugePage ? kHugePage : kPagina;
  return (bytes + pagina - 1) / pagina * pagina;
}

void* NeemVolBlok(std::size_t bytes, std::size_t& gemapt) {
  if (bytes > SIZE_MAX - 2 * kHugePage) throw std::bad_alloc();
  // From a huge page on, huge pages: a small page touched for the first time costs a
  // fault even when it was populated, a huge page one per 2 MB (a 4.7 MB block populated
  // on small pages took 8 ms in a virtual machine, on huge pages 1.4 ms).
  void* p = nullptr;
  if (bytes >= kHugePage) {
    p = NeemGrootBlok(bytes, gemapt);
  } else {
    gemapt = VolBlokLengte(bytes);
    p = mmap(nullptr, gemapt, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    madvise(p, gemapt, MADV_NOHUGEPAGE);
  }
  // All pages in one call; where the kernel has no MADV_POPULATE_WRITE (before 5.14) the
  // pages come at their first touch as before.
#ifdef MADV_POPULATE_WRITE
  madvise(p, gemapt, MADV_POPULATE_WRITE);
#endif
  return p;
}

void GeefGrootBlokTerug(void* p, std::size_t gemapt) {
  if (p && gemapt > 0) munmap(p, gemapt);
}

void GeefGetallenTerug::operator()(double* p) const {
  if (gemapt > 0) GeefGrootBlokTerug(p, gemapt); else std::free(p);
}

GetallenBlok NeemGetallen(std::size_t termen) {
  if (termen == 0) return {};
  if (termen > SIZE_MAX / sizeof(double)) throw std::bad_alloc();
  const std::size_t bytes = termen * sizeof(double);
  std::size_t gemapt = 0;
  if (bytes >= kGrootBlokVanaf) {
    auto* p = static_cast<double*>(NeemGrootBlok(bytes, gemapt));
    return GetallenBlok(p, {gemapt});
  }
  void* p = std::calloc(termen, sizeof(double));
  if (!p) throw std::bad_alloc();
  return GetallenBlok(static_cast<double*>(p), {0});
}
