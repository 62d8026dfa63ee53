#pragma once
// The envelope part of the 3D numeric report (`OmhullendenStaven3DTekst`) and the whole
// report: the per-case part of results3d/numeriekrapport3d.h followed by the envelopes.
//
// Per chosen bar and printed point the envelope part gives the smallest and largest
// N, Vy, Vz, Mx, My and Mz over the chosen base cases, then over the chosen load
// combinations (results3d/omhullenden3d.h forms them), and, when the model asks for
// stresses, either the envelope of the stresses and unity checks or, for a model with
// reinforcement, the envelope of the required reinforcement about both axes. The bars
// always have 200 divisions here, whatever the per-case part used; the printed points are
// those asked, held to 3 .. 200.
//
// The document: the per-case part leaves the rich text open exactly when the envelope
// part follows (OmhullendeVolgt3D); the envelope part closes it, and starts a document of
// its own when no per-case part precedes it. So the report is one complete document in
// every combination of choices, closed once. The file is replaced in one step (a
// temporary file renamed over it), so a failure leaves the previous report whole.
//
// Problems met while writing (a bar whose forces cannot be formed, an error in the
// reinforcement of a combination) are collected, each once, and shown to the user in one
// message after the file was written.

#include <string>
#include <vector>

#include "results3d/numeriekrapport3d.h"

class Model;
class Resultaten3D;
class Shell;
struct Instellingen;

/// The envelope part follows the per-case part: an envelope over base cases is chosen, or
/// one over combinations in a model with more than one combination.
bool OmhullendeVolgt3D(const Model& m, const NumeriekeUitvoerKeuze3D& keuze);

/// The envelope part as text (UTF-8) for the file `bestandsNaam` (shown, every backslash
/// doubled, after text 1762 in the head of the base-case block). `vervolg`: it follows a
/// per-case part in the same document (no rich-text head of its own). `datum`: the date
/// shown after text 1761 ("" today). `meldingen` receives the problems met (each once).
/// Ends the document. Throws OngeldigeResultaatVraag3D (before writing anything) when a
/// chosen case, combination or bar is not in the results.
std::string OmhullendenStaven3DTekst(const Model& m, const Resultaten3D& r, const Instellingen& instellingen,
                                     const NumeriekeUitvoerKeuze3D& keuze, const std::string& bestandsNaam,
                                     bool vervolg, const std::string& datum = {},
                                     const NumeriekeVoortgang3D& voortgang = {},
                                     std::vector<std::string>* meldingen = nullptr);

/// The whole report: the per-case part (UitvoerStaven3DTekst, left open when the envelopes
/// follow) when base cases or combinations are chosen or no envelope follows, then the
/// envelopes when they follow. `datum`: "" now; otherwise a fixed date for both heads
/// (the per-case head shows it as its date line, the envelope head after text 1761). Throws
/// OngeldigeResultaatVraag3D (before writing anything) when a chosen case, combination or
/// bar is not in the results.
std::string NumeriekRapport3DTekst(const Model& m, const Resultaten3D& r, const Instellingen& instellingen,
                                   const NumeriekeUitvoerKeuze3D& keuze, const std::string& bestandsNaam,
                                   const std::string& datum = {}, const NumeriekeVoortgang3D& voortgang = {},
                                   std::vector<std::string>* meldingen = nullptr);

/// Writes the whole report to `pad` and tells the user of the problems met (one message).
/// Returns false, writing nothing, when the file may not be written: another program holds
/// it (text 4081, 223 or 1444 by the editor, with the path), or its folder or the file is
/// read-only (the cause named). Throws what NumeriekRapport3DTekst throws, and FileError
/// when the file cannot be written (the old file then stays as it was).
bool SchrijfNumeriekRapport3D(const std::string& pad, const Model& m, const Resultaten3D& r,
                              const Instellingen& instellingen, const NumeriekeUitvoerKeuze3D& keuze, Shell& shell,
                              const NumeriekeVoortgang3D& voortgang = {});
