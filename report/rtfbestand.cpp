/*
 * Turns the bytes of a text file into paragraphs and runs, and back again. Reading tests for rich
 * text first, then decodes plain bytes to UTF-8 and cuts them into paragraphs, returning the form
 * beside the document. Writing takes such a form and may change it, so the form it gives back is
 * the one that matches the bytes.
 */
#include "report/rtfbestand.h"

#include "files/textfile.h"
#include "report/rtflezer.h"
#include "report/rtfschrijver.h"

namespace {

/// True when the bytes are well-formed UTF-8 (shortest forms, no surrogates).
bool IsUtf8(std::string_view s, bool& meerbytes) {
  meerbytes = false;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t n;
    char32_t c;
    if (b >= 0xC2 && b <= 0xDF) n = 1, c = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF) n = 2, c = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4) n = 3, c = b & 0x07;
    else return false;
    // The last continuation byte sits at i + n, so a character cut off by the end fails: E2 82
    // alone gives 0 + 2 >= 2.
    if (i + n >= s.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const unsigned char v = static_cast<unsigned char>(s[i + k]);
      if ((v & 0xC0) != 0x80) return false;
      c = (c << 6) | (v & 0x3F);
    }
    // E0 80 80 decodes to 0 and ED A0 80 to D800, so both are refused here; C0 and C1 already fail
    // as lead bytes.
    if ((n == 2 && c < 0x800) || (n == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
      return false;
    meerbytes = true;
    i += n + 1;
  }
  return true;
}

}  // namespace

TekstInhoud LeesTekstInhoud(std::string_view bytes, const RtfTekenOpmaak& platteOpmaak) {
  TekstInhoud inhoud;
  if (IsRtf(bytes)) {
    inhoud.document = LeesRtf(bytes);
    inhoud.vorm = TekstVorm::Rtf;
    return inhoud;
  }
  const bool bom = bytes.substr(0, 3) == "\xEF\xBB\xBF";
  bool meerbytes = false;
  std::string tekst;
  // Pure ASCII without a byte order mark goes to Windows-1252, where its bytes mean the same. The
  // mark is dropped here and TekstBytes does not put it back.
  if (IsUtf8(bytes, meerbytes) && (meerbytes || bom)) {
    if (bom) bytes.remove_prefix(3);
    tekst.assign(bytes);
    inhoud.vorm = TekstVorm::PlatUtf8;
  } else {
    tekst = Cp1252ToUtf8(bytes);
    inhoud.vorm = TekstVorm::PlatCp1252;
  }
  // Every line end ends a paragraph; the text after the last one is the last paragraph.
  RtfAlinea alinea;
  alinea.eindOpmaak = platteOpmaak;
  std::string regel;
  auto regelEinde = [&] {
    RtfAlinea a = alinea;
    VoegTekstToe(a, regel, platteOpmaak);
    inhoud.document.alineas.push_back(std::move(a));
    regel.clear();
  };
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    if (c == '\r') {
      if (i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
      regelEinde();
    } else if (c == '\n') {
      regelEinde();
    } else {
      regel += c;
    }
  }
  // Needed even when nothing is left: "a\r\n" gives "a" and an empty paragraph, and joining the
  // two again restores the line end.
  regelEinde();
  return inhoud;
}

TekstInhoud LeesTekstBestand(const std::string& pad, const RtfTekenOpmaak& platteOpmaak) {
  return LeesTekstInhoud(ReadFileBytes(pad), platteOpmaak);
}

std::string TekstBytes(const RtfDocument& doc, TekstVorm& vorm) {
  if (vorm == TekstVorm::Rtf) return SchrijfRtf(doc);
  std::string tekst;
  for (std::size_t i = 0; i < doc.alineas.size(); ++i) {
    if (i > 0) tekst += "\r\n";
    // A picture run made by VoegAfbeeldingToe has empty text, so it leaves nothing in the plain
    // forms.
    for (const RtfRun& r : doc.alineas[i].runs)
      for (char c : r.tekst) {
        if (c == '\n')
          tekst += "\r\n";
        else
          tekst += c;
      }
  }
  if (vorm == TekstVorm::PlatCp1252) {
    std::size_t vervangen = 0;
    std::string cp = Utf8ToCp1252(tekst, &vervangen);
    if (vervangen == 0) return cp;
    vorm = TekstVorm::PlatUtf8;
  }
  return tekst;
}

TekstVorm SchrijfTekstBestand(const std::string& pad, const RtfDocument& doc, TekstVorm vorm) {
  const std::string bytes = TekstBytes(doc, vorm);
  WriteFileAtomic(pad, bytes);
  return vorm;
}
