// Closed cells of the thin-walled section's outline method: the cell table of one part, the
// compatibility system of its cells and the elimination that solves it.
//
// Each closed cell carries a constant circulating flow x_k, found from the condition that
// the shear strain integrated round the cell vanishes: Σ_j δ_kj·x_j = r_k with δ_kk = ∮ds/t
// of cell k, δ_kj = −∫ds/t of a wall shared by cells k and j, and r_k the cell integral of
// the open flow over t (or twice the cell area, for the St. Venant torsion). A cell is named
// by the line its outline walk started from and that walk's tag (flag bits 0x30); a side of
// a line bounds cell k when its owner is that line, it faces a cell (0x10000) and its tag
// equals the cell's.
//
// Module state (dwqb_cells.cpp): one buffer holding the cell table of n cells, directly
// followed by the n × n matrix and three right-hand sides of n doubles each. The buffer grows
// by 11 cells at a time and is laid out afresh for the count whenever a cell is added, so
// matrix and right-hand sides are reached only through the accessors below, and cleared and
// filled only after all cells of a part are listed. Also the chain table of the classical
// method's cells (the items belong to whoever built the chains) and the position of
// Next_Cell_Line. Reset_Dwqb_Cells frees the buffer and forgets the chains.
#pragma once

#include <cstdint>
#include <vector>

#include "sections/dwqb_results.h"

struct DwqbCellEntry {
  DwqbLine* owner;  // the line from which the cell's outline walk started
  int32_t flags;    // that walk's flags
};

// Appends the cell (owner, flags), growing the buffer; 1 when added. When the buffer cannot
// grow, the message goes to the console, the count becomes the old room and 0 is returned.
int REALLOC_DWQB_CELLS_BUFFER(DwqbLine* owner, int32_t flags);
// Forgets the cells of the last part; the buffer keeps its room.
void Clear_Cell_Table();
int Dwqb_Cell_Count();
int Dwqb_Cell_Capacity();
const DwqbCellEntry* Dwqb_Cell(int k);
// The system of the current count: the matrix row by row and the right-hand sides 0 … 2.
double* Cell_Matrix();
double* Cell_Rhs(int column);
// Zeroes matrix and right-hand sides.
void Clear_Cell_System();

// The visitor of List_Part_Cells; every slot is optional and returns 0 to stop.
struct CellVisitor {
  int (*start)(DwqbLine* owner, int32_t flags, void* user) = nullptr;
  int (*side)(DwqbLine* line, DwqbLine* owner, int32_t side_flags, void* user) = nullptr;
  int (*end)(DwqbLine* owner, int32_t flags, void* user) = nullptr;
  void* user = nullptr;
};
// Every cell of the part: start, then every side of the part's lines that the cell's owner
// owns and that faces a cell (whatever its tag), then end. 1, or 0 when a visitor stopped.
int List_Part_Cells(DwqbResultGroup* part, const CellVisitor* visitor);
int List_Cell_Sides(DwqbResultGroup* part, DwqbLine* owner, int32_t flags,
                    const CellVisitor* visitor);
// List_Part_Cells with REALLOC_DWQB_CELLS_BUFFER as start visitor, after Clear_Cell_Table:
// the number of cells of the part.
int Collect_Part_Cells(DwqbResultGroup* part);

// Member visitors of the result walker over a part's lines. The three-column system takes
// the two unit shear flows and the torsion load (ω_s − ω_e, twice the area swept); the
// one-column system the warping shear flow. Return 1.
int Assemble_Cell_Shear(DwqbLineResult* line, int32_t kind, void* user);
int Apply_Cell_Shear(DwqbLineResult* line, int32_t kind, void* user);
int Assemble_Cell_Warping(DwqbLineResult* line, int32_t kind, void* user);
int Apply_Cell_Warping(DwqbLineResult* line, int32_t kind, void* user);

// Gaussian elimination in place, row by row without pivoting; a pivot or an entry equal to 0
// is skipped, and a variable whose pivot is 0 becomes 0. The solutions replace the first
// `columns` right-hand sides (1 to 3).
void Solve_Cells3(double* matrix, double* rhs1, double* rhs2, double* rhs3, int n, int columns);
void Solve_Cells1(double* matrix, double* rhs, int n);

// The cells of the classical method: each cell is a chain of items, one per line round it,
// whose heads the chain table holds (cell k at k).
struct DwqbCellItem {
  DwqbNode* first;   // the node the chain leaves the line from
  DwqbNode* second;
  DwqbLine* line;    // null when no line joins the two nodes
  DwqbCellItem* prev;
  DwqbCellItem* next;
};
std::vector<DwqbCellItem*>& Dwqb_Cell_Chains();
// Starts Next_Cell_Line at item: with a negative index every line of the chain is returned in
// turn, with index k ≥ 0 only the lines that the chain shares with cell k.
void Start_Cell_Lines(DwqbCellItem* item, int index);
// The next line, with *sign +1 when the chain passes it from its start (index k: when both
// cells pass it the same way), else −1; null at the end of the chain, where a search for a
// shared line leaves the current item as it was.
DwqbLine* Next_Cell_Line(int* sign);

void Reset_Dwqb_Cells();
