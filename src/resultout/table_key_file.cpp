// Table properties kept under a name in a key file (see table_props.h). An existing record
// is renamed to a backup name first and only deleted once the new record is written whole,
// so a failed write leaves the old record in place. Owns no module state.
#include "platform/winlib/keyfile.h"
#include "platform/winlib/message.h"
#include "resultout/table_props.h"

namespace {

// No user types a line feed, carriage return and tab as a name.
constexpr char kBackupName[] = "\n\r\t";

int failed() {
  PrintMessage("Fehler\nbeim Schreiben\nder Tabelleneigenschaften\n");
  return -1;
}

}  // namespace

int TableProps::saveToKeyFile(int keyFile, int recordType, const char* name) {
  const bool backup = ZEPKeyFileSearch(keyFile, recordType, name) == 0;
  if (backup && ZEPKeyFileRename(keyFile, recordType, name, kBackupName) != 0) return -1;
  const auto restore = [&] {
    ZEPKeyFileDelete(keyFile, recordType, name);
    if (backup) ZEPKeyFileRename(keyFile, recordType, kBackupName, name);
    return failed();
  };
  if (ZEPKeyFileNew(keyFile, recordType, name) != 0) return restore();
  TableSettings record;
  getSettings(&record);
  if (ZEPKeyFileWrite(keyFile, &record, sizeof record) != static_cast<int>(sizeof record))
    return restore();
  if (backup) ZEPKeyFileDelete(keyFile, recordType, kBackupName);
  // The store on disk is the old one until the flush: a failed flush is a failed save.
  if (ZEPKeyFileFlush(keyFile) != 0) return failed();
  setName(name);
  return 0;
}
