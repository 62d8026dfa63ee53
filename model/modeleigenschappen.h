#pragma once
// The bar properties of a model: the section rows, the design-check data, buckling data,
// the design option and the model-wide property switches. Conventions: model/modeltypes.h.

#include <array>
#include <string>
#include <vector>

#include "model/modeltypes.h"

/// Tension-only data of one bar.
struct TDraad {
  bool DraadVormigeStaaf = false;
  std::vector<bool> StaafNietAanwezig;  // [case−1], len AantalBasisBelastingen: gone slack
};

/// Plastic capacities of a 2D bar.
struct TPlastischeScharnieren2D {
  double MPI = 0, MPJ = 0;  // plastic moments at node I, J [F·L]
  double NPI = 0, NPJ = 0;  // plastic normal forces at node I, J [F]
  double Alfa = 0, Beta = 0;  // interaction coefficients (NormaalkrachtAfhankelijkeScharnieren)
};

/// The per-bar property arrays (global `StEig`), fields in declaration order.
struct TStEig {
  double Gamma_M0 = 0;
  double Gamma_M1 = 0;
  double Gamma_m2 = 0;
  bool IofHFormaat = false;                 // section family last used in the library windows
  bool RechthoekigeHolleDoorsnede = false;
  bool CirkelVormigHol = false;
  bool UVormig = false;
  bool InclusiefTorsieknikstabiliteit = false;
  std::vector<std::vector<double>> SE;      // [bar−1][col]; 2D len AantalStaven+1 rows of 12, 3D len AantalStaven rows of 14
  std::vector<std::vector<double>> StaafGewapendbeton;  // [bar−1][col]; len AantalStaven+1 rows of 5 (2D) / 8 (3D)
  std::vector<std::array<double, 2>> KnikLengteVerhouding;  // [bar−1]: in plane, out of plane (computed)
  std::vector<bool> PrismatischeStaaf;      // [bar] (row 0 never read), len AantalStaven+1
  std::vector<bool> Gewijzigd;              // [bar−1], never read
  std::vector<TDraad> Draad;                // [bar−1], len AantalStaven
  std::vector<std::string> STAAFTYPE;       // [bar−1], len AantalStaven+1: section name
  std::vector<TPlastischeScharnieren2D> PlastischeScharnieren2D;  // [bar−1], len AantalStaven
  std::vector<std::array<double, 5>> WeerstandsMom3D;  // [bar−1]: Wy above, Wy under, Wz above, Wz under, Wt
  std::vector<std::array<double, 2>> MaxMinSpanningen3D;  // [bar−1]: max tension, max compression
  std::vector<bool> WapeningsStaaf;         // [bar−1], len AantalStaven+1: reinforced concrete
  std::vector<bool> Aangepast;              // [bar−1]: changed by the design optimisation
  std::vector<bool> AanTePassenBijOntwerpoptie;  // [bar] (row 0 never read), len AantalStaven+1
  std::vector<bool> MomentShifted;          // [bar−1]: working flag of the reinforcement evaluation
  std::vector<int> MomentShiftedCombStaaf;  // [bar−1]: working value for chains of bars
  bool EC3DataAanwezig = false;
  std::vector<bool> EC3RechthoekigeDoorsnede, EC3IofHDoorsnede, EC3CirkelVormigHol,
      EC3RechthoekigeHolleDoorsnede, EC3UVormigeDoorsnede, AndersGevormdType;   // [bar−1]
  std::vector<bool> EC3SterkeAsRechthoekigeHolleDoorsnede, EC3SterkeAsIofHDoorsnede,
      EC3SterkeAsRechthoekigeDoorsnede, EC3SterkeAsUVormigeDoorsnede;           // [bar−1]
  std::vector<bool> EC3GewalstProfiel;      // [bar−1]: rolled (true) or welded
  std::vector<bool> EC3RechthoekigeDoorsnedeWarmVervaardigd, EC3CirkelVormWarmVervaardigd;  // [bar−1]
  std::vector<double> BreedteEC3IofHDoorsnede, HoogteEC3IofHDoorsnede, DikteLijfEC3IofHDoorsnede,
      DikteFlensEC3IofHDoorsnede, AfrondingEC3IofHDoorsnede;                     // [bar−1]
  std::vector<double> BreedteEC3RechthoekigeHolleDoorsnede, HoogteEC3RechthoekigeHolleDoorsnede,
      WandDikteEC3RechthoekigeHolleDoorsnede, AfrondingEC3RechthoekigeHolleDoorsnede;  // [bar−1]
  std::vector<double> BreedteEC3RechthoekigeDoorsnede, HoogteEC3RechthoekigeDoorsnede;  // [bar−1]
  std::vector<double> WanddikteEC3CirkelVormigHol;  // [bar−1]
  std::vector<double> BreedteEC3UVormigeDoorsnede, HoogteEC3UVormigeDoorsnede,
      EC3UVormigeDoorsnedeDikteLijf, EC3UVormigeDoorsnedeDikteFlens, EC3UVormigeDoorsnedeStraal;  // [bar−1]
  std::vector<double> EXOnderUVormig;       // [bar−1], 2D: centroid offset e_x of a U section
  std::vector<double> EC3UYs, EC3UYm;       // [bar−1], 3D: centre of gravity, shear centre
  std::vector<std::array<bool, 9>> HoutMateriaalfactor;  // [bar−1]: timber kind, one flag of nine
  std::vector<std::array<bool, 3>> HoutServiceKlasse;    // [bar−1]: service class 1, 2, 3
  std::vector<std::array<bool, 5>> HoutBelastingduurKlasse;  // [case−1] (per base case!): load-duration class
  std::vector<double> HoutMateriaalfactorWaarde;  // [bar−1]: γM of the timber
  bool GeenMomentVerschuiving = false;
  std::vector<char> WelvingZijde;           // [bar−1], 3D: 'B', 'L', 'R' or 'F' (either case)
};

