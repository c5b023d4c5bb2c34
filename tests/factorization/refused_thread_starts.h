#pragma once

namespace quorbel::testing {

// While one lives, every pthread_create of the process fails with EAGAIN,
// as it does when the system has no room for another thread.
class RefusedThreadStarts {
 public:
  RefusedThreadStarts();
  ~RefusedThreadStarts();
  RefusedThreadStarts(const RefusedThreadStarts&) = delete;
  RefusedThreadStarts& operator=(const RefusedThreadStarts&) = delete;
};

}  // namespace quorbel::testing
