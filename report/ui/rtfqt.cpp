/*
 * Converts between the RTF model and a QTextDocument in both directions, and between picture
 * bytes, palette bitmaps and QImage. ZetInQtDocument turns paragraphs into blocks and runs into
 * formatted text; a picture becomes a named image resource whose source bytes travel inside its
 * format. UitQtDocument walks blocks and fragments back, taking those bytes when present and
 * encoding the resource as PNG otherwise. The NaarQt and UitQt helpers mirror each other, so a
 * change to one mapping needs the same change in its counterpart, or saving alters the text.
 */
#include "report/ui/rtfqt.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <cmath>

#include "windows/ui/qtekst.h"

namespace {

constexpr double kTwipsPerPixel = 15.0;
const QChar kRegelScheiding(0x2028);
const QChar kObject(0xFFFC);
// The picture bytes (PNG or bitmap) a picture was read from, kept with its format so that
// saving writes the same picture again.
constexpr int kDibEigenschap = QTextFormat::UserProperty + 88;

QTextBlockFormat NaarQtAlinea(const RtfAlineaOpmaak& a) {
  QTextBlockFormat bf;
  switch (a.uitlijning) {
    case RtfUitlijning::Links: bf.setAlignment(Qt::AlignLeft); break;
    case RtfUitlijning::Rechts: bf.setAlignment(Qt::AlignRight); break;
    case RtfUitlijning::Midden: bf.setAlignment(Qt::AlignHCenter); break;
    case RtfUitlijning::Uitgevuld: bf.setAlignment(Qt::AlignJustify); break;
  }
  // Pixels stay fractional here, so 100 twips become 6.67 rather than 7 and the way back can
  // recover them.
  bf.setLeftMargin(a.links / kTwipsPerPixel);
  bf.setRightMargin(a.rechts / kTwipsPerPixel);
  bf.setTextIndent(a.eersteRegel / kTwipsPerPixel);
  return bf;
}

RtfAlineaOpmaak UitQtAlinea(const QTextBlockFormat& bf) {
  RtfAlineaOpmaak a;
  const Qt::Alignment h = bf.alignment() & Qt::AlignHorizontal_Mask;
  // Left or unset alignment matches no branch and keeps the default of RtfAlineaOpmaak.
  if (h & Qt::AlignRight) a.uitlijning = RtfUitlijning::Rechts;
  else if (h & Qt::AlignHCenter) a.uitlijning = RtfUitlijning::Midden;
  else if (h & Qt::AlignJustify) a.uitlijning = RtfUitlijning::Uitgevuld;
  // Rounds rather than truncates: 100 / 15 * 15 may land just under 100, and a cast alone would
  // then lose a twip on each save.
  a.links = static_cast<int>(std::lround(bf.leftMargin() * kTwipsPerPixel));
  a.rechts = static_cast<int>(std::lround(bf.rightMargin() * kTwipsPerPixel));
  a.eersteRegel = static_cast<int>(std::lround(bf.textIndent() * kTwipsPerPixel));
  return a;
}

QString RunTekst(const std::string& t) {
  QString s = Q(t);
  // insertText turns a line feed into a new paragraph, so a break within a run must become a line
  // separator first.
  s.replace(QChar('\n'), kRegelScheiding);
  return s;
}

}  // namespace

QTextCharFormat NaarQtOpmaak(const RtfTekenOpmaak& o) {
  QTextCharFormat f;
  // An empty font name or a size of zero is left unset, so the document's default font applies; 21
  // half points give 10.5 points.
  if (!o.font.empty()) f.setFontFamilies(QStringList{Q(o.font)});
  if (o.halvePunten > 0) f.setFontPointSize(o.halvePunten / 2.0);
  f.setForeground(QColor(o.kleur.r, o.kleur.g, o.kleur.b));
  f.setFontWeight(o.vet ? QFont::Bold : QFont::Normal);
  f.setFontItalic(o.cursief);
  f.setFontUnderline(o.onderstreept);
  if (!o.link.empty()) {
    f.setAnchor(true);
    f.setAnchorHref(Q(o.link));
  }
  return f;
}

