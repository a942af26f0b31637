// The program entry, the message loop and the scene machine.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/el_draw.h"
#include "framework/el_input.h"
#include "framework/el_system.h"
#include "game/game_state.h"
#include "game/scene.h"
#include "platform/window_system.h"
#include "support/headless_game.h"

namespace {

class MainLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::FreshHost();
    testing_support::OpenGameWindow();
    elSystem::Framework.appActive = 1;
    ScreenTransition = ScreenTransitionRecord{};
  }
};

TEST_F(MainLoopTest, EnteredFlagSurvivesPassesWithoutADueFrame) {
  SceneState = SceneStateRecord{SceneId::Stage1, SceneId::Stage1, 0};
  ChangeScene(SceneId::Stage2, kWipeStage1ToStage2);
  EXPECT_EQ(SceneState.previousScene, SceneId::None);
  // Passes with no due frame: the start rule raises the flag and nothing lowers it.
  ASSERT_TRUE(RunMessageLoopPass());
  EXPECT_EQ(SceneState.sceneEntered, 1);
  const int granted = plat::headless::GrantedFrames();
  ASSERT_EQ(granted, 0);
  // The first granted frame of the new scene sees the flag; the end of that pass lowers it.
  while (plat::headless::GrantedFrames() == granted) {
    EXPECT_EQ(SceneState.sceneEntered, 1);
    ASSERT_TRUE(RunMessageLoopPass());
  }
  EXPECT_EQ(SceneState.sceneEntered, 0);
  EXPECT_EQ(SceneState.previousScene, SceneId::Stage2);
}

TEST_F(MainLoopTest, ScenesWithoutAFunctionNeverAskTheFrameGate) {
  for (int id : {0, 4, 6, 7, 8, 9}) {
    SceneState = SceneStateRecord{id, id, 0};
    const std::int64_t before = elSystem::FrameClock.now;
    plat::headless::AdvanceClock(100000000);
    for (int pass = 0; pass < 5; ++pass) ASSERT_TRUE(RunMessageLoopPass());
    EXPECT_EQ(elSystem::FrameClock.now, before) << "scene " << id;
    EXPECT_EQ(plat::headless::GrantedFrames(), 0);
  }
}

TEST_F(MainLoopTest, APassThatHandlesAMessageRunsNoFrame) {
  SceneState = SceneStateRecord{SceneId::Stage1, SceneId::Stage1, 0};
  plat::headless::AdvanceClock(50000000);  // a frame is due
  plat::headless::PostInput(plat::WM_KEYDOWN, 'Q', 0);
  ASSERT_TRUE(RunMessageLoopPass());
  EXPECT_EQ(plat::headless::GrantedFrames(), 0);
  ASSERT_TRUE(RunMessageLoopPass());
  EXPECT_EQ(plat::headless::GrantedFrames(), 1);
}

TEST_F(MainLoopTest, InactiveProgramRunsNoFrames) {
  SceneState = SceneStateRecord{SceneId::Stage1, SceneId::Stage1, 0};
  elSystem::Framework.appActive = 0;
  plat::headless::ScheduleMessage(3, plat::WM_ACTIVATEAPP, 1, 0);
  ASSERT_TRUE(RunMessageLoopPass());  // waits; the host lets the time before the activation pass
  EXPECT_EQ(plat::headless::GrantedFrames(), 0);
  ASSERT_TRUE(RunMessageLoopPass());  // the activation
  EXPECT_EQ(elSystem::Framework.appActive, 1);
  while (plat::headless::GrantedFrames() == 0) ASSERT_TRUE(RunMessageLoopPass());
  EXPECT_NEAR(elSystem::FrameClock.frameTime, 0.05f, 0.002f);  // the whole inactive time
}

