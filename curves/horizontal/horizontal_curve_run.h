#pragma once
// One use of the horizontal curve command: its boxes read in order (the first
// bad one shows its message and names itself), then the staking notes, the
// ".CRD" and the ".DXF" written beside the report the user names.
//
// Boxes by name. Check boxes and options read "1" for ticked; a radio group
// reads one of its keywords (the first when empty):
//   TITLE; IBOX ID IM IS (intersection angle), RBOX R, DBOX DD DM DS (degree
//   of curvature; not read when RBOX is ticked), LBOX L; DEFINITION arc|chord;
//   DIRECTION right|left; UNITS english|metric; INTERVAL; ORIGIN pi|pc;
//   STATION; METHOD incremental|total; OFFSETS OFFSET (parallel curves at
//   that distance); SPIRAL SPIRALLENGTH (equal transition spirals at both
//   ends); COORDINATES X Y AZD AZM AZS (the back tangent's azimuth, PC to
//   PI); DXF; CRD.

#include <optional>
#include <string>
#include <vector>

#include "core/computation/dialog_computation.h"
#include "core/host/host.h"
#include "core/io/run_files.h"
#include "core/text/dialog_fields.h"
#include "curves/horizontal/horizontal_curve_notes.h"

namespace trv {

// The boxes in reading order with what each accepts (the station interval
// with the row cap of the notes), their names, the radio groups among them,
// and the dialog's presets (I and R ticked, X = Y = 10000.00, azimuth 0).
const std::vector<FieldDomain>& HorizontalCurveFields();
const std::vector<std::string>& HorizontalCurveFieldNames();
const std::vector<ChoiceField>& HorizontalCurveChoices();
void FillHorizontalCurveDefaults(FieldTexts& texts);

struct HorizontalCurveReading {
  std::optional<HorizontalCurveJob> job;  // nothing when a box failed
  std::string failedField;                // the box to correct
  // Check boxes the reading switched off (DXF and CRD asked for without
  // coordinates), to be unticked so that their message is shown once.
  std::vector<std::string> switchedOff;
};

// Reads the boxes; a bad one shows its messages through the host.
HorizontalCurveReading ReadHorizontalCurve(const FieldTexts& texts, Host& host);

// Shown when the ".CRD", the ".DXF" (or another file of the points) is asked
// for without coordinates.
inline constexpr const char* kCurvePointFilesNeedCoordinates =
    "You can only create a coordinate or ACAD dxf file if coordinate computations is selected.";

// The ".CRD" and ".DXF" names that go with a report.
std::string CurveCoordinateFileName(const std::string& reportPath);
std::string CurveExchangeFileName(const std::string& reportPath);

// The report and the files the job asks for.
RunFiles HorizontalCurveRunFiles(const HorizontalCurveJob& job, const std::string& reportPath);

// Writes the report and the files the job asks for. Refuses (with its
// message, before anything is created) a report name that is one of the other
// files; shows "Error in writing ..." when a file cannot be written. points,
// when given, receives the points of the coordinate file (none without
// coordinates).
bool WriteHorizontalCurve(const HorizontalCurveJob& job, const std::string& reportPath, Host& host,
                          std::vector<CurveFilePoint>* points = nullptr);

// The staking-notes file dialog's set-up.
FileRequest HorizontalCurveReportRequest();

}  // namespace trv