RtfTekenOpmaak UitQtOpmaak(const QTextCharFormat& f, const QFont& standaard) {
  RtfTekenOpmaak o;
  const QStringList families = f.fontFamilies().toStringList();
  o.font = (families.isEmpty() ? standaard.family() : families.first()).toStdString();
  const double pt = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize()
                                                               : standaard.pointSizeF();
  // A font sized in pixels reports a point size of -1; the run then gets 24 half points, which is
  // 12 points.
  o.halvePunten = pt > 0 ? static_cast<int>(std::lround(2 * pt)) : 24;
  if (f.foreground().style() != Qt::NoBrush) {
    const QColor c = f.foreground().color();
    o.kleur = RGBKleur{c.red(), c.green(), c.blue()};
  }
  // Weights above Medium count as bold, so DemiBold (600) is read as bold and comes back as Bold
  // (700).
  o.vet = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() > QFont::Medium : standaard.bold();
  o.cursief = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : standaard.italic();
  o.onderstreept = f.fontUnderline() || f.underlineStyle() != QTextCharFormat::NoUnderline;
  if (f.isAnchor() && !f.anchorHref().isEmpty()) o.link = f.anchorHref().toStdString();
  return o;
}

void ZetInQtDocument(const RtfDocument& rtf, QTextDocument& doc) {
  // Switching undo off drops the history and keeps the load itself from becoming an undoable step.
  doc.setUndoRedoEnabled(false);
  doc.clear();
  QTextCursor c(&doc);
  c.beginEditBlock();
  bool eerste = true;
  for (const RtfAlinea& a : rtf.alineas) {
    const QTextBlockFormat bf = NaarQtAlinea(a.opmaak);
    const QTextCharFormat eind = NaarQtOpmaak(a.eindOpmaak);
    // A cleared document still holds one empty block. The first paragraph formats that block;
    // inserting one for it would leave a blank paragraph on top.
    if (eerste) {
      c.setBlockFormat(bf);
      c.setBlockCharFormat(eind);
      eerste = false;
    } else {
      c.insertBlock(bf, eind);
    }
    for (const RtfRun& r : a.runs) {
      if (!r.afbeelding.empty()) {
        // Bytes that decode to no image insert nothing, and the run is skipped.
        if (const QImage beeld = AfbeeldingUitBytes(r.afbeelding); !beeld.isNull())
          c.insertImage(AfbeeldingOpmaak(doc, beeld, r.afbeelding, QSize(r.weergaveBreedte, r.weergaveHoogte)));
        continue;
      }
      c.insertText(RunTekst(r.tekst), NaarQtOpmaak(r.opmaak));
    }
  }
  c.endEditBlock();
  doc.setUndoRedoEnabled(true);
  doc.setModified(false);
}

RtfDocument UitQtDocument(const QTextDocument& doc) {
  RtfDocument rtf;
  const QFont standaard = doc.defaultFont();
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    RtfAlinea a;
    a.opmaak = UitQtAlinea(b.blockFormat());
    a.eindOpmaak = UitQtOpmaak(b.charFormat(), standaard);
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (!fr.isValid()) continue;
      QString t = fr.text();
      if (fr.charFormat().isImageFormat()) {
        // One fragment per picture character; its image from the document's resources.
        const QTextImageFormat f = fr.charFormat().toImageFormat();
        std::vector<std::uint8_t> dib;
        const QByteArray bewaard = f.property(kDibEigenschap).toByteArray();
        // Kept bytes go back unchanged. Only a picture without them is encoded anew, which reduces
        // it to 256 colours.
        if (!bewaard.isEmpty()) {
          dib.assign(bewaard.begin(), bewaard.end());
        } else {
          const QImage beeld = doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
          if (!beeld.isNull()) dib = PngBytes(UitQImage(beeld, false));
        }
        // Should a fragment hold several object characters, each adds its own picture with the
        // same bytes and size.
        for (qsizetype i = 0; i < t.size(); ++i)
          if (t[i] == kObject && !dib.empty())
            VoegAfbeeldingToe(a, dib, UitQtOpmaak(fr.charFormat(), standaard), static_cast<int>(std::lround(f.width())),
                              static_cast<int>(std::lround(f.height())));
        continue;
      }
      // Object characters outside an image format have no counterpart in the model and are
      // dropped; separators become line feeds again, undoing RunTekst.
      t.remove(kObject);
      t.replace(kRegelScheiding, QChar('\n'));
      VoegTekstToe(a, t.toStdString(), UitQtOpmaak(fr.charFormat(), standaard));
    }
    rtf.alineas.push_back(std::move(a));
  }
  return rtf;
}

