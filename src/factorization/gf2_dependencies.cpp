#include "factorization/gf2_dependencies.h"

#include <algorithm>

namespace quorbel {

namespace {

int Words(int bits) { return (bits + 63) / 64; }

bool Bit(const std::uint64_t* words, int bit) { return ((words[bit / 64] >> (bit % 64)) & 1) != 0; }

}  // namespace

BitRows::BitRows(int rows, int columns)
    : rows_(rows),
      columns_(columns),
      wordsPerRow_(Words(rows)),
      bits_(static_cast<std::size_t>(columns) * Words(rows), 0) {}

// Kept by column: bit `row` of column `column`'s words.
void BitRows::Flip(int row, int column) {
  bits_[static_cast<std::size_t>(column) * wordsPerRow_ + row / 64] ^= std::uint64_t{1} << (row % 64);
}

// Brings the transpose (a line per column, a bit per row) to reduced
// echelon form. Each row without a pivot is free: it and the pivot rows
// whose lines hold its bit sum to zero, one independent sum per free row.
std::vector<std::vector<int>> BitRows::ZeroSums() const {
  std::vector<std::uint64_t> lines = bits_;
  auto line = [&](int c) { return &lines[static_cast<std::size_t>(c) * wordsPerRow_]; };
  std::vector<int> pivotRows;  // the pivot row of line k, for the first lines
  std::vector<bool> isPivot(rows_, false);
  int rank = 0;
  for (int row = 0; row < rows_ && rank < columns_; ++row) {
    int found = rank;
    while (found < columns_ && !Bit(line(found), row)) ++found;
    if (found == columns_) continue;
    if (found != rank) std::swap_ranges(line(found), line(found) + wordsPerRow_, line(rank));
    const std::uint64_t* pivot = line(rank);
    // Masked rather than branched on: whether a line holds the bit is a
    // coin toss, and mispredicted branches cost more than the idle XORs.
    for (int c = 0; c < columns_; ++c) {
      std::uint64_t* other = line(c);
      const std::uint64_t mask = std::uint64_t{0} - ((other[row / 64] >> (row % 64)) & (c != rank ? 1 : 0));
      for (int w = 0; w < wordsPerRow_; ++w) other[w] ^= pivot[w] & mask;
    }
    pivotRows.push_back(row);
    isPivot[row] = true;
    ++rank;
  }
  std::vector<std::vector<int>> sums;
  for (int row = 0; row < rows_; ++row) {
    if (isPivot[row]) continue;
    std::vector<int> members{row};
    for (int k = 0; k < rank; ++k) {
      if (Bit(line(k), row)) members.push_back(pivotRows[k]);
    }
    sums.push_back(std::move(members));
  }
  return sums;
}

}  // namespace quorbel
