// Key files (see keyfile.h): the table of open stores, each held whole in memory, and the
// reading, checking and atomic writing of the disk format of docs/key-files.md.
//
// Invariants: a slot is open exactly while it has contents; handles opened on one file share
// its contents; `current` indexes the records or is -1; `position` never exceeds the current
// record's size. Deleting a record forgets the current record of every handle of the file.
#include "platform/winlib/keyfile.h"
#include "platform/winlib/testing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/winlib/internal.h"

namespace {

constexpr char kMagic[8] = {'T', 'A', 'R', 'N', 'O', 'K', 'E', 'Y'};
constexpr std::uint32_t kVersion = 1;
// Magic, version, record count.
constexpr std::size_t kHeaderBytes = 16;
// Type, name length, data length of a record with an empty name and no data.
constexpr std::size_t kRecordHeadBytes = 12;
// A store larger than this is not a key file of this program.
constexpr long kMaxStoreBytes = 256L * 1024 * 1024;

struct Record {
  std::int32_t type;
  std::string name;
  std::string data;
};

// The contents of one store on disk, shared by every handle open on it, so that no handle
// writes back a stale copy over another's records.
struct Contents {
  std::string path;
  std::string identity;  // the canonical path that tells two names of one file apart
  std::vector<Record> records;
};

struct Store {
  std::shared_ptr<Contents> contents;  // none: slot free
  int current = -1;
  std::size_t position = 0;
};

std::array<Store, ZEP_KEYFILE_MAX_OPEN> stores;

std::string slashes(const char* path) {
  std::string s = path;
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

Store* open_store(int handle) {
  if (handle < 0 || handle >= ZEP_KEYFILE_MAX_OPEN || !stores[handle].contents) return nullptr;
  return &stores[handle];
}

std::string identity_of(const std::string& path) {
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
  return error ? path : canonical.string();
}

std::vector<Record>& records_of(Store* s) { return s->contents->records; }

// A record index of another handle may have moved when a record was deleted.
void forget_current(const Contents* contents) {
  for (Store& other : stores)
    if (other.contents.get() == contents) {
      other.current = -1;
      other.position = 0;
    }
}

bool valid_name(const char* name) {
  return name && std::strlen(name) <= std::size_t(ZEP_KEYFILE_NAME_MAX);
}

int find(const Store& s, int type, const char* name) {
  const std::vector<Record>& records = s.contents->records;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].type == type && records[i].name == name) return int(i);
  return -1;
}

std::uint32_t get_u32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

void put_u32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

bool read_whole(const std::string& path, std::string* bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bool ok = std::fseek(f, 0, SEEK_END) == 0;
  const long size = ok ? std::ftell(f) : -1;
  ok = ok && size >= 0 && size <= kMaxStoreBytes && std::fseek(f, 0, SEEK_SET) == 0;
  if (ok) {
    bytes->resize(std::size_t(size));
    ok = std::fread(bytes->data(), 1, bytes->size(), f) == bytes->size();
  }
  std::fclose(f);
  return ok;
}

// Every length is checked against the bytes that remain before it is used.
bool parse(const std::string& bytes, std::vector<Record>* records) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t rest = bytes.size();
  if (rest < kHeaderBytes || std::memcmp(p, kMagic, sizeof kMagic) != 0 ||
      get_u32(p + 8) != kVersion)
    return false;
  const std::uint32_t count = get_u32(p + 12);
  p += kHeaderBytes;
  rest -= kHeaderBytes;
  if (count > rest / kRecordHeadBytes) return false;
  records->clear();
  records->reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    if (rest < 8) return false;
    Record r;
    r.type = std::int32_t(get_u32(p));
    const std::uint32_t name_length = get_u32(p + 4);
    p += 8;
    rest -= 8;
    if (name_length > std::uint32_t(ZEP_KEYFILE_NAME_MAX) || name_length > rest) return false;
    r.name.assign(reinterpret_cast<const char*>(p), name_length);
    if (r.name.find('\0') != std::string::npos) return false;
    p += name_length;
    rest -= name_length;
    if (rest < 4) return false;
    const std::uint32_t data_length = get_u32(p);
    p += 4;
    rest -= 4;
    if (data_length > rest) return false;
    r.data.assign(reinterpret_cast<const char*>(p), data_length);
    p += data_length;
    rest -= data_length;
    records->push_back(std::move(r));
  }
  return rest == 0;
}

std::string serialise(const std::vector<Record>& records) {
  std::string out(kMagic, sizeof kMagic);
  put_u32(out, kVersion);
  put_u32(out, std::uint32_t(records.size()));
  for (const Record& r : records) {
    put_u32(out, std::uint32_t(r.type));
    put_u32(out, std::uint32_t(r.name.size()));
    out += r.name;
    put_u32(out, std::uint32_t(r.data.size()));
    out += r.data;
  }
  return out;
}

