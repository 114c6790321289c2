// Result layers and result files (see result_layers.h).
#include "feview/result_layers.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <istream>
#include <ostream>
#include <system_error>

#include "base/component_files.h"
#include "classlib/persist.h"
#include "feview/print_view_errors.h"
#include "geometry/persistence.h"
#include "geometry/text_forms.h"
#include "platform/winlib/environment.h"

THING_CLASS_DEFINE(FEViewLayerPart, FEViewPart)
THING_CLASS_DEFINE(FEViewLayerType, FEViewLayerPart)
THING_CLASS_DEFINE(FEViewLayerList, FEViewLayerPart)
THING_CLASS_DEFINE(FEViewLayer, FEViewPart)

FEViewLayer* Current_Result_Layer = nullptr;

namespace {

constexpr std::size_t kPathLimit = 200;        // wildcards, found files, definition entries
constexpr std::size_t kSearchLimit = 261;      // definition-file searches
constexpr int kDefinitionString = 200;         // prefix, keyword, patterns: 199 characters
constexpr int kNameString = 100;               // names: 99 characters
constexpr int kMaxDefinitionDepth = 32;        // nesting of sub-lists in a definition file
constexpr int kDisplayName = 50;

bool file_exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(Host_Path(path.c_str()), ec);
}

// Where the file-name part of a pattern begins: after its last separator, else after its
// first colon, else at its start.
std::size_t file_name_start(const std::string& pattern) {
  const std::size_t slash = pattern.find_last_of("\\/");
  if (slash != std::string::npos) return slash + 1;
  const std::size_t colon = pattern.find(':');
  return colon == std::string::npos ? 0 : colon + 1;
}

// The name made absolute; false when that fails or the result reaches the limit.
bool absolute_path(const std::string& name, std::size_t limit, std::string* out) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(Host_Path(name.c_str()), ec);
  if (ec) return false;
  *out = full.string();
  return out->size() < limit;
}

// Calls `found` with the absolute path of every file matching the pattern.
template <class Found>
void for_each_match(const std::string& pattern, std::size_t limit, Found found) {
  if (pattern.size() >= limit) return;
  const std::string directory = pattern.substr(0, file_name_start(pattern));
  DOSFindRecord record{};
  for (int rc = DOSFindFirstFile(pattern.c_str(), &record); rc == 0; rc = DOSFindNext(&record)) {
    std::string full;
    if (absolute_path(directory + record.name, limit, &full)) found(full);
  }
  DOSFindClose(&record);
}

int compare_numbers(const Geometric* a, const Geometric* b) {
  const int na = a->number();
  const int nb = b->number();
  return na < nb ? -1 : (na > nb ? 1 : 0);
}

int index_of(const GeoGroup* group, const Geometric* child) {
  for (int i = 0; i < group->childCount(); ++i)
    if (group->childAt(i) == child) return i;
  return -1;
}

template <class T>
T* as(Geometric* object) {
  if (!object || !object->isKindOf(&T::desc)) return nullptr;
  return static_cast<T*>(object->castTo(&T::desc));
}

template <class T>
const T* as(const Geometric* object) {
  return as<T>(const_cast<Geometric*>(object));
}

// A child of the group as a T; a child of another class raises the kind error and is
// skipped (null) when the handler returns.
template <class T>
T* child_as(const GeoGroup* group, int index) {
  Thing* cast = checkedCast(group->childAt(index), &T::desc);
  return cast ? static_cast<T*>(cast) : nullptr;
}

// The contributions of the enclosing lists from `object` upwards, outermost first.
std::string list_path(const Geometric* object, int flags) {
  std::string path;
  for (; object; object = object->owner()) {
    const FEViewLayerList* list = as<FEViewLayerList>(object);
    if (!list || list->listTypeName.empty()) continue;
    std::string part = list->listTypeName;
    const char* name = list->label();
    if ((flags & 1) && name && *name) part += std::string(" [") + name + "]";
    path = path.empty() ? part : part + ": " + path;
  }
  return path;
}

int copy_out(const std::string& text, char* buffer, int size) {
  const std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

}  // namespace

