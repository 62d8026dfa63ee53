#include "windows/ui/tabelvenster.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

#include "core/schaling.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
#include "numbers/klembordtabel.h"
#include "numbers/tabelcellen.h"
#include "texts/foutbox.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/knipperen.h"
#include "windows/ui/noodsluiting.h"
#include "windows/ui/okenheropen.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/uitlegplaatje.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"
#include "windows/ui/werkboekknoppen.h"
#include "windows/ui/wijzigingsvolger.h"

namespace {

std::vector<TabelVenster*>& OpenTabellen() {
  static std::vector<TabelVenster*> v;
  return v;
}

void MeldFout(const std::exception& e, Shell& shell, int locatie) {
  try {
    BehandelVensterFout(e, shell, locatie);
  } catch (...) {
    // Reporting never throws out of a handler.
  }
}

// The column's layout: a change in it (a control added, shown, hidden or given another
// text) reaches the window's layout at once, as it did when the column was a part of it.
class KolomLayout final : public QVBoxLayout {
 public:
  KolomLayout(QWidget* inhoud, QWidget* kolom) : QVBoxLayout(inhoud), kolom_(kolom) {
    setContentsMargins(0, 0, 0, 0);
  }
  void invalidate() override {
    QVBoxLayout::invalidate();
    if (kolom_) kolom_->updateGeometry();
  }
  void Los() { kolom_ = nullptr; }
  // The scroll area lets the column be as low as its height for its width before it
  // scrolls: the least the column can do with, so that the table's picture, which can
  // shrink (PlaatsUitlegPlaatje), shrinks before the buttons and fields need scrolling.
  int heightForWidth(int w) const override {
    // The library's least height for a width asks for the height for that width first.
    if (binnen_) return QVBoxLayout::heightForWidth(w);
    binnen_ = true;
    const int h = QVBoxLayout::minimumHeightForWidth(w);
    binnen_ = false;
    return h;
  }
  /// The height that the column's controls ask for at width `w`, each at its own size.
  int VolleHoogte(int w) const { return QVBoxLayout::heightForWidth(w); }

 private:
  QWidget* kolom_;
  mutable bool binnen_ = false;  // inside the library's least height for a width
};

// The column of controls beside the grid. It asks for the room its controls take, in full
// height (no scroll bar where the window has room for them all), but makes do with less: a
// window lower than the column keeps its buttons in view and the column scrolls up and
// down. It never scrolls sideways: it is always as wide as its controls, and the scroll bar
// is added to that width while it shows.
class ZijKolom final : public QScrollArea {
 public:
  explicit ZijKolom(QWidget* ouder) : QScrollArea(ouder) {
    setObjectName("ZijKolom");
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);  // Tab goes from control to control, as without a column
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int laagste, int hoogste) {
      const bool balk = hoogste > laagste;
      if (balk == metBalk_) return;
      metBalk_ = balk;
      updateGeometry();
    });
    auto* inhoud = new QWidget(this);
    layout_ = new KolomLayout(inhoud, this);
    setWidget(inhoud);
  }
  ~ZijKolom() override { layout_->Los(); }

  /// The layout of the column's controls; a control added to it becomes a child of the
  /// column's inner widget and keeps its place in the window's tab order.
  QVBoxLayout* Layout() const { return layout_; }

  QSize sizeHint() const override {
    // A wrapped note is as high as it needs at the column's width.
    QSize maat = widget()->sizeHint();
    if (widget()->hasHeightForWidth()) maat.setHeight(std::max(maat.height(), layout_->VolleHoogte(maat.width())));
    return MetBalk(maat);
  }
  QSize minimumSizeHint() const override {
    QSize m = MetBalk(widget()->minimumSizeHint());
    m.setHeight(std::min(m.height(), QScrollArea::minimumSizeHint().height()));
    return m;
  }

 private:
  QSize MetBalk(QSize maat) const {
    if (metBalk_) maat.rwidth() += verticalScrollBar()->sizeHint().width();
    return maat;
  }
  KolomLayout* layout_ = nullptr;
  bool metBalk_ = false;
};

}  // namespace

Model& TabelVenster::model() const { return document_->model(); }

Sessie& TabelVenster::sessie() const { return document_->sessie(); }

