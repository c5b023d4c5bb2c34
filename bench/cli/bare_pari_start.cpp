// A bare PARI process, the start-up benchmark's reference: starts PARI as the
// program does when a number needs it, factors the number given and prints
// its factorization.
#include <pari/pari.h>

int main(int argc, char* argv[]) {
  if (argc != 2) return 2;
  pari_init_opts(std::size_t{8} << 20, 0, INIT_DFTm | INIT_noINTGMPm | INIT_noIMTm);
  pari_printf("%Ps\n", factorint(strtoi(argv[1]), 0));
  pari_close();
  return 0;
}
