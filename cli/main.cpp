#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "core/io/interrupt_cleanup.h"

int main(int argc, char** argv) {
  // An interrupted run leaves no staged file behind, and its targets as they were.
  trv::RemoveStagedFilesOnInterrupt();
  std::vector<std::string> words(argv + 1, argv + argc);
  return trv::cli::RunCli(words, std::cout, std::cerr, trv::cli::LocaleEncoding());
}