TabelVenster::TabelVenster(InvoerDocument& document, Shell& shell, std::string vormNaam, ModelDeel delen,
                           QWidget* parent)
    : QWidget(parent), shell_(shell), document_(&document), vormNaam_(std::move(vormNaam)), delen_(delen) {
  setAttribute(Qt::WA_DeleteOnClose);
  OpenTabellen().push_back(this);
  // Take the copy for Cancel before anything can change the model.
  opname_ = std::make_unique<ModelMomentopname>(document.model(), delen);
  modelIdentiteit_ = document.model().Identiteit;

  auto* buiten = new QVBoxLayout(this);
  hoofd_ = new QHBoxLayout();
  buiten->addLayout(hoofd_, 1);
  StringGrid1 = new StringGrid(this);
  hoofd_->addWidget(StringGrid1, 1);
  auto* kolom = new ZijKolom(this);
  kolom_ = kolom;
  paneel_ = kolom->Layout();
  hoofd_->addWidget(kolom);
  knoppen_ = new QHBoxLayout();
  knoppen_->addStretch(1);
  buiten->addLayout(knoppen_);

  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setText("&OK");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(this);
  BitBtn3->setObjectName("BitBtn3");
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) knoppen_->addWidget(b);
  connect(BitBtn1, &QPushButton::clicked, this, &TabelVenster::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &TabelVenster::AnnulerenClick);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });

  // The grid's edits, keys and drags.
  // Return moves on to the next cell: a check of the whole table belongs to OK, never to
  // a key pressed between two cells.
  StringGrid1->ZetEnterNaarVolgendeCel(true);
  connect(StringGrid1, &StringGrid::EditorGeopend, this,
          [this](int k, int r, const QString&) { editorOnbewerkt_ = !IsBewerkt(k, r); });
  connect(StringGrid1, &StringGrid::TekstGetypt, this,
          [this](int k, int r, const QString& t) { CelGetypt(k, r, t.toStdString()); });
  connect(StringGrid1, &StringGrid::EditorGesloten, this,
          [this](int k, int r, const QString& voor, const QString& na) {
            if (voor == na) {
              // Typed and typed back: the cell shows the stored value again.
              if (editorOnbewerkt_ && IsBewerkt(k, r)) Veilig([&] { ZetCelTekst(k, r, na.toStdString(), true); });
              return;
            }
            if (metUndo_) {
              undo_.Voeg({{k, r, voor.toStdString(), na.toStdString(), editorOnbewerkt_}});
              KnoppenBijwerken();
            }
          });
  connect(StringGrid1, &StringGrid::KopieerToets, this, [this] {
    Veilig([this] { Kopieer(); });
  });
  connect(StringGrid1, &StringGrid::KnipToets, this, [this] {
    Veilig([this] { Knip(); });
  });
  connect(StringGrid1, &StringGrid::PlakToets, this, [this] {
    Veilig([this] { Plak(); });
  });
  connect(StringGrid1, &StringGrid::HerstelToets, this, [this] {
    if (metUndo_)
      UndoButtonClick();
    else
      Veilig([this] { HerstelPlak(); });
  });
  connect(StringGrid1, &StringGrid::RedoToets, this, [this] {
    if (metUndo_) RedoButtonClick();
  });
  connect(StringGrid1, &StringGrid::RijGesleept, this,
          [this](int bron, int doel) { Veilig([&] { Sleep(bron, doel); }); });
}

