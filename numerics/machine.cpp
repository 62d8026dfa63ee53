#include "numerics/machine.h"

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

std::optional<std::uint64_t> VrijGeheugen() {
  std::optional<std::uint64_t> vrij;
  std::ifstream f("/proc/meminfo");
  std::string regel;
  while (std::getline(f, regel)) {
    if (regel.rfind("MemAvailable:", 0) != 0) continue;
    std::istringstream s(regel.substr(13));
    std::uint64_t kB = 0;
    if (s >> kB) vrij = kB * 1024;
    break;
  }
  rlimit r{};
  if (getrlimit(RLIMIT_AS, &r) == 0 && r.rlim_cur != RLIM_INFINITY) {
    const auto grens = static_cast<std::uint64_t>(r.rlim_cur);
    vrij = vrij ? std::min(*vrij, grens) : grens;
  }
  return vrij;
}

bool PastInGeheugen(std::uint64_t nodig, std::uint64_t vrij) {
  return nodig <= vrij && nodig / 4 <= vrij - nodig;
}

unsigned BeschikbareProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0) {
    const int n = CPU_COUNT(&set);
    if (n > 0) return static_cast<unsigned>(n);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}
