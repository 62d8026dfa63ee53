#pragma once
// The content of the capabilities window: that the model size has no fixed limits, which
// features each calculation kind supports in 2D and 3D (a fixed-width table), and the
// computer's physical memory and its use at this moment.

#include <cstdint>
#include <string>
#include <vector>

/// Physical memory in bytes and the share in use, in percent.
struct GeheugenStand {
  std::uint64_t totaal = 0;
  int gebruiktProcent = 0;
};

/// The memory figures of a /proc/meminfo text: MemTotal, and the use as
/// (MemTotal - MemAvailable) / MemTotal in whole percent (MemFree when MemAvailable is
/// missing). Zeros when MemTotal is missing.
GeheugenStand LeesMeminfo(const std::string& inhoud);

/// The figures of this computer (/proc/meminfo); zeros when it cannot be read.
GeheugenStand GeheugenVanSysteem();

/// The rule line under the column headers; the same in every language.
inline constexpr const char* MogelijkhedenLijn =
    "---------------------------|--------|--------------|----------------|------------|--------------";

/// Every line of the window in the language of `taalOffset`: text 3944, the two header
/// lines, the rule line, the fourteen rows (3947 to 3960), an empty line and the two memory
/// lines (3961, 3962).
std::vector<std::string> MogelijkhedenRegels(int taalOffset, const GeheugenStand& geheugen);
