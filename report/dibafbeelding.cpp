/*
 * Converts images between device-independent bitmaps, PNG and hexadecimal text for RTF.
 * DibAfbeelding is the form in the middle: one palette index per pixel, rows from top to bottom,
 * colours as 0xRRGGBB. LeesDib turns the accepted bitmap depths into it; DibBytes and PngBytes
 * write it out again with 8 bits a pixel. AlsPng and AfbeeldingMaat accept either format by
 * testing for PNG first and trying the bitmap reader after that. Bitmap numbers are stored low
 * byte first and PNG numbers high byte first, hence the two sets of word helpers.
 */
#include "report/dibafbeelding.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

// Low byte first: 40 is written as 28 00 00 00.
void Woord32Dib(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Woord16Dib(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
std::uint32_t Lees32Dib(const std::vector<std::uint8_t>& b, std::size_t p) {
  // The top byte is widened to unsigned before the shift; as an int, a value from 0x80 up would
  // run into the sign bit.
  return b[p] | (b[p + 1] << 8) | (b[p + 2] << 16) | (static_cast<std::uint32_t>(b[p + 3]) << 24);
}
std::uint16_t Lees16Dib(const std::vector<std::uint8_t>& b, std::size_t p) {
  return static_cast<std::uint16_t>(b[p] | (b[p + 1] << 8));
}

// Rows are rounded up to a multiple of four bytes. Five pixels of 24 bits take 120 bits: (120 +
// 31) / 32 = 4 words, so 16 bytes of which the last is filling.
int RijBytesDib(int breedte, int bits) { return ((breedte * bits + 31) / 32) * 4; }

/// The index of a colour in the table: the colour itself, a new entry while there is room,
/// else the nearest.
std::uint8_t PaletIndexDib(std::vector<std::uint32_t>& palet, std::uint32_t kleur) {
  for (std::size_t i = 0; i < palet.size(); ++i)
    if (palet[i] == kleur) return static_cast<std::uint8_t>(i);
  if (palet.size() < 256) {
    palet.push_back(kleur);
    return static_cast<std::uint8_t>(palet.size() - 1);
  }
  // Nearest means the smallest sum of squared differences over the three colour bytes. On a tie
  // the earlier entry stays; -1 marks that nothing has been compared yet.
  std::size_t beste = 0;
  long kleinste = -1;
  for (std::size_t i = 0; i < palet.size(); ++i) {
    long d = 0;
    for (int s = 0; s < 24; s += 8) {
      const long v = static_cast<long>((palet[i] >> s) & 0xFF) - static_cast<long>((kleur >> s) & 0xFF);
      d += v * v;
    }
    if (kleinste < 0 || d < kleinste) kleinste = d, beste = i;
  }
  return static_cast<std::uint8_t>(beste);
}

}  // namespace

// Expects pixels to hold breedte times hoogte indices, which is not tested here.
std::vector<std::uint8_t> DibBytes(const DibAfbeelding& a) {
  const int rij = RijBytesDib(a.breedte, 8);
  std::vector<std::uint8_t> b;
  b.reserve(40 + 4 * a.palet.size() + static_cast<std::size_t>(rij) * a.hoogte);
  Woord32Dib(b, 40);
  Woord32Dib(b, static_cast<std::uint32_t>(a.breedte));
  Woord32Dib(b, static_cast<std::uint32_t>(a.hoogte));  // positive: bottom-up rows
  Woord16Dib(b, 1);                                     // planes
  Woord16Dib(b, 8);                                     // bits a pixel
  Woord32Dib(b, 0);                                     // no compression
  Woord32Dib(b, static_cast<std::uint32_t>(rij * a.hoogte));
  Woord32Dib(b, 0);
  Woord32Dib(b, 0);
  Woord32Dib(b, static_cast<std::uint32_t>(a.palet.size()));
  Woord32Dib(b, 0);
  for (std::uint32_t k : a.palet) {
    b.push_back(static_cast<std::uint8_t>(k & 0xFF));          // blue
    b.push_back(static_cast<std::uint8_t>((k >> 8) & 0xFF));   // green
    b.push_back(static_cast<std::uint8_t>((k >> 16) & 0xFF));  // red
    b.push_back(0);
  }
  // The positive height in the header promises the bottom row first, while pixels starts at the
  // top; so the rows are written backwards, each filled up to rij bytes.
  for (int y = a.hoogte - 1; y >= 0; --y) {
    for (int x = 0; x < a.breedte; ++x) b.push_back(a.pixels[static_cast<std::size_t>(y) * a.breedte + x]);
    for (int x = a.breedte; x < rij; ++x) b.push_back(0);
  }
  return b;
}

std::optional<DibAfbeelding> LeesDib(const std::vector<std::uint8_t>& b) {
  if (b.size() < 40) return std::nullopt;
  const std::uint32_t kop = Lees32Dib(b, 0);
  // The header states its own length, and the colour table starts right after it. A longer header
  // is accepted and its extra fields are skipped.
  if (kop < 40 || kop > b.size()) return std::nullopt;
  const auto breedte = static_cast<std::int32_t>(Lees32Dib(b, 4));
  const auto hoogteRuw = static_cast<std::int32_t>(Lees32Dib(b, 8));
  const int bits = Lees16Dib(b, 14);
  const std::uint32_t compressie = Lees32Dib(b, 16);
  std::uint32_t kleuren = Lees32Dib(b, 32);
  // The width limit also keeps the row computation within int: 30000 pixels of 32 bits make 960000
  // bits.
  if (breedte <= 0 || hoogteRuw == 0 || compressie != 0 || breedte > 30000 || std::abs(hoogteRuw) > 30000)
    return std::nullopt;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;
  const int hoogte = std::abs(hoogteRuw);
  // A count of 0 stands for a full table, so 16 colours at 4 bits. Above 8 bits the pixels hold
  // the colours themselves, and the palette is gathered while they are read.
  if (bits <= 8 && kleuren == 0) kleuren = 1u << bits;
  if (bits > 8) kleuren = 0;
  if (kleuren > 256) return std::nullopt;
  const std::size_t paletBegin = kop;
  const std::size_t bitsBegin = paletBegin + 4 * kleuren;
  const int rij = RijBytesDib(breedte, bits);
  // The loops below index the table and the rows without tests of their own and rely on this one.
  if (bitsBegin + static_cast<std::size_t>(rij) * hoogte > b.size()) return std::nullopt;

  DibAfbeelding a;
  a.breedte = breedte;
  a.hoogte = hoogte;
  std::vector<std::uint32_t> tabel;
  for (std::uint32_t i = 0; i < kleuren; ++i) {
    const std::size_t p = paletBegin + 4 * i;
    // The file stores blue, green, red and a filler byte: FF 80 00 00 becomes 0x0080FF.
    tabel.push_back((static_cast<std::uint32_t>(b[p + 2]) << 16) | (b[p + 1] << 8) | b[p]);
  }
  if (bits <= 8) a.palet = tabel;
  a.pixels.resize(static_cast<std::size_t>(breedte) * hoogte);
  for (int r = 0; r < hoogte; ++r) {
    // A positive height means bottom-up: with three rows, the first row in the file becomes y = 2.
    // A negative height means the rows already run from the top.
    const int y = hoogteRuw > 0 ? hoogte - 1 - r : r;
    const std::size_t begin = bitsBegin + static_cast<std::size_t>(r) * rij;
    for (int x = 0; x < breedte; ++x) {
      std::uint8_t index = 0;
      if (bits <= 8) {
        // The leftmost pixel sits in the highest bits of a byte. At 4 bits, x = 3 starts at bit
        // 12: byte 1, shift 8 - 4 - 4 = 0, the low half; x = 2 has shift 4, the high half.
        const int bit = x * bits;
        const std::uint8_t byte = b[begin + bit / 8];
        const int schuif = 8 - bits - bit % 8;
        index = static_cast<std::uint8_t>((byte >> schuif) & ((1 << bits) - 1));
        // A table may be shorter than the depth allows; an index beyond it falls back to the first
        // colour, so that pixels never points outside the palette.
        if (index >= a.palet.size()) index = 0;
      } else {
        const std::size_t p = begin + static_cast<std::size_t>(x) * (bits / 8);
        // The first 256 different colours in file order get an entry of their own, later ones the
        // nearest. In a bottom-up file the bottom rows are therefore served first. The fourth byte
        // of a 32-bit pixel is ignored.
        index = PaletIndexDib(a.palet, (static_cast<std::uint32_t>(b[p + 2]) << 16) | (b[p + 1] << 8) | b[p]);
      }
      a.pixels[static_cast<std::size_t>(y) * breedte + x] = index;
    }
  }
  if (a.palet.empty()) a.palet.push_back(0);
  return a;
}

std::string HexTekst(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kCijfers[] = "0123456789abcdef";
  std::string s;
  s.reserve(2 * bytes.size());
  for (std::uint8_t v : bytes) {
    s += kCijfers[v >> 4];
    s += kCijfers[v & 0xF];
  }
  return s;
}

std::vector<std::uint8_t> UitHexTekst(std::string_view hex) {
  std::vector<std::uint8_t> uit;
  uit.reserve(hex.size() / 2);
  // Holds the first digit of a pair, or -1 when none is waiting. Other characters are skipped even
  // inside a pair, so "4 d" gives 0x4D; a single digit left at the end is dropped.
  int hoog = -1;
  for (char c : hex) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    if (v < 0) continue;
    if (hoog < 0) {
      hoog = v;
    } else {
      uit.push_back(static_cast<std::uint8_t>(hoog * 16 + v));
      hoog = -1;
    }
  }
  return uit;
}

