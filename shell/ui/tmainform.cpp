/*
 * Builds the main window around a central workspace and keeps its caption current. The settings,
 * session and model are reached through functions and not held here. Start-up reads the settings,
 * sets the language from them and only then initialises the model.
 */
#include "shell/ui/tmainform.h"

#include <QDir>
#include <QMdiArea>

#include "core/localizer.h"
#include "core/model.h"
#include "core/settingsstore.h"

namespace {
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
}  // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), shell_(this), werkblad_(new QMdiArea(this)) {
  setObjectName("TMainForm");
  setCentralWidget(werkblad_);
  resize(1024, 768);

  Sessie& s = sessie();
  s.StartDirectory = QDir::currentPath().toStdString();

  // Settings first: they decide the language of everything that follows.
  Instellingen& in = instellingen();
  StandaardMappen mappen;
  mappen.DefaultDirectory = s.StartDirectory;
  mappen.SectionsDirectory = s.StartDirectory;
  LeesAlleInstellingen(in, shell_, mappen);
  TaalKeuze();

  InitialiseerGegevens(model(), in);
  // TaalKeuze already formed a caption, but before the model was initialised; the text depends on
  // ProgrammaModus, so it is formed again.
  UpdateMainform();
}

void TMainForm::TaalKeuze() {
  Instellingen& in = instellingen();
  in.TaalOffset = TaalOffsetVoor(in.TaalKeuzeNr);
  UpdateMainform();
}

void TMainForm::UpdateMainform() {
  const Model& m = model();
  const int off = instellingen().TaalOffset;
  const bool drieD = m.ProgrammaModus == "Kalvo3D";
  Sessie& s = sessie();
  s.MainformCaptionBasis = TResourceLocalizer::Tekst(off, drieD ? 309 : 307) + std::string(ProgrammaVersie);
  shell_.programmaTitel = s.MainformCaptionBasis;
  setWindowTitle(Q(s.MainformCaptionBasis + "  " + s.Databestand));
}
