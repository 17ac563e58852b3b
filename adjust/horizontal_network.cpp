#include "adjust/horizontal_network.h"

#include "adjust/network_listing.h"
#include "adjust/network_reader.h"
#include "adjust/network_results.h"

namespace trv {

bool SolveNetwork(const std::string& dataPath, Host& host, AdjustedNetwork& result) {
  Network& net = result.network;
  return ReadNetworkFile(dataPath, host, net) && WriteNetworkListing(net, host) &&
         AdjustNetwork(net, host, result.solution) &&
         WriteNetworkResults(net, result.solution, host);
}

}  // namespace trv