void raiseTempFileError(std::int32_t status) { raiseToolError(kPvwErrTempFile, status); }

// --- FEViewLayer ---

FEViewLayer::FEViewLayer(FEViewLayerType* type, const char* path, ResultStreamPos start,
                         std::streambuf* tempBuffer)
    : tempBuffer(tempBuffer) {
  if (path) this->path = path;
  FEViewObjectDesc::owner = type;
  open(type ? as<FEViewLayerList>(type->owner()) : nullptr, nullptr, start);
}

FEViewLayer::FEViewLayer(const char* path, const char* keyword, ResultStreamPos start,
                         std::streambuf* tempBuffer)
    : tempBuffer(tempBuffer) {
  if (path) this->path = path;
  open(nullptr, keyword, start);
}

FEViewLayer::FEViewLayer(std::istream& is) : FEViewPart(is) {
  dataPosition.offset = 0;
  tempPosition.offset = 0;
}

FEViewLayer::FEViewLayer(std::streambuf* sb) : FEViewPart(sb) {
  dataPosition.offset = 0;
  tempPosition.offset = 0;
}

void FEViewLayer::open(FEViewLayerList* list, const char* keyword, ResultStreamPos start) {
  if (path.empty() || !file_exists(path)) return;
  std::ifstream is(Host_Path(path.c_str()), std::ios::in | std::ios::binary);
  if (!is) return;
  if (start.offset > 0) is.seekg(start.offset);
  std::string word;
  unsigned long read = 0;
  is >> word >> read;
  if (is.fail()) {
    raiseReadError(kToolErrorContinue);
    return;
  }
  version = static_cast<std::uint32_t>(read);
  const bool accepted =
      list ? word == list->keyword && static_cast<std::uint32_t>(list->minVersion) <= version &&
                 version <= static_cast<std::uint32_t>(list->maxVersion)
           : !keyword || !*keyword || word == keyword;
  if (!accepted) {
    raiseVersionError(kToolErrorContinue);
    return;
  }
  Geometric* keep = FEViewObjectDesc::owner;
  FEViewPartDesc::operator=(FEViewPartDesc(is));
  FEViewObjectDesc::owner = keep;
  if (is.fail()) {
    raiseReadError(kToolErrorContinue);
    return;
  }
  dataPosition.offset = static_cast<std::int64_t>(is.tellg());
}

GEOMETRY_READER_FACTORIES(FEViewLayer)

void FEViewLayer::readText(std::istream& is) {
  FEViewPart::readText(is);
  forgetResultSet();
}

void FEViewLayer::readBinary(std::streambuf* sb) {
  FEViewPart::readBinary(sb);
  forgetResultSet();
}

void FEViewLayer::forgetResultSet() {
  path.clear();
  tempBuffer = nullptr;
  version = 0;
  dataPosition = ResultStreamPos{0, 0};
  tempPosition = ResultStreamPos{0, 0};
}

const FEViewLayerList* FEViewLayer::ownerList() const {
  const Geometric* type = owner();
  if (!as<FEViewLayerType>(type)) return nullptr;
  return as<FEViewLayerList>(type->owner());
}

const char* FEViewLayer::displayName() const {
  static char text[kDisplayName];
  const Geometric* type = owner();
  if (!as<FEViewLayerType>(type)) {
    std::snprintf(text, sizeof text, "%s", "?????");
    return text;
  }
  if (!type->labelText(text, kDisplayName)) text[0] = '\0';
  const std::size_t length = std::strlen(text);
  const int n = number();
  if (n > 0 && length <= 48)
    std::snprintf(text + length, sizeof text - length, " %d", n);
  return text;
}

LayerRef FEViewLayer::layerRef() {
  const Geometric* type = owner();
  return LayerRef{this, as<FEViewLayerType>(type) ? type->number() : -1};
}

void FEViewLayer::raiseOpenError(std::int32_t status) const {
  raiseToolError(kPvwErrFileOpen, status, displayName());
}

void FEViewLayer::raiseReadError(std::int32_t status) const {
  raiseToolError(kPvwErrRead, status, displayName());
}

