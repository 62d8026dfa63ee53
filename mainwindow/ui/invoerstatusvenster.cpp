/*
 * Shows a snapshot of the model's input counts: the constructor picks a row layout for the model,
 * fills a two-column grid once from StatusRijen and does not refresh it later. A click on a value
 * cell goes to LastRijGekozen, which calls the replaceable Lijst function for that row and puts
 * the lines in the memo, so a listing is read from the model at the click. Open replaces an
 * existing window instead of raising it, which is how the counts are renewed. The document and
 * shell are held by reference and must outlive the window.
 */
#include "mainwindow/ui/invoerstatusvenster.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/instellingen.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterplaatsing.h"

InvoerStatusVenster::InvoerStatusVenster(InvoerDocument& document, Shell& shell, QWidget* parent)
    : QWidget(parent), document_(document), shell_(shell), indeling_(KiesStatusIndeling(document.model())) {
  setObjectName("TForm74");
  // Closing deletes the window, so a pointer kept from Open or Instantie does not survive the
  // close.
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  const int off = instellingen().TaalOffset;
  const auto t = [off](int n) { return Q(TResourceLocalizer::Tekst(off, n)); };
  const Model& m = document_.model();

  StringGrid1 = new StringGrid(this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->SetFixedRows(0);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(2);
  // A provisional size for filling; the count is set to the real number of rows afterwards.
  StringGrid1->SetRowCount(19);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Without a vertical scroll bar the rows must fit in the window, which is why sizeHint asks for
  // the height of the whole grid.
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->horizontalHeader()->setStretchLastSection(true);
  StringGrid1->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Red cells, an aqua label column, a selected count cell in teal.
  StringGrid1->setStyleSheet(
      "QTableWidget { background: red; } QTableWidget::item:selected { background: teal; }"
      " QHeaderView::section { background: aqua; }");
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setStyleSheet("QPlainTextEdit { background: red; }");
  QFont vast("Courier New");
  vast.setStyleHint(QFont::Monospace);
  Memo1->setFont(vast);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { SluitVenster(this); });

  auto* rechts = new QVBoxLayout;
  rechts->addWidget(Label1);
  rechts->addWidget(Memo1, 1);
  rechts->addWidget(BitBtn1, 0, Qt::AlignRight);
  auto* l = new QHBoxLayout(this);
  l->addWidget(StringGrid1, 3);
  l->addLayout(rechts, 2);

  // FormCreate.
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  setWindowTitle(t(2527));
  setToolTip(t(2527));
  BitBtn1->setText(t(364));
  Memo1->clear();
  const bool statisch = indeling_ == StatusIndeling::Statisch;
  if (statisch) Label1->setText(t(m.ProgrammaModus == "Kalvo3D" ? 310 : 308));
  const std::vector<StatusRij> rijen = StatusRijen(m, indeling_, off);
  for (int r = 0; r < static_cast<int>(rijen.size()); ++r) {
    StringGrid1->ZetCel(0, r, rijen[static_cast<std::size_t>(r)].label);
    StringGrid1->ZetCel(1, r, rijen[static_cast<std::size_t>(r)].waarde);
    // ZetCel takes column before row and counts the fixed label column; Qt's item() takes row
    // before column and leaves it out. The value written to column 1 is therefore item (r, 0), and
    // the click handler below tests for column 0 too.
    if (QTableWidgetItem* i = StringGrid1->item(r, 0)) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  StringGrid1->SetRowCount(static_cast<int>(rijen.size()));
  // The grid shows its labels and values whole, the memo a listing line whole.
  const QFontMetrics fm(StringGrid1->font());
  StringGrid1->resizeColumnToContents(0);
  // The value column is at least as wide as the CLICK text: with contents of 50 pixels and a text
  // of 63 it becomes 63 + 8 = 71.
  const int waarden = std::max(StringGrid1->columnWidth(0), fm.horizontalAdvance("  CLICK  ")) + 8;
  StringGrid1->setColumnWidth(0, waarden);
  // The labels are in the vertical header, outside the columns, so their width is added
  // separately, with both frame edges.
  StringGrid1->setMinimumWidth(StringGrid1->verticalHeader()->sizeHint().width() + waarden +
                               2 * StringGrid1->frameWidth() + 4);
  // In a fixed-width font 26 dashes measure the same as any 26 characters of a listing line.
  Memo1->setMinimumWidth(QFontMetrics(Memo1->font()).horizontalAdvance(QString(26, '-')) + 30);
  // Grid heights of the layouts: 480, 230 and 105 design pixels (at most what the rows need).
  const int hoogte = statisch ? 480 : indeling_ == StatusIndeling::Invloedslijnen ? 230 : 105;
  // With rows of 95 pixels together the minimum is 99, not 105, so no empty strip is forced below
  // the last row.
  StringGrid1->setMinimumHeight(std::min(hoogte, StringGrid1->verticalHeader()->length() + 4));
  Memo1->setVisible(statisch);
  // The static layout opens with the first load row already listed. This runs inside the
  // constructor, so it uses the default Lijst; a replacement set later works from the next click
  // on.
  if (statisch) LastRijGekozen(8);
  connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int rij, int kolom) {
    if (kolom == 0) LastRijGekozen(rij);
  });
  BitBtn1->setFocus();
}

// For a window that Open has replaced this is the second sign-off, so MeldGesloten has to accept a
// repeated call.
InvoerStatusVenster::~InvoerStatusVenster() { MeldGesloten(this); }

void InvoerStatusVenster::LastRijGekozen(int rij) {
  if (!IsLastRij(rij)) return;
  try {
    // The lines are fetched before the memo is cleared: when Lijst throws, the previous listing
    // stays in view.
    const std::vector<std::string> regels = Lijst(document_.model(), rij, instellingen().TaalOffset);
    Memo1->clear();
    Memo1->show();
    for (const std::string& r : regels) Memo1->appendPlainText(Q(r));
    // Appending can leave the view at the end of a long listing; this brings the first line back.
    Memo1->moveCursor(QTextCursor::Start);
  } catch (const std::exception& e) {
    // (65) node loads, (66) distributed, ... (72) temperature.
    BehandelFout(e, shell_, FoutVorm::OpslagEnBox, FoutEinde::Locatie(57 + rij));
  }
}

QSize InvoerStatusVenster::sizeHint() const {
  // The layout's wish, and the whole grid in height.
  const QSize l = QWidget::sizeHint();
  // For example, rows of 456 pixels, a frame of 1 and a button of 26 give 456 + 2 + 26 = 484; with
  // the 40 extra the window asks for 524, unless the layout wants more.
  const int rijen = StringGrid1->verticalHeader()->length() + 2 * StringGrid1->frameWidth() + BitBtn1->sizeHint().height();
  return {l.width(), std::max(l.height(), rijen + 40)};
}

InvoerStatusVenster* InvoerStatusVenster::Instantie() { return OpenVenster<InvoerStatusVenster>(); }

InvoerStatusVenster* InvoerStatusVenster::Open(InvoerDocument& document, QMdiArea* werkblad, Shell& shell) {
  if (InvoerStatusVenster* open = Instantie()) {
    // Signed off before closing, because a delete-on-close widget is destroyed later, from the
    // event loop; until then Instantie could still find the old window.
    MeldGesloten(open);
    SluitVenster(open);
  }
  auto* v = new InvoerStatusVenster(document, shell);
  if (werkblad)
    ToonInWerkblad(werkblad, v);
  else
    ToonOpScherm(v);
  return v;
}
