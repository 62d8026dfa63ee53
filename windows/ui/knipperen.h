#pragma once
// The one routine by which a window makes controls blink to draw the eye: the arrows beside
// a count field, the option check boxes of the bar-property windows, the help labels. Each
// blinking group has a timer of its own window; the timer stops when the window closes, so
// nothing ticks for a window that is gone. The colours come from the style: the control's
// background goes between the style's button colour and the attention colour.
//
//   LaatKnipperen(this, {Label3, Label4}, QColor(Qt::yellow), 250);

#include <QColor>

#include <functional>
#include <vector>

class QTimer;
class QWidget;

/// Makes `doelen` (children of `venster`) blink: the first switch after `eerste` ms, then
/// one every `interval` ms, their background between the style's button colour and `kleur`.
/// With `zolang`, a tick while it returns false shows the button colour (the control rests);
/// so does a control that is disabled, whose greyed text would not read on `kleur`.
/// The timer belongs to `venster` and stops when `venster` closes. Returns the timer.
QTimer* LaatKnipperen(QWidget* venster, std::vector<QWidget*> doelen, const QColor& kleur, int interval,
                      int eerste = 1000, std::function<bool()> zolang = {});

