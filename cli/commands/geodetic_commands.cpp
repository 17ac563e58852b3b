// trivanta-cli geodetic-forward / geodetic-inverse / radii / distance-reduction
// / azimuth-reduction / height-to-leveling: the geodetic dialog computations,
// their fields given as NAME=VALUE.

#include "cli/field_command.h"
#include "geodesy/geodetic/distance_reduction.h"
#include "geodesy/geodetic/geodetic_azimuth_reduction.h"
#include "geodesy/geodetic/geodetic_forward.h"
#include "geodesy/geodetic/geodetic_inverse.h"
#include "geodesy/geodetic/height_to_leveling.h"
#include "geodesy/geodetic/radii.h"

namespace trv::cli {
namespace {

constexpr const char* kStationHelp =
    "\nStations: StaGroup=geodetic (default) takes LatND LatNM LatNS with NSN=N|S\n"
    "(default N), LonND LonNM LonNS with EWN=E|W (default W) and the ellipsoid\n"
    "height HN; StaGroup=rectangular takes geocentric XN YN ZN. Units=meters\n"
    "(default), survey-feet or si-feet for every length typed and printed.\n";

const FieldCommand geodeticForward{
    GeodeticForward(), "geodetic-forward",
    "Second station from a first station and an observation, on the ellipsoid",
    std::string("Usage: trivanta-cli geodetic-forward [FIELDS] [--datum NAME] [--output FILE]\n\n"
                "Computes the second station from the first station (N = 1) and one\n"
                "observation, chosen by ObsGroup: local (Obs1..3 = dn de du), geocentric\n"
                "(dx dy dz), ellipsoidal (Obs1 = distance S, azimuth AzD AzM AzS, Obs3 = dh)\n"
                "or mark-to-mark (default; Obs1 = chord s, azimuth, Obs3 = dh). Prints both\n"
                "stations, the distances, azimuths and differences.\n") +
        kStationHelp};

const FieldCommand geodeticInverse{
    GeodeticInverseComputation(), "geodetic-inverse",
    "Distances, azimuths and differences between two stations on the ellipsoid",
    std::string("Usage: trivanta-cli geodetic-inverse [FIELDS] [--datum NAME] [--output FILE]\n\n"
                "Prints the ellipsoidal and mark-to-mark distances, the forward and back\n"
                "azimuths and the geocentric and local differences between station 1 and\n"
                "station 2.\n") +
        kStationHelp};

const FieldCommand radii{
    Radii(), "radii", "Radii of curvature at a latitude (and in an azimuth)",
    "Usage: trivanta-cli radii LatD=D [LatM=M LatS=S] [AzD=D AzM=M AzS=S] [--datum NAME]\n\n"
    "Prints the radius of curvature in the prime vertical and in the meridian at\n"
    "the latitude (a \"-\" before the degrees for the south) and, when an azimuth\n"
    "is given, the radius of the normal section in that azimuth.\n"};

const FieldCommand distanceReduction{
    DistanceReduction(), "distance-reduction",
    "Slope distance reduced to the ellipsoid",
    "Usage: trivanta-cli distance-reduction S=SLOPE LatD=.. AzD=.. H1=.. HI=.. \\\n"
    "         (H2=.. HR=.. | Method=zenith Z1D=.. Z2D=..) [--datum NAME]\n\n"
    "Reduces the slope distance S measured from station 1 (ellipsoid height H1,\n"
    "instrument HI) in the azimuth to the geodetic distance: by the ellipsoid\n"
    "heights of station 2 (H2) and its reflector (HR), or by the zenith angles at\n"
    "station 1 and, when observed, at station 2 (Z2 = 0: none).\n"};

const FieldCommand azimuthReduction{
    GeodeticAzimuthReduction(), "azimuth-reduction",
    "Observed azimuth and zenith angle reduced to geodetic ones",
    "Usage: trivanta-cli azimuth-reduction Eta=.. Xi=.. H2=.. S=.. LatD=.. AzD=.. ZD=..\n\n"
    "Reduces an astronomic azimuth and zenith angle with the deflection of the\n"
    "vertical (Xi north, Eta east, in seconds: astronomic minus geodetic), the\n"
    "target's height H2 and the distance S (metres) to the geodetic ones.\n"};

const FieldCommand heightToLeveling{
    HeightToLeveling(), "height-to-leveling",
    "Orthometric heights and gravity to a leveling height difference",
    "Usage: trivanta-cli height-to-leveling H1=.. G1=.. H2=.. G2=..\n\n"
    "Prints the height difference that leveling from station 1 to station 2\n"
    "should give, from their orthometric heights (metres) and gravity (mGal).\n"};

}  // namespace
}  // namespace trv::cli
