#include "core/io/report_table.h"

#include <algorithm>
#include <future>

namespace trv {

namespace {

// Below this many rows a second thread costs more than it saves; a block
// bounds the text held in memory (a few MiB) on networks of a million stations.
constexpr std::size_t kParallelRows = 2048;
constexpr std::size_t kBlockRows = 65536;

std::string JoinedRows(std::size_t from, std::size_t to,
                       const std::function<std::string(std::size_t)>& row) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) {
    text += row(i);
    text += "\r\n";
  }
  return text;
}

}  // namespace

void WriteTableRows(ReportWriter& out, std::size_t count,
                    const std::function<std::string(std::size_t)>& row) {
  if (count < kParallelRows) {
    out.write(JoinedRows(0, count, row));
    return;
  }
  for (std::size_t from = 0; from < count; from += kBlockRows) {
    const std::size_t to = std::min(count, from + kBlockRows);
    const std::size_t middle = from + (to - from) / 2;
    auto secondHalf = std::async(std::launch::async, JoinedRows, middle, to, std::cref(row));
    out.write(JoinedRows(from, middle, row));
    out.write(secondHalf.get());
  }
}

}  // namespace trv
