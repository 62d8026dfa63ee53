/*
 * Edits the two spectrum parameter tables as text in two grids and moves them between the grids,
 * the model and a file. The grids are the working copy: typed values and restored defaults reach
 * the model only through OK or a successful save, both of which read them with LeesGrids and stop
 * at the first error with the model untouched. Loading goes the other way: the parsed file enters
 * the model at once and Vullen refills the grids from it. Closing without OK therefore drops what
 * is only in the grids, but does not undo a load or a save.
 */
#include "earthquake/ui/spectrumtabellenvenster.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/shell.h"
#include "earthquake/aardbevingsinvoer.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/getalveldinvoer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"

namespace {

std::string TSt(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

// The platform's file dialogs of the spectrum files.
std::string KiesSpectrumBestand(bool opslaan, const std::string& map) {
  const std::string filter = TSt(opslaan ? 4807 : 4806) + "  (*.SpectrumKl)";
  // A cancelled dialog gives an empty string, which both callers take as the sign to stop.
  const QString f = opslaan ? QFileDialog::getSaveFileName(nullptr, QString(), Q(map), Q(filter))
                            : QFileDialog::getOpenFileName(nullptr, QString(), Q(map), Q(filter));
  return f.toStdString();
}

// Two decimals, and LeesGrids reads back this text: a model value of 1.234 shows as 1.23, and OK
// then stores 1.23.
std::string Cel(double x) {
  char t[64];
  std::snprintf(t, sizeof t, "%3.2f", x);
  return t;
}

std::string StartMap() { return instellingen().DefaultDirectory; }

}  // namespace

SpectrumTabellenVenster::SpectrumTabellenVenster(InvoerDocument& document, Shell& shell, QWidget* parent)
    : QWidget(parent), KiesBestand(KiesSpectrumBestand), document_(document), shell_(shell) {
  MeldOpen(this);
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("TAardBSpectrum");
  setWindowTitle(Q(TSt(4628)));
  auto* r = new QVBoxLayout(this);
  // Builds one titled grid and stores its pointers in the fields passed by reference; the calls
  // run from top to bottom of the window.
  auto grid = [&](QTableWidget*& g, QLabel*& titel, const char* naam, const char* label, int type) {
    titel = new QLabel(Q(TSt(4805) + " " + std::to_string(type)), this);
    titel->setObjectName(label);
    QFont f = titel->font();
    f.setBold(true);
    titel->setFont(f);
    r->addWidget(titel);
    // The 5 rows and 4 columns match the loops in Schrijf and LeesGrids and the indices of
    // TSpectrumParameters, so a change here has to be made there too.
    g = new QTableWidget(5, 4, this);
    g->setObjectName(naam);
    g->setHorizontalHeaderLabels({"S", "TB(s)", "TC(s)", "TD(s)"});
    g->setVerticalHeaderLabels({"A", "B", "C", "D", "E"});
    g->setCornerButtonEnabled(false);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    g->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    g->setToolTip(Q(TSt(4617)));
    // The corner between the headings names the rows: the types of ground.
    auto* hoek = new QLabel(Q(TSt(4617)), g);
    hoek->setObjectName(QString(naam) + "Hoek");
    hoek->setAlignment(Qt::AlignCenter);
    // The corner is as wide as the row headings, so these are widened until the label's text fits.
    g->verticalHeader()->setMinimumWidth(hoek->sizeHint().width() + 8);
    // Captures the two pointers by value because the signals call it long after this lambda's own
    // parameters are gone.
    auto plaats = [g, hoek] {
      hoek->setGeometry(g->frameWidth(), g->frameWidth(), g->verticalHeader()->width(), g->horizontalHeader()->height());
      hoek->raise();
    };
    // The label lies loose over the table and no layout moves it, so it is placed again whenever a
    // heading changes size. With the label as context the connection ends when it is deleted.
    connect(g->horizontalHeader(), &QHeaderView::geometriesChanged, hoek, plaats);
    connect(g->verticalHeader(), &QHeaderView::geometriesChanged, hoek, plaats);
    plaats();
    // Equal minimum and maximum fix the height to heading plus five rows: with a heading of 24 and
    // rows of 30 that is 24 + 150 + 4 = 178.
    const int hoogte = g->horizontalHeader()->sizeHint().height() + 5 * g->verticalHeader()->defaultSectionSize() + 4;
    g->setMinimumHeight(hoogte);
    g->setMaximumHeight(hoogte);
    g->setMinimumWidth(360);
    r->addWidget(g);
  };
  grid(StringGrid1, LabelEffect1, "StringGrid1", "LabelEffect1", 1);
  grid(StringGrid2, LabelEffect2, "StringGrid2", "LabelEffect2", 2);
  auto* boven = new QHBoxLayout;
  auto knop = [&](QPushButton*& b, const char* naam, const std::string& tekst, QHBoxLayout* l) {
    b = new QPushButton(Q(tekst), this);
    b->setObjectName(naam);
    l->addWidget(b);
  };
  knop(BitBtn4, "BitBtn4", TSt(2970), boven);
  knop(BitBtn5, "BitBtn5", TSt(16), boven);
  knop(BitBtn6, "BitBtn6", TSt(18), boven);
  BitBtn4->setToolTip(Q(TSt(4808)));
  BitBtn5->setToolTip(Q(TSt(3729) + " " + TSt(4810)));
  BitBtn6->setToolTip(Q(TSt(4809) + " " + TSt(4810)));
  boven->addStretch();
  r->addLayout(boven);
  auto* onder = new QHBoxLayout;
  onder->addStretch();
  knop(BitBtn1, "BitBtn1", "OK", onder);
  knop(BitBtn2, "BitBtn2", TSt(3), onder);
  knop(BitBtn3, "BitBtn3", TSt(4), onder);
  BitBtn1->setDefault(true);
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  r->addLayout(onder);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { StandaardWaardenClick(); });
  connect(BitBtn5, &QPushButton::clicked, this, [this] { InlezenClick(); });
  connect(BitBtn6, &QPushButton::clicked, this, [this] { SchrijvenClick(); });
  // Comes last because it needs both grids to exist.
  Vullen();
}

