#pragma once
// Texts cross between the engine (UTF-8 std::string) and Qt (QString) in every window.

#include <QString>
#include <string>

/// A UTF-8 text of the engine as a QString.
inline QString Q(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
