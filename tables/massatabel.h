#pragma once
// What the table of concentrated masses does with the model, without a window: the
// description of its columns for a dimension, the texts of a node's row, reading an edited
// cell back, the checks of OK and the copy of a value.
//
// Per node (KnoopMassas[node − 1]) a concentrated mass and its mass moments of inertia: in a
// plane frame one, about the axis normal to the frame; in a space frame three, about the
// global X, Y and Z axes. Units: [kg] with [kg.m2] or [kg.mm2]; [lb] with [lb.in2] or
// [lb.ft2]. 0 is no mass; a negative value is refused by OK; a cell that is empty or no
// number is refused.

#include <string>
#include <vector>

#include "tables/tweelingtabel.h"

class Model;

/// The grid columns: 1 the mass, from 2 the inertias (in space about X, Y, Z); node k is
/// grid row k + 1.
enum MassaKolom : int { KolomMassa = 1, KolomTraagheid = 2 };

/// The columns and the rules of the mass table of one dimension.
struct MassaKolommen {
  Dimensie dimensie;
  const char* vormNaam;    // the settings section of the window
  const char* objectNaam;  // the window's form name
  int traagheden;          // inertia columns: 1 or 3
  int breedteMassa;        // column widths
  int breedteTraagheid;
  int asTekst;             // the text of the X axis under an inertia heading (Y, Z follow); 0: none
  bool reserveRij;         // KnoopMassas holds a row beyond the last node
  bool traagheidStopt;     // a negative inertia ends the checks of OK (else one per node)
  bool markeertGeometrie;  // a chosen row is marked in the geometry plot beside the table
  bool okIsBitBtn2;        // the names of OK and Cancel exchanged
  int LaatsteKolom() const { return KolomMassa + traagheden; }
};

const MassaKolommen& MassaKolommenVan(Dimensie d);

/// Sizes KnoopMassas to a row for every node (and the reserve row where the dimension keeps
/// one), each of the mass and its inertias (new values 0); rows there keep their values.
void OpenMassaTabel(Model& m, Dimensie d);

/// The units of the mass and the inertia columns: "kg" and "kg.m2" for SI with metres.
std::string MassaEenheid(const Model& m);
std::string TraagheidEenheid(const Model& m);

/// The text of cell `kol` of node `knoop`: " 0.00000E+00;-0.00000E+00".
std::string MassaCelTekst(const Model& m, int knoop, int kol);

/// Writes an edited cell of node `knoop` when its text is a number; false, and the model
/// unchanged, otherwise.
bool SchrijfMassaCel(Model& m, Dimensie d, int knoop, int kol, const std::string& tekst);

/// The refusal of an edited cell's text ("" when it can be taken).
std::string MassaCelFout(int taalOffset, int knoop, const std::string& kop, const std::string& tekst);

/// The checks of OK in node order: a negative mass (1592 with the node) ends the checking;
/// a negative inertia (1593 with the node) ends it in a plane frame and is reported once per
/// node in space, where the checking goes on. Empty when the masses pass.
std::vector<std::string> ControleerMassas(const Model& m, Dimensie d, int taalOffset);

/// One value copied exactly from node `bron` to node `doel`.
void KopieerMassaWaarde(Model& m, Dimensie d, int kol, int bron, int doel);
