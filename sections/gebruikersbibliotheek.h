#pragma once
// User section libraries: sections the engineer defines by their properties, under
// categories of his own naming. A library is a pair of CP1252 text files:
//
//   tree file (".USection" 2D, ".USection3D" 3D): one line per node in tree order, a
//     category unindented, a section after one tab (one tab per level), CR LF after every
//     line; an empty tree is a file of 0 bytes. A tree whose first name would begin with
//     the bytes of a byte-order mark in CP1252 ("ÿþ", "þÿ", "ï»¿"), or that holds a
//     character CP1252 has not, is written as UTF-8 behind the UTF-8 mark instead, so that
//     it reads back as written;
//   companion file (".DT2", ".DT3"): per section, in tree order, its description line and
//     one value line of 8 (2D) or 14 (3D) numbers in the 23-character R form (FormatR),
//     each but the last followed by one blank (UTF-8 behind its mark when a description
//     holds a character CP1252 has not). A save of a tree with sections ends it with the
//     mark of the pair (BibliotheekMerk): "#KV-LIBRARY", the number of sections and a
//     fingerprint of the tree file's bytes; a reader of an earlier version skips it as it
//     skips any records beyond the tree's sections.
//
// The k-th section of the tree file owns the k-th record of the companion file. The files
// carry no unit: values stand in the units of the model they were entered in and are read
// as they stand.
//
// Names are trimmed on entry (BibliotheekNaam): a leading blank or tab would read back as
// one more level. Saving writes both files to temporaries and renames them only when both
// are whole, so a failed or cut-off save leaves both old files. Reading is all or nothing:
// a level jump of two or more, or a value that is no number, refuses the whole read naming
// the line, and so does a pair whose files do not belong together
// (LeesSamenhangendeBibliotheek).

#include <string>
#include <vector>

#include "model/doorsnederecord.h"
#include "texts/foutbox.h"

/// How many values a record stores: 8 in 2D, 14 in 3D.
inline int OpgeslagenWaarden(bool drieD) { return drieD ? 14 : 8; }

/// The stored values of a record, in file order, and back (the other fields stay).
std::vector<double> OpgeslagenWaarden(const TNodeData2D& d);
std::vector<double> OpgeslagenWaarden(const TNodeData3D& d);
void ZetOpgeslagenWaarden(TNodeData2D& d, const std::vector<double>& w);
void ZetOpgeslagenWaarden(TNodeData3D& d, const std::vector<double>& w);

/// A library node in tree order: level 0 a category, level 1 a section (with its record:
/// description and stored values), deeper levels (hand-edited files) without a record.
struct BibliotheekKnoop {
  int Niveau = 0;
  std::string Tekst;
  std::string Beschrijving;     ///< level 1 only
  std::vector<double> Waarden;  ///< level 1 only: 8 or 14 values
};

/// The companion file of `bibliotheek`: the extension of its file name (from the last "."
/// of the name, not of a folder) replaced by ".DT2" or ".DT3". Steel.old.USection pairs
/// with Steel.old.DT2.
std::string BegeleidendBestandsnaam(const std::string& bibliotheek, bool drieD);

/// A name as the tree keeps it: blanks and tabs at both ends removed (a leading one would
/// read back as a deeper level).
std::string BibliotheekNaam(const std::string& tekst);

/// The two files of a tree, as bytes (CP1252, CR LF).
struct BibliotheekBestanden {
  std::string boom;
  std::string waarden;
};
BibliotheekBestanden MaakBibliotheekBestanden(const std::vector<BibliotheekKnoop>& knopen, bool drieD);

/// The library could not be read or written. `Soort` tells why.
class GebruikersBibliotheekFout : public EKalvoFout {
 public:
  enum class Soort {
    Extensie,        ///< not a ".USection" (".USection3D") file
    GeenBegeleider,  ///< the companion file is missing or cannot be read
    Inhoud,          ///< a level jump or a value that is no number (the line is named)
    Schrijven,       ///< a file could not be written
    Samenhang,       ///< the two files are not one library (counts, a cut-off file, the mark)
  };
  GebruikersBibliotheekFout(Soort soort, const std::string& tekst)
      : EKalvoFout(tekst, "GebruikersBibliotheekFout"), soort_(soort) {}
  Soort soort() const { return soort_; }

 private:
  Soort soort_;
};

