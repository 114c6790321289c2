// Writers of the point files and of fixed-record files (see xtr_file.h).
//
// Each writer checks its description before it creates the file, so a description that
// cannot be written leaves no file; after that, a failing getter or a failing write ends
// the writing and the partial file stays (the caller removes every "*.XTR" file after the
// calculation).
#include "checkengine/xtr_file.h"

#include <cstdio>

#include "base/component_files.h"
#include "checkengine/binary_words.h"

namespace {

bool finish(std::FILE* file, bool ok) {
  ok = ok && std::ferror(file) == 0;
  return (std::fclose(file) == 0) && ok;
}

// The reader refuses negative counts and capacities; a record buffer holds kXtrMaxValues.
bool points_fit(int capacity, int count, int values) {
  return capacity >= 0 && count >= 0 && values >= 0 && values <= kXtrMaxValues;
}

bool put_point(std::FILE* file, const XtrPointRecord& record, int values) {
  bool ok = Put_Int32(file, record.key);
  for (int v = 0; v < values && ok; ++v) ok = Put_Float(file, static_cast<float>(record.values[v]));
  return ok;
}

using AssignmentGetter = std::function<int(int, XtrAssignment*)>;

bool put_assignments(std::FILE* file, int count, const AssignmentGetter& get) {
  for (int i = 0; i < count; ++i) {
    XtrAssignment a;
    if (!get(i, &a) || !Put_Int32(file, a.point) || !Put_Int32(file, a.code)) return false;
  }
  return true;
}

bool put_header(std::FILE* file, int key_capacity, int point_count) {
  return Put_Int32(file, key_capacity) && Put_Int32(file, point_count) && Put_Int32(file, 0) &&
         Put_Int32(file, 0);
}

}  // namespace

int Write_Xtr_File(const char* suffix, const XtrPointDesc* desc) {
  if (!suffix || !desc || !points_fit(desc->key_capacity, desc->point_count, desc->values_per_point) ||
      desc->assignment_count < 0 || (desc->point_count > 0 && !desc->get_point) ||
      (desc->assignment_count > 0 && !desc->get_assignment))
    return 0;
  // A key capacity with the bit of the extended form would read as that form's first word:
  // such a capacity goes into the extended form, without blobs, where it has a word of its own.
  if (desc->key_capacity & kXtrExtendedForm) {
    XtrPointDescEx ex;
    ex.key_capacity = desc->key_capacity;
    ex.point_count = desc->point_count;
    ex.values_per_point = desc->values_per_point;
    ex.first_count = desc->assignment_count;
    ex.get_point = desc->get_point;
    ex.get_first = desc->get_assignment;
    return Write_Xtr_File_Ex(suffix, &ex);
  }
  std::FILE* file = Open_Component_File(suffix, "wb");
  if (!file) return 0;
  bool ok = put_header(file, desc->key_capacity, desc->point_count);
  for (int i = 0; i < desc->point_count && ok; ++i) {
    XtrPointRecord record;
    ok = desc->get_point(i, &record) && put_point(file, record, desc->values_per_point);
  }
  ok = ok && Put_Int32(file, desc->assignment_count) &&
       put_assignments(file, desc->assignment_count, desc->get_assignment);
  return finish(file, ok) ? 1 : 0;
}

int Write_Xtr_File_Ex(const char* suffix, const XtrPointDescEx* desc) {
  if (!suffix || !desc || !points_fit(desc->key_capacity, desc->point_count, desc->values_per_point) ||
      desc->first_count < 0 || desc->second_count < 0 ||
      desc->first_count > INT32_MAX - desc->second_count ||
      (desc->point_count > 0 && !desc->get_point) ||
      (desc->point_count > 0 && desc->blob_flag > 0 && !desc->get_blob) ||
      (desc->first_count > 0 && !desc->get_first) ||
      (desc->second_count > 0 && !desc->get_second))
    return 0;
  std::FILE* file = Open_Component_File(suffix, "wb");
  if (!file) return 0;
  bool ok = Put_Int32(file, desc->blob_flag | kXtrExtendedForm) &&
            put_header(file, desc->key_capacity, desc->point_count);
  for (int i = 0; i < desc->point_count && ok; ++i) {
    XtrPointRecord record;
    ok = desc->get_point(i, &record) && put_point(file, record, desc->values_per_point);
    if (ok && desc->blob_flag > 0) {
      int32_t length = 0;
      const void* bytes = nullptr;
      ok = desc->get_blob(i, &length, &bytes) && (length <= 0 || bytes) &&
           Put_Int32(file, length) &&
           (length <= 0 ||
            std::fwrite(bytes, 1, static_cast<std::size_t>(length), file) ==
                static_cast<std::size_t>(length));
    }
  }
  ok = ok && Put_Int32(file, desc->first_count + desc->second_count) &&
       put_assignments(file, desc->first_count, desc->get_first) &&
       put_assignments(file, desc->second_count, desc->get_second);
  return finish(file, ok) ? 1 : 0;
}

int Write_Record_File(const char* suffix, const XtrRecordDesc* desc) {
  if (!suffix || !desc || desc->count < 0 || desc->length < 0 ||
      (desc->count > 0 && !desc->get_record))
    return 0;
  std::FILE* file = Open_Component_File(suffix, "wb");
  if (!file) return 0;
  bool ok = true;
  const auto length = static_cast<std::size_t>(desc->length);
  for (int i = 0; i < desc->count && ok; ++i) {
    const void* record = desc->get_record(i);
    ok = record && std::fwrite(record, 1, length, file) == length;
  }
  return finish(file, ok) ? 1 : 0;
}
