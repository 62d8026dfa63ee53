// The report editor's picture buttons: the row, its state, the searches (report/
// rapportfiguren.h) and the insertion of the pictures that the plots draw through the
// picture seam (report/ui/rapportfiguurhaak.h).

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

#include "core/instellingen.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/schaling.h"
#include "core/settingsstore.h"
#include "core/shell.h"
#include "core/ui/qtekst.h"
#include "report/dibafbeelding.h"
#include "report/ui/rapporteditor.h"
#include "report/ui/rapportfiguurhaak.h"
#include "report/ui/rtfqt.h"

RapportFiguurHaak& FiguurHaak() {
  static RapportFiguurHaak haak;
  return haak;
}

namespace {

QToolButton* FiguurKnop(QWidget* ouder, const char* naam, const QString& tekst) {
  auto* k = new QToolButton(ouder);
  k->setObjectName(naam);
  k->setText(tekst);
  k->setAutoRaise(true);
  return k;
}

QFrame* FiguurPaneel(QWidget* ouder, const char* naam) {
  auto* p = new QFrame(ouder);
  p->setObjectName(naam);
  auto* l = new QHBoxLayout(p);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(1);
  return p;
}

QFrame* FiguurStreep(QWidget* ouder, const char* naam) {
  auto* b = new QFrame(ouder);
  b->setObjectName(naam);
  b->setFrameShape(QFrame::VLine);
  return b;
}

/// The text that names a picture in the message after a run.
int FiguurNaamTekst(FiguurSoort s) {
  switch (s) {
    case FiguurSoort::Geometrie: return 9971;
    case FiguurSoort::Staafbelasting: return 9972;
    case FiguurSoort::Knoopbelasting: return 9973;
    case FiguurSoort::Verplaatsing: return 9974;
    case FiguurSoort::Oplegreactie: return 9975;
    case FiguurSoort::Kracht: return 9976;
    case FiguurSoort::Eigenvorm: return 9977;
    case FiguurSoort::Invloedslijn: return 9978;
    case FiguurSoort::StaafDiagram: return 9979;
    case FiguurSoort::Omhullende: return 9980;
  }
  return 9971;
}

/// The base size of a picture before scaling: the plot window's size for pictures. The
/// per-bar and envelope windows are 2D windows in both programs.
QSize FiguurBasisMaat(const FiguurOpdracht& o, bool vector) {
  const bool venster3D = o.drieD && o.soort != FiguurSoort::StaafDiagram && o.soort != FiguurSoort::Omhullende;
  if (venster3D) return vector ? QSize(680, 451) : QSize(800, 551);  // the 3D window one pixel taller
  return vector ? QSize(520, 370) : QSize(650, 460);
}

bool KanFiguur(FiguurSoort s, bool drieD) {
  const RapportFiguurHaak& h = FiguurHaak();
  return h.teken && h.beschikbaar && h.beschikbaar(s, drieD);
}

}  // namespace

