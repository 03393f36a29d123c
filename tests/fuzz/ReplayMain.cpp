// Replays fuzz inputs without libFuzzer: every file named on the command line, then (with
// --mutations N) N deterministic mutations of each one — bytes flipped, cut, doubled, spliced —
// so a plain g++ build still shakes every loader on every test run. Built with clang's
// -fsanitize=fuzzer (HUSH_LIBFUZZER) the same targets run under the real fuzzer instead.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Mutate(const Bytes& seed, std::mt19937& rng) {
  Bytes b = seed;
  auto pick = [&](size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng) : 0; };
  int edits = 1 + static_cast<int>(pick(4));
  for (int e = 0; e < edits; ++e) {
    switch (pick(6)) {
      case 0:  // flip a bit
        if (!b.empty()) b[pick(b.size())] ^= static_cast<uint8_t>(1u << pick(8));
        break;
      case 1:  // cut the tail (a torn write)
        b.resize(pick(b.size() + 1));
        break;
      case 2:  // a structural character somewhere
        if (!b.empty()) b[pick(b.size())] = static_cast<uint8_t>("{}[]\",:0-.e\n "[pick(13)]);
        break;
      case 3: {  // duplicate a run
        if (b.empty()) break;
        size_t at = pick(b.size()), len = 1 + pick(std::min<size_t>(64, b.size() - at));
        Bytes run(b.begin() + at, b.begin() + at + len);
        b.insert(b.begin() + pick(b.size() + 1), run.begin(), run.end());
        break;
      }
      case 4:  // drop a run
        if (!b.empty()) {
          size_t at = pick(b.size()), len = 1 + pick(std::min<size_t>(64, b.size() - at));
          b.erase(b.begin() + at, b.begin() + at + len);
        }
        break;
      default:  // a huge or negative number
        if (!b.empty()) {
          const std::string n = pick(2) ? "99999999999999999999" : "-2147483649";
          size_t at = pick(b.size());
          b.insert(b.begin() + at, n.begin(), n.end());
        }
        break;
    }
  }
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  int mutations = 0;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--mutations" && i + 1 < argc) mutations = std::atoi(argv[++i]);
    else files.push_back(arg);
  }
  std::mt19937 rng(20261223);
  long runs = 0;
  for (const std::string& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "fuzz replay: cannot read seed %s\n", file.c_str());
      return 1;
    }
    Bytes seed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(seed.data(), seed.size());
    ++runs;
    for (int m = 0; m < mutations; ++m) {
      Bytes b = Mutate(seed, rng);
      LLVMFuzzerTestOneInput(b.data(), b.size());
      ++runs;
    }
  }
  std::printf("%ld passed, 0 failed\n", runs);
  return 0;
}
