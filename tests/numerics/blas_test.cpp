// The threads of the BLAS and OpenMP: how many an address-space limit allows, the
// settings every program takes before those libraries start, and the OpenMP regions that
// only the asking thread can run.
#include "numerics/blas.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

extern "C" void GOMP_parallel(void (*fn)(void*), void* data, unsigned num_threads, unsigned flags);

namespace blas_test {
namespace {

constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

TEST(BlasDraden, BinnenDeAdresruimte) {
  // A BLAS thread takes a buffer of 128 MiB, at most an eighth of the limit: one per GiB.
  struct Geval {
    const char* naam;
    std::uint64_t grens;
    unsigned processors, draden;
  };
  const Geval gevallen[] = {
      {"geen grens", 0, 8, 8},
      {"1 GiB", kGiB, 8, 1},
      {"onder 1 GiB", kGiB / 2, 8, 1},
      {"3 GiB", 3 * kGiB, 8, 3},
      {"ruim", 64 * kGiB, 8, 8},
      {"nul processors", 0, 0, 1},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(BlasDradenBinnenAdresruimte(g.grens, g.processors), g.draden) << g.naam;
}

TEST(BlasDraden, InDeVrijeAdresruimte) {
  // Beside what the work still takes, the calling thread's BLAS buffer and a share for every
  // further thread: the threads that fit, 0 where not even the first does.
  constexpr std::uint64_t MB = std::uint64_t{1} << 20, buffer = kBlasBufferBytes, per = 200 * MB;
  struct Geval {
    const char* naam;
    unsigned draden;
    std::uint64_t nodig;
    std::optional<std::uint64_t> vrij;
    unsigned verwacht;
  };
  const Geval gevallen[] = {
      {"geen grens", 4, 5 * kGiB, std::nullopt, 4},
      {"ruim", 4, kGiB, 8 * kGiB, 4},
      {"precies vier", 4, kGiB, kGiB + buffer + 3 * per, 4},
      {"een byte te weinig voor vier", 4, kGiB, kGiB + buffer + 3 * per - 1, 3},
      {"alleen de eigen buffer", 4, kGiB, kGiB + buffer + per - 1, 1},
      {"geen buffer over", 4, kGiB, kGiB + buffer - 1, 0},
      {"het werk past niet", 4, 2 * kGiB, kGiB, 0},
      {"nul draden gevraagd", 0, 0, kGiB, 1},
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(BlasDradenInAdresruimte(g.draden, g.nodig, g.vrij, per), g.verwacht) << g.naam;
}

TEST(BlasDraden, AdresruimteVanEenDraadMetOmpStapel) {
  // OMP_STACKSIZE as OpenMP reads it: kibibytes without a letter.
  struct Geval {
    const char* tekst;
    std::uint64_t bytes;
  };
  const Geval gevallen[] = {
      {"512", 512 << 10}, {"4M", 4 << 20},  {" 16 m ", 16 << 20}, {"1G", std::uint64_t{1} << 30},
      {"100B", 100},      {"2k", 2 << 10},  {"", 0},             {"M", 0},
      {"4MB", 0},         {"-1", 0},        {"1.5M", 0},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(OmpStapelGrootte(g.tekst), g.bytes) << '"' << g.tekst << '"';
  // A thread of OpenMP's larger stack takes that stack with the rest.
  const char* oud = std::getenv("OMP_STACKSIZE");
  const std::string bewaard = oud ? oud : "";
  setenv("OMP_STACKSIZE", "1G", 1);
  const std::uint64_t groot = AdresruimtePerBlasDraad();
  if (oud) setenv("OMP_STACKSIZE", bewaard.c_str(), 1); else unsetenv("OMP_STACKSIZE");
  EXPECT_GT(groot, kGiB + kBlasBufferBytes);
  EXPECT_GT(AdresruimtePerBlasDraad(), kBlasBufferBytes);
  EXPECT_LT(AdresruimtePerBlasDraad(), groot);
}

// Run by StartOnderEenGeheugengrens in a child of its own (KV_VERWACHTE_DRADEN given);
// in any other run it checks that the wait policy and the heap's setting are there.
TEST(BlasDraden, OmgevingNaDeStart) {
  const char* wacht = std::getenv("OMP_WAIT_POLICY");
  ASSERT_NE(wacht, nullptr);
  ASSERT_NE(std::getenv("GLIBC_TUNABLES"), nullptr);
  if (const char* verwacht = std::getenv("KV_VERWACHTE_DRADEN")) {
    EXPECT_STREQ(wacht, "PASSIVE");
    EXPECT_STREQ(std::getenv("GOMP_SPINCOUNT"), "300000");
    EXPECT_STREQ(std::getenv("GLIBC_TUNABLES"), "glibc.malloc.hugetlb=1");
    ASSERT_NE(std::getenv("OMP_NUM_THREADS"), nullptr);
    EXPECT_STREQ(std::getenv("OMP_NUM_THREADS"), verwacht);
  }
}

TEST(BlasDraden, StartOnderEenGeheugengrens) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer does not run under an address-space limit";
#else
  // This program itself under `ulimit -v` 1 GiB, asked for too many threads: it starts
  // (OpenBLAS used to wait for ever for eight buffers of 128 MiB before main) with one.
  const pid_t kind = fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    rlimit grens{kGiB, kGiB};
    setrlimit(RLIMIT_AS, &grens);
    alarm(60);  // a start that hangs ends here, and the test fails
    setenv("KV_VERWACHTE_DRADEN", "1", 1);
    setenv("OMP_NUM_THREADS", "8", 1);
    unsetenv("OMP_WAIT_POLICY");
    unsetenv("GOMP_SPINCOUNT");
    unsetenv("GLIBC_TUNABLES");
    char* argv[] = {const_cast<char*>("kv_test_numerics"),
                    const_cast<char*>("--gtest_filter=BlasDraden.OmgevingNaDeStart"), nullptr};
    execv("/proc/self/exe", argv);
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}

/// What a region saw: how often it ran, on which threads, at which OpenMP level, as which
/// thread of how many.
struct RegioBlik {
  std::atomic<int> keren{0}, andereDraad{0}, niveau{-1}, nummerNietNul{0}, team{0};
  std::thread::id vrager = std::this_thread::get_id();
};

using Lees = int (*)();
Lees Omp(const char* naam) { return reinterpret_cast<Lees>(dlsym(RTLD_DEFAULT, naam)); }

void KijkInRegio(void* p) {
  auto& b = *static_cast<RegioBlik*>(p);
  ++b.keren;
  if (std::this_thread::get_id() != b.vrager) ++b.andereDraad;
  b.niveau = Omp("omp_get_level")();
  b.team = Omp("omp_get_num_threads")();
}

void KijkGenest(void* p) {
  auto& b = *static_cast<RegioBlik*>(p);
  RegioBlik binnen;
  binnen.vrager = std::this_thread::get_id();
  GOMP_parallel(KijkInRegio, &binnen, 1, 0);
  ++b.keren;
  // Inside a team the nested region is a team of its own: its one thread is thread 0.
  if (binnen.keren != 1 || binnen.niveau != 2 || binnen.andereDraad != 0) ++b.nummerNietNul;
}

TEST(OpenMPRegio, EenDraadLooptHierAndereBijLibgomp) {
  if (!Omp("omp_get_level") || !Omp("omp_get_num_threads")) GTEST_SKIP() << "no OpenMP in this process";
  // One thread asked: the region runs here at once, outside any team (level 0), 1 thread.
  RegioBlik een;
  GOMP_parallel(KijkInRegio, &een, 1, 0);
  EXPECT_EQ(een.keren, 1);
  EXPECT_EQ(een.andereDraad, 0);
  EXPECT_EQ(een.niveau, 0);
  EXPECT_EQ(een.team, 1);
  // The same under DradenGrens(1), whatever count the region asks.
  {
    const DradenGrens grens(1);
    RegioBlik vier;
    GOMP_parallel(KijkInRegio, &vier, 4, 0);
    EXPECT_EQ(vier.keren, 1);
    EXPECT_EQ(vier.niveau, 0);
  }
  // Two threads asked: libgomp's team of two.
  RegioBlik twee;
  GOMP_parallel(KijkInRegio, &twee, 2, 0);
  EXPECT_EQ(twee.keren, 2);
  EXPECT_EQ(twee.andereDraad, 1);
  EXPECT_EQ(twee.niveau, 1);
  EXPECT_EQ(twee.team, 2);
  // A region of one inside a team stays libgomp's (its thread numbers are the nested
  // team's).
  RegioBlik genest;
  GOMP_parallel(KijkGenest, &genest, 2, 0);
  EXPECT_EQ(genest.keren, 2);
  EXPECT_EQ(genest.nummerNietNul, 0);
  // The plain references of the benchmarks: every region libgomp's.
  ZetRegiosHier(false);
  RegioBlik gewoon;
  GOMP_parallel(KijkInRegio, &gewoon, 1, 0);
  ZetRegiosHier(true);
  EXPECT_EQ(gewoon.keren, 1);
  EXPECT_EQ(gewoon.niveau, 1);
}

}  // namespace
}  // namespace blas_test
