#pragma once
// What the main window knows about the model in memory and the program run: the file it
// came from, whether it is saved, whether it is an example. Engine code that sets
// these (the model file readers, the safety store) takes a Sessie by reference.

#include <cstdint>
#include <string>

struct Sessie {
  std::string Databestand;           // full path of the current model file, "" when none
  std::string UitvoerFile;           // output report of the last calculation
  std::string StartDirectory;        // program folder, without a trailing separator
  std::string MainformCaptionBasis;  // first part of the window caption
  bool Voorbeeld = false;            // the model is a built-in example
  bool Weggeschreven = false;        // the model is saved
  bool GoedeCoordinaten = false;     // node coordinates present and accepted
  bool DXFileIngelezen = false;      // the geometry came from a DXF import
  bool Uitvoer2DPlotten = false;
  bool Uitvoer3DPlotten = false;
  bool OmhullendenAangeklikt = false;
  bool RasterCoordinatenBepaald = false;
  bool BerekeningUitgevoerdStatisch = false;
  bool BerekeningUitgevoerdDynamisch = false;
  bool VanafCommandLine = false;
  int PlotType = 0;
  std::uint32_t VeiligheidsOpslagTeller = 0;  // ms since the last periodic safety copy
  int VeiligheidsGauge = 0;                    // per cent shown in the status line
};
