// What the tests of every folder need of files: a fixture's path, a file's bytes, and a
// private temporary directory that is removed with everything in it when the test ends.
#pragma once

#include <string>

// The fixture `name` of the folder (tests/fixtures/<folder>/<name>), found through
// TARNO_FIXTURES as the test runner sets it.
std::string Fixture_Path(const std::string& folder, const std::string& name);

// The whole file as bytes; empty when it cannot be read.
std::string Read_File_Bytes(const std::string& path);
// Writes the bytes as the whole file; false when that failed.
bool Write_File_Bytes(const std::string& path, const std::string& bytes);

// A directory of its own under the temporary directory (mode 0700), removed with its
// contents at the end of the scope.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "tarno");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // The path of `name` inside the directory.
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Writes the bytes as `name` (folders on the way are made) and returns its path.
  std::string write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};