void FEViewLayer::raiseVersionError(std::int32_t status) const {
  const FEViewLayerList* list = ownerList();
  const double shown = list ? list->maxVersion * 0.01 : 0.0;
  raiseToolError(kPvwErrVersion, status, displayName(), shown);
}

bool FEViewLayer::loadValues(Geometric* target) {
  return loadFromTemp(target) || loadFromFile(target);
}

bool FEViewLayer::loadFromTemp(Geometric* target) {
  if (!tempBuffer || !tempPosition.valid()) return false;
  const std::streampos at = tempBuffer->pubseekpos(tempPosition.offset, std::ios::in);
  if (at != std::streampos(-1)) {
    PersistStreamOk = 1;
    target->readValuesBinary(tempBuffer, layerRef());
    if (PersistStreamOk) return true;
  }
  raiseTempFileError(kToolErrorContinue);
  return false;
}

bool FEViewLayer::saveToTemp(Geometric* target) {
  if (!tempBuffer || tempPosition.valid()) return false;
  const std::streampos end = tempBuffer->pubseekoff(0, std::ios::end, std::ios::out);
  if (end != std::streampos(-1)) {
    tempPosition.offset = static_cast<std::int64_t>(end);
    PersistStreamOk = 1;
    target->storeValuesBinary(tempBuffer);
    if (PersistStreamOk) return true;
  }
  raiseTempFileError(kToolErrorContinue);
  return false;
}

bool FEViewLayer::loadFromFile(Geometric* target) {
  if (!isValid()) return false;
  std::ifstream is;
  if (file_exists(path)) is.open(Host_Path(path.c_str()), std::ios::in | std::ios::binary);
  if (!is.is_open()) {
    raiseOpenError(kToolErrorContinue);
    return false;
  }
  is.seekg(dataPosition.offset);
  if (!is.fail()) target->readValuesText(is, layerRef());
  if (is.fail()) {
    raiseReadError(kToolErrorContinue);
    return false;
  }
  return true;
}

bool FEViewLayer::openResultStream(std::ifstream& stream, int mode) const {
  if (!isValid() || !file_exists(path)) return false;
  stream.open(Host_Path(path.c_str()), std::ios::in | std::ios::binary);
  if (!stream.is_open()) return false;
  if (mode == 1) {
    std::string word;
    unsigned long read = 0;
    stream >> word >> read;
  } else {
    stream.seekg(dataPosition.offset);
  }
  return stream.good();
}

// --- FEViewLayerType ---

FEViewLayerType::FEViewLayerType(Geometric* owner, std::int32_t number, const char* name)
    : FEViewLayerPart(number, name) {
  FEViewObjectDesc::owner = owner;
}

FEViewLayerType::FEViewLayerType(FEViewLayerList* list, std::int32_t number, const char* name,
                                 const char* wildcard, std::streambuf* tempBuffer, bool multiSet)
    : FEViewLayerPart(number, name) {
  FEViewObjectDesc::owner = list;
  if (!wildcard || !*wildcard) return;
  this->wildcard = wildcard;
  const char* keyword = list ? list->keyword.c_str() : "";
  for_each_match(this->wildcard, kPathLimit, [&](const std::string& file) {
    if (multiSet)
      scanMultiSetFile(file.c_str(), tempBuffer, keyword);
    else
      addSingleSetFile(file.c_str(), tempBuffer);
  });
  sortChildren(compare_numbers);
}

void FEViewLayerType::addSingleSetFile(const char* path, std::streambuf* tempBuffer) {
  FEViewLayer* layer = new FEViewLayer(this, path, ResultStreamPos{0, 0}, tempBuffer);
  if (!layer->isValid() || !addChild(layer)) delete layer;
}