// The quit stops taking raise requests before anything else: a start asking meanwhile is not kept
// waiting while the cursor, the font, the sound and the display are freed.
TEST(ProgramTest, QuitEndsTheLoopWithZero) {
  testing_support::FreshHost();
  plat::headless::ScheduleKey(5, plat::VK_ESCAPE, true);
  EXPECT_EQ(testing_support::RunGame(100), 0);
  EXPECT_EQ(plat::headless::FinishedFrames(), 5);
  EXPECT_EQ(elSystem::Framework.shutdownDone, 1);
  const plat::headless::RaiseRequestsStop stop = plat::headless::RaiseRequestsStopped();
  EXPECT_TRUE(stop.stopped) << "the quit went on taking raise requests";
  EXPECT_TRUE(stop.cursorConfined) << "raise requests were taken after the cursor was freed";
  EXPECT_TRUE(stop.audioOutputOpen) << "raise requests were taken after the sound was shut down";
  EXPECT_FALSE(plat::headless::Holds().cursorConfined);
  EXPECT_FALSE(plat::headless::AudioOutputOpen());
}

TEST(ProgramTest, ASecondCopyBringsTheFirstToTheFrontAndEnds) {
  testing_support::FreshHost();
  bool exists = false;
  ASSERT_NE(plat::CreateNamedMutex("Tessivane:ElMutex", exists), 0);
  plat::headless::AddForeignWindow("DEFAULT", "Tessivane");
  EXPECT_EQ(testing_support::RunGame(10), 0);
  EXPECT_EQ(plat::headless::ForeignRaises(), 1);
  EXPECT_EQ(plat::headless::FinishedFrames(), 0);
  EXPECT_EQ(plat::MainWindow(), plat::kNoWindow);
}

// Runs the program facing the lock held by another copy; true when the start gave up as it should:
// status 1, said on stderr, no game run.
bool GaveUp() {
  testing::internal::CaptureStderr();
  const int status = testing_support::RunGame(10);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_NE(said.find("already running on display headless but did not come to the front"), std::string::npos)
      << said;
  EXPECT_EQ(plat::MainWindow(), plat::kNoWindow);
  return status == 1 && plat::headless::FinishedFrames() == 0;
}

// A copy that holds the lock but does not come to the front (stopped, hung, or its window never
// made): the start says so and fails, instead of ending as if the first copy had been shown. It gives
// up after the two seconds of the reply's wait, asking once, or after the five seconds that a copy
// without a window (going away, or still starting) is given.
TEST(ProgramTest, ASecondCopyFacingACopyThatDoesNotAnswerSaysSoAndFails) {
  for (const bool windowFound : {true, false}) {
    testing_support::FreshHost();
    bool exists = false;
    ASSERT_NE(plat::CreateNamedMutex("Tessivane:ElMutex", exists), 0);
    if (windowFound) {
      plat::headless::AddForeignWindow("DEFAULT", "Tessivane", {plat::backend::RaiseAnswer::None, "", 0});
    }
    const std::uint32_t givesUpAtMs = windowFound ? 2000 : 5000;
    EXPECT_TRUE(GaveUp()) << "window found: " << windowFound;
    EXPECT_GE(plat::TimeGetTime(), givesUpAtMs) << "window found: " << windowFound;
    EXPECT_LT(plat::TimeGetTime(), givesUpAtMs + 100) << "window found: " << windowFound;
    EXPECT_EQ(plat::headless::ForeignRaises(), windowFound ? 1 : 0);
  }
}