SpectrumTabellenVenster::~SpectrumTabellenVenster() {
  MeldGesloten(this);
}

void SpectrumTabellenVenster::Schrijf(QTableWidget* g, const TSpectrumParameters& t) {
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 4; ++k) {
      auto* cel = new QTableWidgetItem(Q(Cel(t[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)])));
      cel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table takes ownership of the new item and deletes the one it replaces, so refilling
      // does not leak.
      g->setItem(r, k, cel);
    }
}

void SpectrumTabellenVenster::Vullen() {
  Schrijf(StringGrid1, document_.model().Aardbeving.SpectrumType1);
  Schrijf(StringGrid2, document_.model().Aardbeving.SpectrumType2);
}

// Fills t1 and t2 as it goes: on an error in the second table t1 is already complete, so after
// false the caller must use neither. The callers here pass local tables for that reason.
bool SpectrumTabellenVenster::LeesGrids(TSpectrumParameters& t1, TSpectrumParameters& t2) {
  for (int type = 1; type <= 2; ++type) {
    QTableWidget* g = type == 1 ? StringGrid1 : StringGrid2;
    TSpectrumParameters& t = type == 1 ? t1 : t2;
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < 4; ++k) {
        double x = 0.0;
        // Takes the column before the row, the reverse of setItem in Schrijf.
        if (!LeesGetalInCel(*g, k, r, SpectrumRijNaam(type, r, instellingen().TaalOffset), x, LeegVeld::GeenGetal,
                            shell_))
          return false;
        t[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] = x;
      }
    // Checked after all 20 cells are read, since the limits compare cells of one row with each
    // other; an empty text means the table is accepted.
    const std::string fout = ControleerSpectrumTabel(t, type, instellingen().TaalOffset);
    if (!fout.empty()) {
      shell_.Fout(fout);
      return false;
    }
  }
  return true;
}

void SpectrumTabellenVenster::OKClick() {
  TSpectrumParameters t1{}, t2{};
  if (!LeesGrids(t1, t2)) return;
  document_.model().Aardbeving.SpectrumType1 = t1;
  document_.model().Aardbeving.SpectrumType2 = t2;
  // Runs after the model has both tables, so that whoever redraws sees the new values, and before
  // the window closes.
  if (NaOK) NaOK();
  close();
}

void SpectrumTabellenVenster::StandaardWaardenClick() {
  if (!shell_.VraagJaNeeStandaardNee(TSt(2209))) return;
  // Fills the grids alone; the model keeps its tables until OK or a save.
  Schrijf(StringGrid1, document_.model().Aardbeving.SpectrumType1Default);
  Schrijf(StringGrid2, document_.model().Aardbeving.SpectrumType2Default);
}

void SpectrumTabellenVenster::InlezenClick() {
  const std::string pad = KiesBestand(false, StartMap());
  if (pad.empty()) return;
  std::ifstream in(pad, std::ios::binary);
  if (!in) {
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    shell_.Fout(TSt(1445));
    return;
  }
  std::ostringstream s;
  s << in.rdbuf();
  try {
    // Throws on text it cannot accept, before either assignment, so a bad file leaves model and
    // grids as they were.
    const auto [t1, t2] = LeesSpectrumTekst(s.str(), instellingen().TaalOffset);
    document_.model().Aardbeving.SpectrumType1 = t1;
    document_.model().Aardbeving.SpectrumType2 = t2;
    Vullen();
  } catch (const std::exception& e) {
    shell_.Fout(e.what());
  }
}

void SpectrumTabellenVenster::SchrijvenClick() {
  const std::string gekozen = KiesBestand(true, StartMap());
  if (gekozen.empty()) return;
  TSpectrumParameters t1{}, t2{};
  if (!LeesGrids(t1, t2)) return;
  const std::string pad = SpectrumBestandsNaam(gekozen);
  // A new file beside the old one, then put in its place: a failed write loses nothing.
  const std::string nieuw = pad + ".nieuw";
  bool goed = false;
  {
    std::ofstream uit(nieuw, std::ios::binary | std::ios::trunc);
    uit << SpectrumBestandTekst(t1, t2);
    // Closed before the test because buffered data may fail to reach the disk only now; a file
    // that could not be opened also ends up as not good.
    uit.close();
    goed = static_cast<bool>(uit);
  }
  std::error_code fout;
  // Replaces an existing file in one step and reports failure through fout instead of throwing.
  if (goed) std::filesystem::rename(nieuw, pad, fout);
  if (!goed || fout) {
    // Clears away the partial file; fout is overwritten here, but its earlier value has already
    // been used.
    std::filesystem::remove(nieuw, fout);
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    shell_.Fout(TSt(1445));
    return;
  }
  // Only once the file is in place does the model take the saved tables; NaOK is left to OKClick.
  document_.model().Aardbeving.SpectrumType1 = t1;
  document_.model().Aardbeving.SpectrumType2 = t2;
}

void SpectrumTabellenVenster::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  const QSize hint = sizeHint();
  // Grows each side separately and never shrinks one: 640 x 480 with a hint of 500 x 600 becomes
  // 640 x 600.
  if (width() < hint.width() || height() < hint.height()) resize(size().expandedTo(hint));
}