TabelVenster::~TabelVenster() {
  auto& v = OpenTabellen();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void TabelVenster::NummeringGewijzigd(const TabelVenster* door, const std::function<void(Model&)>& f) {
  const std::vector<TabelVenster*> vensters = OpenTabellen();
  for (TabelVenster* v : vensters) {
    if (v == door) continue;
    v->Veilig([&] {
      v->opname_->PasToeOpKopie(f);
      v->VulUitModel();
    });
  }
}

bool TabelVenster::EenGewijzigd() {
  const std::vector<TabelVenster*>& v = OpenTabellen();
  return std::any_of(v.begin(), v.end(), [](const TabelVenster* t) { return t->gewijzigd_; });
}

bool TabelVenster::ModelVervangen() const { return model().Identiteit != modelIdentiteit_; }

std::vector<TabelVenster*> TabelVenster::OpenMetDelen(ModelDeel delen, const TabelVenster* behalve) {
  std::vector<TabelVenster*> r;
  for (TabelVenster* v : OpenTabellen())
    if (v != behalve && DelenRaken(v->delen_, delen)) r.push_back(v);
  return r;
}

bool TabelVenster::OKEnHeropenAlle(Model& m, const std::vector<TabelVenster*>& tabellen,
                                   const std::function<void()>& schrijf, TabelVenster* generatorVan) {
  std::vector<QPointer<TabelVenster>> open(tabellen.begin(), tabellen.end());
  // The generator's own table keeps its copy for Cancel through the whole write.
  struct KopieBlijft {
    QPointer<TabelVenster> v;
    explicit KopieBlijft(TabelVenster* t) : v(t) {
      if (v) v->kopieBlijft_ = true;
    }
    ~KopieBlijft() {
      if (v) v->kopieBlijft_ = false;
    }
  } blijft{generatorVan};
  // What is written (a graphical edit, a generation) leaves every table at its count.
  return OKEnHeropenGenest(open, [&m, &schrijf] {
    schrijf();
    MaakTabellenOpMaat(m);
  });
}

std::vector<TabelVenster*> TabelVenster::OpenTabelVensters(const std::vector<std::string>& namen) {
  std::vector<TabelVenster*> r;
  for (TabelVenster* v : OpenTabellen())
    if (namen.empty() || std::find(namen.begin(), namen.end(), v->objectName().toStdString()) != namen.end())
      r.push_back(v);
  return r;
}

bool TabelVenster::BeeindigMetOK(const std::vector<std::string>& namen) {
  std::vector<QPointer<TabelVenster>> vensters;
  for (TabelVenster* v : OpenTabellen())
    if (std::find(namen.begin(), namen.end(), v->objectName().toStdString()) != namen.end()) vensters.push_back(v);
  for (const QPointer<TabelVenster>& v : vensters) {
    if (!v) continue;
    v->OKClick();
    // An OK that passed closed the window; a refused one leaves it on the screen.
    if (v && v->isVisible()) return false;
  }
  return true;
}

std::string TabelVenster::Tekst(int positie) const {
  return TResourceLocalizer::Tekst(instellingen().TaalOffset, positie);
}

void TabelVenster::Veilig(const std::function<void()>& f, int locatie) {
  try {
    f();
  } catch (const std::exception& e) {
    MeldFout(e, shell_, locatie);
  }
}

void TabelVenster::Herteken() {
  // The windows on the same document read it again; the shell's repaint is the main
  // window's (its hooks, and its own document when the table works on another one).
  document_->MeldModelGewijzigd();
  shell_.Herteken();
}

// =========================================================================================
// Optional parts
// =========================================================================================

void TabelVenster::MaakTelVeld(int labelTekst, int hint, int minimum) {
  telMinimum_ = minimum;
  Label1 = new QLabel(Q(Tekst(labelTekst)), this);
  Label1->setObjectName("Label1");
  MaskEdit1 = new QLineEdit(this);
  MaskEdit1->setObjectName("MaskEdit1");
  MaskEdit1->setToolTip(Q(Tekst(hint)));
  MaskEdit1->setMaximumWidth(70);
  SpinButton1Up = new QToolButton(this);
  SpinButton1Up->setObjectName("SpinButton1Up");
  SpinButton1Up->setArrowType(Qt::UpArrow);
  SpinButton1Down = new QToolButton(this);
  SpinButton1Down->setObjectName("SpinButton1Down");
  SpinButton1Down->setArrowType(Qt::DownArrow);
  Label3 = new QLabel("---->", this);
  Label3->setObjectName("Label3");
  Label4 = new QLabel("<----", this);
  Label4->setObjectName("Label4");
  for (QLabel* l : {Label3, Label4}) {
    l->setAutoFillBackground(true);
    l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }

  auto* rij = new QHBoxLayout();
  rij->addWidget(Label4);
  rij->addWidget(MaskEdit1);
  auto* pijlen = new QVBoxLayout();
  pijlen->setSpacing(0);
  pijlen->addWidget(SpinButton1Up);
  pijlen->addWidget(SpinButton1Down);
  rij->addLayout(pijlen);
  rij->addStretch(1);
  paneel_->addWidget(Label1);
  paneel_->addLayout(rij);
  auto* rij2 = new QHBoxLayout();
  rij2->addWidget(Label3);
  rij2->addStretch(1);
  paneel_->addLayout(rij2);

  // The count: digits only; it acts when confirmed (Enter) or left.
  connect(MaskEdit1, &QLineEdit::textEdited, this, [this](const QString& t) {
    std::string s = t.toStdString();
    FilterGeheelGetal(s);
    if (QString::fromStdString(s) != t) {
      MaskEdit1->setText(QString::fromStdString(s));
      MaskEdit1->setModified(true);
    }
  });
  connect(MaskEdit1, &QLineEdit::editingFinished, this, [this] { Veilig([this] { TelVeldVerlaten(); }); });
  connect(SpinButton1Up, &QToolButton::clicked, this, [this] {
    Veilig([this] {
      ZetAantal(Aantal() + 1);
      VulUitModel();
    });
  });
  connect(SpinButton1Down, &QToolButton::clicked, this, [this] {
    Veilig([this] {
      if (Aantal() - 1 >= telMinimum_) ZetAantal(Aantal() - 1);
      VulUitModel();
    });
  });

  // The arrows blink every 250 ms after the first second.
  Timer1 = LaatKnipperen(this, {Label3, Label4}, QColor(Qt::yellow), 250);
  Timer1->setObjectName("Timer1");
}

void TabelVenster::MaakNummerKeuze(QComboBox* b, const std::function<void(int)>& actie) {
  b->setEditable(true);
  b->setInsertPolicy(QComboBox::NoInsert);
  b->setMaximumWidth(90);
  connect(b->lineEdit(), &QLineEdit::textEdited, this, [b](const QString& t) {
    std::string s = t.toStdString();
    FilterGeheelGetal(s);
    if (QString::fromStdString(s) != t) b->lineEdit()->setText(QString::fromStdString(s));
  });
  auto kies = [this, b, actie] {
    std::string s = b->currentText().toStdString();
    FilterGeheelGetal(s);
    int k = 0;
    const bool getal = ParseInteger(s, k);
    // The box is cleared first, so that the list's own confirmation of the same text does
    // not act a second time.
    b->setCurrentIndex(-1);
    b->clearEditText();
    if (getal) Veilig([&] { actie(k); });
  };
  connect(b->lineEdit(), &QLineEdit::returnPressed, this, kies);
  connect(b, &QComboBox::activated, this, kies);
}

void TabelVenster::VulNummerLijst(QComboBox* b, int tot) {
  if (!b) return;
  b->blockSignals(true);
  b->clear();
  for (int i = 1; i <= tot; ++i) b->addItem(QString::fromStdString(StrInt(i, 3)));
  b->setCurrentIndex(-1);
  b->clearEditText();
  b->blockSignals(false);
}

void TabelVenster::MaakInvoegVerwijder(int invoegLabel, int invoegHint, int verwijderLabel, int verwijderHint,
                                       const char* invoegLabelNaam) {
  invoegVerwijder_ = true;
  auto maak = [this](QLabel*& label, QComboBox*& box, const char* labelNaam, const char* boxNaam, int tekst,
                     int hint) {
    label = new QLabel(Q(Tekst(tekst)), this);
    label->setObjectName(labelNaam);
    box = new QComboBox(this);
    box->setObjectName(boxNaam);
    box->setToolTip(Q(Tekst(hint)));
    paneel_->addWidget(label);
    paneel_->addWidget(box);
  };
  maak(Label2, ComboBox1, invoegLabelNaam, "ComboBox1", invoegLabel, invoegHint);
  maak(Label5, ComboBox2, "Label5", "ComboBox2", verwijderLabel, verwijderHint);
  MaakNummerKeuze(ComboBox1, [this](int k) { Invoegen(k); });
  MaakNummerKeuze(ComboBox2, [this](int k) { Verwijderen(k); });
}

void TabelVenster::VulKeuzeLijsten() {
  if (!invoegVerwijder_) return;
  VulNummerLijst(ComboBox2, Aantal());
  VulNummerLijst(ComboBox1, Aantal() + 1);
}

void TabelVenster::ZetTelVeld(int n) {
  if (MaskEdit1) {
    MaskEdit1->setText(QString::fromStdString(StrInt(n, 3)));
    MaskEdit1->setModified(false);
  }
}

void TabelVenster::TelVeldVerlaten() {
  if (!MaskEdit1->isModified()) return;
  MaskEdit1->setModified(false);
  std::string s = MaskEdit1->text().toStdString();
  std::string cijfers;
  for (char c : s)
    if (c >= '0' && c <= '9') cijfers += c;
  int n = 0;
  if (!ParseInteger(cijfers, n)) {
    ZetTelVeld(Aantal());
    return;
  }
  ZetAantal(std::max(n, telMinimum_));
  VulUitModel();
}

void TabelVenster::MaakUndoRedo() {
  metUndo_ = true;
  UndoButton = new QPushButton(Q(Tekst(4349)), this);
  UndoButton->setObjectName("UndoButton");
  UndoButton->setToolTip(Q(Tekst(4349) + " (cltr-Z)"));
  RedoButton = new QPushButton(Q(Tekst(4348)), this);
  RedoButton->setObjectName("RedoButton");
  RedoButton->setToolTip(Q(Tekst(4348) + " (cltr-Y)"));
  auto* rij = new QHBoxLayout();
  rij->addWidget(UndoButton);
  rij->addWidget(RedoButton);
  paneel_->addLayout(rij);
  connect(UndoButton, &QPushButton::clicked, this, &TabelVenster::UndoButtonClick);
  connect(RedoButton, &QPushButton::clicked, this, &TabelVenster::RedoButtonClick);
  KnoppenBijwerken();
}

void TabelVenster::MaakKlembordNoot() {
  Label6 = new QLabel(Q(Tekst(5223)), this);
  Label6->setObjectName("Label6");
  Label6->setToolTip(Q(Tekst(5225)));
  Label6->setWordWrap(true);
  Label6->setCursor(Qt::PointingHandCursor);
  Label6->setProperty(HelpLabelEigenschap, true);
  Label6->installEventFilter(this);
  paneel_->addWidget(Label6);
}

void TabelVenster::MaakWerkboekKnoppen(const WerkboekTabel& tabel, int hintNaar, int hintVan) {
  werkboek_ = new WerkboekKnoppen(this, model(), sessie(), shell_, tabel, hintNaar, hintVan, [this] {
    MarkeerGewijzigd();
    WerkboekIngelezen();
    VulUitModel();
    Herteken();
  });
  NaarExcel = werkboek_->NaarExcel;
  VanExcel = werkboek_->VanExcel;
  auto* rij = new QHBoxLayout();
  rij->addWidget(NaarExcel);
  rij->addWidget(VanExcel);
  rij->addStretch(1);
  paneel_->addLayout(rij);
}

QPushButton* TabelVenster::MaakGelijkKnop(const char* naam, int kol) {
  auto* b = new QPushButton(Q(Tekst(437)), this);
  b->setObjectName(naam);
  paneel_->addWidget(b);
  connect(b, &QPushButton::clicked, this, [this, kol] {
    Veilig([this, kol] {
      const int eerste = EersteDataRij();
      if (StringGrid1->RowCount() - eerste < 2) return;
      const std::string bron = StringGrid1->Cel(kol, eerste);
      const bool onbewerkt = !IsBewerkt(kol, eerste);
      for (int r = eerste + 1; r < StringGrid1->RowCount(); ++r) {
        if (onbewerkt) {
          // The stored value itself goes down the column, not its rounded text.
          KopieerWaarde(kol, eerste, r);
          StringGrid1->ZetCel(kol, r, bron);
          bewerkt_.erase({kol, r});
        } else {
          ZetCelTekst(kol, r, bron, false);
        }
      }
      Herteken();
    });
  });
  return b;
}

void TabelVenster::Afronden() {
  // The explanatory picture of the report language, under the table's own controls.
  PlaatsUitlegPlaatje(this, paneel_, instellingen().TaalKeuzeNr);
  paneel_->addStretch(1);
  BitBtn2->setText(Q(Tekst(383)));
  BitBtn3->setText(Q(Tekst(363)));
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  VulUitModel();

  // 1. The grid shows all its columns and a dozen rows; the window is scaled by the
  //    screen-scaling setting and the data columns widen with it.
  StringGrid1->setMinimumSize(StringGrid1->VolledigeMaat(12));
  adjustSize();
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  const int breedte = frameGeometry().width();
  if (breedte != oudeBreedte && oudeBreedte > 0) {
    for (int k = StringGrid1->FixedCols(); k < StringGrid1->ColCount(); ++k)
      StringGrid1->SetColWidth(k, NieuweKolomBreedte(StringGrid1->ColWidth(k), breedte, oudeBreedte));
    StringGrid1->setMinimumSize(StringGrid1->VolledigeMaat(12));
  }
}

// =========================================================================================
// Showing, filling, closing
// =========================================================================================

QMdiSubWindow* TabelVenster::Toon(QMdiArea* werkblad) {
  // The menu item that opened the window stays off while it is open.
  if (MenuItemAan) MenuItemAan(false);
  QWidget* doel = this;
  QMdiSubWindow* sub = nullptr;
  if (werkblad) {
    sub = werkblad->addSubWindow(this);
    doel = sub;
  }
  // At least the size hint (of everything built, the controls a derived window added last
  // included), but no larger than the workspace (the screen's available area for a window
  // of its own): a taller window would hide its buttons, where its side column scrolls
  // instead.
  ensurePolished();
  if (QLayout* l = layout()) l->activate();
  QSize maat = doel->sizeHint().expandedTo(doel->size());
  if (const QScreen* scherm = werkblad ? werkblad->screen() : screen())
    maat = maat.boundedTo(scherm->availableGeometry().size() - KaderRand(doel));
  if (werkblad && werkblad->isVisible()) maat = maat.boundedTo(werkblad->viewport()->size());
  doel->resize(maat.expandedTo(doel->minimumSizeHint()));
  HerstelVensterPositie(doel, vormNaam_);
  // A stored position keeps the window on the screen (or in the workspace).
  if (sub) {
    const QRect vlak = werkblad->viewport()->rect();
    QPoint p = sub->pos();
    p.setX(std::clamp(p.x(), 0, std::max(0, vlak.width() - sub->width())));
    p.setY(std::clamp(p.y(), 0, std::max(0, vlak.height() - sub->height())));
    sub->move(p);
    sub->show();
  } else {
    ToonOpScherm(this);
  }
  VolgWijzigingen();
  // In the column the mouse wheel scrolls the column: it never turns a chooser or number
  // field that passes under the pointer (which would insert or remove a row, or pick a
  // node, unasked).
  for (QWidget* w : kolom_->widget()->findChildren<QWidget*>())
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
      w->setFocusPolicy(Qt::StrongFocus);
      w->installEventFilter(this);
    }
  // The grid has the focus but no cell: what is typed after the key that opened the
  // window goes into no cell until the user chooses one.
  StringGrid1->GeenHuidigeCel();
  StringGrid1->setFocus();
  return sub;
}

