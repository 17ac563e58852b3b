/*
 * Tests how RunProjectionCommand turns a zone choice into the application state. Each test builds
 * a CommandRun, whose zone chooser hands out answers from a queue front to back and records the
 * (entry, zone) pair it was preset with. The test then checks the datum, state and zone indices
 * left in AppState, and how often the computation dialog opened. An empty queue answers nothing,
 * which the command takes as a cancel: it clears the state and zone indices and opens no dialog.
 */
#include <gtest/gtest.h>

#include "geodesy/projection/projection_commands.h"
#include "geodesy/projection/zone_catalog.h"
#include "tests/support/scripted_host.h"

namespace trv {
namespace {

using test::ScriptedHost;
using Choice = std::optional<std::pair<int, int>>;

// The zone dialog answers from a script and records what it was preset with;
// the computation dialog is closed at once, so only the command's own rules run.
struct CommandRun {
  ScriptedHost host;
  AppState state;
  std::deque<Choice> choices;
  std::vector<std::pair<int, int>> presets;
  // Counts the calls that reach the computation dialog. The dialog always answers nothing, so each
  // run shows it at most once.
  int dialogsShown = 0;

  void command(ProjectionCommand c) {
    PlaneCommandUi ui;
    ui.dialog = [this](const PlaneDialogFields&) -> std::optional<PlaneDialogFields> {
      ++dialogsShown;
      return std::nullopt;
    };
    RunProjectionCommand(host, state, c, [this](int entry, int zone) {
      presets.emplace_back(entry, zone);
      // The front answer is read before it is popped. Once the script is used up, every further
      // call yields nothing.
      Choice next = choices.empty() ? std::nullopt : choices.front();
      if (!choices.empty()) choices.pop_front();
      return next;
    }, ui);
  }
};

TEST(ProjectionCommands, DatumFollowsTheCommandAndTheChosenEntry) {
  struct Case {
    const char* what;
    ProjectionCommand command;
    Choice choice;
    int datumAfter;
  };
  // The datum follows the entry chosen, not only the command. A state-plane entry gives 0 even
  // under a UTM command, UTM forward gives 1, and UTM inverse leaves the prior 7 in place.
  const Case cases[] = {
      {"state plane", ProjectionCommand::StatePlaneForward, std::pair{42, 1}, 0},
      {"state plane inverse", ProjectionCommand::StatePlaneInverse, std::pair{0, 0}, 0},
      {"UTM forward", ProjectionCommand::UtmForward, std::pair{kUtmEntry, 16}, 1},
      {"UTM inverse keeps the datum", ProjectionCommand::UtmInverse, std::pair{kUtmEntry, 16}, 7},
      {"UTM command, state plane zone", ProjectionCommand::UtmInverse, std::pair{0, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CommandRun run;
    // Presets the datum to 7 so a datum that is kept can be told apart from one the command
    // writes.
    run.state.datumIndex = 7;
    run.choices = {c.choice};
    run.command(c.command);
    EXPECT_EQ(run.state.datumIndex, c.datumAfter);
    // Every case has a choice, so the dereference always has a value to read.
    EXPECT_EQ(run.state.stateIndex, c.choice->first);
    EXPECT_EQ(run.state.zoneIndex, c.choice->second);
    EXPECT_EQ(run.dialogsShown, 1);
  }
}

TEST(ProjectionCommands, StatePlaneAfterUtmPresetsNothingAndCancelClearsTheZone) {
  CommandRun run;
  run.state.stateIndex = kUtmEntry;
  run.state.zoneIndex = 16;
  run.state.datumIndex = 1;
  run.command(ProjectionCommand::StatePlaneForward);
  // A preceding UTM selection is not offered to the state-plane chooser, which is preset with -1
  // for both entry and zone.
  EXPECT_EQ(run.presets, (std::vector<std::pair<int, int>>{{-1, -1}}));
  EXPECT_EQ(run.state.stateIndex, -1);
  EXPECT_EQ(run.state.zoneIndex, -1);
  EXPECT_EQ(run.state.datumIndex, 1);
  EXPECT_EQ(run.dialogsShown, 0);

  CommandRun utm;
  utm.state.zoneIndex = 3;
  utm.command(ProjectionCommand::UtmForward);
  // The UTM command presets kUtmEntry together with the stored zone 3, even though stateIndex was
  // never set.
  EXPECT_EQ(utm.presets, (std::vector<std::pair<int, int>>{{kUtmEntry, 3}}));
}

TEST(ProjectionCommands, UnchosenZoneIsAskedForUnlessTheEntryHasOnlyOne) {
  CommandRun run;
  run.state.stateIndex = run.state.zoneIndex = -1;  // a first run
  // The first answer names an entry with five zones but no zone, so the command reports and asks
  // again, preset with that answer. The second answer names an entry with one zone, whose zone -1
  // becomes 0 without asking.
  run.choices = {std::pair{42, -1}, std::pair{6, -1}};  // Texas, then Connecticut
  run.command(ProjectionCommand::StatePlaneForward);
  // Exactly one message: the second answer needs no zone question.
  EXPECT_EQ(run.host.messages, std::vector<std::string>{"Please select a zone."});
  EXPECT_EQ(run.presets, (std::vector<std::pair<int, int>>{{-1, -1}, {42, -1}}));
  EXPECT_EQ(run.state.stateIndex, 6);
  EXPECT_EQ(run.state.zoneIndex, 0);
}

}  // namespace
}  // namespace trv