void RapportEditor::MaakFiguurKnoppen(QWidget* rij) {
  auto* l = new QHBoxLayout(rij);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(1);
  SpeedButton5 = FiguurKnop(rij, "SpeedButton5", "Geo");
  SpeedButton4 = FiguurKnop(rij, "SpeedButton4", "q");
  SpeedButton3 = FiguurKnop(rij, "SpeedButton3", "F");
  Bevel3 = FiguurStreep(rij, "Bevel3");
  Panel1 = FiguurPaneel(rij, "Panel1");
  SpeedButton7 = FiguurKnop(Panel1, "SpeedButton7", "u");
  SpeedButton8 = FiguurKnop(Panel1, "SpeedButton8", "R");
  SpeedButton9 = FiguurKnop(Panel1, "SpeedButton9", "M");
  SpeedButton10 = FiguurKnop(Panel1, "SpeedButton10", "V");
  SpeedButton11 = FiguurKnop(Panel1, "SpeedButton11", "N");
  for (QToolButton* k : {SpeedButton7, SpeedButton8, SpeedButton9, SpeedButton10, SpeedButton11})
    Panel1->layout()->addWidget(k);
  Panel2 = FiguurPaneel(rij, "Panel2");
  SpeedButton12 = FiguurKnop(Panel2, "SpeedButton12", QString::fromUtf8("\u03c6"));
  Panel2->layout()->addWidget(SpeedButton12);
  Panel3 = FiguurPaneel(rij, "Panel3");
  SpeedButton13 = FiguurKnop(Panel3, "SpeedButton13", "IL");
  Panel3->layout()->addWidget(SpeedButton13);
  Bevel4 = FiguurStreep(rij, "Bevel4");
  SpeedButton6 = FiguurKnop(rij, "SpeedButton6", QString::fromUtf8("\u2211"));
  SpeedButton14 = FiguurKnop(rij, "SpeedButton14", QString::fromUtf8("\u2211"));
  BitBtn2 = FiguurKnop(rij, "BitBtn2", Q(Tekst(130)));
  BitBtn2->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Label1 = new QLabel(Q(Tekst(5228)), rij);
  Label1->setObjectName("Label1");
  Edit2 = new QLineEdit(rij);
  Edit2->setObjectName("Edit2");
  Edit2->setFixedWidth(48);
  SpinButton1 = new QWidget(rij);
  SpinButton1->setObjectName("SpinButton1");
  auto* spin = new QVBoxLayout(SpinButton1);
  spin->setContentsMargins(0, 0, 0, 0);
  spin->setSpacing(0);
  SpinButton1Up = FiguurKnop(SpinButton1, "SpinButton1Up", QString::fromUtf8("\u25b2"));
  SpinButton1Down = FiguurKnop(SpinButton1, "SpinButton1Down", QString::fromUtf8("\u25bc"));
  for (QToolButton* k : {SpinButton1Up, SpinButton1Down}) {
    k->setFixedSize(16, 11);
    k->setAutoRaise(false);
    spin->addWidget(k);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton5, SpeedButton4, SpeedButton3, Bevel3, Panel1, Panel2,
                                                    Panel3, Bevel4, SpeedButton6, SpeedButton14, BitBtn2})
    l->addWidget(w);
  l->addSpacing(12);
  l->addWidget(Label1);
  l->addWidget(Edit2);
  l->addWidget(SpinButton1);
  l->addStretch();

  // Hints.
  const auto hint = [this](QWidget* w, int n) { w->setToolTip(Q(Tekst(n))); };
  hint(SpeedButton5, 4576);
  hint(SpeedButton4, 4577);
  hint(SpeedButton3, 4578);
  hint(SpeedButton6, 4579);
  hint(SpeedButton7, 4580);
  hint(SpeedButton8, 4581);
  hint(SpeedButton9, 4584);
  hint(SpeedButton10, 4583);
  hint(SpeedButton11, 4582);
  hint(SpeedButton12, 4586);
  hint(SpeedButton13, 4587);
  hint(SpeedButton14, 4579);
  hint(BitBtn2, 4585);
  hint(Edit2, 5228);
  hint(SpinButton1, 5228);

  connect(SpeedButton3, &QToolButton::clicked, this, &RapportEditor::SpeedButton3Click);
  connect(SpeedButton4, &QToolButton::clicked, this, &RapportEditor::SpeedButton4Click);
  connect(SpeedButton5, &QToolButton::clicked, this, &RapportEditor::SpeedButton5Click);
  connect(SpeedButton6, &QToolButton::clicked, this, &RapportEditor::SpeedButton6Click);
  connect(SpeedButton7, &QToolButton::clicked, this, &RapportEditor::SpeedButton7Click);
  connect(SpeedButton8, &QToolButton::clicked, this, &RapportEditor::SpeedButton8Click);
  connect(SpeedButton9, &QToolButton::clicked, this, &RapportEditor::SpeedButton9Click);
  connect(SpeedButton10, &QToolButton::clicked, this, &RapportEditor::SpeedButton10Click);
  connect(SpeedButton11, &QToolButton::clicked, this, &RapportEditor::SpeedButton11Click);
  connect(SpeedButton12, &QToolButton::clicked, this, &RapportEditor::SpeedButton12Click);
  connect(SpeedButton13, &QToolButton::clicked, this, &RapportEditor::SpeedButton13Click);
  connect(SpeedButton14, &QToolButton::clicked, this, &RapportEditor::SpeedButton14Click);
  connect(BitBtn2, &QToolButton::clicked, this, &RapportEditor::BitBtn2Click);
  connect(SpinButton1Up, &QToolButton::clicked, this, &RapportEditor::SpinButton1UpClick);
  connect(SpinButton1Down, &QToolButton::clicked, this, &RapportEditor::SpinButton1DownClick);
  connect(Edit2, &QLineEdit::textChanged, this, &RapportEditor::Edit2Change);

  schermHoogte = [this] {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->size().height() : OntwerpSchermHoogteForms();
  };
}

