#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_command.h"

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  return trv::cli::RunCli(words, std::cout, std::cerr, trv::cli::LocaleEncoding());
}