/// Buckling and lateral-torsional buckling data (global `KnikEnKip2D`).
struct TKnikEnKip2D {
  double IMomUitvlak = 0;
  int InteractieFactorMethode = 0;          // 1 Annex A, 2 Annex B
  bool OokUitHetVlakBerekenen = false;
  std::vector<bool> KnikVerhoudingInHetVlakBerekend;  // [bar−1]
  std::vector<bool> RechtHoekigeHoutDoorsnede;        // [bar−1]
  std::vector<bool> HardHout;                          // [bar−1]
  std::vector<bool> OntwerpOptieKnikVerhoudingInHetVlakBerekend;  // per design-list section
  std::vector<bool> OntwerpOptieRechtHoekigeHoutDoorsnede;        // per design-list section
  std::vector<bool> OntwerpOptieHardHout;                          // per design-list section
  std::vector<double> KnikInVlakVerhouding;   // [bar−1]
  std::vector<double> KnikUitVlakVerhouding;  // [bar−1]
  /// [bar−1]: the ratio in the plane (local Y) or out of the plane (local Z) was filled in
  /// by the program (`KnikVerhoudingStandaardWaarde`) where none was entered, and not
  /// changed since.
  std::vector<bool> KnikInVlakStandaard, KnikUitVlakStandaard;
  std::vector<double> TraagheidsMomentUitvlak;  // [bar−1]
  std::vector<double> TorsieTraagheidsMoment2D;  // [bar−1]
  std::vector<double> L_effVerhKnik;          // [bar−1]
  std::vector<double> OntwerpOptieTorsieTraagheidsMoment2D;  // per design-list section
  std::vector<double> OntwerpOptieTraagheidsMomentUitvlak;   // per design-list section
};

/// The buckling length ratio the buckling windows fill in where none was entered
/// (checks/knikverhouding.h). Never below 1: a sway column or a cantilever (2.0) would
/// otherwise pass its check on a fraction of its buckling length.
inline constexpr double KnikVerhoudingStandaardWaarde = 1.0;
/// The default that earlier versions filled in (both ends fixed), still marked as such in
/// their files; the model readers make it `KnikVerhoudingStandaardWaarde`.
inline constexpr double KnikVerhoudingStandaardWaardeOud = 0.5;

