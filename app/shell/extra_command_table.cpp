#include "app/shell/command_table.h"

namespace trv::app {

namespace {

// Computations beyond the classic menus, in menus of their own.
const MenuCommand kExtraMenuCommands[] = {
    {0, CommandKind::Menu, "Field &Networks", "", 90,
     "Adjust networks of field observations as the instrument records them.", ""},
    {1, CommandKind::File, "&Adjust field observations...", "", 90,
     "Least squares adjustment of a field-observation file: direction sets, slope distances "
     "with zenith angles, free networks.",
     kFieldNetworkHandler},
    {1, CommandKind::File, "Adjust 3D &control survey...", "", 91,
     "Adjustment of a field file with a FRAME record in 3D: GNSS vectors with total station "
     "and leveling observations, on the ellipsoid with geoid heights or in a local frame.",
     kControlSurveyHandler},
    {1, CommandKind::Menu, "&Import field data", "", 92,
     "Read field data other programs wrote into a field file, and open it.", ""},
    {2, CommandKind::File, "&GNSS vectors (GVX)...", "", 93,
     "GNSS vectors with their covariances from an NGS GNSS Vector Exchange file.",
     kImportGvxHandler},
    {2, CommandKind::File, "&Total station survey (LandXML)...", "", 94,
     "Instrument set-ups and raw observations of LandXML 1.2 survey data.", kImportLandXmlHandler},
    {2, CommandKind::File, "Total station raw data (G&SI)...", "", 95,
     "Direction sets and slope distances from a GSI-8 or GSI-16 raw data file.", kImportGsiHandler},
    {2, CommandKind::File, "GNU Gama &network...", "", 96,
     "A network prepared for GNU Gama (its XML input).", kImportGamaHandler},
};

// The field file (.fld) is none of the shared filter list's kinds: "all files".
const FileCommandSettings kExtraFileCommands[] = {
    {kFieldNetworkHandler, " Field Observation Network Adjustment ", DefaultName::CurrentFile, "",
     12, 90, true},
    {kControlSurveyHandler, " 3D Control Survey Adjustment ", DefaultName::CurrentFile, "", 12,
     91, true},
    {kImportGvxHandler, " Import GNSS Vectors (GVX) ", DefaultName::Unchanged, "", 12, 93, true},
    {kImportLandXmlHandler, " Import LandXML Survey ", DefaultName::Unchanged, "", 12, 94, true},
    {kImportGsiHandler, " Import GSI Raw Data ", DefaultName::Unchanged, "", 12, 95, true},
    {kImportGamaHandler, " Import GNU Gama Network ", DefaultName::Unchanged, "", 12, 96, true},
};

}  // namespace

std::span<const MenuCommand> ExtraMenuCommands() { return kExtraMenuCommands; }
std::span<const FileCommandSettings> ExtraFileCommands() { return kExtraFileCommands; }

}  // namespace trv::app
