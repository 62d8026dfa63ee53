#pragma once
// Whether an input window changed anything since it opened, so that its Cancel and its
// emergency close ask only then: every control through which the user changes the model
// marks the window when used.
//
//   VolgWijzigingen(this, {BitBtn1, BitBtn2, BitBtn3}, [this] { gewijzigd_ = true; });

#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

/// Calls `markeer` when a control of `venster` is used that may change the model: a typed
/// line field (not a cell editor of a grid, whose grid reports its own edits, nor the field
/// inside a spin box or a choice list), a choice in a choice list, a number confirmed in a
/// spin box, and a click on any button but those of `behalve` (OK, Cancel, Help) and a
/// grid's corner button. A click
/// that opened a window of its own (a generator, a load calculator) marks nothing: that
/// window changes the model through the table (a typed or dropped cell, a generation that
/// ends and opens the table again), which marks or takes a new copy itself.
void VolgWijzigingen(QWidget* venster, const std::vector<const QAbstractButton*>& behalve,
                     const std::function<void()>& markeer);
