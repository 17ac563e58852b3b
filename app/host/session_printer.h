#pragma once
// One printer for the whole session: the printer, paper and orientation
// chosen in any print dialog (documents, the report viewer, the results
// window, plots) are offered again by the next one.

class QPrinter;

namespace trv::app {

// Made on first use; released with the application object.
QPrinter& SessionPrinter();

}  // namespace trv::app