void TabelVenster::VolgWijzigingen() {
  auto markeer = [this] { gewijzigd_ = true; };
  connect(StringGrid1, &StringGrid::TekstGetypt, this, markeer);
  ::VolgWijzigingen(this, {BitBtn1, BitBtn2, BitBtn3}, markeer);
}

void TabelVenster::keyPressEvent(QKeyEvent* e) {
  // Escape that no control took (a cell editor and an open list take their own) cancels.
  // Enter on the grid moves on to the next cell; in the count field and the number
  // choosers it confirms their number, on a button it presses that button.
  if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
    if (e->key() == Qt::Key_Escape) {
      e->accept();
      if (BitBtn2->isEnabled()) AnnulerenClick();
      return;
    }
  }
  QWidget::keyPressEvent(e);
}

void TabelVenster::ToonGeval(int oud, int nieuw) {
  Veilig([&] {
    StringGrid1->SluitEditor();
    // A cell undone later must get back the model's own value, not the one shown at the
    // next fill of this case.
    undo_.VoorElkeCel([this](TUndoRedoStringGrid& c) {
      if (!c.OnbewerktVoor) return;
      const std::string exact = ExacteTekst(c.ACol, c.ARow);
      if (exact.empty()) return;
      c.ValueUndo = exact;
      c.OnbewerktVoor = false;
    });
    undoPerGeval_[oud] = undo_;
    const auto it = undoPerGeval_.find(nieuw);
    if (it != undoPerGeval_.end()) {
      undo_ = it->second;
      undoPerGeval_.erase(it);
    } else {
      undo_.Wis();
    }
    bewerkt_.clear();
    plakOud_.clear();
    Vullen();
    ZetTelVeld(Aantal());
    VulKeuzeLijsten();
    KnoppenBijwerken();
    Herteken();
  });
}