void RapportEditor::ZetSchaalTekst() {
  const QSignalBlocker stil(Edit2);
  Edit2->setText(QString::number(SchaalFactorFiguren) + "%");
}

void RapportEditor::InstellenFiguurKnoppen(bool invoerEchoGeschreven) {
  invoerEchoGeschreven_ = invoerEchoGeschreven;
  ZetSchaalTekst();
  const Model& m = model();
  const bool drieD = m.ProgrammaModus == "Kalvo3D";
  for (QToolButton* k : {SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton8,
                         SpeedButton9, SpeedButton10, SpeedButton11, SpeedButton12, SpeedButton13, SpeedButton14, BitBtn2})
    k->setEnabled(true);
  for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, Panel1,
                                                    Panel2, Bevel3, Bevel4})
    w->setVisible(invoerEchoGeschreven);
  Panel3->hide();
  SpeedButton14->setVisible(!invoerEchoGeschreven);
  if (!drieD) {
    const bool invloed = m.AantalInvloedslijnen > 0;
    if ((!invloed && !m.StatischeBerekening && !m.GeometrischNietLineair2D) ||
        (m.StatischeBerekening && !m.GeometrischNietLineair2D && invloed)) {
      SpeedButton4->setEnabled(false);
      SpeedButton3->setEnabled(false);
      Panel3->setVisible(invoerEchoGeschreven && invloed);
    }
  } else if (!m.StatischeBerekening3D) {
    SpeedButton4->setEnabled(false);
    SpeedButton3->setEnabled(false);
  }
  // A button whose plot this program cannot draw stays disabled.
  const auto soort = [&](QToolButton* k, FiguurSoort s) {
    if (!KanFiguur(s, drieD)) k->setEnabled(false);
  };
  soort(SpeedButton5, FiguurSoort::Geometrie);
  soort(SpeedButton4, FiguurSoort::Staafbelasting);
  soort(SpeedButton3, FiguurSoort::Knoopbelasting);
  soort(SpeedButton7, FiguurSoort::Verplaatsing);
  soort(SpeedButton8, FiguurSoort::Oplegreactie);
  soort(SpeedButton9, FiguurSoort::Kracht);
  soort(SpeedButton10, FiguurSoort::Kracht);
  soort(SpeedButton11, FiguurSoort::Kracht);
  soort(SpeedButton12, FiguurSoort::Eigenvorm);
  soort(SpeedButton13, FiguurSoort::Invloedslijn);
  if (!KanFiguur(FiguurSoort::StaafDiagram, drieD) || !KanFiguur(FiguurSoort::Omhullende, drieD))
    SpeedButton14->setEnabled(false);
  if (!FiguurHaak().teken) SpeedButton6->setEnabled(false);
  if (!FiguurHaak().opties) BitBtn2->setEnabled(false);
}

void RapportEditor::InstellenAfbeeldingPanelen() {
  if (!invoerEchoGeschreven_) return;
  const Model& m = model();
  const std::u16string tekst = FiguurTekst();
  const auto komtVoor = [&](int n) {
    QString kop = Q(Tekst(n)).trimmed();
    return !kop.isEmpty() && tekst.find(reinterpret_cast<const char16_t*>(kop.utf16())) != std::u16string::npos;
  };
  const bool drieD = m.ProgrammaModus == "Kalvo3D";
  const bool aardbeving = drieD && m.Aardbeving.Ingeschakeld;
  if (komtVoor(2450)) {
    Panel1->show();
    SpeedButton12->setEnabled(false);
  } else {
    Panel1->hide();
  }
  if (!aardbeving || m.Aardbeving.UitgebreideUitvoer) {
    if (komtVoor(556)) {
      Panel1->hide();
      Panel2->show();
      SpeedButton12->setEnabled(KanFiguur(FiguurSoort::Eigenvorm, drieD));
    } else {
      Panel2->hide();
    }
  } else {
    Panel3->hide();
  }
}