// The blank after \dibitmap ends the control word; without it the first hexadecimal digits would
// be read as its number.
std::string BitmapNaarRTF(const DibAfbeelding& a) { return "{\\rtf1 {\\pict\\dibitmap " + HexTekst(DibBytes(a)) + " }}"; }

namespace {

constexpr std::uint8_t kPngHandtekening[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void Woord32Png(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint32_t Lees32Png(const std::vector<std::uint8_t>& b, std::size_t p) {
  return (static_cast<std::uint32_t>(b[p]) << 24) | (b[p + 1] << 16) | (b[p + 2] << 8) | b[p + 3];
}

/// One chunk: length, type, data, CRC over type and data.
void ChunkPng(std::vector<std::uint8_t>& b, const char* soort, const std::vector<std::uint8_t>& data) {
  Woord32Png(b, static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written, because the checksum covers the type and the data but not
  // the length.
  const std::size_t begin = b.size();
  b.insert(b.end(), soort, soort + 4);
  b.insert(b.end(), data.begin(), data.end());
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), b.data() + begin, static_cast<uInt>(b.size() - begin));
  Woord32Png(b, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> PngBytes(const DibAfbeelding& a) {
  std::vector<std::uint8_t> b(std::begin(kPngHandtekening), std::end(kPngHandtekening));
  std::vector<std::uint8_t> kop;
  Woord32Png(kop, static_cast<std::uint32_t>(a.breedte));
  Woord32Png(kop, static_cast<std::uint32_t>(a.hoogte));
  kop.insert(kop.end(), {8, 3, 0, 0, 0});  // 8 bits, colour table, deflate, filter set 0, no interlace
  ChunkPng(b, "IHDR", kop);
  std::vector<std::uint8_t> palet;
  // PNG wants red first, the reverse of the bitmap's colour table.
  for (std::uint32_t k : a.palet) palet.insert(palet.end(), {static_cast<std::uint8_t>(k >> 16),
                                                              static_cast<std::uint8_t>(k >> 8), static_cast<std::uint8_t>(k)});
  // An image with a colour table must have at least one entry in it, so an empty palette becomes a
  // single white.
  if (palet.empty()) palet = {0xFF, 0xFF, 0xFF};
  ChunkPng(b, "PLTE", palet);
  // Every row behind its filter byte 0 (none): a colour table's indices gain nothing by
  // the predicting filters.
  const auto breedte = static_cast<std::size_t>(a.breedte);
  std::vector<std::uint8_t> rijen;
  rijen.reserve((breedte + 1) * static_cast<std::size_t>(a.hoogte));
  for (int y = 0; y < a.hoogte; ++y) {
    rijen.push_back(0);
    const auto begin = a.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * breedte);
    rijen.insert(rijen.end(), begin, begin + static_cast<std::ptrdiff_t>(breedte));
  }
  // lengte goes into compress2 as the room available and comes out as the bytes used, so the
  // buffer is cut to it afterwards.
  uLongf lengte = compressBound(static_cast<uLong>(rijen.size()));
  std::vector<std::uint8_t> ingepakt(lengte);
  if (compress2(ingepakt.data(), &lengte, rijen.data(), static_cast<uLong>(rijen.size()), 9) != Z_OK)
    throw std::runtime_error("PNG: compression failed");
  ingepakt.resize(lengte);
  ChunkPng(b, "IDAT", ingepakt);
  ChunkPng(b, "IEND", {});
  return b;
}

bool IsPng(const std::vector<std::uint8_t>& b) {
  // 33 bytes are the signature (8) and the whole IHDR chunk: length 4, type 4, data 13, checksum
  // 4. This puts the type at 12, the width at 16 and the height at 20, where AfbeeldingMaat reads
  // them.
  return b.size() >= 33 && std::memcmp(b.data(), kPngHandtekening, 8) == 0 && std::memcmp(b.data() + 12, "IHDR", 4) == 0;
}

std::optional<std::pair<int, int>> AfbeeldingMaat(const std::vector<std::uint8_t>& b) {
  if (IsPng(b)) {
    const std::uint32_t w = Lees32Png(b, 16), h = Lees32Png(b, 20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
    return std::pair<int, int>{static_cast<int>(w), static_cast<int>(h)};
  }
  // The size of a bitmap comes from a full decoding, so one that LeesDib refuses has no size
  // either.
  if (const auto d = LeesDib(b)) return std::pair<int, int>{d->breedte, d->hoogte};
  return std::nullopt;
}

std::vector<std::uint8_t> AlsPng(const std::vector<std::uint8_t>& b) {
  // A PNG is passed on byte for byte. An empty result means that neither format was recognised,
  // while a failed compression in PngBytes throws.
  if (IsPng(b)) return b;
  if (const auto d = LeesDib(b)) return PngBytes(*d);
  return {};
}
