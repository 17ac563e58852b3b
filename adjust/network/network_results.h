#pragma once
// The results that follow the input listing in a horizontal network report:
// adjusted stations with their error ellipses, adjusted observations with
// residuals and standard deviations, S0 and the outcome of the iteration.

#include "adjust/network/network.h"
#include "adjust/network/network_solver.h"
#include "core/host/host.h"

namespace trv {

// Appends the results to net.reportName. Fails after "Error in writing to output file.".
bool WriteNetworkResults(const Network& net, const NetworkSolution& solution, Host& host);

// The report's last line without its leading blanks when the iteration did
// not converge ("Divergence - Possible bad solution!"); empty when it did.
std::string NonConvergenceWarning(const NetworkSolution& solution);

}  // namespace trv
