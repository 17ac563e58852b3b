#pragma once
// Normal equations of large networks: N kept sparse (only the couplings that
// observations create), factorised by sparse Cholesky P N P' = L L' after a
// fill-reducing ordering (approximate minimum degree), and Q = N^-1 known only
// on the pattern of L: the sparse inverse subset of Takahashi's recurrences.
// That subset holds every 2x2 block of a station and every pair of unknowns
// that share an observation, which is all the statistics need. Memory grows
// with the fill of L, never with the square of the number of unknowns.

#include <cstddef>
#include <memory>

#include "adjust/normal_system.h"

namespace trv {

std::unique_ptr<NormalSystem> MakeSparseNormalSystem(std::size_t unknowns);

}  // namespace trv
