#pragma once
// TFormBitmapProfielen: the small preview beside the open dialog of a standard section
// library. It shows an outline of the family of the selected file (an I or H section, a
// rectangular or circular hollow section, a channel), drawn here, or "No preview
// available" for a file of another family or one that cannot be read.

#include <QWidget>

#include <optional>
#include <string>

#include "sections/sectiebibliotheek.h"

class QLabel;

class SectieVoorbeeldVenster : public QWidget {
  Q_OBJECT
 public:
  explicit SectieVoorbeeldVenster(QWidget* eigenaar);

  /// The family of the file `pad` (".Section" appended when missing), or no picture.
  void ToonBestand(const std::string& pad);
  /// The picture of a family; Geen or empty: no picture.
  void ToonFamilie(std::optional<SectieVorm> vorm);
  /// Shown at the left of the screen, level with `venster`.
  void ToonNaast(const QWidget* venster);

  std::optional<SectieVorm> Familie() const { return vorm_; }

  QLabel* Panel1 = nullptr;  // "Load input"
  QLabel* Label1 = nullptr;  // "No preview available"

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::optional<SectieVorm> vorm_;
};
