// Replay of the fuzz targets: every seed of a target's corpus and every fixture it names,
// whole, cut at several places and with a few bytes changed (a fixed seed, so a failure
// repeats), is read by the target under the sanitizers of the test build. A target passes
// when no run crashes, leaks or trips a sanitizer; each seed's runs must also end quickly.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "fuzz/targets/targets.h"
#include "support/files.h"

namespace {

constexpr int kCuts = 6;
constexpr int kChanged = 10;
// Bytes the formats give a meaning, tried more often than others.
constexpr char kMeaningful[] = {'\n', '\r', ' ', '#', '-', '0', '1', '9', '.', 'e',
                                '\xAE', '\xAF', '\xCE', '\x01', '\0', '\xFF'};

std::vector<std::string> seeds_of(const FuzzTarget& target) {
  std::vector<std::string> paths;
  const std::filesystem::path corpus = std::filesystem::path(TARNO_FUZZ_CORPUS) / target.name;
  if (std::filesystem::is_directory(corpus))
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
      if (entry.is_regular_file()) paths.push_back(entry.path().string());
  for (const std::string& fixture : target.fixtures) {
    const std::size_t slash = fixture.find('/');
    paths.push_back(Fixture_Path(fixture.substr(0, slash), fixture.substr(slash + 1)));
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The seed, cuts of it, and copies with one to eight bytes changed.
std::vector<std::string> variants_of(const std::string& seed, std::mt19937* rng) {
  std::vector<std::string> out = {seed};
  if (seed.empty()) return out;
  std::uniform_int_distribution<std::size_t> at(0, seed.size() - 1);
  for (int k = 0; k < kCuts; ++k) out.push_back(seed.substr(0, at(*rng)));
  for (int k = 0; k < kChanged; ++k) {
    std::string changed = seed;
    for (int n = 0; n <= k % 8; ++n) {
      const unsigned pick = (*rng)();
      changed[at(*rng)] = (pick & 1) ? kMeaningful[(pick >> 1) % sizeof kMeaningful]
                                     : static_cast<char>(pick >> 8);
    }
    out.push_back(std::move(changed));
  }
  return out;
}

TEST(FuzzReplay, EverySeedAndItsVariantsReadWithoutFault) {
  std::mt19937 rng(20261216);
  for (const FuzzTarget& target : Fuzz_Targets()) {
    SCOPED_TRACE(target.name);
    const std::vector<std::string> seeds = seeds_of(target);
    EXPECT_FALSE(seeds.empty()) << "a target without seeds replays nothing";
    for (const std::string& path : seeds) {
      SCOPED_TRACE(path);
      const std::string seed = Read_File_Bytes(path);
      ASSERT_FALSE(seed.empty()) << "seed missing or empty";
      const auto start = std::chrono::steady_clock::now();
      for (const std::string& bytes : variants_of(seed, &rng)) target.run(bytes);
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      EXPECT_LT(seconds, 20.0) << "the runs of one seed must end quickly";
    }
  }
}

}  // namespace
