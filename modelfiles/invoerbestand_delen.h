#pragma once
// The parts of the 2D and the 3D model file: for each dimension the writer and the reader of
// its sections. One list per dimension (Bestand2D, Bestand3D in invoerbestand_delen.cpp)
// names the sections in the file's order with the part that writes and the part that reads
// each, and one writer and one reader walk that list for either dimension. The parts are
// written in invoerbestand2d.cpp and invoerbestand3d.cpp and read in
// invoerbestand2d_lezen.cpp and invoerbestand3d_lezen.cpp; what the two files share is in
// SchrijverBasis and LezerBasis (invoerbestand.h).

#include <string>
#include <string_view>

#include "model/model.h"
#include "model/modeltabellen.h"
#include "modelfiles/invoerbestand.h"
#include "modelfiles/leesresultaat.h"

namespace modelbestand {

namespace kvi {
struct StaafLastLijst2D;
}  // namespace kvi

struct Bestand2D;
struct Bestand3D;

/// A section of a model file: its line, the part of the writer that writes what follows it
/// up to its "&End" (nullptr: a section this program reads and does not write) and the part
/// of the reader that reads it.
template <class S, class L>
struct BestandDeel {
  std::string_view sectie;
  void (S::*schrijf)() = nullptr;
  void (L::*lees)() = nullptr;
};

// ---- 2D ------------------------------------------------------------------------------------

class Schrijver2D : public SchrijverBasis {
 public:
  using SchrijverBasis::SchrijverBasis;

 private:
  friend struct Bestand2D;
  // The sections, in the order of the file.
  void Instellingen2D();
  void Belastinggevallen();
  void Knopen();
  void Eigenschappen();
  void Opleggingen();
  void Aansluitingen();
  void Excentriciteiten();
  void KnoopBelastingen();
  void StaafBelastingen();
  void VerendeKnopen();
  void Bedding();
  void Massas();
  void Koppelingen();
  void Invloedslijnen();
  void SchijvenGeometrie();
  void SchijvenOpleggingen();
  void SchijvenEigenschappen();
  void Voorspanning();

  void EC3Blok();
  void HoutBlok();
  void OntwerpBlok();
  void BetonBlok();
  // The parts of &BeamLoads, in the order of the file.
  void LastAantallen();
  using SchrijverBasis::Schrijf;
  void Schrijf(const kvi::StaafLastLijst2D& lijst);
  void WillekeurigeBelastingen();
  void WillekeurigeRijen(int c);
  /// Case c holds a value in its rows of arbitrary loads.
  bool WillekeurigIngevuld(int c) const;
};

class Lezer2D : public LezerBasis {
 public:
  using LezerBasis::LezerBasis;

  /// Before the sections: what a 2D file starts from beyond the reset.
  static void Begin(Model&) {}
  /// After the sections of a file read whole: the state derived from what was read.
  void NaSecties();
  /// The final steps, after a full read and after one that stopped early: the program mode,
  /// the tables sized to the counts, the gravity constant of the file's unit system.
  void Afronden(ModelLeesResultaat& resultaat);

 private:
  friend struct Bestand2D;
  using LezerBasis::Lees;
  /// The node-load table that the counts read ask for (cases times node values).
  double KnoopBelastingTabel() const;