// The bytes go to a temporary file in the target's directory, are synced and closed with
// every step checked, and only then take the target's place.
bool write_atomically(const std::string& path, const std::string& bytes) {
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  std::FILE* out = ::fdopen(fd, "wb");
  if (!out) {
    ::close(fd);
    std::remove(temp.c_str());
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  ok = std::fflush(out) == 0 && ok;
  ok = ::fsync(fd) == 0 && ok;
  ok = std::fclose(out) == 0 && ok;
  ok = ok && ::chmod(temp.c_str(), 0644) == 0;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

// Writes that the test API asked to fail (a full disk where the host keeps the store).
int failing_writes = 0;

}  // namespace

namespace winlib_detail {
void Reset_Key_Files() {
  for (Store& s : stores) s = Store{};
  failing_writes = 0;
}
}  // namespace winlib_detail

void Winlib_Fail_KeyFile_Writes(int count) { failing_writes = count > 0 ? count : 0; }

int ZEPKeyFileOpen(const char* path) {
  if (!path || !*path) return -1;
  int handle = 0;
  while (handle < ZEP_KEYFILE_MAX_OPEN && stores[handle].contents) ++handle;
  if (handle == ZEP_KEYFILE_MAX_OPEN) return -1;
  const std::string file = slashes(path);
  const std::string identity = identity_of(file);
  Store& s = stores[handle];
  s.current = -1;
  s.position = 0;
  for (const Store& other : stores)
    if (other.contents && other.contents->identity == identity) {
      s.contents = other.contents;
      return handle;
    }
  std::vector<Record> records;
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0) {
    std::string bytes;
    if (!S_ISREG(st.st_mode) || !read_whole(file, &bytes) || !parse(bytes, &records)) return -1;
  } else if (!write_atomically(file, serialise(records))) {
    return -1;
  }
  s.contents = std::make_shared<Contents>(Contents{file, identity, std::move(records)});
  return handle;
}

int ZEPKeyFileClose(int handle) {
  if (!open_store(handle)) return -1;
  const int flushed = ZEPKeyFileFlush(handle);
  stores[handle] = Store{};
  return flushed;
}

int ZEPKeyFileSearch(int handle, int type, const char* name) {
  Store* s = open_store(handle);
  if (!s || !valid_name(name)) return -1;
  const int i = find(*s, type, name);
  if (i < 0) return -1;
  s->current = i;
  s->position = 0;
  return 0;
}

int ZEPKeyFileNew(int handle, int type, const char* name) {
  Store* s = open_store(handle);
  if (!s || !valid_name(name) || find(*s, type, name) >= 0) return -1;
  records_of(s).push_back(Record{type, name, {}});
  s->current = int(records_of(s).size()) - 1;
  s->position = 0;
  return 0;
}

int ZEPKeyFileRename(int handle, int type, const char* name, const char* new_name) {
  Store* s = open_store(handle);
  if (!s || !valid_name(name) || !valid_name(new_name)) return -1;
  const int i = find(*s, type, name);
  if (i < 0 || find(*s, type, new_name) >= 0) return -1;
  records_of(s)[i].name = new_name;
  return 0;
}

int ZEPKeyFileRead(int handle, void* buffer, int size) {
  Store* s = open_store(handle);
  if (!s || s->current < 0 || !buffer || size <= 0) return 0;
  const std::string& data = records_of(s)[s->current].data;
  const std::size_t n = std::min(std::size_t(size), data.size() - s->position);
  std::memcpy(buffer, data.data() + s->position, n);
  s->position += n;
  return int(n);
}

int ZEPKeyFileWrite(int handle, const void* buffer, int size) {
  Store* s = open_store(handle);
  if (!s || s->current < 0 || !buffer || size <= 0) return 0;
  if (failing_writes > 0) {
    --failing_writes;
    return 0;
  }
  std::string& data = records_of(s)[s->current].data;
  if (data.size() + std::size_t(size) > std::size_t(kMaxStoreBytes)) return 0;
  const std::size_t end = s->position + std::size_t(size);
  if (data.size() < end) data.resize(end);
  std::memcpy(data.data() + s->position, buffer, std::size_t(size));
  s->position = end;
  return size;
}

int ZEPKeyFileDelete(int handle, int type, const char* name) {
  Store* s = open_store(handle);
  if (!s || !valid_name(name)) return -1;
  const int i = find(*s, type, name);
  if (i < 0) return -1;
  records_of(s).erase(records_of(s).begin() + i);
  forget_current(s->contents.get());
  return 0;
}

int ZEPKeyFileFlush(int handle) {
  Store* s = open_store(handle);
  if (!s) return -1;
  return write_atomically(s->contents->path, serialise(records_of(s))) ? 0 : -1;
}

int ZEPKeyFileArchive(int handle, int type, const char* name, const char* path) {
  Store* s = open_store(handle);
  if (!s || !valid_name(name) || !path) return -1;
  std::string bytes;
  struct stat st {};
  const std::string file = slashes(path);
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !read_whole(file, &bytes))
    return -1;
  int i = find(*s, type, name);
  if (i < 0) {
    records_of(s).push_back(Record{type, name, {}});
    i = int(records_of(s).size()) - 1;
  }
  records_of(s)[i].data = std::move(bytes);
  s->current = i;
  s->position = 0;
  return ZEPKeyFileFlush(handle);
}

int ZEPKeyFileExtract(int handle, int type, const char* name, const char* path) {
  Store* s = open_store(handle);
  if (!s || !valid_name(name) || !path) return -1;
  const int i = find(*s, type, name);
  if (i < 0) return -1;
  return write_atomically(slashes(path), records_of(s)[i].data) ? 0 : -1;
}

int ZEPKeyFileName(int handle, int type, int index, char* buffer, int size) {
  Store* s = open_store(handle);
  if (!s || !buffer || size <= 0 || index < 0) return -1;
  for (const Record& r : records_of(s)) {
    if (r.type != type || index-- > 0) continue;
    const std::size_t n = std::min(r.name.size(), std::size_t(size - 1));
    std::memcpy(buffer, r.name.data(), n);
    buffer[n] = '\0';
    return 0;
  }
  return -1;
}
