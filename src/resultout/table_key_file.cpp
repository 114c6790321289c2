// Property records kept under a name in a key file (see print_control.h), and the table
// properties saved that way (see table_props.h). An existing record is renamed to a backup
// name first and only deleted once the new record is written whole, so a failed write
// leaves the old record in place. Owns no module state.
#include "platform/winlib/keyfile.h"
#include "platform/winlib/message.h"
#include "resultout/print_control.h"
#include "resultout/table_props.h"

namespace {

// No user types a line feed, carriage return and tab as a name.
constexpr char kBackupName[] = "\n\r\t";

int failed(const char* message) {
  PrintMessage(message);
  return -1;
}

}  // namespace

int Save_Key_File_Record(int keyFile, int recordType, const char* name, const void* record,
                         int size, const char* failure) {
  const bool backup = ZEPKeyFileSearch(keyFile, recordType, name) == 0;
  if (backup && ZEPKeyFileRename(keyFile, recordType, name, kBackupName) != 0) return -1;
  const auto restore = [&] {
    ZEPKeyFileDelete(keyFile, recordType, name);
    if (backup) ZEPKeyFileRename(keyFile, recordType, kBackupName, name);
    return failed(failure);
  };
  if (ZEPKeyFileNew(keyFile, recordType, name) != 0) return restore();
  if (ZEPKeyFileWrite(keyFile, record, size) != size) return restore();
  if (backup) ZEPKeyFileDelete(keyFile, recordType, kBackupName);
  // The store on disk is the old one until the flush: a failed flush is a failed save.
  if (ZEPKeyFileFlush(keyFile) != 0) return failed(failure);
  return 0;
}

int TableProps::saveToKeyFile(int keyFile, int recordType, const char* name) {
  TableSettings record;
  getSettings(&record);
  if (Save_Key_File_Record(keyFile, recordType, name, &record, sizeof record,
                           "Fehler\nbeim Schreiben\nder Tabelleneigenschaften\n") != 0)
    return -1;
  setName(name);
  return 0;
}
