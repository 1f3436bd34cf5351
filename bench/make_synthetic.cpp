// Writes the synthetic dictionary of the benchmarks to a file, for whole-
// program timings: make_synthetic OUT.txt
#include <fstream>
#include <iostream>

#include "bench/synthetic_dictionary.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_synthetic OUT.txt\n";
    return 2;
  }
  const darvelo::SyntheticDictionary d = darvelo::MakeSyntheticDictionary();
  std::ofstream(argv[1], std::ios::binary) << d.text;
  return 0;
}