  // The sections, in the order of the file.
  void Instellingen2D();
  void Belastinggevallen();
  void Knopen();
  void Eigenschappen();
  // The parts of &BeamProperties, in the order of the file.
  void Doorsneden(std::string& r);
  void Spanningen(std::string& r);
  void EC3(std::string& r);
  void Knik(std::string& r);
  void Hout(std::string& r);
  void Ontwerp(std::string& r);
  void OntwerpVormen(std::string& r);
  void Dwarskracht(std::string& r);
  void Beton(std::string& r);
  void Plastisch(std::string& r);
  void MaatEC3();
  void MaatHout();
  void Opleggingen();
  void Aansluitingen();
  void Excentriciteiten();
  void KnoopBelastingen();
  void StaafBelastingen();
  // The parts of &BeamLoads, in the order of the file.
  // `c`: the number of base cases.
  void LastAantallen(std::string& r, int c);
  void Lees(std::string& r, const kvi::StaafLastLijst2D& lijst, int c);
  void WillekeurigeBelastingen(std::string& r, int c);
  void WillekeurigeRijen(int g, int n);
  void VerendeKnopen();
  void Bedding();
  void Massas();
  void Koppelingen();
  void Invloedslijnen();
  void SchijvenGeometrie();
  void SchijvenOpleggingen();
  void SchijvenEigenschappen();
  void Voorspanning();
  // The parts of &Prestress present, in the order of the file.
  void VoorspanSystemen();
  void VoorspanKabels();
  void KrimpEnRelaxatie();
  void VoorspanKrachten();
  void ExtraWapening();
  void VoorspanFactoren();
};

// ---- 3D ------------------------------------------------------------------------------------

class Schrijver3D : public SchrijverBasis {
 public:
  using SchrijverBasis::SchrijverBasis;

 private:
  friend struct Bestand3D;
  // The sections, in the order of the file.
  void PlotLayout();
  void Aardbeving();
  void Instellingen3D();
  void Belastinggevallen();
  void Knopen();
  void Eigenschappen();
  void Opleggingen();
  void Scharniercodes();
  void Excentriciteiten();
  void KnoopBelastingen();
  void StaafBelastingen();
  void VerendeKnopen();
  void Bedding();
  void GrafischeInstelling();

  double SE(int staaf, SE3D kolom) const;
  void EC3Blok();
  void HoutBlok();
  void BetonBlok();
  void OntwerpBlok();
  void Massas();
  void VerdeeldeBelastingen();
  void PuntLasten();
  void TemperatuurBelastingen();
  void WillekeurigeBelastingen();
};

class Lezer3D : public LezerBasis {
 public:
  using LezerBasis::LezerBasis;

  /// Before the sections: a 3D file puts the program in 3D mode unless it says otherwise,
  /// and its calculation is static unless it says otherwise.
  static void Begin(Model& m);
  /// After the sections of a file read whole: nothing is derived in 3D.
  void NaSecties() {}
  /// The final steps, after a full read and after one that stopped early: whether the file
  /// held a stored 3D view, the load tables held to the counts, the hinge codes and
  /// warping sides the file leaves out, the gravity constant of the file's unit system.
  void Afronden(ModelLeesResultaat& resultaat);

 private:
  friend struct Bestand3D;
  using LezerBasis::Lees;

  // The sections, in the order of the file.
  void PlotLayout();
  void Aardbeving();
  void Instellingen3D();
  void Belastinggevallen();
  void Knopen();
  void Eigenschappen();
  // The parts of &BeamProperties, in the order of the file.
  void Materiaal(std::string& r);
  void Doorsnede(std::string& r);
  void Spanningen(std::string& r);
  void EC3(std::string& r);
  void Knik(std::string& r);
  void Hout(std::string& r);
  void Beton(std::string& r);
  void Ontwerp(std::string& r);
  void Dwarskracht(std::string& r);
  void EC3Blok(std::string& r);
  void OntwerpKeten(std::string& r);
  void Opleggingen();
  void Scharniercodes();
  void Excentriciteiten();
  void KnoopBelastingen();
  void StaafBelastingen();
  void VerdeeldeBelastingen(std::string& r);
  void PuntLasten(std::string& r);
  void TemperatuurBelastingen(std::string& r);
  void WillekeurigeBelastingen(std::string& r);
  void VerendeKnopen();
  void Bedding();
  void GrafischeInstelling();
  /// A section of a count and, when the count read is not 0, the table of that many rows.
  void AantalEnTabel(const Groep& aantal, const TabelGroep& tabel);

  /// The file held a stored 3D view, which the 3D plot window takes instead of computing one.
  bool weergaveGelezen_ = false;
};

}  // namespace modelbestand
