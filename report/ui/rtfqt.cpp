#include "report/ui/rtfqt.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

#include "core/ui/qtekst.h"

namespace {

constexpr double kTwipsPerPixel = 15.0;
const QChar kRegelScheiding(0x2028);
const QChar kObject(0xFFFC);

QTextBlockFormat NaarQtAlinea(const RtfAlineaOpmaak& a) {
  QTextBlockFormat bf;
  switch (a.uitlijning) {
    case RtfUitlijning::Links: bf.setAlignment(Qt::AlignLeft); break;
    case RtfUitlijning::Rechts: bf.setAlignment(Qt::AlignRight); break;
    case RtfUitlijning::Midden: bf.setAlignment(Qt::AlignHCenter); break;
    case RtfUitlijning::Uitgevuld: bf.setAlignment(Qt::AlignJustify); break;
  }
  bf.setLeftMargin(a.links / kTwipsPerPixel);
  bf.setRightMargin(a.rechts / kTwipsPerPixel);
  bf.setTextIndent(a.eersteRegel / kTwipsPerPixel);
  return bf;
}

RtfAlineaOpmaak UitQtAlinea(const QTextBlockFormat& bf) {
  RtfAlineaOpmaak a;
  const Qt::Alignment h = bf.alignment() & Qt::AlignHorizontal_Mask;
  if (h & Qt::AlignRight) a.uitlijning = RtfUitlijning::Rechts;
  else if (h & Qt::AlignHCenter) a.uitlijning = RtfUitlijning::Midden;
  else if (h & Qt::AlignJustify) a.uitlijning = RtfUitlijning::Uitgevuld;
  a.links = static_cast<int>(std::lround(bf.leftMargin() * kTwipsPerPixel));
  a.rechts = static_cast<int>(std::lround(bf.rightMargin() * kTwipsPerPixel));
  a.eersteRegel = static_cast<int>(std::lround(bf.textIndent() * kTwipsPerPixel));
  return a;
}

QString RunTekst(const std::string& t) {
  QString s = Q(t);
  s.replace(QChar('\n'), kRegelScheiding);
  return s;
}

}  // namespace

QTextCharFormat NaarQtOpmaak(const RtfTekenOpmaak& o) {
  QTextCharFormat f;
  if (!o.font.empty()) f.setFontFamilies(QStringList{Q(o.font)});
  if (o.halvePunten > 0) f.setFontPointSize(o.halvePunten / 2.0);
  f.setForeground(QColor(o.kleur.r, o.kleur.g, o.kleur.b));
  f.setFontWeight(o.vet ? QFont::Bold : QFont::Normal);
  f.setFontItalic(o.cursief);
  f.setFontUnderline(o.onderstreept);
  return f;
}

RtfTekenOpmaak UitQtOpmaak(const QTextCharFormat& f, const QFont& standaard) {
  RtfTekenOpmaak o;
  const QStringList families = f.fontFamilies().toStringList();
  o.font = (families.isEmpty() ? standaard.family() : families.first()).toStdString();
  const double pt = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize()
                                                               : standaard.pointSizeF();
  o.halvePunten = pt > 0 ? static_cast<int>(std::lround(2 * pt)) : 24;
  if (f.foreground().style() != Qt::NoBrush) {
    const QColor c = f.foreground().color();
    o.kleur = RGBKleur{c.red(), c.green(), c.blue()};
  }
  o.vet = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() > QFont::Medium : standaard.bold();
  o.cursief = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : standaard.italic();
  o.onderstreept = f.fontUnderline() || f.underlineStyle() != QTextCharFormat::NoUnderline;
  return o;
}

void ZetInQtDocument(const RtfDocument& rtf, QTextDocument& doc) {
  doc.setUndoRedoEnabled(false);
  doc.clear();
  QTextCursor c(&doc);
  c.beginEditBlock();
  bool eerste = true;
  for (const RtfAlinea& a : rtf.alineas) {
    const QTextBlockFormat bf = NaarQtAlinea(a.opmaak);
    const QTextCharFormat eind = NaarQtOpmaak(a.eindOpmaak);
    if (eerste) {
      c.setBlockFormat(bf);
      c.setBlockCharFormat(eind);
      eerste = false;
    } else {
      c.insertBlock(bf, eind);
    }
    for (const RtfRun& r : a.runs) c.insertText(RunTekst(r.tekst), NaarQtOpmaak(r.opmaak));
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
      t.remove(kObject);
      t.replace(kRegelScheiding, QChar('\n'));
      VoegTekstToe(a, t.toStdString(), UitQtOpmaak(fr.charFormat(), standaard));
    }
    rtf.alineas.push_back(std::move(a));
  }
  return rtf;
}
