#pragma once
// Orthometric heights to a leveling height difference ("Conversion from
// Orthometric Heights to Leveling Differences"): the difference that spirit
// leveling between two bench marks should show, from their orthometric
// heights H (metres) and observed surface gravity g (mGal).
//
// Method: each height becomes a geopotential number with Helmert's mean
// gravity along the plumb line, C = H (g + 0.0424e-6 H) (g in units of
// 1e6 mGal, so C is in "metres" times that gravity), and the difference of
// the two numbers is divided by the mean of the two surface gravities:
// dH = 2 (C2 - C1) / (g1 + g2). Helmert's reduction (0.0424 mGal per metre,
// a standard crust density) is good to a few millimetres per kilometre of
// height in ordinary terrain.
//
// Fields, read in this order: H1, G1, H2, G2. Gravity must be positive.
// Results "Conversion from Orhtometric Heights to Leveling Height Differences"
// (the caption surveyors know, spelling and all).

#include "core/computation/dialog_computation.h"

namespace trv {

const DialogComputation& HeightToLeveling();

}  // namespace trv
