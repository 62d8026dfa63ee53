#include "numerics/machine.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

std::optional<std::uint64_t> VrijGeheugen(std::optional<std::uint64_t> beschikbaar,
                                          std::optional<std::uint64_t> grens,
                                          std::uint64_t inGebruik) {
  if (!grens) return beschikbaar;
  const std::uint64_t over = *grens > inGebruik ? *grens - inGebruik : 0;
  return beschikbaar ? std::min(*beschikbaar, over) : over;
}

std::optional<std::uint64_t> CgroupOver(std::optional<std::uint64_t> grens, std::uint64_t gebruik,
                                        std::uint64_t inactief) {
  if (!grens || *grens >= (std::uint64_t{1} << 62)) return std::nullopt;
  const std::uint64_t bezet = gebruik > inactief ? gebruik - inactief : 0;
  return *grens > bezet ? *grens - bezet : 0;
}

namespace {

/// The first number of file `pad` (after `sleutel` and a space when one is given: a line
/// of a memory.stat); empty when there is none ("max" included).
std::optional<std::uint64_t> LeesGroepGetal(const std::string& pad, const std::string& sleutel = {}) {
  std::ifstream f(pad);
  if (!f) return std::nullopt;
  std::string regel;
  while (std::getline(f, regel)) {
    if (!sleutel.empty() && regel.rfind(sleutel + ' ', 0) != 0) continue;
    std::istringstream s(sleutel.empty() ? regel : regel.substr(sleutel.size() + 1));
    std::uint64_t x = 0;
    if (s >> x) return x;
    return std::nullopt;
  }
  return std::nullopt;
}

/// The folders of this process's control group that hold a memory limit (v2: true), at
/// the group's own path and at the root of the mount (inside a container the group is
/// the root). Looked up once: a process stays in its group.
const std::vector<std::pair<std::string, bool>>& GroepMappen() {
  static const std::vector<std::pair<std::string, bool>> mappen = [] {
    std::ifstream f("/proc/self/cgroup");
    std::string regel, v2 = "/", v1 = "/";
    while (std::getline(f, regel)) {
      if (regel.rfind("0::", 0) == 0) v2 = regel.substr(3);
      const auto p = regel.find(":memory:");
      if (p != std::string::npos) v1 = regel.substr(p + 8);
    }
    std::vector<std::pair<std::string, bool>> m;
    auto voeg = [&](const std::string& map, const char* grens, bool twee) {
      if (std::ifstream(map + grens) && std::find(m.begin(), m.end(), std::pair{map, twee}) == m.end())
        m.emplace_back(map, twee);
    };
    for (const std::string& g : {v2, std::string("/")})
      voeg("/sys/fs/cgroup" + (g == "/" ? std::string() : g) + "/", "memory.max", true);
    for (const std::string& g : {v1, std::string("/")})
      voeg("/sys/fs/cgroup/memory" + (g == "/" ? std::string() : g) + "/", "memory.limit_in_bytes", false);
    return m;
  }();
  return mappen;
}

/// What is left under the memory limits of this process's control group; empty without
/// a limit.
std::optional<std::uint64_t> CgroupVrij() {
  std::optional<std::uint64_t> over;
  for (const auto& [map, twee] : GroepMappen()) {
    const auto x = twee ? CgroupOver(LeesGroepGetal(map + "memory.max"), LeesGroepGetal(map + "memory.current").value_or(0),
                                     LeesGroepGetal(map + "memory.stat", "inactive_file").value_or(0))
                        : CgroupOver(LeesGroepGetal(map + "memory.limit_in_bytes"),
                                     LeesGroepGetal(map + "memory.usage_in_bytes").value_or(0),
                                     LeesGroepGetal(map + "memory.stat", "total_inactive_file").value_or(0));
    if (x) over = over ? std::min(*over, *x) : *x;
  }
  return over;
}

}  // namespace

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
  if (const auto groep = CgroupVrij()) vrij = vrij ? std::min(*vrij, *groep) : *groep;
  rlimit r{};
  if (getrlimit(RLIMIT_AS, &r) != 0 || r.rlim_cur == RLIM_INFINITY) return vrij;
  // The address space the process takes now (VmSize), in pages.
  std::uint64_t paginas = 0;
  std::ifstream("/proc/self/statm") >> paginas;
  const auto pagina = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
  return VrijGeheugen(vrij, static_cast<std::uint64_t>(r.rlim_cur), paginas * pagina);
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

