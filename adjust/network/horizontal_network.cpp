#include "adjust/network/horizontal_network.h"

#include "adjust/network/network_listing.h"
#include "adjust/network/network_reader.h"
#include "adjust/network/network_results.h"
#include "adjust/network/network_statistics.h"
#include "core/io/run_outputs.h"

namespace trv {

bool SolveNetwork(const std::string& dataPath, Host& host, AdjustedNetwork& result,
                  StatisticsSection statistics) {
  Network& net = result.network;
  if (!ReadNetworkFile(dataPath, host, net)) return false;
  // The passes write the report one after the other; the run puts it in
  // place only when the run succeeds (core/io/run_outputs.h), so a solution
  // that fails after the listing leaves the previous report as it was.
  if (!WriteNetworkListing(net, host) || !AdjustNetwork(net, host, result.solution) ||
      !WriteNetworkResults(net, result.solution, host))
    return false;
  if (statistics == StatisticsSection::Appended &&
      !WriteNetworkStatistics(net, result.solution, host))
    return false;
  // A report that says the solution may be bad is the run's result, though
  // the run fails.
  if (const std::string warning = NonConvergenceWarning(result.solution); !warning.empty())
    host.outputs().keepWritten(warning);
  return true;
}

}  // namespace trv