/// The nodes of the two files' bytes. The tree file may start with a UTF-8 or UTF-16
/// byte-order mark (else CP1252; the companion with a UTF-8 one) and end its lines with
/// CR LF, LF or CR; each leading tab or blank is one level, the first line is always level 0. Records: values separated by
/// any blanks, tabs or line ends; a companion file that ends early gives the remaining
/// sections an empty description and zero values; a longer one is ignored beyond. Throws
/// GebruikersBibliotheekFout (Inhoud) naming the file and line of a level jump of two or
/// more or of a value that is no number.
std::vector<BibliotheekKnoop> LeesBibliotheekBestanden(const std::string& boom, const std::string& waarden,
                                                        bool drieD, const std::string& boomNaam = "",
                                                        const std::string& waardenNaam = "");

/// The mark a save ends the companion file with: "#KV-LIBRARY <sections> <fingerprint of
/// the tree file `boom`>" and CR LF.
std::string BibliotheekMerk(const std::string& boom, const std::vector<BibliotheekKnoop>& knopen);

/// The nodes of the two files' bytes when they are one library, as LeesBibliotheekBestanden
/// reads them; else GebruikersBibliotheekFout (Samenhang) naming the file and what is wrong,
/// and nothing is read. The companion's records, counted by themselves, must be one for
/// every section and the last one whole (a file cut off in a copy, or the companion of
/// another save, refuses). A companion with the mark must also have been written for as
/// many sections, and where the tree file is not the one it was written with, each section
/// must bear the name its record was saved under. A pair without the mark (of an earlier
/// version) whose tree begins with a byte-order mark that does not fit it (a first name
/// written in CP1252 that began like one) is read as CP1252 when that pairs with the
/// companion; `hersteld` then receives the tree file's name.
std::vector<BibliotheekKnoop> LeesSamenhangendeBibliotheek(const std::string& boom, const std::string& waarden,
                                                           bool drieD, const std::string& boomNaam,
                                                           const std::string& waardenNaam,
                                                           std::string* hersteld = nullptr);

/// Reads the library `pad` (`LeesGebruikersBibliotheek`): the extension is checked first
/// (without regard to case; Extensie), then both files are read whole (GeenBegeleider when
/// the companion cannot be read; a tree file that cannot be read as FileError) and checked
/// to be one library (LeesSamenhangendeBibliotheek; `hersteld` as there). A save that was
/// cut off between its two renames is undone: the old pair is read (and put back where the
/// folder may be written), never the new companion with the old tree. A repair is made only
/// when the pair it gives reads whole: otherwise the pair in place is read when it is whole,
/// the files beside it left as they are and named in `losseBestanden`; when neither pair is
/// whole nothing changes and the refusal (Samenhang) names the files beside the library.
std::vector<BibliotheekKnoop> LeesGebruikersBibliotheek(const std::string& pad, bool drieD,
                                                        std::string* hersteld = nullptr,
                                                        std::vector<std::string>* losseBestanden = nullptr);

/// Writes the library `pad` and its companion (`SchrijfGebruikersBibliotheek`), the companion
/// ending with the mark of the pair when the tree has sections: first a pair that an
/// earlier save left cut off is put right as the reader does; then both files go to
/// temporary files beside them (".nieuw"), renamed over the old ones only when both were
/// written whole, the companion first; the old companion is kept beside it (".vorig", a
/// hard link, or on a file system without links a copy named so only when whole) until the
/// tree too has been renamed, so that a save cut off at any point, once or several times in
/// a row, reads back as the old pair or the new one. A ".vorig" that makes no whole library
/// with the tree on disk (half a copy of an earlier version) is replaced with the rest.
/// Throws GebruikersBibliotheekFout (Schrijven) naming the file and the cause; the old files
/// then stay.
void SchrijfGebruikersBibliotheek(const std::vector<BibliotheekKnoop>& knopen, const std::string& pad, bool drieD);

/// For tests: makes the hard link `naar` to the file `van` with which a save keeps the old
/// companion, in place of the system's link; returns 0 when linked, else an error number
/// (EPERM: a file system without hard links, FAT32 or exFAT) after which the save copies.
/// nullptr (the default) for the system's link.
using BibliotheekKoppeling = int (*)(const std::string& van, const std::string& naar);
void ZetBibliotheekKoppeling(BibliotheekKoppeling koppeling);
