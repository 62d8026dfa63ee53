#pragma once
// What the 2D node-load table does with the model, without a window: the text of a load
// cell and reading it back, sizing the tables, the counts and warnings of OK, and the copy
// of one node's loads to other nodes. Per base case `geval` (from 1) and node `knoop`
// (from 1) the entries 3(knoop−1) + 0, 1, 2 of KnoopBelastingen[geval−1] hold the force
// along global X [F], along global Y (downwards) [F] and the moment (clockwise) [F·L].

#include <string>
#include <vector>

class Model;

/// The grid columns of the node-load table.
enum KnoopBelastingKolom : int { KolomFX = 1, KolomFY = 2, KolomM = 3 };

/// Sizes KnoopBelastingen and KnoopBelastingAanwezig to AantalBasisBelastingen + 1 rows of
/// 3·AantalKnopen + 1 entries and AantalKnoopBelastingen to AantalBasisBelastingen + 1,
/// keeping the values there.
void OpenKnoopBelastingTabel(Model& m);

/// The load of node `knoop` in direction `kol` of case `geval`; 0 outside the table.
double KnoopBelasting(const Model& m, int geval, int knoop, int kol);

/// The text of a load cell: " 0.00000E+00;-0.00000E+00".
std::string KnoopBelastingTekst(double x);

/// Writes the typed text when it reads as a number (a comma is the decimal point; an empty
/// cell is 0); false, and the model unchanged, otherwise.
bool SchrijfKnoopBelastingCel(Model& m, int geval, int knoop, int kol, const std::string& tekst);

/// The refusal of a load cell's text ("" when it can be taken): the node, the column's
/// heading `kop`, what is wrong.
std::string KnoopBelastingCelFout(int taalOffset, int knoop, const std::string& kop, const std::string& tekst);

/// OK: AantalKnoopBelastingen of every case counts its non-zero entries, the flags are
/// cleared. Returns the warnings (texts 1391 to 1398), one per case, node and direction
/// that is supported or prescribed and carries a load; the loads stay.
std::vector<std::string> KnoopBelastingenAfsluiten(Model& m, int taalOffset);

/// Copies the three loads of node `van` in case `geval` to every node of `naar` (in that
/// order, stopping at the first number below 1). Returns how many of them are nodes other
/// than `van`. Refused (std::out_of_range, nothing changed) when `van` or a target is not a
/// node (tables/knoopbelastingtabel.h).
int KopieerKnoopBelastingen(Model& m, int geval, int van, const std::vector<int>& naar);

/// The generator: load `kol` (KolomFX, KolomFY or KolomM) of case `geval` set to `waarde`
/// on every node of `knopen`, in that order (a node named twice is written twice); the
/// other loads stay. Returns the number of nodes that got the value. Refused
/// (std::out_of_range, nothing changed) when the case, the direction or a node is not in
/// the model.
int GenereerKnoopBelastingen(Model& m, int geval, int kol, double waarde, const std::vector<int>& knopen);