void TabelVenster::VulUitModel() {
  Veilig([this] {
    StringGrid1->SluitEditor();
    bewerkt_.clear();
    undo_.Wis();
    undoPerGeval_.clear();
    plakOud_.clear();
    Vullen();
    ZetTelVeld(Aantal());
    VulKeuzeLijsten();
    KnoppenBijwerken();
    Herteken();
  });
}

void TabelVenster::SchrijfAlsEenStap(const std::function<void()>& schrijf) {
  Veilig([&] {
    StringGrid1->SluitEditor();
    // 1. Every data cell as it reads now: a typed cell its text, another the model's value
    //    exactly where the table gives it (the shown text where that reads the same number).
    auto tekstNu = [this](int k, int r) {
      std::string getoond = StringGrid1->Cel(k, r);
      if (IsBewerkt(k, r)) return getoond;
      std::string exact = ExacteTekst(k, r);
      double a = 0, b = 0;
      if (exact.empty() || (LeesGetalCel(getoond, a) && LeesGetalCel(exact, b) && a == b)) return getoond;
      return exact;
    };
    std::map<std::pair<int, int>, std::string> voor;
    for (int r = EersteDataRij(); r < StringGrid1->RowCount(); ++r)
      for (int k = StringGrid1->FixedCols(); k < StringGrid1->ColCount(); ++k)
        if (!StringGrid1->IsAlleenLezen(k)) voor[{k, r}] = tekstNu(k, r);
    // 2. An untouched cell that an earlier step takes back gets the model's value before
    //    the change, not the one the refill below shows.
    undo_.VoorElkeCel([this](TUndoRedoStringGrid& c) {
      if (!c.OnbewerktVoor) return;
      if (const std::string exact = ExacteTekst(c.ACol, c.ARow); !exact.empty()) c.ValueUndo = exact;
      c.OnbewerktVoor = false;
    });
    // 3. The change, and the grid from the model again.
    schrijf();
    bewerkt_.clear();
    plakOud_.clear();
    Vullen();
    ZetTelVeld(Aantal());
    VulKeuzeLijsten();
    // 4. The cells that changed, as one step.
    UndoRedoStap stap;
    for (const auto& [plek, oud] : voor) {
      const auto [k, r] = plek;
      if (r >= StringGrid1->RowCount() || k >= StringGrid1->ColCount()) continue;
      if (std::string nieuw = tekstNu(k, r); nieuw != oud) stap.push_back({k, r, oud, std::move(nieuw), false});
    }
    if (!stap.empty()) gewijzigd_ = true;
    if (metUndo_) undo_.Voeg(std::move(stap));
    KnoppenBijwerken();
    Herteken();
  });
}

