#pragma once
// The records of one section as the section windows hand it on (a user library's entry, a
// calculated or composed section) and the session keeps the one handed on last
// (model/sessie.h): a description and the properties, in the units of the model.

#include <string>

/// One 2D section (`TNodeData2D`). The library carries the description and the values
/// marked "stored": density, E, A, I, the moduli above and under, and the allowed tension
/// and compression (N/mm² or lb/in²); the other fields are filled by other windows.
struct TNodeData2D {
  std::string BeschrijvingProfiel;
  double SoortelijkeMassa = 0, EModulus = 0, Oppervlak = 0, Traagheidsmoment = 0;  // stored 1-4
  double WSTBoven = 0, WSTOnder = 0;                                               // stored 5, 6
  double WSTLinks = 0, WSTRechts = 0;
  double MaxTrek = 0, MinDruk = 0;                                                 // stored 7, 8
  double WstPl_WstEl = 0, Breedte = 0, BetonKW = 0, StaalKW = 0, DekkingBoven = 0, DekkingOnder = 0;
  bool PrismatischeStaaf = false;
};

/// One 3D section (`TNodeData3D`); stored: density, E, Poisson, A, Ix, Iy, Iz, Beta
/// [degrees], the two shear shape factors and the four section moduli.
struct TNodeData3D {
  std::string BeschrijvingProfiel;
  double SoortelijkeMassa = 0, EModulus = 0, Poisson = 0, Oppervlak = 0, Ix = 0;  // stored 1-5
  double Welving = 0;
  double Iy = 0, Iz = 0, Beta = 0, VormfactorYas = 0, VormfactorZas = 0;          // stored 6-10
  double WSTBoven = 0, WSTOnder = 0, WSTLinks = 0, WSTRechts = 0;                 // stored 11-14
  double WSTorsie = 0, MaxSP3D = 0, MinSP3D = 0, WstPl_WstWl_Y = 0, WstPl_WstWl_Z = 0;
};
