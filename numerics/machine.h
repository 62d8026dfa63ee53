#pragma once
// What the machine can give a calculation: free memory, and processors.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

/// The memory the machine has free for a new allocation [bytes]: `MemAvailable` of
/// /proc/meminfo (free memory plus what the system can reclaim), capped by what is left
/// under the address space limit of the process when one is set (the limit less the
/// address space the process already takes) and by what is left under the memory limit
/// of its control group (CgroupOver). Empty when none can be read.
std::optional<std::uint64_t> VrijGeheugen();
/// What is left under a control group's memory limit `grens` [bytes] (cgroup v2
/// memory.max, v1 memory.limit_in_bytes; from 2⁶² on, or empty: no limit) that uses
/// `gebruik` bytes, of which `inactief` are file pages not used lately (the system gives
/// them back first): grens − (gebruik − inactief), at least 0. Empty without a limit.
std::optional<std::uint64_t> CgroupOver(std::optional<std::uint64_t> grens, std::uint64_t gebruik,
                                        std::uint64_t inactief);
/// The same from its readings: `beschikbaar` MemAvailable, `grens` the address space
/// limit, `inGebruik` the address space in use [bytes].
std::optional<std::uint64_t> VrijGeheugen(std::optional<std::uint64_t> beschikbaar,
                                          std::optional<std::uint64_t> grens,
                                          std::uint64_t inGebruik);

/// The address space left under the process's address-space limit (the limit less the
/// address space it takes now) [bytes]; empty without a limit. Threads count here with
/// their stacks, heap arenas and BLAS buffers, whose pages are mostly never touched.
std::optional<std::uint64_t> VrijeAdresruimte();

/// Whether `nodig` bytes fit in `vrij` bytes with a margin for the rest of the run (load
/// vectors, end forces, the work space of the factorisation): nodig + a quarter ≤ vrij.
bool PastInGeheugen(std::uint64_t nodig, std::uint64_t vrij);

/// Processors this process may run on (its affinity mask), at least 1.
unsigned BeschikbareProcessors();
/// Processors the machine has online, at least 1.
unsigned AanwezigeProcessors();

/// Whether the kernels that have an AVX2 variant (the band elimination, the sparse
/// substitution, the beam-column exponential; the same numbers either way) take it: the
/// processor has AVX2 and the environment does not set KV_ZONDER_AVX2, with which the tests
/// run the plain variants on a machine that has it. Read once.
bool GebruikAvx2();

/// One reading of what the processors did, for VrijeProcessors: per processor number the
/// ticks of /proc/stat it was busy (user, nice, system, irq, softirq and steal), all its
/// ticks and of them those the host took from it for other guests (steal; each 0 for a
/// number that /proc/stat does not list); the ticks this process ran, all its threads
/// together (utime + stime of /proc/self/stat, the same clock); the processors' worth of
/// the control group's quota (cgroup v2 cpu.max, v1 cpu.cfs_quota_us / cpu.cfs_period_us;
/// empty: none) and the processor time the group used [s]; and when it was read [s,
/// steady clock].
struct ProcessorLezing {
  std::vector<std::uint64_t> bezig, alles, gestolen;
  std::uint64_t eigen = 0;
  std::optional<double> quotum;
  std::optional<double> groepGebruik;
  double tijd = 0;
};

/// The processors of `mag` (the numbers of the affinity mask) that other work left free
/// between the readings `voor` and `na`: each processor by its own busy share of the time
/// it ran (steal left out of both), less this process's share (its own threads, helpers
/// that spun included, are not other work); the others' work rounded to whole processors. Under a quota, no more than the quota less the
/// group's other use. At least 1; all of `mag` when the readings span no time.
/// A reading of the whole machine's load would count work on processors this process may
/// not use (four idle processors of its own beside busy ones elsewhere took one thread).
unsigned VrijeProcessors(const ProcessorLezing& voor, const ProcessorLezing& na, const std::vector<unsigned>& mag);

/// The processors out of `beschikbaar` that other tasks leave free, from readings of the
/// count of running tasks (this thread included, as /proc/loadavg counts it) and the
/// load averaged over the last minute (`gemiddeld`, the same count): the higher of the
/// median reading and the rounded average, less this thread, at least 1. Both counts are
/// of the whole machine, of `aanwezig` processors online (0: as many as `beschikbaar`):
/// the other tasks are counted on the processors this process may use by their share,
/// beschikbaar / aanwezig. Only where /proc/stat cannot be read.
unsigned VrijeProcessors(unsigned beschikbaar, std::vector<unsigned> lopend, double gemiddeld = 0,
                         unsigned aanwezig = 0);
/// The same for this process now: the processors of its affinity mask that other work left
/// free over the last 50 ms to 1 s, from the last reading of the same mask when it is no
/// more than 1 s old (the first is made when the process starts; one less than 50 ms old
/// is waited out to 50 ms), else from two readings 50 ms apart (a result of the last 50 ms
/// for the same mask is given again; a mask of one processor gives 1 unread); from
/// /proc/loadavg when /proc/stat cannot be read.
unsigned VrijeProcessors();

/// Threads for work worth `nuttig` threads: a count the caller gives (`gegeven`, 0: none)
/// up to that worth; else 1 when it is worth no more (the processors are then not read:
/// the reading takes up to 50 ms), else at most the free processors (VrijeProcessors).
/// At least 1. Every processor the process may use is not a count to go by: a thread that
/// another process holds up holds up the work of all (the assembly of a 2D frame of 306 k
/// equations took 1.2–1.4 s on eight threads beside eight busy processes, 0.3–0.8 s on
/// one).
unsigned DradenVoorWerk(std::size_t nuttig, unsigned gegeven = 0);

/// Runs werk(deel, delen) for deel 0 … delen − 1 side by side, deel 0 in this thread and
/// the others on threads of their own, `delen` at most `draden` (fewer when the system
/// gives no more threads: the parts are then fewer, so werk divides by `delen`). The
/// first exception of a part is thrown here after all have ended.
void OpDraden(unsigned draden, const std::function<void(unsigned deel, unsigned delen)>& werk);
