#pragma once
// The facts of the system-information window that come from files and the environment:
// memory (/proc/meminfo), processor (/proc/cpuinfo), the environment of the program (values
// whose names suggest secrets left out). The window adds what Qt knows (screens, locale,
// operating system).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// One line of the list: label and value.
using InfoRegel = std::pair<std::string, std::string>;

/// The tabs, in order: "Memory", "Version", "Directories", "System", "Environment",
/// "Mouse", "You", "Desktop", "Screen", "Keyboard", "Network", "Accessibility", "Locales".
const std::vector<std::string>& InfoTabbladen();

/// The "Memory" tab from a /proc/meminfo text: memory in use (%), total and free physical
/// memory, total and free swap ("page file"), total and free virtual memory (physical plus
/// swap), the byte counts as "$%.8x bytes" (64-bit).
std::vector<InfoRegel> GeheugenRegels(const std::string& meminfo);

/// "$%.8x bytes" of a count: at least eight hexadecimal digits, in capitals.
std::string BytesTekst(std::uint64_t bytes);

/// Processor vendor and family of a /proc/cpuinfo text (vendor_id and cpu family of the
/// first processor); "<unknown>" and 4 when missing.
struct ProcessorId {
  std::string vendor = "<unknown>";
  int familie = 4;
};
ProcessorId LeesCpuinfo(const std::string& cpuinfo);

/// Whether an environment name suggests a secret (it holds TOKEN, KEY, SECRET or PASSWORD,
/// in any case): such a value is not shown.
bool IsGeheimeNaam(const std::string& naam);

/// One line per environment entry "name=value": the label the text before the first "=",
/// the value at most 255 characters after it; an entry without "=" has an empty label and
/// the entry as value. Entries whose names suggest secrets are left out.
std::vector<InfoRegel> OmgevingsRegels(const std::vector<std::string>& omgeving);

/// The options text of a font: "Italics", "Underline", "Strikeout" joined by ", ".
std::string FontOpties(bool cursief, bool onderstreept, bool doorgestreept);