void FEViewLayerType::scanMultiSetFile(const char* path, std::streambuf* tempBuffer,
                                       const char* keyword) {
  if (!path || !keyword || !*keyword) return;
  const std::string host = Host_Path(path);
  std::ifstream is(host, std::ios::in | std::ios::binary);
  if (!is) return;
  const std::size_t keywordLength = std::strlen(keyword);
  bool lineStart = true;
  char line[100];
  for (;;) {
    const std::streamoff start = is.tellg();
    is.get(line, sizeof line);
    if (is.gcount() == 0) return;  // end of file, or an empty line
    const bool atStart = lineStart;
    const int next = is.get();
    lineStart = next == '\n';
    if (atStart && std::strncmp(line, keyword, keywordLength) == 0) {
      const std::streamoff resume =
          next == std::char_traits<char>::eof() ? std::streamoff(-1) : std::streamoff(is.tellg());
      is.close();
      FEViewLayer* layer = new FEViewLayer(this, path, ResultStreamPos{start, 0}, tempBuffer);
      if (!layer->isValid() || !addChild(layer)) {
        delete layer;
        return;
      }
      if (resume < 0) return;
      is.open(host, std::ios::in | std::ios::binary);
      if (!is) return;
      is.seekg(resume);
      if (!is) return;
    } else if (next == std::char_traits<char>::eof()) {
      return;
    }
  }
}

GEOMETRY_READER_FACTORIES(FEViewLayerType)

void FEViewLayerType::readText(std::istream& is) {
  FEViewPart::readText(is);
  wildcard.clear();
  currentIndex = 0;
}

void FEViewLayerType::readBinary(std::streambuf* sb) {
  FEViewPart::readBinary(sb);
  wildcard.clear();
  currentIndex = 0;
}

void FEViewLayerType::attachTempBuffer(std::streambuf* buffer) {
  for (int i = 0; i < childCount(); ++i) {
    if (FEViewLayer* layer = child_as<FEViewLayer>(this, i)) {
      layer->tempBuffer = buffer;
      layer->tempPosition = ResultStreamPos{};
    }
  }
}

FEViewLayer* FEViewLayerType::firstLoadedLayer() {
  for (int i = 0; i < childCount(); ++i) {
    FEViewLayer* layer = child_as<FEViewLayer>(this, i);
    if (layer && layer->isValid() && layer->number() >= 0) return layer;
  }
  return nullptr;
}

int FEViewLayerType::loadedLayerCount() {
  int count = 0;
  for (int i = 0; i < childCount(); ++i) {
    FEViewLayer* layer = child_as<FEViewLayer>(this, i);
    if (layer && layer->isValid() && layer->number() >= 0) ++count;
  }
  return count;
}

// --- FEViewLayerList ---

FEViewLayerList::FEViewLayerList(std::int32_t number, const char* typeName, const char* name,
                                 const char* prefix, const char* keyword,
                                 std::int32_t maxVersion, std::int32_t minVersion,
                                 std::streambuf* tempBuffer, LayerSwitch layerSwitch)
    : FEViewLayerPart(number, name),
      tempBuffer(tempBuffer),
      prefix(prefix ? prefix : ""),
      keyword(keyword ? keyword : ""),
      listTypeName(typeName ? typeName : ""),
      maxVersion(maxVersion),
      minVersion(minVersion),
      layerSwitch(layerSwitch) {
  if (layerSwitch) layerSwitch(nullptr, nullptr);
}

FEViewLayerList::FEViewLayerList(const FEViewLayerList& other)
    : FEViewLayerPart(other),
      tempBuffer(other.tempBuffer),
      prefix(other.prefix),
      keyword(other.keyword),
      listTypeName(other.listTypeName),
      maxVersion(other.maxVersion),
      minVersion(other.minVersion),
      layerSwitch(other.layerSwitch) {}

// The list's stored form is its descriptor and its definition, without the child list of a
// part: the layer types are made again from the definition.
FEViewLayerList::FEViewLayerList(std::istream& is) {
  FEViewPartDesc::operator=(FEViewPartDesc(is));
  readDefinition(is);
}

FEViewLayerList::FEViewLayerList(std::streambuf*) {}

FEViewLayerList::~FEViewLayerList() {
  if (layerSwitch) layerSwitch(currentLayer, nullptr);
}

