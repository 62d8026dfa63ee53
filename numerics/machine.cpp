#include "numerics/machine.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <tuple>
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
  const std::optional<std::uint64_t> adresruimte = VrijeAdresruimte();
  if (!adresruimte) return vrij;
  return vrij ? std::min(*vrij, *adresruimte) : *adresruimte;
}

std::optional<std::uint64_t> VrijeAdresruimte() {
  rlimit r{};
  if (getrlimit(RLIMIT_AS, &r) != 0 || r.rlim_cur == RLIM_INFINITY) return std::nullopt;
  // The address space the process takes now (VmSize), in pages.
  std::uint64_t paginas = 0;
  std::ifstream("/proc/self/statm") >> paginas;
  const auto pagina = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
  return VrijGeheugen(std::nullopt, static_cast<std::uint64_t>(r.rlim_cur), paginas * pagina);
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

bool GebruikAvx2() {
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool ja = __builtin_cpu_supports("avx2") && std::getenv("KV_ZONDER_AVX2") == nullptr;
  return ja;
#else
  return false;
#endif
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

unsigned VrijeProcessors(const ProcessorLezing& voor, const ProcessorLezing& na, const std::vector<unsigned>& mag) {
  auto verschil = [](const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b, unsigned p) {
    return p < a.size() && p < b.size() && b[p] >= a[p] ? double(b[p] - a[p]) : 0.0;
  };
  // The busy share of every processor of the mask that both readings list, of the time it
  // ran: what the host took from it (steal) is nobody's work on it. Counted as busy, it
  // made this process's own threads look like other work on a busy host, while their own
  // time (utime + stime) leaves it out.
  double bezet = 0, bezigeTicks = 0, ticks = 0;
  unsigned geteld = 0;
  for (unsigned p : mag) {
    const double gestolen = verschil(voor.gestolen, na.gestolen, p);
    const double alles = verschil(voor.alles, na.alles, p) - gestolen;
    if (!(alles > 0)) continue;
    const double bezig = std::clamp(verschil(voor.bezig, na.bezig, p) - gestolen, 0.0, alles);
    bezet += bezig / alles;
    bezigeTicks += bezig;
    ticks += alles;
    ++geteld;
  }
  const unsigned n = std::max<unsigned>(1, static_cast<unsigned>(mag.size()));
  if (geteld == 0) return n;
  // This process's own share, in processors: its ticks over the ticks a busy processor ran
  // (those its threads ran on).
  const double perProcessor = bezet > 0 ? bezigeTicks / bezet : ticks / geteld;
  const double eigen = na.eigen >= voor.eigen ? double(na.eigen - voor.eigen) / perProcessor : 0.0;
  const long anderen = std::max(0L, std::lround(bezet - eigen));
  unsigned vrij = anderen >= static_cast<long>(n) ? 1u : n - static_cast<unsigned>(anderen);
  const double dt = na.tijd - voor.tijd;
  if (na.quotum && dt > 0) {
    // What the group's other processes used of its quota in the interval.
    double groep = 0;
    if (voor.groepGebruik && na.groepGebruik) groep = std::max(0.0, (*na.groepGebruik - *voor.groepGebruik) / dt);
    const long ruimte = static_cast<long>(std::floor(*na.quotum - std::max(0.0, groep - eigen) + 1e-9));
    vrij = std::min(vrij, static_cast<unsigned>(std::max(1L, std::min<long>(ruimte, n))));
  }
  return std::max(vrij, 1u);
}

namespace {

/// The processor numbers of this process's affinity mask; empty when it cannot be read.
std::vector<unsigned> ProcessorMasker() {
  std::vector<unsigned> mag;
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) != 0) return mag;
  for (unsigned c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &set)) mag.push_back(c);
  return mag;
}

/// The processor quota of this process's control group [processors] and the processor time
/// it used [s]; each empty when it is not set or cannot be read.
std::pair<std::optional<double>, std::optional<double>> GroepProcessors() {
  std::ifstream f("/proc/self/cgroup");
  std::string regel, v2 = "/", v1 = "/";
  bool heeftV2 = false;
  while (std::getline(f, regel)) {
    if (regel.rfind("0::", 0) == 0) v2 = regel.substr(3), heeftV2 = true;
    const auto p = regel.find(":cpu,cpuacct:") != std::string::npos ? regel.find(":cpu,cpuacct:") : regel.find(":cpu:");
    if (p != std::string::npos) v1 = regel.substr(regel.find(':', p + 1) + 1);
  }
  auto map = [](const std::string& wortel, const std::string& g) { return wortel + (g == "/" ? std::string() : g) + "/"; };
  std::optional<double> quotum, gebruik;
  if (heeftV2) {
    const std::string m = map("/sys/fs/cgroup", v2);
    std::ifstream q(m + "cpu.max");
    std::string grens;
    double periode = 0;
    if (q >> grens >> periode && grens != "max" && periode > 0) quotum = std::stod(grens) / periode;
    if (const auto u = LeesGroepGetal(m + "cpu.stat", "usage_usec")) gebruik = double(*u) * 1e-6;
  }
  if (!quotum) {
    for (const char* wortel : {"/sys/fs/cgroup/cpu", "/sys/fs/cgroup/cpu,cpuacct"}) {
      const std::string m = map(wortel, v1);
      long long grens = 0, periode = 0;
      if ((std::ifstream(m + "cpu.cfs_quota_us") >> grens) && (std::ifstream(m + "cpu.cfs_period_us") >> periode) &&
          grens > 0 && periode > 0) {
        quotum = double(grens) / double(periode);
        break;
      }
    }
    if (quotum && !gebruik)
      for (const char* wortel : {"/sys/fs/cgroup/cpuacct", "/sys/fs/cgroup/cpu,cpuacct"})
        if (const auto u = LeesGroepGetal(map(wortel, v1) + "cpuacct.usage")) {
          gebruik = double(*u) * 1e-9;
          break;
        }
  }
  return {quotum, gebruik};
}

