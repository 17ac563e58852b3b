#pragma once
// The field file's 3D mode: a FRAME record selects it (the plane mode's
// records are read as in field_reader.h, modelled in 3D). Records:
//
//   UNITS METRES|FEET|USFEET DEGREES|GONS   before FRAME; lengths in
//                             metres, international or US survey feet
//                             (converted to metres when read)
//   FRAME GEODETIC [datum]    ellipsoid of the datum list (default WGS 84)
//   FRAME LOCAL               local engineering frame (x, y, height), sphere
//                             of 6,371 km about its origin
//   ZONE name                 UTM ("33N") or State Plane zone for GRID points
//                             and the report's grid coordinates
//   GEOID grid                PROJ-readable geoid grid (egm96_15.gtx, a path)
//   COORDINATES GEODETIC|GEOCENTRIC|GRID|LOCAL [ELLIPSOIDAL|ORTHOMETRIC]
//                             how the POINT lines below give positions
//   TITLE, REFRACTION k, DATUM name ...   as in the plane mode
//   INSTRUMENT ... HI s       the plane mode's keys, and the standard
//                             deviation of a measured instrument, target or
//                             antenna height
//   VECTORS SCALE f CENTRING s    GNSS covariances times f (variances), and
//                             a centring sigma added at each end
//   POINT name c1 c2 c3 [FIX=ENH] [N=undulation] [XI=s] [ETA=s]
//                             [SD=s | SDE=s SDN=s SDH=s]
//   COVARIANCE xx xy xz yy yz zz   after a POINT: its position observed with
//                             this covariance (geocentric; x, y, h in a local frame)
//   SET at [HI=h] / DIR to direction [HT=h] [SD=s] / [COVARIANCE c11 c12 ...] / END
//                             COVARIANCE: the directions' covariance, upper
//                             triangle by rows, seconds^2 (mgon^2 with GONS)
//   SLOPE from to s zenith [HI=] [HT=] [SD=] [SDZ=]
//   SDIST from to s [HI=] [HT=] [SD=]      slope distance alone
//   ZENITH from to zenith [HI=] [HT=] [SD=] zenith angle alone
//   DIST from to d [HI=] [HT=] [SD=]        horizontal, in from's horizon
//   ANGLE back at fore angle [SD=]          read as a set of two directions
//   AZIMUTH from to azimuth [SD=]
//   HDIFF from to dH [SD=]                  leveled: orthometric heights
//   GNSS from to dX dY dZ [xx xy xz yy yz zz | sX sY sZ] [HI=] [HT=]
//   DELTA from to dE dN dU [xx xy xz yy yz zz | sE sN sU] [HI=] [HT=]
// An observation's value "*" marks it as planned (pre-analysis). Deflections
// XI= and ETA= are in arc seconds (mgon with GONS). A fault stops the reading
// with "Line N of the field file: ...".

#include <string>
#include <vector>

#include "adjust/control/control_network.h"
#include "core/host/host.h"

namespace trv {

// True when the lines hold a FRAME record: the file is a 3D control survey.
bool IsControlSurvey(const std::vector<std::string>& lines);

// Reads the lines; false after the message of the first fault.
bool ParseControlNetwork(const std::vector<std::string>& lines, Host& host, ControlNetwork& net);

// Opens, checks the run's files (the report ".RPT" beside it), and parses.
bool ReadControlNetwork(const std::string& dataPath, Host& host, ControlNetwork& net);

}  // namespace trv