void FEViewLayerList::readDefinition(std::istream& is) {
  char text[kDefinitionString];
  if (readGuillemetString(is, text, sizeof text)) prefix = text;
  if (readGuillemetString(is, text, sizeof text)) keyword = text;
  is >> maxVersion >> minVersion;
  std::int32_t count = 0;
  if (!(is >> count)) return;
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t number = 0;
    char name[kNameString];
    char pattern[kDefinitionString];
    if (!(is >> number) || !readGuillemetString(is, name, sizeof name) ||
        !readGuillemetString(is, pattern, sizeof pattern))
      return;
    if (prefix.empty()) continue;
    const std::string wildcard = prefix + pattern;
    if (wildcard.size() >= kPathLimit) continue;
    FEViewLayerType* type = new FEViewLayerType(this, number, name, wildcard.c_str(), nullptr,
                                                false);
    if (!addChild(type)) {
      delete type;
      return;
    }
  }
}

GEOMETRY_READER_FACTORIES(FEViewLayerList)

void FEViewLayerList::storeText(std::ostream& os) const {
  FEViewPartDesc::storeText(os);
  writeGuillemetString(os, prefix.c_str());
  writeGuillemetString(os, keyword.c_str());
  os << maxVersion << ' ' << minVersion << ' ' << 0 << '\n';
}

void FEViewLayerList::readText(std::istream& is) {
  deleteAllChildren();
  FEViewPartDesc::operator=(FEViewPartDesc(is));
  prefix.clear();
  keyword.clear();
  listTypeName.clear();
  maxVersion = minVersion = 0;
  currentLayer = nullptr;
  currentIndex = 0;
  readDefinition(is);
}

void FEViewLayerList::storeBinary(std::streambuf*) const {}

void FEViewLayerList::readBinary(std::streambuf*) {
  deleteAllChildren();
  FEViewPartDesc::operator=(FEViewPartDesc());
  prefix.clear();
  keyword.clear();
  listTypeName.clear();
  maxVersion = minVersion = 0;
  currentLayer = nullptr;
  currentIndex = 0;
}

const char* FEViewLayerList::typeName() const { return listTypeName.c_str(); }

char* FEViewLayerList::typeNameText(char* buffer, int length) const {
  if (!buffer || length <= 0) return nullptr;
  copy_out(listTypeName, buffer, length);
  return buffer;
}

void FEViewLayerList::attachTempBuffer(std::streambuf* buffer) {
  for (int i = 0; i < childCount(); ++i)
    if (FEViewLayerPart* part = child_as<FEViewLayerPart>(this, i)) part->attachTempBuffer(buffer);
}

FEViewLayer* FEViewLayerList::firstLoadedLayer() {
  for (int i = 0; i < childCount(); ++i) {
    FEViewLayerPart* part = child_as<FEViewLayerPart>(this, i);
    if (FEViewLayer* layer = part ? part->firstLoadedLayer() : nullptr) return layer;
  }
  return nullptr;
}

int FEViewLayerList::loadedLayerCount() {
  int count = 0;
  for (int i = 0; i < childCount(); ++i)
    if (FEViewLayerPart* part = child_as<FEViewLayerPart>(this, i))
      count += part->loadedLayerCount();
  return count;
}

FEViewLayerList* FEViewLayerList::addSubList(std::int32_t number, const char* typeName,
                                             const char* name, const char* prefix,
                                             LayerSwitch layerSwitch) {
  FEViewLayerList* list = new FEViewLayerList(
      number, typeName, name, prefix ? prefix : this->prefix.c_str(), keyword.c_str(),
      maxVersion, minVersion, tempBuffer, layerSwitch ? layerSwitch : this->layerSwitch);
  list->setOwner(this);
  if (!addChild(list)) {
    delete list;
    return nullptr;
  }
  return list;
}

FEViewLayerType* FEViewLayerList::addLayerType(std::int32_t number, const char* name,
                                               const char* pattern, bool multiSet) {
  if (!pattern || !*pattern || prefix.empty()) return nullptr;
  const std::string wildcard = prefix + pattern;
  if (wildcard.size() >= kPathLimit) return nullptr;
  FEViewLayerType* type =
      new FEViewLayerType(this, number, name, wildcard.c_str(), tempBuffer, multiSet);
  if (!addChild(type)) {
    delete type;
    return nullptr;
  }
  return type;
}

