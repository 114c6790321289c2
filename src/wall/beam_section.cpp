// Section hooks of the wall beam (beam_section.h).
#include "wall/beam_section.h"

#include <algorithm>
#include <array>

#include "sections/section_description.h"
#include "wall/wall_state.h"

namespace {

using Records = WallSectionRecords;
// A reference, not a copy: the accessors, the hooks and the reset below all work on the one object
// in wall_state.
constexpr Records& records = wall_state.section;

Querschnittsbeschreibung* description(const TruvSection* section) {
  return section ? static_cast<Querschnittsbeschreibung*>(section->hook_data) : nullptr;
}

// Accepts null, so callers can pass the result of description() unchecked. The release call comes
// first because it needs the object that delete then destroys.
void release(Querschnittsbeschreibung* q) {
  if (!q) return;
  Release_Querschnittsbeschreibung(q);
  delete q;
}

}  // namespace

// Entries bind by position, so their order must match TruvSectionOps: the leading 0 is slot 0, the
// ten functions are 1 to 10, the braced nulls 11 to 13 and the last null 14.
const TruvSectionOps Wall_Section_Ops = {
    0,
    Create_Section_Data,
    Copy_Section_Data,
    Free_Section_Data,
    Read_Section_Data,
    Write_Section_Data,
    Prepare_Section_Data,
    Split_Section_Data,
    Interpolate_Section_Data,
    Get_Material_Values,
    Wall_Section_Values,
    {nullptr, nullptr, nullptr},
    nullptr,
};

TruvMaterial& Wall_Material_Record() { return records.material; }
double* Wall_Section_Record() { return records.section.data(); }

// hook_data must be null or point to a description made with new, since any old one is deleted
// before the replacement is attached. A null table keeps the section's current ops, and the result
// is that of the initialisation.
int Create_Section_Data(TruvSection* section, const TruvSectionOps* table, void*) {
  if (!section) return 0;
  release(description(section));
  auto* q = new Querschnittsbeschreibung{};
  section->hook_data = q;
  if (table) section->ops = table;
  return Init_Querschnittsbeschreibung(q);
}

// Fills the target's existing description and never creates one. If either side has none, nothing
// is copied and the result is still 1.
int Copy_Section_Data(TruvSection* target, const TruvSection* source) {
  if (!target || !source) return 0;
  Querschnittsbeschreibung* to = description(target);
  const Querschnittsbeschreibung* from = description(source);
  if (to && from) Copy_Querschnittsbeschreibung(to, from);
  return 1;
}

void Free_Section_Data(TruvSection* section) {
  if (!section) return;
  release(description(section));
  // Without this, a later Create, Read or Free would release the same description again.
  section->hook_data = nullptr;
}

int Read_Section_Data(std::FILE* file, TruvSection* section) {
  if (!file || !section) return 0;
  // Reads into a separate description and swaps it in only on success, so a failed read leaves the
  // section with its old one.
  auto* q = new Querschnittsbeschreibung{};
  Init_Querschnittsbeschreibung(q);
  if (!Read_Querschnittsbeschreibung(file, q)) {
    release(q);
    return 0;
  }
  release(description(section));
  section->hook_data = q;
  section->ops = &Wall_Section_Ops;
  return 1;
}

int Write_Section_Data(std::FILE* file, const TruvSection* section) {
  // Unlike the copy, a section without a description counts as a failure here.
  const Querschnittsbeschreibung* q = description(section);
  if (!file || !q) return 0;
  return Write_Querschnittsbeschreibung(file, q);
}

int Prepare_Section_Data(TruvSection* section) {
  if (!section) return 0;
  // The wall's section values come from its own record (Wall_Section_Values), never from
  // the description's library profile, so a profile the library lacks changes no value.
  if (Querschnittsbeschreibung* q = description(section)) Update_Querschnittsbeschreibung(q);
  return 1;
}

int Split_Section_Data(TruvSection* section, double a, double b) {
  if (!section) return 0;
  if (Querschnittsbeschreibung* q = description(section)) Cut_Querschnittsbeschreibung(q, a, b);
  return 1;
}

int Interpolate_Section_Data(TruvSection* target, const TruvSection* source, double x) {
  if (!target || !source) return 0;
  Querschnittsbeschreibung* to = description(target);
  const Querschnittsbeschreibung* from = description(source);
  if (to && from) Get_Querschnittsbeschreibung_At(to, from, x);
  return 1;
}

int Get_Material_Values(const TruvSection*, TruvMaterial* record) {
  if (!record) return 0;
  *record = records.material;
  return 1;
}

// Position and flag are ignored: 0.25 and 0.75 give the same values. The caller's buffer must hold
// the whole section record, as its size isn't checked.
int Wall_Section_Values(const TruvSection* section, double, int, double* record) {
  if (!section || !record) return 0;
  std::copy(records.section.begin(), records.section.end(), record);
  return 1;
}

void Reset_Wall_Section_Records() { records = Records{}; }