void TabelVenster::SluitZonderVraag() {
  EmergencyClose = false;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sub->close();
  else
    close();
}

void TabelVenster::closeEvent(QCloseEvent* e) {
  try {
    // 1. Closed other than by OK or a confirmed Cancel: the emergency close, which runs no
    //    checks and puts back the copy taken at opening.
    //    A table whose model was replaced has nothing to put back and nothing to ask.
    if (EmergencyClose && !ModelVervangen()) {
      if (gewijzigd_ && !ZonderNoodvraag::Actief() &&
          !shell_.VraagJaNeeStandaardNee(Tekst(4430), BoxSoort::Waarschuwing)) {
        e->ignore();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
          QTimer::singleShot(0, sub, &QWidget::showMinimized);
        else
          QTimer::singleShot(0, this, &QWidget::showMinimized);
        return;
      }
      opname_->Herstel(model());
      Herteken();
    }
    EmergencyClose = true;
    // 2. The menu item again, the position, the window's own end.
    BijSluiten();
    if (MenuItemAan) MenuItemAan(true);
    QWidget* doel = qobject_cast<QMdiSubWindow*>(parentWidget());
    BewaarVensterPositie(doel ? doel : this, vormNaam_);
  } catch (const std::exception& fout) {
    MeldFout(fout, shell_, 0);
  }
  // Closed: no longer open to the edits made elsewhere, though not yet deleted.
  auto& open = OpenTabellen();
  open.erase(std::remove(open.begin(), open.end(), this), open.end());
  e->accept();
}

