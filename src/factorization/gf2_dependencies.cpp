#include "factorization/gf2_dependencies.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>

namespace quorbel {

namespace {

int Words(int bits) { return (bits + 63) / 64; }

bool Bit(const std::uint64_t* words, int bit) { return ((words[bit / 64] >> (bit % 64)) & 1) != 0; }

// A column is heavy when more than one row in this many holds its bit.
constexpr int kHeavyColumn = 8;

// Two words in one vector register, where the processor has them.
using WordPair = std::uint64_t __attribute__((vector_size(16)));

}  // namespace

BitRows::BitRows(int rows, int columns)
    : rows_(rows),
      columns_(columns),
      wordsPerRow_(Words(columns)),
      bits_(static_cast<std::size_t>(rows) * Words(columns), 0) {}

void BitRows::Flip(int row, int column) {
  bits_[static_cast<std::size_t>(row) * wordsPerRow_ + column / 64] ^= std::uint64_t{1} << (column % 64);
}

// A row alone in its column is in no zero sum, nor is a row left alone
// once such rows are dropped: drops them all first, which shrinks the
// elimination after (sieve relations have many). The one row of a column
// of weight 1 is the XOR of the indices of the rows in it. The rows kept
// are then eliminated column by column, each with a record of the rows it
// is the sum of: a row whose columns all clear is a zero sum, and there
// is one for each row that finds no pivot.
std::vector<std::vector<int>> BitRows::ZeroSums() const {
  std::vector<int> weights(columns_, 0);
  std::vector<int> rowXor(columns_, 0);
  auto row = [&](int r) { return &bits_[static_cast<std::size_t>(r) * wordsPerRow_]; };
  auto forEachColumn = [&](int r, auto&& visit) {
    const std::uint64_t* words = row(r);
    for (int w = 0; w < wordsPerRow_; ++w) {
      for (std::uint64_t word = words[w]; word != 0; word &= word - 1) visit(64 * w + std::countr_zero(word));
    }
  };
  for (int r = 0; r < rows_; ++r) {
    forEachColumn(r, [&](int c) {
      ++weights[c];
      rowXor[c] ^= r;
    });
  }
  std::vector<bool> dropped(rows_, false);
  std::vector<int> lone;
  for (int c = 0; c < columns_; ++c) {
    if (weights[c] == 1) lone.push_back(c);
  }
  while (!lone.empty()) {
    const int c = lone.back();
    lone.pop_back();
    if (weights[c] != 1) continue;  // emptied since it was found
    const int r = rowXor[c];
    dropped[r] = true;
    forEachColumn(r, [&](int other) {
      rowXor[other] ^= r;
      if (--weights[other] == 1) lone.push_back(other);
    });
  }
  // The kept rows, each its columns' words then the words of the set of
  // kept rows it is the sum of. The columns are renumbered from the
  // lightest up: the light ones are eliminated first, while few lines hold
  // their bits, which keeps the lines light for longer.
  std::vector<int> kept;
  for (int r = 0; r < rows_; ++r) {
    if (!dropped[r]) kept.push_back(r);
  }
  std::vector<int> order;
  for (int c = 0; c < columns_; ++c) {
    if (weights[c] != 0) order.push_back(c);
  }
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return weights[a] < weights[b]; });
  std::vector<int> renumbered(columns_, 0);
  for (int k = 0; k < static_cast<int>(order.size()); ++k) renumbered[order[k]] = k;
  const int columns = static_cast<int>(order.size());
  const int count = static_cast<int>(kept.size());
  const int columnWords = Words(columns);
  const int historyWords = Words(count);
  // Lines of whole pairs of words, which the elimination takes at once.
  const int stride = (columnWords + historyWords + 1) & ~1;
  std::vector<WordPair> pairs(static_cast<std::size_t>(count) * stride / 2, WordPair{0, 0});
  auto line = [&](int k) { return reinterpret_cast<std::uint64_t*>(&pairs[static_cast<std::size_t>(k) * stride / 2]); };
  for (int k = 0; k < count; ++k) {
    std::uint64_t* words = line(k);
    forEachColumn(kept[k], [&](int c) { words[renumbered[c] / 64] |= std::uint64_t{1} << (renumbered[c] % 64); });
    words[columnWords + k / 64] |= std::uint64_t{1} << (k % 64);
  }
  // Lines from `unused` on have found no pivot yet; columns below the one
  // at hand are clear in all of them, so their words are skipped.
  int unused = 0;
  for (int c = 0; c < columns && unused < count; ++c) {
    int found = unused;
    while (found < count && !Bit(line(found), c)) ++found;
    if (found == count) continue;
    if (found != unused) std::swap_ranges(line(found), line(found) + stride, line(unused));
    const WordPair* pivot = &pairs[static_cast<std::size_t>(unused) * stride / 2];
    ++unused;
    // A light column's bit is in few lines, and a branch on it is well
    // predicted; a heavy one's is a coin toss, where masked XORs cost less
    // than the mispredicted branches.
    if (weights[order[c]] * kHeavyColumn < count) {
      for (int k = unused; k < count; ++k) {
        if (!Bit(line(k), c)) continue;
        WordPair* other = &pairs[static_cast<std::size_t>(k) * stride / 2];
        for (int w = c / 128; w < stride / 2; ++w) other[w] ^= pivot[w];
      }
    } else {
      for (int k = unused; k < count; ++k) {
        const std::uint64_t bit = (line(k)[c / 64] >> (c % 64)) & 1;
        const WordPair mask = WordPair{0, 0} - WordPair{bit, bit};
        WordPair* other = &pairs[static_cast<std::size_t>(k) * stride / 2];
        for (int w = c / 128; w < stride / 2; ++w) other[w] ^= pivot[w] & mask;
      }
    }
  }
  std::vector<std::vector<int>> sums;
  sums.reserve(count - unused);
  for (int k = unused; k < count; ++k) {
    std::vector<int> members;
    members.reserve(count);
    for (int w = 0; w < historyWords; ++w) {
      for (std::uint64_t word = line(k)[columnWords + w]; word != 0; word &= word - 1) {
        members.push_back(kept[64 * w + std::countr_zero(word)]);
      }
    }
    sums.push_back(std::move(members));
  }
  return sums;
}

}  // namespace quorbel
