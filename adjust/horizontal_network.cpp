#include "adjust/horizontal_network.h"

#include "adjust/network_listing.h"
#include "adjust/network_reader.h"
#include "adjust/network_results.h"
#include "adjust/network_statistics.h"

namespace trv {

bool SolveNetwork(const std::string& dataPath, Host& host, AdjustedNetwork& result,
                  StatisticsSection statistics) {
  Network& net = result.network;
  return ReadNetworkFile(dataPath, host, net) && WriteNetworkListing(net, host) &&
         AdjustNetwork(net, host, result.solution) &&
         WriteNetworkResults(net, result.solution, host) &&
         (statistics == StatisticsSection::Omitted ||
          WriteNetworkStatistics(net, result.solution, host));
}

}  // namespace trv