bool TabelVenster::OKControles() {
  // 1. The model the table showed is gone: nothing of the table can be taken, and the table
  //    goes (as by Cancel, with nothing to put back).
  if (ModelVervangen()) {
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    shell_.Fout(Tekst(9110));
    SluitZonderVraag();
    return false;
  }
  // 1. An open cell editor gives its text first.
  // 2. Every edited cell, row by row: the first that cannot be taken is refused.
  std::vector<std::pair<int, int>> cellen;
  for (const auto& [k, r] : bewerkt_) cellen.push_back({r, k});
  std::sort(cellen.begin(), cellen.end());
  for (const auto& [r, k] : cellen) {
    const std::string fout = CelFout(k, r, StringGrid1->Cel(k, r));
    if (fout.empty()) continue;
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    shell_.Fout(fout);
    StringGrid1->ZetHuidigeCel(k, r);
    return false;
  }
  // 4. The table's own checks and effects; the counts it changed size every table.
  if (!OKUitvoeren()) return false;
  MaakTabellenOpMaat(model());
  if (Ingevoerd) Ingevoerd();
  return true;
}

void TabelVenster::OKClick() {
  Veilig([this] {
    // A workbook with changes not in the table is asked about; No keeps the window.
    if (OKControles() && (!werkboek_ || werkboek_->MagSluiten())) SluitZonderVraag();
  });
}

bool TabelVenster::OKEnHeropen(const std::function<void()>& schrijf) {
  if (!OKControles()) return false;
  // The table has ended: whatever happens to the writing, it opens again on the model as
  // it is then, so that its Cancel gives back neither what OK took nor what was written.
  // A generation of its own generator leaves the copy taken at opening: its Cancel takes
  // the generation back with the rest, and asks first.
  struct Heropenen {
    TabelVenster* v;
    ~Heropenen() {
      try {
        if (v->kopieBlijft_) {
          v->gewijzigd_ = true;
        } else {
          v->opname_ = std::make_unique<ModelMomentopname>(v->model(), v->delen_);
          v->gewijzigd_ = false;
        }
        v->Heropend();
        v->VulUitModel();
        v->Herteken();
      } catch (const std::exception& e) {
        MeldFout(e, v->shell_, 0);
      }
    }
  } heropenen{this};
  schrijf();
  MaakTabellenOpMaat(model());
  return true;
}

bool TabelVenster::OKEnGenereer(const std::function<void()>& schrijf) {
  const bool eerder = kopieBlijft_;
  kopieBlijft_ = true;
  struct Terug {
    TabelVenster* v;
    bool eerder;
    ~Terug() { v->kopieBlijft_ = eerder; }
  } terug{this, eerder};
  return OKEnHeropen(schrijf);
}

void TabelVenster::AnnulerenClick() {
  try {
    // Nothing changed here: nothing to ask about.
    // Enter keeps the window and its edits.
    // A table whose model was replaced closes at once: its copy belongs to the model that
    // is gone.
    if (ModelVervangen()) {
      SluitZonderVraag();
      return;
    }
    if (gewijzigd_ && AnnulerenVraagt() && !shell_.VraagJaNeeStandaardNee(Tekst(4230), BoxSoort::Waarschuwing))
      return;
    opname_->Herstel(model());
    NaAnnuleren();
    Herteken();
    SluitZonderVraag();
  } catch (const std::exception& e) {
    MeldFout(e, shell_, -1);
    SluitZonderVraag();
  }
}

// =========================================================================================
// Cells
// =========================================================================================

void TabelVenster::CelGetypt(int kol, int rij, const std::string& tekst) {
  Veilig(
      [&] {
        bewerkt_.insert({kol, rij});
        if (ModelVervangen()) return;  // the model shown is gone: nothing goes into the new one
        SchrijfCel(kol, rij, tekst);
        Herteken();
      },
      CelFoutLocatie());
}

void TabelVenster::ZetCelTekst(int kol, int rij, const std::string& tekst, bool onbewerkt) {
  StringGrid1->ZetCel(kol, rij, tekst);
  if (ModelVervangen()) return;
  if (onbewerkt) {
    bewerkt_.erase({kol, rij});
    HerstelCel(kol, rij);
  } else {
    bewerkt_.insert({kol, rij});
    SchrijfCel(kol, rij, tekst);
  }
}

void TabelVenster::PasStapToe(const UndoRedoStap& stap, bool terug) {
  gewijzigd_ = true;
  if (terug) {
    for (auto it = stap.rbegin(); it != stap.rend(); ++it)
      ZetCelTekst(it->ACol, it->ARow, it->ValueUndo, it->OnbewerktVoor);
  } else {
    for (const auto& c : stap) ZetCelTekst(c.ACol, c.ARow, c.ValueRedo, false);
  }
  Herteken();
}

void TabelVenster::UndoButtonClick() {
  Veilig([this] {
    if (const UndoRedoStap* stap = undo_.Undo()) PasStapToe(*stap, true);
    KnoppenBijwerken();
  });
}

void TabelVenster::RedoButtonClick() {
  Veilig([this] {
    if (const UndoRedoStap* stap = undo_.Redo()) PasStapToe(*stap, false);
    KnoppenBijwerken();
  });
}

