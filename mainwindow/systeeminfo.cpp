/*
 * Turns text the caller has already gathered into label-and-value lines for display; no file or
 * environment is read here. The memory routine sends its counts through BytesTekst, and the
 * environment routine asks IsGeheimeNaam about a name before its value is copied. The processor
 * routine fills a struct that keeps its defaults where the text gives nothing. Apart from the
 * constant tab list no state is shared, so the calls need no order.
 */
#include "mainwindow/systeeminfo.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

const std::vector<std::string>& InfoTabbladen() {
  static const std::vector<std::string> tabs = {"Memory", "Version", "Directories", "System", "Environment",
                                                "Mouse", "You", "Desktop", "Screen", "Keyboard",
                                                "Network", "Accessibility", "Locales"};
  return tabs;
}

std::string BytesTekst(std::uint64_t bytes) {
  char buf[40];
  // The precision pads but never cuts: 1024 gives "$00000400 bytes", and the 16 digits of the
  // largest count still fit in buf.
  std::snprintf(buf, sizeof buf, "$%.8llX bytes", static_cast<unsigned long long>(bytes));
  return buf;
}

std::vector<InfoRegel> GeheugenRegels(const std::string& meminfo) {
  std::uint64_t totaal = 0, beschikbaar = 0, vrij = 0, swapTotaal = 0, swapVrij = 0;
  bool metBeschikbaar = false;
  std::istringstream in(meminfo);
  std::string regel;
  while (std::getline(in, regel)) {
    std::istringstream r(regel);
    std::string naam;
    std::uint64_t kb = 0;
    // Lines without a number as second word, blank ones included, are skipped; a field never found
    // stays 0.
    if (!(r >> naam >> kb)) continue;
    const std::uint64_t b = kb * 1024;
    if (naam == "MemTotal:") totaal = b;
    else if (naam == "MemAvailable:") beschikbaar = b, metBeschikbaar = true;
    else if (naam == "MemFree:") vrij = b;
    else if (naam == "SwapTotal:") swapTotaal = b;
    else if (naam == "SwapFree:") swapVrij = b;
  }
  const std::uint64_t vrijFysiek = metBeschikbaar ? beschikbaar : vrij;
  // The min keeps the unsigned subtraction from wrapping when more is free than the total, and a
  // total of 0 gives 0%. With 8000 kB in total and 6000 available this is 25.
  const int inGebruik = totaal > 0 ? static_cast<int>((totaal - std::min(vrijFysiek, totaal)) * 100 / totaal) : 0;
  return {{"Memory in use", std::to_string(inGebruik) + "%"},
          {"Total physical memory", BytesTekst(totaal)},
          {"Free physical memory", BytesTekst(vrijFysiek)},
          {"Total page file memory", BytesTekst(swapTotaal)},
          {"Free page file memory", BytesTekst(swapVrij)},
          {"Total virtual memory", BytesTekst(totaal + swapTotaal)},
          {"Free virtual memory", BytesTekst(vrijFysiek + swapVrij)}};
}

ProcessorId LeesCpuinfo(const std::string& cpuinfo) {
  ProcessorId id;
  bool vendor = false, familie = false;
  std::istringstream in(cpuinfo);
  std::string regel;
  while (std::getline(in, regel) && !(vendor && familie)) {
    const auto dp = regel.find(':');
    if (dp == std::string::npos) continue;
    std::string naam = regel.substr(0, dp);
    while (!naam.empty() && std::isspace(static_cast<unsigned char>(naam.back()))) naam.pop_back();
    std::string waarde = regel.substr(dp + 1);
    // A value of blanks only becomes empty, since erase then gets npos as its length.
    waarde.erase(0, waarde.find_first_not_of(" \t"));
    if (naam == "vendor_id" && !vendor) {
      id.vendor = waarde.substr(0, 12);
      vendor = true;
    } else if (naam == "cpu family" && !familie) {
      // stoi throws on text without a leading number; familie then stays 4 and a later "cpu
      // family" line may still fill it.
      try {
        id.familie = std::stoi(waarde);
        familie = true;
      } catch (...) {
      }
    }
  }
  return id;
}

bool IsGeheimeNaam(const std::string& naam) {
  std::string groot = naam;
  // The unsigned char parameter matters: toupper is undefined for negative char values.
  std::transform(groot.begin(), groot.end(), groot.begin(), [](unsigned char c) { return std::toupper(c); });
  for (const char* woord : {"TOKEN", "KEY", "SECRET", "PASSWORD"})
    if (groot.find(woord) != std::string::npos) return true;
  return false;
}

std::vector<InfoRegel> OmgevingsRegels(const std::vector<std::string>& omgeving) {
  std::vector<InfoRegel> regels;
  for (const std::string& e : omgeving) {
    const auto is = e.find('=');
    if (is == std::string::npos) {
      regels.emplace_back("", e.substr(0, 255));
      continue;
    }
    const std::string naam = e.substr(0, is);
    if (IsGeheimeNaam(naam)) continue;
    // Only the first "=" splits, so "A=b=c" gives "A" and "b=c".
    regels.emplace_back(naam, e.substr(is + 1, 255));
  }
  return regels;
}

std::string FontOpties(bool cursief, bool onderstreept, bool doorgestreept) {
  std::string t;
  if (cursief) t += "Italics, ";
  if (onderstreept) t += "Underline, ";
  if (doorgestreept) t += "Strikeout";
  // Only a text without "Strikeout" ends in a space: "Italics, " loses its last two characters.
  if (!t.empty() && t.back() == ' ') t.erase(t.size() - 2);
  return t;
}
