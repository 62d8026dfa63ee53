#pragma once
// The text of a report as the report editor holds it, free of any window library: a list
// of paragraphs, each a list of runs of equally formatted text. The RTF reader fills it
// (report/rtflezer.h), the RTF writer writes it (report/rtfschrijver.h), and the editor
// window converts it to and from its own text document.
//
// Units: font sizes in half points (as RTF's \fs), indents in twips (1/20 point, as
// RTF's \li, \ri, \fi). Text is UTF-8; inside a run '\t' is a tab and '\n' a line break
// within the paragraph (RTF's \line); paragraph ends are not characters of any run.

#include <cstdint>
#include <string>
#include <vector>

#include "reportlines/rapportregels.h"  // RGBKleur and the report's named colours

/// The character format of a run.
struct RtfTekenOpmaak {
  std::string font;     // font name; "" when the file named none
  int halvePunten = 24;  // size in half points (RTF's default 12 pt)
  RGBKleur kleur;        // text colour; "automatic" reads as black
  bool vet = false;
  bool cursief = false;
  bool onderstreept = false;
  /// The address the text links to (RTF's HYPERLINK field); "" for plain text.
  std::string link;
  friend bool operator==(const RtfTekenOpmaak&, const RtfTekenOpmaak&) = default;
};

enum class RtfUitlijning { Links, Rechts, Midden, Uitgevuld };

/// The paragraph format. Indents in twips; `eersteRegel` is relative to `links` (negative
/// for a hanging first line), as RTF's \fi.
struct RtfAlineaOpmaak {
  RtfUitlijning uitlijning = RtfUitlijning::Links;
  int eersteRegel = 0;
  int links = 0;
  int rechts = 0;
  friend bool operator==(const RtfAlineaOpmaak&, const RtfAlineaOpmaak&) = default;
};

/// Text of one format; never empty in a document the reader made, except for a picture:
/// then `afbeelding` holds its PNG file or its device-independent bitmap
/// (report/dibafbeelding.h) and the run stands for one character of the text.
struct RtfRun {
  std::string tekst;
  RtfTekenOpmaak opmaak;
  std::vector<std::uint8_t> afbeelding;
  /// The size a picture is shown at [px]; 0: its bitmap's size.
  int weergaveBreedte = 0, weergaveHoogte = 0;
  friend bool operator==(const RtfRun&, const RtfRun&) = default;
};

/// One paragraph. `eindOpmaak` is the format of its paragraph mark: it decides the height
/// of an empty line and the format of text typed at the paragraph's end.
struct RtfAlinea {
  std::vector<RtfRun> runs;
  RtfTekenOpmaak eindOpmaak;
  RtfAlineaOpmaak opmaak;
  friend bool operator==(const RtfAlinea&, const RtfAlinea&) = default;

  /// The paragraph's text without formats; a picture is U+FFFC.
  std::string Tekst() const;
};

/// A whole text: at least one paragraph once read.
struct RtfDocument {
  std::vector<RtfAlinea> alineas;
  friend bool operator==(const RtfDocument&, const RtfDocument&) = default;

  /// The text without formats, paragraphs joined by '\n'.
  std::string Tekst() const;
};

/// A picture in the text: the object character U+FFFC.
inline constexpr const char* kAfbeeldingTeken = "\xEF\xBF\xBC";

/// Appends a picture (its bitmap bytes) as a run of its own, shown at `breedte` × `hoogte`
/// pixels (0: the bitmap's size).
void VoegAfbeeldingToe(RtfAlinea& alinea, std::vector<std::uint8_t> dib, const RtfTekenOpmaak& opmaak, int breedte = 0,
                       int hoogte = 0);

/// Appends text in a format to a paragraph: to its last run when that has the same
/// format, else as a new run. Empty text adds nothing.
void VoegTekstToe(RtfAlinea& alinea, const std::string& tekst, const RtfTekenOpmaak& opmaak);
