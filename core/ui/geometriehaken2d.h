#pragma once
// The 2D geometry window (the plot beside a numeric input table) as the input tables and
// the input menu use it. The window belongs to the plot subsystem, which sets these hooks
// when it exists; until then, and for every hook it leaves unset, a call does nothing.
// Repaints go through Shell::Herteken.

#include <functional>
#include <memory>

class Model;

struct GeometrieHaken2D {
  /// Opens the window beside a table (closing and reopening an open one).
  static std::function<void()> Openen;
  /// Closes the window that was opened beside a table.
  static std::function<void()> Sluiten;
  /// One repaint with node `knoop` or bar `staaf` highlighted (0: none).
  static std::function<void(int knoop, int staaf)> Markeer;
  /// Enables or disables the window's graphical input of supports (while the support
  /// table is open it is off, so that the two cannot compete).
  static std::function<void(bool aan)> OpleggingInvoer;
  /// Opens the geometry window of the model's mode (the 2D window, or the 3D plot window
  /// for a 3D model) drawing `getoond`, a copy of the model with deviated node coordinates
  /// (the initial deviations of the non-linear settings), in place of the model. The model
  /// itself is never changed; the window keeps the copy as long as it shows it.
  static std::function<void(std::shared_ptr<const Model> getoond)> OpenenMetKopie;
};

/// The hooks, each called only when set.
void OpenGeometrieVenster2D();
void SluitGeometrieVenster2D();
void MarkeerInGeometrieVenster2D(int knoop, int staaf);
void OpleggingInvoerGeometrieVenster2D(bool aan);
void OpenGeometrieVensterMetKopie(std::shared_ptr<const Model> getoond);
