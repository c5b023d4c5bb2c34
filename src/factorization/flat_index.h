#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace quorbel {

// A map from nonzero 64-bit keys to 32-bit values in one array, by open
// addressing with linear probing: no allocation for each key, as the
// sieve's few hundred keys a number would otherwise make. The table
// doubles when half full.
class FlatIndex {
 public:
  explicit FlatIndex(std::size_t expected) : slots_(SlotsFor(expected)) {}

  // The value kept for key, and whether it was new: a new key keeps value.
  std::pair<std::uint32_t, bool> Insert(std::uint64_t key, std::uint32_t value) {
    if (2 * (count_ + 1) > slots_.size()) Grow();
    Slot& slot = Find(key);
    if (slot.key == key) return {slot.value, false};
    slot = {key, value};
    ++count_;
    return {value, true};
  }

 private:
  struct Slot {
    std::uint64_t key = 0;  // 0 for an empty slot
    std::uint32_t value = 0;
  };

  static std::size_t SlotsFor(std::size_t expected) {
    std::size_t slots = 16;
    while (slots < 2 * expected) slots *= 2;
    return slots;
  }

  // The slot that holds key, or the empty slot where it would go.
  Slot& Find(std::uint64_t key) {
    const std::size_t mask = slots_.size() - 1;
    // Fibonacci hashing spreads keys that differ only in their high bits.
    std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
    while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & mask;
    return slots_[i];
  }

  void Grow() {
    std::vector<Slot> old(2 * slots_.size());
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.key != 0) Find(slot.key) = slot;
    }
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

}  // namespace quorbel
