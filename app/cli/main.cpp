#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "cli/cli_app.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Large texts (the RTF files, several megabytes) are mapped on their own and handed back when
  // freed; left to adjust itself, the allocator would keep each freed one for the next.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  return dc::cli::RunCli(argc, argv, std::cout, std::cerr);
}
