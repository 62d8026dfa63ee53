// The threads of the BLAS and OpenMP: how many an address-space limit allows, and the
// settings every program takes before those libraries start.
#include "numerics/blas.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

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

}  // namespace
}  // namespace blas_test
