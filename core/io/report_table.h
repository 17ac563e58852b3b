#pragma once
// The rows of a long report table (a line per station or per observation of a
// large network) formatted on both processors: the rows go in blocks, each
// block's two halves formatted at the same time, the second half on a thread
// of its own, then written in order. The text is exactly that of writing
// row(0), row(1), ... one line at a time. row is called from two threads at
// once, so it must only read (the network, the solution) and return its line;
// an exception it throws reaches the caller.

#include <cstddef>
#include <functional>
#include <string>

#include "core/io/report_writer.h"

namespace trv {

void WriteTableRows(ReportWriter& out, std::size_t count,
                    const std::function<std::string(std::size_t)>& row);

}  // namespace trv
