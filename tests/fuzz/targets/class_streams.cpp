// Fuzz target of the class library's object streams: whole objects read from the bytes as a
// text stream and as a binary stream, one after the other; each object read is written in
// the same form and read again.
#include <sstream>
#include <string>

#include "classlib/class_registry.h"
#include "classlib/object_forms.h"
#include "classlib/persist.h"
#include "targets.h"

namespace {

constexpr int kMaxObjects = 16;

}  // namespace

void Fuzz_Class_Streams(const std::string& bytes) {
  Persist_Reset();
  Classlib_Register_Classes();
  std::istringstream text(bytes);
  for (int k = 0; k < kMaxObjects && text.good(); ++k) {
    Thing* object = readObjectText(text);
    if (!object) break;
    std::ostringstream written;
    writeObjectText(written, object);
    delete object;
    std::istringstream again(written.str());
    delete readObjectText(again);
  }
  std::stringbuf binary(bytes);
  PersistStreamOk = 1;
  for (int k = 0; k < kMaxObjects && PersistStreamOk; ++k) {
    Thing* object = readObjectBinary(&binary);
    if (!object) break;
    std::stringbuf written;
    writeObjectBinary(&written, object);
    delete object;
    const unsigned char ok = PersistStreamOk;
    delete readObjectBinary(&written);
    PersistStreamOk = ok;
  }
  Persist_Reset();
}
