// A library planted where the program must not look for its modules: as it
// loads, it creates the file named by QUORBEL_PLANTED_MARK.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

__attribute__((constructor)) static void MarkLoaded() {
  const char* mark = std::getenv("QUORBEL_PLANTED_MARK");
  if (mark == nullptr) return;
  const int file = open(mark, O_CREAT | O_WRONLY, 0600);
  if (file >= 0) close(file);
}
