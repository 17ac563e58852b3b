/*
 * Reads traverse data for the tests in two ways. ReadInputText splits a string into lines and
 * hands them, with a Reader built on the same ScriptedHost, to ReadTraverseInput, so the messages
 * it shows collect in that host. BalanceFile reads a file from the test data directory, parses it
 * and solves it, returning nullopt at the first step that fails.
 */
#pragma once
// Reads and balances a traverse data file for the tests.

#include <optional>
#include <string>

#include "core/io/text_file.h"
#include "core/text/reader.h"
#include "tests/support/scripted_host.h"
#include "traverse/traverse_input.h"
#include "traverse/traverse_solution.h"

namespace trv::test {

inline const std::string kTraverseData = TRIVANTA_TEST_DATA;

struct Balanced {
  TraverseInput in;
  TraverseSolution solution;
};

inline std::optional<TraverseInput> ReadInputText(ScriptedHost& host, const std::string& text,
                                                  TraverseKind kind) {
  // Splitting on '\n' alone: "a\n\nb\n" gives "a", "" and "b", with no empty line after the final
  // newline, because start then equals the text's size.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  Reader reader(host);
  return ReadTraverseInput(lines, kind, reader, host);
}

inline std::optional<Balanced> BalanceFile(const std::string& name, TraverseKind kind) {
  ScriptedHost host;
  const TextFile file = ReadTextFile(kTraverseData + "/" + name);
  if (!file.ok()) return std::nullopt;
  Reader reader(host);
  auto in = ReadTraverseInput(file.lines, kind, reader, host);
  if (!in) return std::nullopt;
  // Solving runs only on input that parsed, and the pair is returned together so tests can check
  // both the input and the result.
  auto solution = SolveTraverse(*in);
  if (!solution) return std::nullopt;
  return Balanced{*in, *solution};
}

}  // namespace trv::test
