/*
 * Gives GoogleTest PrintTo overloads for character formats and whole documents; the document
 * version calls the format version for each run and for each paragraph mark, whose format is
 * stored apart from the runs.
 */
#pragma once
// Readable test output for documents: a failing comparison prints paragraphs and runs.

#include <ostream>

#include "report/rtfdocument.h"

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of its
// type.
inline void PrintTo(const RtfTekenOpmaak& o, std::ostream* os) {
  *os << "[" << o.font << " " << o.halvePunten << " (" << o.kleur.r << "," << o.kleur.g << ","
      << o.kleur.b << ")" << (o.vet ? " b" : "") << (o.cursief ? " i" : "")
      << (o.onderstreept ? " ul" : "") << "]";
}

inline void PrintTo(const RtfDocument& d, std::ostream* os) {
  for (std::size_t i = 0; i < d.alineas.size(); ++i) {
    const RtfAlinea& a = d.alineas[i];
    *os << "\n  " << i << " <" << static_cast<int>(a.opmaak.uitlijning) << " " << a.opmaak.eersteRegel
        << " " << a.opmaak.links << " " << a.opmaak.rechts << ">";
    for (const RtfRun& r : a.runs) {
      PrintTo(r.opmaak, os);
      *os << "\"" << r.tekst << "\"";
    }
    *os << " mark";
    PrintTo(a.eindOpmaak, os);
  }
}