// A copy that is quitting closes the request unanswered and lets its lock go: the start takes the lock
// and runs its own game. Its lock is waited for five seconds from the moment it was seen going away
// (found at once, or once it listens); one it keeps longer turns the start away at that bound. A copy
// that has already stopped taking requests when the start comes (its sound slow to close) is given the
// same five seconds. A copy still starting is asked again until it takes the request.
TEST(ProgramTest, ASecondCopyMeetingACopyThatQuitsOrStartsWaitsForIt) {
  using Answer = plat::backend::RaiseAnswer;
  struct Quitting {
    std::uint32_t listensFromMs;
    std::uint32_t lockHeldUntilMs;
  };
  bool exists = false;
  for (const Quitting quitting : {Quitting{0, 0}, Quitting{0, 4990}, Quitting{0, 5010}, Quitting{1500, 6490},
                                  Quitting{1500, 6510}}) {
    const std::uint32_t bound = quitting.listensFromMs + 5000;
    testing_support::FreshHost();
    ASSERT_NE(plat::CreateNamedMutex("Tessivane:ElMutex", exists), 0);
    plat::headless::AddForeignWindow(
        "DEFAULT", "Tessivane",
        {Answer::GoingAway, "Tessivane:ElMutex", quitting.listensFromMs, quitting.lockHeldUntilMs});
    if (quitting.lockHeldUntilMs < bound) {
      EXPECT_EQ(testing_support::RunGame(10), 0);
      EXPECT_EQ(plat::headless::FinishedFrames(), 10)
          << "the start meeting a copy that quits at " << quitting.listensFromMs << " ms and lets its lock go at "
          << quitting.lockHeldUntilMs << " ms ran no game";
    } else {
      EXPECT_TRUE(GaveUp()) << "a copy keeping its lock past " << bound << " ms";
      EXPECT_GE(plat::TimeGetTime(), bound);
      EXPECT_LT(plat::TimeGetTime(), bound + 10) << "the start gave up late";
    }
    EXPECT_EQ(plat::headless::ForeignRaises(), 1);
  }

  testing_support::FreshHost();
  plat::headless::HoldLockWithoutWindow("Tessivane:ElMutex", 4990);
  EXPECT_EQ(testing_support::RunGame(10), 0);
  EXPECT_EQ(plat::headless::FinishedFrames(), 10)
      << "the start meeting a copy that took no request and let its lock go at 4990 ms ran no game";
  EXPECT_EQ(plat::headless::ForeignRaises(), 0);

  for (const std::uint32_t listensFromMs : {300u, 1990u}) {
    testing_support::FreshHost();
    ASSERT_NE(plat::CreateNamedMutex("Tessivane:ElMutex", exists), 0);
    plat::headless::AddForeignWindow("DEFAULT", "Tessivane", {Answer::Shown, "", listensFromMs});
    EXPECT_EQ(testing_support::RunGame(10), 0) << "a copy taking requests after " << listensFromMs << " ms";
    EXPECT_EQ(plat::headless::ForeignRaises(), 1);
    EXPECT_EQ(plat::headless::FinishedFrames(), 0);
    EXPECT_GE(plat::TimeGetTime(), listensFromMs);
  }
}

TEST(ProgramTest, StartsOnTheTitleAndEnterWipesIntoStageOne) {
  testing_support::FreshHost();
  plat::headless::ScheduleKey(3, plat::VK_RETURN, true);
  plat::headless::ScheduleKey(4, plat::VK_RETURN, false);
  struct Seen {
    int scene[40];
    int entered[40];
    int wipe[40];
  } seen{};
  plat::headless::SetFrameDoneHook(
      [](int frame, void* user) {
        auto* s = static_cast<Seen*>(user);
        if (frame >= 40) return;
        s->scene[frame] = SceneState.currentScene;
        s->entered[frame] = SceneState.sceneEntered;
        s->wipe[frame] = ScreenTransition.counter;
      },
      &seen);
  ASSERT_EQ(testing_support::RunGame(40), 0);
  EXPECT_EQ(seen.scene[0], SceneId::Title);
  EXPECT_EQ(seen.entered[0], 1);
  EXPECT_EQ(seen.entered[1], 0);
  EXPECT_EQ(seen.scene[3], SceneId::Stage1);  // the title frame that saw Enter changed the scene
  EXPECT_EQ(seen.wipe[3], kWipeTitleToStage1);
  EXPECT_EQ(seen.entered[4], 1);  // the stage's first frame
  EXPECT_EQ(seen.entered[5], 0);
  EXPECT_EQ(seen.wipe[3 + kWipeTitleToStage1], 0);  // 26 presents later the wipe is over
  EXPECT_EQ(GameState.ControlMode, 1);
  EXPECT_EQ(elInput::LastTypedKey, 0);
}

TEST(ProgramTest, RealPacingFrameTimes) {
  testing_support::FreshHost();
  struct Times {
    float t[120];
  } times{};
  plat::headless::SetFrameDoneHook(
      [](int frame, void* user) {
        if (frame < 120) static_cast<Times*>(user)->t[frame] = elSystem::FrameClock.frameTime;
      },
      &times);
  SceneState = SceneStateRecord{};
  ASSERT_EQ(testing_support::RunGame(120), 0);
  // The title sleeps 20 ms after its present; the gate is then already due, so it runs at 50 frames
  // a second.
  EXPECT_FLOAT_EQ(times.t[0], 0.016f);
  for (int i = 1; i < 120; ++i) EXPECT_FLOAT_EQ(times.t[i], 0.020f) << i;
}

}  // namespace