QImage AfbeeldingUitBytes(const std::vector<std::uint8_t>& bytes) {
  if (IsPng(bytes))
    return QImage::fromData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), "PNG");
  if (const auto dib = LeesDib(bytes)) return NaarQImage(*dib);
  return {};
}

QImage NaarQImage(const DibAfbeelding& a) {
  QImage beeld(a.breedte, a.hoogte, QImage::Format_RGB32);
  for (int y = 0; y < a.hoogte; ++y) {
    auto* rij = reinterpret_cast<QRgb*>(beeld.scanLine(y));
    for (int x = 0; x < a.breedte; ++x) {
      // Rows are packed without padding: at width 5, pixel x=2, y=3 is index 17. An index beyond
      // the palette gives black.
      const std::uint8_t i = a.pixels[static_cast<std::size_t>(y) * a.breedte + x];
      rij[x] = 0xFF000000u | (i < a.palet.size() ? a.palet[i] : 0u);
    }
  }
  return beeld;
}

DibAfbeelding UitQImage(const QImage& bron, bool grijs) {
  QImage acht;
  if (grijs) {
    const QImage g = bron.convertToFormat(QImage::Format_Grayscale8);
    acht = QImage(g.size(), QImage::Format_Indexed8);
    QList<QRgb> tabel;
    // Entry i is grey i, so the grey bytes can be copied straight in as palette indices.
    for (int i = 0; i < 256; ++i) tabel.push_back(qRgb(i, i, i));
    acht.setColorTable(tabel);
    for (int y = 0; y < g.height(); ++y) std::copy_n(g.constScanLine(y), g.width(), acht.scanLine(y));
  } else {
    // These flags favour the closest palette colour over dither patterns, so flat areas stay flat.
    acht = bron.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  }
  DibAfbeelding a;
  a.breedte = acht.width();
  a.hoogte = acht.height();
  for (QRgb k : acht.colorTable()) a.palet.push_back(k & 0xFFFFFFu);
  if (a.palet.empty()) a.palet.push_back(0xFFFFFFu);
  a.pixels.resize(static_cast<std::size_t>(a.breedte) * a.hoogte);
  // Copies row by row because QImage pads scan lines to four bytes: a 5-pixel row occupies 8 there
  // but 5 in pixels.
  for (int y = 0; y < a.hoogte; ++y) std::copy_n(acht.constScanLine(y), a.breedte, a.pixels.begin() + static_cast<std::ptrdiff_t>(y) * a.breedte);
  return a;
}

QTextImageFormat AfbeeldingOpmaak(QTextDocument& doc, const QImage& beeld, const std::vector<std::uint8_t>& dib,
                                  QSize weergave) {
  // The counter runs across all documents, so a new picture never replaces the resource of an
  // earlier one.
  static int teller = 0;
  const QString naam = QStringLiteral("kvafbeelding:%1").arg(++teller);
  doc.addResource(QTextDocument::ImageResource, QUrl(naam), beeld);
  QTextImageFormat f;
  f.setName(naam);
  // Both sides must be positive; 120 by 0 falls back to the image's own width and height.
  const bool eigen = weergave.width() > 0 && weergave.height() > 0;
  f.setWidth(eigen ? weergave.width() : beeld.width());
  f.setHeight(eigen ? weergave.height() : beeld.height());
  if (!dib.empty())
    f.setProperty(kDibEigenschap, QByteArray(reinterpret_cast<const char*>(dib.data()), static_cast<qsizetype>(dib.size())));
  return f;
}