/// A reading of /proc/stat, this process's ticks and its group; empty when /proc/stat
/// lists no processor.
std::optional<ProcessorLezing> LeesProcessors() {
  ProcessorLezing l;
  l.tijd = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  std::ifstream f("/proc/stat");
  std::string regel;
  while (std::getline(f, regel)) {
    if (regel.rfind("cpu", 0) != 0 || regel.size() < 4 || !std::isdigit(static_cast<unsigned char>(regel[3]))) continue;
    std::istringstream s(regel.substr(3));
    unsigned p = 0;
    std::uint64_t t[8] = {};
    if (!(s >> p)) continue;
    for (std::uint64_t& x : t) s >> x;  // user nice system idle iowait irq softirq steal
    if (p >= CPU_SETSIZE) continue;
    if (l.alles.size() <= p) l.alles.resize(p + 1), l.bezig.resize(p + 1), l.gestolen.resize(p + 1);
    l.bezig[p] = t[0] + t[1] + t[2] + t[5] + t[6] + t[7];
    l.alles[p] = l.bezig[p] + t[3] + t[4];
    l.gestolen[p] = t[7];
  }
  if (l.alles.empty()) return std::nullopt;
  // utime and stime are the 14th and 15th fields, after the name in parentheses.
  std::ifstream e("/proc/self/stat");
  std::string stat;
  std::getline(e, stat);
  const auto haak = stat.rfind(')');
  if (haak != std::string::npos) {
    std::istringstream s(stat.substr(haak + 1));
    std::string veld;
    std::uint64_t utime = 0, stime = 0;
    int gelezen = 3;  // the state is the third field
    while (gelezen <= 13 && (s >> veld)) ++gelezen;
    if (gelezen == 14 && (s >> utime >> stime)) l.eigen = utime + stime;
  }
  std::tie(l.quotum, l.groepGebruik) = GroepProcessors();
  return l;
}

/// VrijeProcessors from /proc/loadavg: seven readings one millisecond apart.
unsigned VrijeProcessorsUitLast() {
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

}  // namespace

namespace {

/// The readings of this process, shared by its threads: the last reading (`vorige`, and
/// the mask it was read for) and the last result (when, for which mask).
struct ProcessorLezingen {
  std::mutex slot;
  std::optional<ProcessorLezing> vorige;
  std::vector<unsigned> vorigeMasker;
  std::optional<std::pair<double, unsigned>> laatste;  // when, result
  std::vector<unsigned> laatsteMasker;
};

ProcessorLezingen& EigenLezingen() {
  static ProcessorLezingen l;
  return l;
}

// A first reading when the process starts: the first call of a run 50 ms or more later
// has the interval since then to go by and does not wait (an eigen analysis of 2 400
// equations on four processors waited 50 ms of its 0.25 s for the second reading).
const bool kProcessorsBijStartGelezen = [] {
  ProcessorLezingen& l = EigenLezingen();
  const std::lock_guard<std::mutex> zet(l.slot);
  l.vorigeMasker = ProcessorMasker();
  if (l.vorigeMasker.size() > 1) l.vorige = LeesProcessors();
  return true;
}();

}  // namespace

unsigned VrijeProcessors() {
  constexpr double kKortst = 0.05, kLangst = 1.0;  // s
  ProcessorLezingen& l = EigenLezingen();
  const std::lock_guard<std::mutex> zet(l.slot);
  const std::vector<unsigned> mag = ProcessorMasker();
  // One processor to run on: nothing to choose, and no 50 ms to wait for it.
  if (mag.size() == 1) return 1;
  std::optional<ProcessorLezing> nu = LeesProcessors();
  if (!nu || mag.empty()) return VrijeProcessorsUitLast();
  if (l.laatste && mag == l.laatsteMasker && nu->tijd - l.laatste->first < kKortst) return l.laatste->second;
  // The interval since the last reading of this mask when it is 50 ms to 1 s long; one
  // shorter is waited out, else a new reading and 50 ms.
  if (!l.vorige || mag != l.vorigeMasker || nu->tijd - l.vorige->tijd > kLangst) {
    l.vorige = nu;
    l.vorigeMasker = mag;
  }
  if (const double wacht = kKortst - (nu->tijd - l.vorige->tijd); wacht > 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(wacht));
    nu = LeesProcessors();
    if (!nu) return VrijeProcessorsUitLast();
  }
  const unsigned vrij = VrijeProcessors(*l.vorige, *nu, mag);
  l.vorige = nu;
  l.laatste = std::pair{nu->tijd, vrij};
  l.laatsteMasker = mag;
  return vrij;
}

unsigned DradenVoorWerk(std::size_t nuttig, unsigned gegeven) {
  nuttig = std::max<std::size_t>(nuttig, 1);
  if (gegeven) return static_cast<unsigned>(std::min<std::size_t>(gegeven, nuttig));
  if (nuttig == 1) return 1;
  return static_cast<unsigned>(std::min<std::size_t>(nuttig, VrijeProcessors()));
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
