#include "factorization/gf2_dependencies.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace quorbel {

namespace {

int Words(int bits) { return (bits + 63) / 64; }

bool Bit(const std::uint64_t* words, int bit) { return ((words[bit / 64] >> (bit % 64)) & 1) != 0; }

// A row alone in its column's line is in no zero sum, nor is a row left
// alone once such rows are dropped: drops them all, clearing their bits,
// and tells which rows it dropped. Sieve relations have many such rows,
// and each one dropped shrinks the elimination after.
std::vector<bool> DropLoneRows(std::vector<std::uint64_t>& lines, int rows, int columns, int wordsPerRow) {
  std::vector<bool> dropped(rows, false);
  std::vector<int> weights(columns);
  auto line = [&](int c) { return &lines[static_cast<std::size_t>(c) * wordsPerRow]; };
  for (int c = 0; c < columns; ++c) {
    for (int w = 0; w < wordsPerRow; ++w) weights[c] += std::popcount(line(c)[w]);
  }
  for (bool changed = true; changed;) {
    changed = false;
    for (int c = 0; c < columns; ++c) {
      if (weights[c] != 1) continue;
      int row = 0;
      while (line(c)[row / 64] == 0) row += 64;
      row += std::countr_zero(line(c)[row / 64]);
      dropped[row] = true;
      for (int other = 0; other < columns; ++other) {
        std::uint64_t& word = line(other)[row / 64];
        if (Bit(&word - row / 64, row)) {
          word ^= std::uint64_t{1} << (row % 64);
          --weights[other];
        }
      }
      changed = true;
    }
  }
  return dropped;
}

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

// Drops the lone rows, then brings the transpose's lines that still hold
// bits (a line per column, a bit per row) to reduced echelon form. Each
// row left without a pivot is free: it and the pivot rows whose lines hold
// its bit sum to zero, one independent sum per free row.
std::vector<std::vector<int>> BitRows::ZeroSums() const {
  std::vector<std::uint64_t> all = bits_;
  const std::vector<bool> dropped = DropLoneRows(all, rows_, columns_, wordsPerRow_);
  std::vector<std::uint64_t> lines;
  for (int c = 0; c < columns_; ++c) {
    const auto from = all.begin() + static_cast<std::ptrdiff_t>(c) * wordsPerRow_;
    if (std::any_of(from, from + wordsPerRow_, [](std::uint64_t word) { return word != 0; })) {
      lines.insert(lines.end(), from, from + wordsPerRow_);
    }
  }
  const int columns = static_cast<int>(lines.size()) / wordsPerRow_;
  auto line = [&](int c) { return &lines[static_cast<std::size_t>(c) * wordsPerRow_]; };
  std::vector<int> pivotRows;  // the pivot row of line k, for the first lines
  std::vector<bool> isPivot(rows_, false);
  int rank = 0;
  for (int row = 0; row < rows_ && rank < columns; ++row) {
    int found = rank;
    while (found < columns && !Bit(line(found), row)) ++found;
    if (found == columns) continue;
    if (found != rank) std::swap_ranges(line(found), line(found) + wordsPerRow_, line(rank));
    const std::uint64_t* pivot = line(rank);
    // Masked rather than branched on: whether a line holds the bit is a
    // coin toss, and mispredicted branches cost more than the idle XORs.
    for (int c = 0; c < columns; ++c) {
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
    if (isPivot[row] || dropped[row]) continue;
    std::vector<int> members{row};
    for (int k = 0; k < rank; ++k) {
      if (Bit(line(k), row)) members.push_back(pivotRows[k]);
    }
    sums.push_back(std::move(members));
  }
  return sums;
}

}  // namespace quorbel
