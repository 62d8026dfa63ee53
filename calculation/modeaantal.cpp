/*
 * Scans the entry once from left to right and judges the resulting number only afterwards.
 */
#include "calculation/modeaantal.h"

#include <cctype>
#include <climits>

ModeAantalInvoer LeesModeAantal(const std::string& invoer, int maximum) {
  ModeAantalInvoer uit;
  std::size_t i = 0;
  while (i < invoer.size() && (invoer[i] == ' ' || invoer[i] == '\t')) ++i;
  bool negatief = false;
  if (i < invoer.size() && (invoer[i] == '+' || invoer[i] == '-')) negatief = invoer[i++] == '-';
  long long waarde = 0;
  bool groot = false;
  for (; i < invoer.size() && std::isdigit(static_cast<unsigned char>(invoer[i])); ++i) {
    waarde = waarde * 10 + (invoer[i] - '0');
    // Clamping at each digit keeps the next multiplication within long long however many digits
    // follow; groot is needed because the clamped value may equal maximum.
    if (waarde > INT_MAX) groot = true, waarde = INT_MAX;
  }
  uit.aantal = static_cast<int>(negatief ? -waarde : waarde);
  if (!negatief && (groot || uit.aantal > maximum))
    uit.tekst = 1620;
  else if (uit.aantal <= 0)
    uit.tekst = 1621;
  return uit;
}
