#include "primality/seeded_random_source.h"

namespace quorbel {

float SeededRandomSource::Next() {
  constexpr float kUnit = 1.0f / (1 << 24);
  return static_cast<float>(engine_() >> 40) * kUnit;
}

}  // namespace quorbel
