// Zero sums of bit rows: every set found sums to zero, and there are as many
// independent sets as the rows' rank leaves.
#include "factorization/gf2_dependencies.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace quorbel {
namespace {

using Bits = std::vector<std::vector<bool>>;  // rows of columns

// The rank over GF(2) of the rows, by plain elimination on bools.
int Rank(Bits rows) {
  int rank = 0;
  const std::size_t columns = rows.empty() ? 0 : rows[0].size();
  for (std::size_t c = 0; c < columns && rank < static_cast<int>(rows.size()); ++c) {
    std::size_t pivot = rank;
    while (pivot < rows.size() && !rows[pivot][c]) ++pivot;
    if (pivot == rows.size()) continue;
    std::swap(rows[pivot], rows[rank]);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (r == static_cast<std::size_t>(rank) || !rows[r][c]) continue;
      for (std::size_t k = 0; k < columns; ++k) rows[r][k] = rows[r][k] != rows[rank][k];
    }
    ++rank;
  }
  return rank;
}

void ExpectZeroSums(const Bits& rows) {
  const int count = static_cast<int>(rows.size());
  const int columns = static_cast<int>(rows[0].size());
  BitRows matrix(count, columns);
  for (int r = 0; r < count; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (rows[r][c]) matrix.Flip(r, c);
    }
  }
  const std::vector<std::vector<int>> sums = matrix.ZeroSums();
  ASSERT_EQ(static_cast<int>(sums.size()), count - Rank(rows));
  Bits asRows;  // each sum as a set of rows, to check that they are independent
  for (const std::vector<int>& members : sums) {
    ASSERT_FALSE(members.empty());
    std::vector<bool> total(columns, false);
    std::vector<bool> chosen(count, false);
    for (const int r : members) {
      ASSERT_FALSE(chosen[r]) << "row " << r << " taken twice";
      chosen[r] = true;
      for (int c = 0; c < columns; ++c) total[c] = total[c] != rows[r][c];
    }
    EXPECT_EQ(total, std::vector<bool>(columns, false));
    asRows.push_back(chosen);
  }
  if (!asRows.empty()) {
    EXPECT_EQ(Rank(asRows), static_cast<int>(sums.size()));
  }
}

TEST(ZeroSums, OfRandomRowsOfEveryShape) {
  std::mt19937_64 random(7);
  struct Shape {
    int rows, columns, percentSet;
  };
  // More rows than columns as the sieve has them, square, fewer rows, sparse
  // and dense, and sizes across the 64-bit word boundaries.
  const Shape shapes[] = {{10, 4, 50},   {65, 63, 50},   {64, 64, 50}, {30, 50, 50},
                          {150, 130, 8}, {200, 170, 30}, {129, 1, 50}, {3, 200, 2}};
  for (const Shape& shape : shapes) {
    for (int trial = 0; trial < 5; ++trial) {
      Bits rows(shape.rows, std::vector<bool>(shape.columns));
      for (auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) row[c] = static_cast<int>(random() % 100) < shape.percentSet;
      }
      SCOPED_TRACE(testing::Message() << shape.rows << " x " << shape.columns << " trial " << trial);
      ExpectZeroSums(rows);
    }
  }
}

TEST(ZeroSums, OfRepeatedAndEmptyRows) {
  Bits rows(6, std::vector<bool>(5, false));
  rows[0][1] = rows[0][3] = true;
  rows[2] = rows[0];  // a repeat: rows 0 and 2 sum to zero
  rows[3][4] = true;  // rows 1 and 5 stay empty: each is a sum alone
  rows[4][0] = rows[4][4] = true;
  ExpectZeroSums(rows);
}

TEST(ZeroSums, OfRowsLeftAloneInTurn) {
  // Row 0 is alone in column 0; without it row 1 is alone in column 1, and
  // so on down the chain, which is in no sum. Rows 5 and 6 are equal and
  // share column 4 with the chain's end: their sum is the one zero sum.
  Bits rows(7, std::vector<bool>(8, false));
  for (int r = 0; r < 5; ++r) rows[r][r] = rows[r][r + 1] = true;
  rows[5][4] = rows[5][6] = rows[5][7] = true;
  rows[6] = rows[5];
  ExpectZeroSums(rows);
}

}  // namespace
}  // namespace quorbel