void TabelVenster::KnoppenBijwerken() {
  if (UndoButton) UndoButton->setEnabled(undo_.KanUndo());
  if (RedoButton) RedoButton->setEnabled(undo_.KanRedo());
}

void TabelVenster::Kopieer() {
  const TGridRect s = StringGrid1->Selection();
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(KopierenGridTekst(s, [this](int k, int r) { return StringGrid1->Cel(k, r); })));
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
}

void TabelVenster::NeemBlokStapOp(UndoRedoStap stap) {
  // A cut or paste is applied as typed edits and is one step of the table's undo (without
  // undo it is kept to be taken back as the table's own undo of a paste).
  PasStapToe(stap, false);
  if (metUndo_) {
    undo_.Voeg(stap);
    KnoppenBijwerken();
  } else {
    plakOud_ = std::move(stap);
  }
}

void TabelVenster::Knip() {
  gewijzigd_ = true;
  Kopieer();
  // The cut cells are emptied as typed edits (OK refuses an empty required cell, naming its
  // row), and the cut can be taken back as a paste can.
  const TGridRect s = StringGrid1->Selection();
  UndoRedoStap stap;
  for (int r = std::max(s.Top, EersteDataRij()); r <= s.Bottom && r < StringGrid1->RowCount(); ++r)
    for (int k = std::max(s.Left, StringGrid1->FixedCols()); k <= s.Right && k < StringGrid1->ColCount(); ++k)
      if (!StringGrid1->IsAlleenLezen(k) && !StringGrid1->Cel(k, r).empty())
        stap.push_back({k, r, StringGrid1->Cel(k, r), "", !IsBewerkt(k, r)});
  if (stap.empty()) return;
  NeemBlokStapOp(std::move(stap));
}

void TabelVenster::Plak() {
  gewijzigd_ = true;
  const std::string tekst = QGuiApplication::clipboard()->text().toStdString();
  const TGridRect s = StringGrid1->Selection();
  // Data cells only: the headings and numbers are never written over.
  const int links = std::max(s.Left, StringGrid1->FixedCols());
  const int boven = std::max(s.Top, EersteDataRij());
  // A block larger than the table from this cell on: what fits goes in, and the user is
  // told that the rest did not (the grid never grows).
  const bool past = KlembordPastInGrid(tekst, links, boven, StringGrid1->ColCount(), StringGrid1->RowCount());
  UndoRedoStap stap;
  for (KlembordCel& c : KlembordCellen(tekst, links, boven, StringGrid1->ColCount(), StringGrid1->RowCount()))
    if (!StringGrid1->IsAlleenLezen(c.kolom))
      stap.push_back({c.kolom, c.rij, StringGrid1->Cel(c.kolom, c.rij), std::move(c.tekst), !IsBewerkt(c.kolom, c.rij)});
  const bool geplakt = !stap.empty();
  if (geplakt) NeemBlokStapOp(std::move(stap));
  if (!past) {
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    shell_.Waarschuwing(Tekst(9710));
  } else if (geplakt && instellingen().GeluidBoodschap) {
    shell_.Speel(Geluid::Standaard);
  }
}

void TabelVenster::HerstelPlak() {
  if (plakOud_.empty()) return;
  PasStapToe(plakOud_, true);
  plakOud_.clear();
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Sterretje);
}

void TabelVenster::KopieerRij(int bron, int doel) {
  for (int k = StringGrid1->FixedCols(); k < StringGrid1->ColCount(); ++k)
    if (!StringGrid1->IsAlleenLezen(k)) KopieerWaarde(k, bron, doel);
}

bool TabelVenster::eventFilter(QObject* o, QEvent* e) {
  if (o == Label6 && e->type() == QEvent::MouseButtonRelease) {
    VraagHelp(this, KlembordNootHulp);
    return true;
  }
  if (e->type() == QEvent::Wheel && (qobject_cast<QComboBox*>(o) || qobject_cast<QAbstractSpinBox*>(o)) &&
      kolom_->isAncestorOf(static_cast<QWidget*>(o))) {
    // A chooser of the column: the wheel goes on to the column.
    e->ignore();
    return true;
  }
  return QWidget::eventFilter(o, e);
}

void TabelVenster::Sleep(int bron, int doel) {
  gewijzigd_ = true;
  const int eerste = EersteDataRij();
  if (bron < eerste || doel < eerste || bron == doel) return;
  // The stored values of the row, exactly; cells being edited go as their text.
  KopieerRij(bron, doel);
  for (int k = StringGrid1->FixedCols(); k < StringGrid1->ColCount(); ++k) {
    if (StringGrid1->IsAlleenLezen(k)) continue;
    const std::string t = StringGrid1->Cel(k, bron);
    if (IsBewerkt(k, bron)) {
      ZetCelTekst(k, doel, t, false);
    } else {
      StringGrid1->ZetCel(k, doel, t);
      bewerkt_.erase({k, doel});
    }
  }
  Herteken();
  if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Sterretje);
}
