#pragma once
// The results that follow the input listing in a horizontal network report:
// adjusted stations with their error ellipses, adjusted observations with
// residuals and standard deviations, S0 and the outcome of the iteration.

#include "adjust/network/network.h"
#include "adjust/network/network_solver.h"
#include "core/host/host.h"

namespace trv {

// The report's warning of a solution that did not settle, without its
// indent ("Divergence - Possible bad solution!"); empty when it converged.
std::string NetworkWarning(const NetworkSolution& solution);

// Appends the results to net.reportName. Fails after "Error in writing to output file.".
bool WriteNetworkResults(const Network& net, const NetworkSolution& solution, Host& host);

}  // namespace trv
