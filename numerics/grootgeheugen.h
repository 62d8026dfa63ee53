#pragma once
// Large blocks of memory for the factorisations, mapped straight from the system on huge
// pages: a factor of a hundred megabytes would otherwise take some twenty thousand page
// faults at its first touch. The pages come zeroed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

/// A zeroed block of at least `bytes` bytes on huge pages, mapped from the system; `gemapt`
/// receives the length to give back to GeefGrootBlokTerug. Throws std::bad_alloc when the
/// system refuses.
void* NeemGrootBlok(std::size_t bytes, std::size_t& gemapt);
/// A zeroed block of at least `bytes` bytes, mapped from the system with all its pages
/// present at once: for a block that is written through from end to end. On huge pages
/// from 2 MB on (rounded up to whole ones), below on small pages. Each page touched for the
/// first time is otherwise a fault of its own, and in a virtual machine a fault costs some
/// microseconds (CHOLMOD's analysis of an 18 k frame took 3800 of them, a third of its
/// time). `gemapt` as above. Throws std::bad_alloc.
void* NeemVolBlok(std::size_t bytes, std::size_t& gemapt);
void GeefGrootBlokTerug(void* p, std::size_t gemapt);
/// The length NeemVolBlok maps for `bytes` bytes.
std::size_t VolBlokLengte(std::size_t bytes);

/// Blocks from this size on are worth a mapping of their own.
inline constexpr std::size_t kGrootBlokVanaf = std::size_t{8} << 20;
/// Blocks from this size on that are written through are worth a populated mapping
/// (NeemVolBlok) rather than the heap's (which maps them fresh from the system anyway, page
/// by page at their first touch, and gives them back at once when freed).
inline constexpr std::size_t kVolBlokVanaf = std::size_t{256} << 10;

/// Gives an array of GetallenBlok back the way it came.
struct GeefGetallenTerug {
  std::size_t gemapt = 0;  ///< of a block mapped from the system; 0: from the heap
  void operator()(double* p) const;
};
using GetallenBlok = std::unique_ptr<double[], GeefGetallenTerug>;

/// `termen` zero doubles: from kGrootBlokVanaf on a block of their own on huge pages
/// (whose pages come zeroed at their first touch, so nobody writes the zeros a second
/// time), below it from the heap. Throws std::bad_alloc.
GetallenBlok NeemGetallen(std::size_t termen);

/// The allocator of a large array that is written through from end to end (a pattern, an
/// assembly's element matrices): from kVolBlokVanaf on a block of its own with all its
/// pages present (NeemVolBlok), below from the heap.
template <class T>
struct VolToewijzer {
  using value_type = T;
  VolToewijzer() = default;
  template <class U>
  VolToewijzer(const VolToewijzer<U>&) {}
  T* allocate(std::size_t n) {
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kVolBlokVanaf) return std::allocator<T>().allocate(n);
    std::size_t gemapt = 0;
    return static_cast<T*>(NeemVolBlok(bytes, gemapt));
  }
  void deallocate(T* p, std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kVolBlokVanaf) std::allocator<T>().deallocate(p, n);
    else GeefGrootBlokTerug(p, VolBlokLengte(bytes));
  }
  template <class U>
  bool operator==(const VolToewijzer<U>&) const { return true; }
};
