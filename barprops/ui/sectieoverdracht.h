#pragma once
// The section windows of the sections folder as the bar-property windows use them: the
// user library editors, the calculator of built-up sections and the calculator of arbitrary
// sections, opened from the generators and the design-list composers, and what they hand
// on: rows into the open composer, boxes of the open generator, and a section dropped on
// the number of a bar in the 2D general or 3D material table (sections/ui/sectieontvangers.h).

class EigenschappenVenster;
struct SectieOntvangers;
class Model;
class QWidget;
class InvoerDocument;
class Shell;
class StringGrid;
struct TNodeData2D;
struct TNodeData3D;

/// The receivers of the sections handed on: the open composers and generators of this
/// folder and the open 2D bar-property window.
SectieOntvangers SectieOntvangersVanEigenschappen();

/// Connects the three section buttons of `opener` (a generator or a composer), found by
/// their object names (`bibliotheek` the user library, `calculator` the built-up sections,
/// `veelhoek` the arbitrary section), and closes the section windows it opened, with their
/// own closing, when it closes.
void VerbindSectieKnoppen(QWidget* opener, InvoerDocument& document, Shell& shell, bool drieD, const char* bibliotheek, const char* calculator,
                          const char* veelhoek);

/// The user library editor of that dimension opened anew, owned by `opener`.
QWidget* OpenGebruikersBibliotheek(InvoerDocument& document, Shell& shell, QWidget* opener, bool drieD);
/// The calculator of built-up sections opened anew (SI models only: else warning 1120).
QWidget* OpenSamengesteldeDoorsnede(InvoerDocument& document, Shell& shell, QWidget* opener);
/// The calculator of arbitrary sections opened anew.
QWidget* OpenVeelhoekDoorsnede(InvoerDocument& document, Shell& shell, QWidget* opener);

/// Writes a dropped section into bar `staaf` as a generation of that one bar writes it (the
/// bar becomes prismatic; a 2D bar keeps its second moment out of the plane). False, after
/// the refusals, when the values cannot be written.
bool SchrijfGesleepteSectie2D(Model& m, int staaf, const TNodeData2D& d, Shell& shell);
bool SchrijfGesleepteSectie3D(Model& m, int staaf, const TNodeData3D& d, Shell& shell);

/// `grid` of the bar-property window `venster` takes sections dropped on a bar's number:
/// written into the model (above), then every table refilled and the plots repainted.
void VerbindSectieDrop(EigenschappenVenster* venster, StringGrid* grid, bool drieD, Shell& shell);