unsigned AanwezigeProcessors() {
  const long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? static_cast<unsigned>(std::min<long>(n, 1 << 20)) : 1u;
}

unsigned VrijeProcessors(unsigned beschikbaar, std::vector<unsigned> lopend, double gemiddeld,
                         unsigned aanwezig) {
  beschikbaar = std::max(beschikbaar, 1u);
  if (lopend.empty()) return beschikbaar;
  auto midden = lopend.begin() + static_cast<std::ptrdiff_t>(lopend.size() / 2);
  std::nth_element(lopend.begin(), midden, lopend.end());
  const double minuut = std::min(std::max(gemiddeld, 0.0), 1e6);
  // The other tasks (all but this thread, which runs on a processor of its own mask),
  // their share on the processors this process may use.
  const double lopendNu = std::max(static_cast<double>(*midden), minuut);
  const double aandeel = aanwezig > beschikbaar ? double(beschikbaar) / aanwezig : 1.0;
  const long anderen = std::max(0L, std::lround((lopendNu - 1) * aandeel));
  return anderen >= static_cast<long>(beschikbaar) ? 1u : beschikbaar - static_cast<unsigned>(anderen);
}

unsigned VrijeProcessors() {
  constexpr int kLezingen = 7;
  std::vector<unsigned> lopend;
  double minuut = 0;
  for (int i = 0; i < kLezingen; ++i) {
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::ifstream f("/proc/loadavg");
    double l1, l5, l15;
    unsigned n = 0;
    char streep;
    if (!(f >> l1 >> l5 >> l15 >> n >> streep)) break;
    lopend.push_back(n);
    minuut = l1;
  }
  return VrijeProcessors(BeschikbareProcessors(), std::move(lopend), minuut, AanwezigeProcessors());
}

unsigned DradenVoorWerk(std::size_t nuttig, unsigned deler, unsigned gegeven) {
  nuttig = std::max<std::size_t>(nuttig, 1);
  if (gegeven) return static_cast<unsigned>(std::min<std::size_t>(gegeven, nuttig));
  if (nuttig == 1) return 1;
  const unsigned vrij = std::max(1u, VrijeProcessors() / std::max(deler, 1u));
  return static_cast<unsigned>(std::min<std::size_t>(nuttig, vrij));
}

void OpDraden(unsigned draden, const std::function<void(unsigned, unsigned)>& werk) {
  unsigned delen = std::max(draden, 1u);
  if (delen == 1) {
    werk(0, 1);
    return;
  }
  // Every thread is started before any part runs, so that all parts know their count.
  std::vector<std::exception_ptr> fouten(delen);
  std::vector<std::thread> draad;
  bool begin = false;
  std::mutex slot;
  std::condition_variable start;
  auto deel = [&](unsigned d) {
    {
      std::unique_lock<std::mutex> wacht(slot);
      start.wait(wacht, [&] { return begin; });
    }
    try {
      werk(d, delen);
    } catch (...) {
      fouten[d] = std::current_exception();
    }
  };
  try {
    for (unsigned d = 1; d < delen; ++d) draad.emplace_back(deel, d);
  } catch (const std::system_error&) {
    // No more threads to be had: the parts are those started, and this one.
  }
  {
    const std::lock_guard<std::mutex> zet(slot);
    delen = static_cast<unsigned>(draad.size()) + 1;
    begin = true;
  }
  start.notify_all();
  deel(0);
  for (std::thread& t : draad) t.join();
  for (const std::exception_ptr& f : fouten)
    if (f) std::rethrow_exception(f);
}
