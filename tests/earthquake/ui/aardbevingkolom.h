#pragma once
// The frame of the earthquake window tests: a column of two nodes, node 1 clamped, in kN and
// m, with the spectra of the standard, one base case and one combination of it.

#include "model/model.h"
#include "support/modelbouwer3d.h"

namespace kvtest3d {

inline Model AardbevingKolom() {
  ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(0, 0, 4);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 2e-4, 1e-4, 1e-4);
  b.Inklemming(1);
  TAardbeving& a = b.m.Aardbeving;
  a.BodemType = 'B', a.SpectrumType = 1, a.GedragsFactor = 1.5, a.ImportanceFactor = 1, a.PiekVersnelling_agR = 2;
  a.OnderGrensFactor = 0.2, a.AantalEigenModes = 3;
  a.SpectrumType1 = a.SpectrumType1Default = SpectrumType1EN1998;
  a.SpectrumType2 = a.SpectrumType2Default = SpectrumType2EN1998;
  b.m.AantalCombinaties = 1;
  b.m.AantalBasisBelastingenInCombinatie = {2};
  b.m.CombinatieBasisBelastingen = {{1, 2}};
  b.m.CombinatieFactoren = {{1.0, 1.0}};
  return b.m;
}

}  // namespace kvtest3d