/// The design option (global `OntwerpOptie`). Per-section arrays are indexed by the
/// section's place in the design list; their length is set by the design-list readers.
struct TOntwerpOptie {
  bool Ingeschakeld = false;
  bool OokKleiner = false;
  bool Herberekening = false;
  int Aantal = 0;
  std::vector<std::string> Beschrijving;
  std::vector<std::array<double, 6>> Eigenschappen2D;   // A, I, W above, W under, Wpl/Wel, I out of plane
  std::vector<std::array<double, 12>> Eigenschappen3D;  // A, Ixx, H, Iyy, Izz, Wy above, Wy under, Wz above, Wz under, Wt, Wy pl/el, Wz pl/el
  std::vector<bool> Actief;
  std::vector<bool> KleinsteProfiel, GrootsteProfiel;
  std::vector<bool> KleinsteProfielA, GrootsteProfielA;
  std::vector<bool> KleinsteProfielYAs, GrootsteProfielYAs;
  std::vector<bool> KleinsteProfielZAs, GrootsteProfielZAs;
  bool IofHFormaat = false;                  // shape family of the whole list
  bool RechthoekigeHolleDoorsnede = false;
  bool CirkelVormigHol = false;
  bool UVormig = false;
  bool RechtHoekigeMassieveDoorsnede = false;
  // The Eurocode 3 data of TStEig, per design-list section.
  std::vector<bool> EC3RechthoekigeDoorsnede, EC3IofHDoorsnede, EC3CirkelVormigHol,
      EC3RechthoekigeHolleDoorsnede, EC3UVormigeDoorsnede;
  std::vector<bool> EC3SterkeAsRechthoekigeHolleDoorsnede, EC3SterkeAsIofHDoorsnede,
      EC3SterkeAsRechthoekigeDoorsnede, EC3SterkeAsUVormigeDoorsnede;
  std::vector<double> BreedteEC3IofHDoorsnede, HoogteEC3IofHDoorsnede, DikteLijfEC3IofHDoorsnede,
      DikteFlensEC3IofHDoorsnede, AfrondingEC3IofHDoorsnede;
  std::vector<double> BreedteEC3RechthoekigeHolleDoorsnede, HoogteEC3RechthoekigeHolleDoorsnede,
      WandDikteEC3RechthoekigeHolleDoorsnede, AfrondingEC3RechthoekigeHolleDoorsnede;
  std::vector<double> BreedteEC3RechthoekigeDoorsnede, HoogteEC3RechthoekigeDoorsnede;
  std::vector<double> WanddikteEC3CirkelVormigHol;
  std::vector<double> BreedteEC3UVormigeDoorsnede, HoogteEC3UVormigeDoorsnede,
      EC3UVormigeDoorsnedeDikteLijf, EC3UVormigeDoorsnedeDikteFlens, EC3UVormigeDoorsnedeStraal;
};

/// The bar properties and the model-wide property switches.
struct ModelEigenschappen {
  TStEig StEig;
  TKnikEnKip2D KnikEnKip2D;
  TOntwerpOptie OntwerpOptie;

  bool EigenGewichtBerekenen = false;        // "SelfWeightCalculation"; reset true
  double ZwaartekrachtHoek = 0;              // 2D angle of gravity with X [deg]; reset 90
  bool ZwaartekrachtPositief = false;        // 3D: gravity in the positive axis direction
  char ZwaartekrachtRichting = 'Z';          // 3D: axis letter of gravity
  bool SpanningsBerekening2D = false;
  bool SpanningsBerekening3D = false;
  bool SpanningsControleElastisch = true;
  bool KnikControleElastisch = false;
  bool KnikControleEC3 = false;
  bool KnikControleEC5 = false;
  bool SpanningsControleEC5 = false;
  bool WapeningsBerekening2D = false;
  bool Wapening3DAanwezig = false;
  bool MomentVerschuiving2D = true;
  bool MomentVerschuiving3D = true;
  bool MateriaalfactorenEurocode = true;     // "AccordingToEuroCode"
  bool MateriaalfactorenNEN = false;         // "AccordingToDutchCode"; reset true
  double MateriaalfactorNEN1 = 0.72, MateriaalfactorNEN2 = 1.2, MateriaalfactorNEN3 = 1.15,
         MateriaalfactorNEN4 = 0.735, MateriaalfactorNEN5 = 0.035, MateriaalfactorNEN6 = 1.4,
         MateriaalfactorNEN7 = 2.5;
  double MateriaalfactorEC1 = 1.0, MateriaalfactorEC2 = 1.5, MateriaalfactorEC3 = 1.0,
         MateriaalfactorEC4 = 1.15, MateriaalfactorEC5 = 0.18, MateriaalfactorEC6 = 0.15;
  double HoekDwarskrachtWapening = 90.0;     // [deg]
  double HoekDrukdiagonaal = 45.0;           // [deg]
  bool DwarskrachtVervorming3D = false;      // "ShearDeformationCalculation"
  // Whether any bar is tension-only: DraadStavenAanwezig (model/model.h).
};

