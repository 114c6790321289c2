// The generator of the installation's steel-profile library PROFIL: reads the text tables
// under tools/profiles/tables (each headed by its source) and the round-tube table of the
// cross-section chooser, works out the section values, and lays the records out as the
// program reads them (records of 160 bytes in ascending byte order of the names: 16 bytes
// name padded with blanks, 35 little-endian floats, 4 bytes kind text "   <letter>").
// The meaning of the 35 values is described in data/README.
#pragma once

#include <string>
#include <vector>

namespace profile_library {

inline constexpr int kValues = 35;

struct Record {
  std::string name;       // upper case, at most 15 characters
  double values[kValues]; // rounded to float once, when the file is written
  char kind;  // 'D' double-T, 'T' half beam (T section), 'U' channel, 'L' angle, 'F' flat bar,
              // 'R' rectangular (square) hollow section, 'K' round tube
};

// One row of a dimension table: the designation as the table writes it ("IPE 300") and
// its numbers in the table's order (mm).
struct TableRow {
  std::string designation;
  std::vector<double> numbers;
};

// The rows of a table file; lines starting with '#' are its heading. Empty when the file
// cannot be read.
std::vector<TableRow> Read_Table(const std::string& path);

// The library name of a designation of the I and H section tables: "IPE 300" -> "IPE300",
// "HEA 300" -> "HE300A", "HEAA 300" -> "HE300AA" (the HE series letters last), "IPEA 300"
// -> "IPEA300", "HE 600X337" -> "HE600X337", "HD 260X54.1" -> "HD260X54.1".
std::string Library_Name(const std::string& designation);

// Every record of the library, sorted by the bytes of their names. `tables` is the folder
// of the text tables.
std::vector<Record> Make_Records(const std::string& tables);

// The records as the bytes of the file PROFIL.
std::string Profil_Bytes(const std::vector<Record>& records);

// The folder of the tables in the source tree.
std::string Default_Tables();

}  // namespace profile_library
