#pragma once
// The photogrammetric chain on the desktop: "Interior Orientation" (the focal
// length and the number of fiducials, then the measured and the fiducial
// file), "Exterior Orientation" (the photo file, the control file and the
// report's name) and "Space Intersection" (the left and right photo files and
// the report's name). Each shows its report after a successful run.

#include <functional>
#include <string>

#include "app/dialogs/form/entry_form.h"
#include "app/dialogs/form/form_description.h"
#include "core/host/host.h"

namespace trv::app {

// "Interior Orientation": the texts "Focal" (153.742) and "Count" (8).
FormDescription InteriorOrientationDescription();

// The command: the dialog until its entries are numbers (nothing more when
// cancelled), the two open dialogs, the computation and showReport. The
// file dialogs start at and leave `fileName` (the current file name).
void RunInteriorOrientationCommand(EntryForm& form, Host& host, std::string& fileName,
                                   const std::function<void(const std::string&)>& showReport);

void RunSpaceResectionCommand(Host& host, const std::function<void(const std::string&)>& showReport);
// The space intersection offers "Save points as..." for the ground points
// before its report opens.
void RunSpaceIntersectionCommand(Host& host,
                                 const std::function<void(const std::string&)>& showReport);

}  // namespace trv::app
