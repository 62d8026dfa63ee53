#pragma once
// A help topic: the context number of a page of the help set (mainwindow/hulp.h). Only the
// window table makes one (mainwindow/venstertabel_hulp.cpp: the topic of each window by its
// form name, and of each part of a window whose topic follows what it shows), besides the
// two topics below that belong to no window: a window cannot name its topic as a number,
// it asks for the help of its window (windows/ui/vensterhulp.h). scripts/check-help-topics
// refuses a number handed to VraagHelp and a maker of topics outside the window table.

class HulpOnderwerp {
 public:
  /// The start page of the help: the Help button of a window described without a topic.
  static constexpr HulpOnderwerp StartPagina() { return HulpOnderwerp(0); }
  /// The page on copying, pasting and undoing in a grid, which the clipboard note ("Copy
  /// (Ctrl-C); Paste (Ctrl-V); Undo (Ctrl-Z)") of the table and wizard windows opens,
  /// whatever window it lies in.
  static constexpr HulpOnderwerp KlembordNoot() { return HulpOnderwerp(4022); }

  /// The context number of the page (0: the start page).
  constexpr int Nummer() const { return nummer_; }
  constexpr bool operator==(const HulpOnderwerp&) const = default;

 private:
  friend class VensterHulpTabel;  // the window table's column of topics
  constexpr explicit HulpOnderwerp(int nummer) : nummer_(nummer) {}
  int nummer_;
};
