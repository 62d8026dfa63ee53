#pragma once
// What the 2D loads and results window hands to the deformation, mode-shape and
// influence-line plots (plot types 4 and 5): the results of the last calculation of its
// document (the influence lines are `RekenResultaten::Invloedslijnen2D` as they stand).

#include <memory>

struct EigenResultaten;
struct RekenResultaten;

/// The natural frequencies and mode shapes of the last calculation when it was one of a
/// plane frame; null without, or after one of a space frame.
std::shared_ptr<const EigenResultaten> EigenResultaten2D(const RekenResultaten& r);
