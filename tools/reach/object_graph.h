// The reference graph of a linked program, read from its relocatable objects.
//
// Every named function or data object of an allocated section is a piece; unnamed data
// (string literals, constant arrays without a name) becomes a piece at each offset that
// something refers to, up to the next such offset or named piece. An edge goes from the
// piece that holds a relocation, or a direct call or address load that the assembler
// resolved inside one section, to the piece it names. Global names are edges by name and
// reach every definition of that name (copies of inline functions are alike).
//
// The roots are `main` and the static initialisers of the objects. The sanitizers'
// registration of a file's globals is no root: it names every global of the file and would
// make every table of function pointers reachable.
//
// Only x86-64 ELF objects and plain `ar` archives of them are read; anything else is an
// error with the file's name. The graph is built with -O0 objects in mind: a function that
// the optimiser inlined would have no edge left.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace reach {

struct Piece {
  int object = 0;
  std::vector<std::string> names;        // aliases at the same address
  std::string reported_name;             // the strong global function name, if any
  std::vector<int> to_pieces;
  std::vector<std::string> to_names;
};

struct Object {
  std::string file;     // the archive or object file as given
  std::string member;   // the member's name inside an archive, else empty
  bool program = false; // part of the program's own libraries (reported)
};

struct Graph {
  std::vector<Object> objects;
  std::vector<Piece> pieces;
  std::unordered_map<std::string, std::vector<int>> defined;
  std::vector<int> roots;
};

// Reads an object file or an archive into the graph. `program` marks whether the
// strong global functions found there are reported when unreached. Throws
// std::runtime_error naming the file when it cannot be read or is not understood.
void Read_File(Graph& graph, const std::string& path, bool program);

// Adds the definitions of `main` to the roots (after all files are read).
void Add_Main_Root(Graph& graph);

// Marks every piece reachable from the roots.
std::vector<bool> Reached(const Graph& graph);

// The demangled name without its parameter list and ABI tags, as the allow-list names it.
std::string Plain_Name(const std::string& symbol);

}  // namespace reach