std::u16string RapportEditor::FiguurTekst() const {
  const QString t = RichEdit1->document()->toRawText();
  return std::u16string(reinterpret_cast<const char16_t*>(t.utf16()), static_cast<std::size_t>(t.size()));
}

RapportFiguurGegevens RapportEditor::FiguurGegevens() const {
  if (figuurGegevens) return figuurGegevens();
  RapportFiguurGegevens g = FiguurGegevensUitModel(model(), instellingen().TaalOffset);
  if (FiguurHaak().aanvullen) FiguurHaak().aanvullen(g);
  return g;
}

double RapportEditor::FiguurSchaalFactor() const {
  const Instellingen& in = instellingen();
  const int h = in.AutomatischeSchermVerhouding ? (schermHoogte ? schermHoogte() : OntwerpSchermHoogteForms())
                                                : in.SchermHoogteVerhouding;
  return ::FiguurSchaalFactor(SchaalFactorFiguren, h, OntwerpSchermHoogteForms());
}

bool RapportEditor::PlaatsFiguren(const std::vector<FiguurPlek>& plekken) {
  const RapportFiguurHaak& haak = FiguurHaak();
  if (!haak.teken || plekken.empty()) return true;
  const bool vector = instellingen().VectorFormatToClipboard;
  const double factor = FiguurSchaalFactor();
  const bool grijs = haak.grijs && haak.grijs();
  struct Klaar {
    long positie;
    std::vector<std::uint8_t> png;
    QImage beeld;
    QSize maat;
  };
  std::vector<Klaar> klaar;
  std::vector<std::string> mislukt;
  bool gestopt = false;
  shell_.BezigCursor(true);
  for (const FiguurPlek& p : plekken) {
    if (const auto nu = BeschikbaarGeheugenNu(); nu && GeheugenTeKrap(*nu, geheugenBijOpenen_ ? geheugenBijOpenen_ : *nu)) {
      gestopt = true;
      break;
    }
    const FiguurOpdracht& o = p.opdracht;
    if (!KanFiguur(o.soort, o.drieD)) continue;
    const QSize basis = FiguurBasisMaat(o, vector);
    const QSize maat(std::max(1, GeschaaldeMaat(basis.width(), factor)), std::max(1, GeschaaldeMaat(basis.height(), factor)));
    try {
      const QImage beeld = haak.teken(o, maat, vector ? 2.0 : 1.0);
      if (beeld.isNull()) throw std::runtime_error("empty picture");
      // The picture goes in as the one its rich text holds: at most 256 colours, as PNG.
      const DibAfbeelding a = UitQImage(beeld, grijs);
      klaar.push_back({p.positie, PngBytes(a), NaarQImage(a), maat});
    } catch (const std::exception&) {
      mislukt.push_back(Tekst(FiguurNaamTekst(o.soort)) + " " + std::to_string(o.tab + 1));
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  // Each picture in a paragraph of its own, so that it never stands beside another one or
  // beside text. From the last place to the first: every place stays where it was found;
  // the pictures of one place go in one after the other, in their order.
  QTextDocument& doc = *RichEdit1->document();
  QTextCursor c(&doc);
  c.beginEditBlock();
  for (std::size_t eind = klaar.size(); eind > 0;) {
    std::size_t begin = eind - 1;
    while (begin > 0 && klaar[begin - 1].positie == klaar[eind - 1].positie) --begin;
    c.setPosition(std::clamp<int>(static_cast<int>(klaar[begin].positie), 0, doc.characterCount() - 1));
    const auto plaatje = [&](std::size_t i) {
      c.insertImage(AfbeeldingOpmaak(doc, klaar[i].beeld, klaar[i].png, klaar[i].maat));
    };
    if (c.atBlockStart()) {
      // Before the line: each picture with its own paragraph end.
      for (std::size_t i = begin; i < eind; ++i) {
        plaatje(i);
        c.insertBlock();
      }
    } else {
      // After text (the end of a heading): a paragraph end before each picture, and one
      // after the last when text follows on that line.
      const bool tekstVolgt = !c.atBlockEnd();
      for (std::size_t i = begin; i < eind; ++i) {
        c.insertBlock();
        plaatje(i);
      }
      if (tekstVolgt) c.insertBlock();
    }
    eind = begin;
  }
  c.endEditBlock();
  shell_.BezigCursor(false);
  RichEdit1->setFocus();
  if (!mislukt.empty()) {
    std::string regel = Tekst(9970);
    for (std::size_t i = 0; i < mislukt.size(); ++i) regel += (i ? ", " : " ") + mislukt[i];
    shell_.Waarschuwing(regel);
  }
  if (gestopt) shell_.Box(BoxSoort::Fout, Tekst(4589));
  return !gestopt;
}

void RapportEditor::FiguurKnopKlaar(QToolButton* knop, bool piep) {
  if (knop) knop->setEnabled(false);
  const auto uit = [](QToolButton* k) { return !k->isEnabled(); };
  const bool alle = uit(SpeedButton3) && uit(SpeedButton4) && uit(SpeedButton5) && uit(SpeedButton7) &&
                    uit(SpeedButton8) && uit(SpeedButton9) && uit(SpeedButton10) && uit(SpeedButton11);
  if (alle || (!Panel2->isHidden() && uit(SpeedButton5) && uit(SpeedButton12)) ||
      (!Panel3->isHidden() && uit(SpeedButton5) && uit(SpeedButton13))) {
    SpeedButton6->setEnabled(false);
    BitBtn2->setEnabled(false);
  }
  if (piep && instellingen().GeluidBoodschap) shell_.Speel(Geluid::Standaard);
}

void RapportEditor::SpeedButton5Click() {
  if (!PlaatsFiguren(GeometrieFiguren(FiguurTekst(), FiguurGegevens()))) return;
  FiguurKnopKlaar(SpeedButton5);
}

void RapportEditor::SpeedButton4Click() {
  if (!PlaatsFiguren(StaafbelastingFiguren(FiguurTekst(), FiguurGegevens()))) return;
  FiguurKnopKlaar(SpeedButton4);
}

void RapportEditor::SpeedButton3Click() {
  if (!PlaatsFiguren(KnoopbelastingFiguren(FiguurTekst(), FiguurGegevens()))) return;
  FiguurKnopKlaar(SpeedButton3);
}

void RapportEditor::SpeedButton7Click() {
  if (!PlaatsFiguren(VerplaatsingFiguren(FiguurTekst(), FiguurGegevens()))) return;
  FiguurKnopKlaar(SpeedButton7);
}

void RapportEditor::SpeedButton8Click() {
  if (!PlaatsFiguren(OplegreactieFiguren(FiguurTekst(), FiguurGegevens()))) return;
  FiguurKnopKlaar(SpeedButton8);
}


void RapportEditor::SpeedButton9Click() {
  const RapportFiguurGegevens g = FiguurGegevens();
  for (int soort : KrachtSoorten(g.drieD, 9)) {
    if (!PlaatsFiguren(KrachtFiguren(FiguurTekst(), g, soort))) return;
    FiguurKnopKlaar(nullptr);
  }
  SpeedButton9->setEnabled(false);
}

void RapportEditor::SpeedButton10Click() {
  const RapportFiguurGegevens g = FiguurGegevens();
  for (int soort : KrachtSoorten(g.drieD, 10)) {
    if (!PlaatsFiguren(KrachtFiguren(FiguurTekst(), g, soort))) return;
    FiguurKnopKlaar(nullptr);
  }
  SpeedButton10->setEnabled(false);
}

void RapportEditor::SpeedButton11Click() {
  const RapportFiguurGegevens g = FiguurGegevens();
  for (int soort : KrachtSoorten(g.drieD, 11)) {
    if (!PlaatsFiguren(KrachtFiguren(FiguurTekst(), g, soort))) return;
    FiguurKnopKlaar(nullptr);
  }
  SpeedButton11->setEnabled(false);
}

void RapportEditor::SpeedButton12Click() {
  if (!PlaatsFiguren(EigenvormFiguren(FiguurTekst(), FiguurGegevens()))) return;
  SpeedButton12->setEnabled(false);
  if (!SpeedButton5->isEnabled()) {
    SpeedButton6->setEnabled(false);
    BitBtn2->setEnabled(false);
  }
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Standaard);
}

void RapportEditor::SpeedButton13Click() {
  const RapportFiguurGegevens g = FiguurGegevens();
  if (!g.drieD && !PlaatsFiguren(InvloedslijnFiguren(FiguurTekst(), g))) return;
  SpeedButton13->setEnabled(false);
  if (!SpeedButton5->isEnabled()) {
    SpeedButton6->setEnabled(false);
    BitBtn2->setEnabled(false);
  }
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Standaard);
}

