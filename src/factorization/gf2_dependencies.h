#pragma once

#include <cstdint>
#include <vector>

namespace quorbel {

// Rows of bits over GF(2), each `columns` bits long, packed in 64-bit words,
// the lowest column first.
class BitRows {
 public:
  BitRows(int rows, int columns);

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  void Flip(int row, int column);

  // Sets of rows whose sum is zero, each given by its row numbers, as many
  // independent ones as elimination leaves (at least Rows() - Columns()).
  std::vector<std::vector<int>> ZeroSums() const;

 private:
  int rows_;
  int columns_;
  int wordsPerRow_;
  std::vector<std::uint64_t> bits_;
};

}  // namespace quorbel
