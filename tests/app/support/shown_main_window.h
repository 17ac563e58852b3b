#pragma once
// A main window for tests, started and shown: its program folder holds a
// coefficient file (so the start says nothing), its host is scripted, and the
// about box stays away.

#include <memory>

#include "app/shell/frame_form.h"
#include "tests/support/scripted_host.h"
#include "tests/support/test_files.h"

namespace trv::test {

struct ShownMainWindow {
  TempDir programDir;
  ScriptedHost host;
  AppState state;
  std::unique_ptr<app::FrameForm> frame;

  ShownMainWindow();
};

}  // namespace trv::test
