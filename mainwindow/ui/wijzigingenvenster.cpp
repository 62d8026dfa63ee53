/*
 * Shows the program's list of changes in a read-only text box, scrolled to the end. The
 * constructor finds the file, unless one is passed, and turns its bytes into lines through
 * LeesWijzigingen and WijzigingenRegels. Open puts such a window in a workspace frame when there
 * is a workspace, then restores the position that closeEvent saved under the same name.
 */
#include "mainwindow/ui/wijzigingenvenster.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "files/textfile.h"
#include "mainwindow/wijzigingen.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"

WijzigingenVenster::WijzigingenVenster(QWidget* parent, const std::string& bestand) : QWidget(parent) {
  setObjectName("TKV2Wijzigingen");
  setAttribute(Qt::WA_DeleteOnClose);
  const Instellingen& in = instellingen();
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setStyleSheet("QPlainTextEdit { background: #00FFFF; }");
  QFont arial("Arial");
  arial.setPixelSize(12);
  Memo1->setFont(arial);
  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  auto* l = new QVBoxLayout(this);
  l->addWidget(Memo1);
  l->addWidget(BitBtn1, 0, Qt::AlignRight);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { SluitVenster(this); });

  // FormCreate.
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  setWindowTitle(Q(TResourceLocalizer::Tekst(in.TaalOffset, 386)));
  BitBtn1->setText(Q(TResourceLocalizer::Tekst(in.TaalOffset, 364)));
  const std::string pad = bestand.empty() ? WijzigingenBestand(in.TaalKeuzeNr) : bestand;
  std::string inhoud;
  if (!pad.empty()) {
    try {
      inhoud = ReadFileBytes(pad);
    } catch (...) {
      // A missing list shows an empty window.
    }
  }
  for (const std::string& r : WijzigingenRegels(LeesWijzigingen(inhoud), in.TaalKeuzeNr)) Memo1->appendPlainText(Q(r));
  // The newest version in view.
  Memo1->moveCursor(QTextCursor::End);
  Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
  LettertypenVolgenGrootte(this);
}

void WijzigingenVenster::closeEvent(QCloseEvent* e) {
  // Inside a workspace the frame, not this widget, carries the position on screen, so the frame is
  // what gets saved.
  auto* kader = qobject_cast<QMdiSubWindow*>(parentWidget());
  BewaarVensterPositie(kader ? static_cast<QWidget*>(kader) : this, "KV2Wijzigingen");
  e->accept();
}

WijzigingenVenster* WijzigingenVenster::Open(QMdiArea* werkblad) {
  // No owner is kept here: WA_DeleteOnClose frees the window when it closes, so the returned
  // pointer must not be used after that.
  auto* v = new WijzigingenVenster();
  if (werkblad) {
    QMdiSubWindow* sub = ToonInWerkblad(werkblad, v);
    HerstelVensterPositie(sub ? static_cast<QWidget*>(sub) : v, "KV2Wijzigingen");
  } else {
    HerstelVensterPositie(v, "KV2Wijzigingen");
    ToonOpScherm(v);
  }
  // Placing the window can change its size and with it the scroll range, so the end reached in the
  // constructor may no longer be the end.
  v->Memo1->verticalScrollBar()->setValue(v->Memo1->verticalScrollBar()->maximum());
  return v;
}
