#pragma once
// A picture in the report as older rich text keeps it: a device-independent bitmap (an info
// header of 40 bytes, the colour table, then the rows from the bottom up, each padded to
// four bytes), written as lower-case hexadecimal inside a "\pict\dibitmap" group. The
// report pictures have at most 256 colours, so they are stored with eight bits a pixel and
// a colour table.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct DibAfbeelding {
  int breedte = 0;
  int hoogte = 0;
  /// The colour table, 0xRRGGBB; at most 256 entries.
  std::vector<std::uint32_t> palet;
  /// One colour-table index a pixel, rows from the top down.
  std::vector<std::uint8_t> pixels;
  friend bool operator==(const DibAfbeelding&, const DibAfbeelding&) = default;
};

/// The bytes of the device-independent form: info header, colour table, bits.
std::vector<std::uint8_t> DibBytes(const DibAfbeelding& a);
/// Reads such bytes back: 1, 4, 8 bits a pixel with a colour table, or 24 and 32 bits
/// (reduced to their first 256 colours, the rest to the nearest of them); top-down and
/// bottom-up rows. Nothing when the bytes are not a bitmap of those kinds.
std::optional<DibAfbeelding> LeesDib(const std::vector<std::uint8_t>& bytes);

/// Every byte as two lower-case hexadecimal digits.
std::string HexTekst(const std::vector<std::uint8_t>& bytes);
/// The bytes of a hexadecimal text (blanks and line ends between the digits allowed; an
/// odd last digit is dropped).
std::vector<std::uint8_t> UitHexTekst(std::string_view hex);

/// The picture as a piece of rich text: "{\rtf1 {\pict\dibitmap " followed by the hex of
/// the info header and of the bits, and " }}".
std::string BitmapNaarRTF(const DibAfbeelding& a);

// ---- compressed: PNG -------------------------------------------------------------------
// The report keeps its pictures as PNG files ("\pict\pngblip" in rich text): a plot of a
// few hundred pixels square takes some tens of kilobytes instead of the bitmap's hundreds.

/// The picture as a PNG file: eight bits a pixel with its colour table, rows deflated.
std::vector<std::uint8_t> PngBytes(const DibAfbeelding& a);
/// The bytes start as a PNG file does, with its header chunk.
bool IsPng(const std::vector<std::uint8_t>& bytes);
/// Width and height of a PNG (from its header chunk) or of a bitmap that LeesDib reads;
/// nothing for other bytes.
std::optional<std::pair<int, int>> AfbeeldingMaat(const std::vector<std::uint8_t>& bytes);
/// A picture's bytes as PNG: PNG as it is, a bitmap converted; empty when they are neither.
std::vector<std::uint8_t> AlsPng(const std::vector<std::uint8_t>& bytes);
