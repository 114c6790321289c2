// The check blocks of the input and exchange files: "NACHWEISE-2003" with the editor's whole
// check list and the general check settings, and the small argument block "NACHWEISE-ARGS".
//
// NACHWEISE-2003 (version 5; names framed by the bytes 0xAE and 0xAF):
//   "\nNACHWEISE-2003 <checks>\n5\n", then per check
//     " nr type flags n_extr n_lkom n_lkomgen scope0 scope1 scope2 «name»"
//     three scope lines "%6d" count and " %d" numbers, 30 numbers a line, continued after
//       six blanks ("     0" for an empty list)
//     "%6d" option count of the type, " %d" per option value
//     per extremisation rule "     nr n_rows origin rule rule2 basis basis2 kind kind2 komb
//       komb2 norm norm2 «name»", per row "          nr psi psi gamma gamma"
//     per collective "     nr n_rows rule rule_default gen_value 0 kind kind_default komb
//       komb_default komb_index 0 «name»", per entry "          nr unfavourable psi gamma"
//     per generation rule "     nr n_result n_rows s0 s1 s2 s3 s4 s6 s7 s5 «name»", per
//       entry "          kind nr value grouping", then its factor lines (gen_rules.h)
//     the annotation as a text block
//   "Snow:", "Para:", "Holz:", "more:" and "rest:" lines of the general check settings.
// Older versions: 1 ("NACHWEISE-2001", no version line) without generation rules, 2 without
// factor lines and without s5, 3 with factor lines, 4 with s5, 5 with the annotation.
//
// NACHWEISE-ARGS: "\nNACHWEISE-ARGS 0\n", the option word, the current check, rule,
// collective and generation rule, four further values, one group a line.
//
// Counts read from a block are bounded (kGenListMax); a larger or negative count fails the
// read as a short read does. No module state.
#pragma once

#include <cstdio>
#include <optional>

#include "checkgen/nchw_services.h"

// Applies the national annex's factors (which regenerates every rule), then writes the
// block; the result of the last write.
int Write_Nchw_2003(std::FILE* file);
// Empties the check list and fills it from the block, then reads the setting lines. Reads
// the catalogue first when it is not loaded; when it cannot be read the list stays as it
// was and 0 comes back. 1 when a block was found.
int Read_Nchw_2003(std::FILE* file);

struct NchwArgs {
  int options;
  int current[4];  // check, extremisation rule, collective, generation rule; -1 none
  int further[4];
  NchwTypFilter filter;  // never written; null after reading
};

// 0, eight times -1, no filter.
NchwArgs Nchw_Args_Default();
// Writes args (the defaults for null); 1 when the file shows no error, 0 for a null file.
int Write_Nchw_Args(std::FILE* file, const NchwArgs* args);
// None for a null file, a missing keyword or a short group.
std::optional<NchwArgs> Read_Nchw_Args(std::FILE* file);
