#pragma once
// The main window's clock, as the user sees it at any scale: the bevel whole
// inside the status panel and clear of the window's edge, its right and
// bottom border lines drawn, and the time as far from the right border as
// the date from the left. An empty answer when it is so, else what is wrong.

#include <QString>

namespace trv::app {
class FrameForm;
}

namespace trv::test {

QString ClockPanelFaults(app::FrameForm& frame);

}  // namespace trv::test
