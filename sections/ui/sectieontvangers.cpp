/*
 * Carries the session's selected section by drag and drop onto the numbers of a bar table.
 * StartSectieSleep packs a description under a MIME type that tells 2D from 3D, and
 * MaakSectieDropDoel hangs a filter on the table's row header that answers drops of its own
 * dimension with a bar number. The section's values do not travel in the drag: the callback finds
 * them in the session's record, which must be filled before the drag starts.
 */
#include "sections/ui/sectieontvangers.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>

#include "model/sessie.h"
#include "windows/ui/stringgrid.h"

namespace {

const char* SoMime(bool drieD) {
  return drieD ? "application/x-kalvoran-sectie3d" : "application/x-kalvoran-sectie2d";
}

/// Takes drops on the number column of a grid.
class SoDropFilter : public QObject {
 public:
  SoDropFilter(StringGrid* grid, bool drieD, std::function<void(int)> gevallen)
      : QObject(grid), grid_(grid), drieD_(drieD), gevallen_(std::move(gevallen)) {}

  // Returning true keeps drag events from the header's own handling; other events pass through
  // untouched.
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* d = static_cast<QDropEvent*>(e);
        if (Staaf(d) > 0) d->acceptProposedAction();
        else d->ignore();
        return true;
      }
      case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        const int staaf = Staaf(d);
        if (staaf <= 0) return true;
        d->acceptProposedAction();
        gevallen_(staaf);
        return true;
      }
      default:
        return false;
    }
  }

 private:
  /// The bar under the drop, 0 when it is no section of this dimension or no bar row.
  int Staaf(const QDropEvent* d) const {
    if (!d->mimeData() || !d->mimeData()->hasFormat(SoMime(drieD_))) return 0;
    const int s = grid_->verticalHeader()->logicalIndexAt(d->position().toPoint());
    if (s < 0) return 0;
    const int rij = s + grid_->FixedRows();
    // With one fixed row, header index 1 becomes grid row 2 and so bar 1; index 0 gives row 1,
    // which is no bar.
    return rij >= 2 ? rij - 1 : 0;
  }
  StringGrid* grid_;
  bool drieD_;
  std::function<void(int)> gevallen_;
};

}  // namespace

void StartSectieSleep(QWidget* bron, const Sessie& sessie, bool drieD) {
  auto* drag = new QDrag(bron);
  auto* mime = new QMimeData;
  mime->setData(SoMime(drieD),
                QByteArray::fromStdString(drieD ? sessie.GekozenProfiel3D.BeschrijvingProfiel : sessie.GekozenProfiel2D.BeschrijvingProfiel));
  drag->setMimeData(mime);
  drag->exec(Qt::CopyAction);
}

void MaakSectieDropDoel(StringGrid* grid, bool drieD, std::function<void(int)> gevallen) {
  QWidget* v = grid->verticalHeader()->viewport();
  v->setAcceptDrops(true);
  // Drops over the row numbers arrive at the header's viewport, not at the grid. The grid owns the
  // filter, so both end together.
  v->installEventFilter(new SoDropFilter(grid, drieD, std::move(gevallen)));
}
