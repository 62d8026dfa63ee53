#pragma once
// What a switch between the plane (2D) and the space (3D) program does with the model,
// without a window. The two programs keep their tables in columns of their own (a 2D bar's
// property row holds E, A, I, the density, ...; a 3D row E, G, A, It, ...; a 2D support
// fixes X, Y and the rotation, a 3D one six directions), so a model of one dimension is
// never read as the other's: the switch starts a new, empty model of the new dimension.
// A model that holds a node or a bar is only replaced after a question (text 6050 or
// 6051, then the main window's usual question to save it); an empty one switches without
// asking. The calculation-type window (mainwindow/ui/berekeningstypevenster.cpp) is the
// one place in the program that switches the mode of a model in memory; reading a model
// file, an example and a DXF import replace the model with one of their own dimension.

#include <string>

class Model;
struct Instellingen;
struct Sessie;

/// Whether a switch of the model's dimension would lose input: the model holds a node or a
/// bar. A new, empty model switches without a question.
bool DimensieWisselVraagtEerst(const Model& m);

/// The question before a model of the other dimension is replaced: text 6050 for a switch
/// to 3D, 6051 for a switch to 2D, in the language of `taalOffset`.
std::string DimensieWisselVraag(bool naarDrieD, int taalOffset);

/// Starts a new, empty model of the dimension `drieD`: the reset of a new problem (the units
/// and the user's settings stay, `NieuwProbleemGegevens`), the mode "Kalvo3D" or "Kalvo2D",
/// every table at its count and the session's state of the model in memory reset (no
/// example, no results). The main window's own part of a new problem (file name, menus,
/// caption) is the caller's.
void BeginModelVanDimensie(Model& m, Instellingen& in, Sessie& s, bool drieD);