bool FEViewLayerList::loadDefinitions(const char* pattern) {
  if (!pattern || !*pattern || prefix.empty()) return false;
  const std::string search = prefix + pattern;
  if (search.size() >= kSearchLimit) return false;
  for_each_match(search, kSearchLimit, [&](const std::string& file) {
    if (!file_exists(file)) return;
    std::ifstream is(Host_Path(file.c_str()), std::ios::in | std::ios::binary);
    std::string word;
    long ignored = 0;
    is >> word >> ignored;
    if (is.good()) readEntries(is, 0);
  });
  return true;
}

bool FEViewLayerList::readEntries(std::istream& is, int depth) {
  for (;;) {
    std::int32_t kind = 0;
    std::int32_t number = 0;
    char first[kDefinitionString];
    if (!(is >> kind >> number) || !readGuillemetString(is, first, sizeof first)) return false;
    if (kind < 0) return true;
    if (kind == 0) {
      char second[kDefinitionString];
      if (!readGuillemetString(is, second, sizeof second)) return false;
      if (depth >= kMaxDefinitionDepth) return false;
      FEViewLayerList* list = addSubList(number, first, second, prefix.c_str(), layerSwitch);
      if (!list || !list->readEntries(is, depth + 1)) return false;
      continue;
    }
    FEViewLayerType* type = new FEViewLayerType(this, number, first);
    if (!addChild(type)) {
      delete type;
      return false;
    }
    for (;;) {
      std::int32_t marker = 0;
      char name[kDefinitionString];
      if (!(is >> marker) || !readGuillemetString(is, name, sizeof name)) return false;
      if (marker < 0) break;
      const std::string joined = prefix + name;
      std::string file;
      if (joined.size() >= kPathLimit || !absolute_path(joined, kPathLimit, &file)) continue;
      if (marker == 0)
        type->addSingleSetFile(file.c_str(), tempBuffer);
      else
        type->scanMultiSetFile(file.c_str(), tempBuffer, keyword.c_str());
    }
  }
}

FEViewLayer* FEViewLayerList::setCurrentLayer(FEViewLayer* layer) {
  FEViewLayer* previous = currentLayer;
  if (layer == previous) return previous;
  // The indices follow the layer that becomes current; only clearing it walks from the old.
  FEViewLayer* start = layer ? layer : previous;
  if (FEViewLayerType* type = start ? as<FEViewLayerType>(start->owner()) : nullptr) {
    const int index = index_of(type, start);
    if (index >= 0) type->currentIndex = index;
    Geometric* through = type;
    for (Geometric* up = type->owner(); up; through = up, up = up->owner()) {
      FEViewLayerList* list = as<FEViewLayerList>(up);
      if (!list) continue;
      list->currentLayer = layer;
      const int at = index_of(list, through);
      if (at >= 0) list->currentIndex = at;
    }
  }
  currentLayer = layer;
  if (layerSwitch) currentLayer = layerSwitch(previous, layer);
  return previous;
}

// --- result-set texts ---

int formatResultSetText(const Geometric* object, char* buffer, int size, int flags) {
  if (!buffer || size <= 0) return 0;
  if (!object) {
    buffer[0] = '\0';
    return 0;
  }
  std::string text = list_path(object->owner(), flags);
  const int number = object->number();
  if (number > 0) {
    const char* separator = text.empty() ? "" : ": ";
    const Geometric* type = object->owner();
    char label[kNameString];
    const char* name = as<FEViewLayerType>(type) ? type->labelText(label, sizeof label) : nullptr;
    if (name && *name)
      text += std::string(separator) + name + " " + std::to_string(number);
    else
      text += std::string(separator) + "Ergebnissatz " + std::to_string(number);
  }
  return copy_out(text, buffer, size);
}

int formatListPathText(const Geometric* object, char* buffer, int size, int flags) {
  if (!buffer || size <= 0) return 0;
  return copy_out(object ? list_path(object, flags) : std::string(), buffer, size);
}

int currentResultSetText(char* buffer, int size) {
  return formatResultSetText(Current_Result_Layer, buffer, size, 1);
}