void RapportEditor::SpeedButton14Click() {
  PlaatsFiguren(NumeriekRapportFiguren(FiguurTekst(), FiguurGegevens()));
  RichEdit1->setFocus();
  RichEdit1->moveCursor(QTextCursor::Start);
  SpeedButton14->setEnabled(false);
  BitBtn2->setEnabled(false);
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Standaard);
}

void RapportEditor::SpeedButton6Click() {
  Instellingen& in = instellingen();
  const bool geluid = in.GeluidBoodschap;
  in.GeluidBoodschap = false;
  struct Terug {
    Instellingen& in;
    bool geluid;
    ~Terug() { in.GeluidBoodschap = geluid; }
  } terug{in, geluid};
  const auto draai = [](QToolButton* k, void (RapportEditor::*klik)(), RapportEditor* e) {
    if (k->isEnabled()) (e->*klik)();
  };
  draai(SpeedButton5, &RapportEditor::SpeedButton5Click, this);
  draai(SpeedButton4, &RapportEditor::SpeedButton4Click, this);
  draai(SpeedButton3, &RapportEditor::SpeedButton3Click, this);
  if (!Panel1->isHidden()) {
    draai(SpeedButton7, &RapportEditor::SpeedButton7Click, this);
    draai(SpeedButton11, &RapportEditor::SpeedButton11Click, this);
    draai(SpeedButton9, &RapportEditor::SpeedButton9Click, this);
    draai(SpeedButton10, &RapportEditor::SpeedButton10Click, this);
    draai(SpeedButton8, &RapportEditor::SpeedButton8Click, this);
  }
  if (!Panel2->isHidden()) draai(SpeedButton12, &RapportEditor::SpeedButton12Click, this);
  if (!Panel3->isHidden()) draai(SpeedButton13, &RapportEditor::SpeedButton13Click, this);
  BitBtn2->setEnabled(false);
  SpeedButton6->setEnabled(false);
  RichEdit1->setFocus();
  RichEdit1->moveCursor(QTextCursor::Start);
}

void RapportEditor::BitBtn2Click() {
  if (FiguurHaak().opties) FiguurHaak().opties(document_, this, shell_, invoerEchoGeschreven_);
}

void RapportEditor::Edit2Change() {
  SchaalFactorFiguren = LeesSchaalTekst(Edit2->text().toStdString());
  SchrijfWaarde("EditForm", "SchaalFactorFiguren", SchaalFactorFiguren);
  // The geometry picture can be placed again at the new size.
  if (!SpeedButton5->isEnabled() && KanFiguur(FiguurSoort::Geometrie, model().ProgrammaModus == "Kalvo3D"))
    SpeedButton5->setEnabled(true);
}

void RapportEditor::SpinButton1DownClick() {
  SchaalFactorFiguren = std::max(5, SchaalFactorFiguren - 5);
  Edit2->setText(QString::number(SchaalFactorFiguren) + "%");
}

void RapportEditor::SpinButton1UpClick() {
  SchaalFactorFiguren += 5;
  Edit2->setText(QString::number(SchaalFactorFiguren) + "%");
}
