#pragma once

#include <gtest/gtest.h>

#include "data/GameController.h"
#include "data/teams/GUIDelta.h"
#include "support/TestEngine.h"

namespace cricket::test {

/// An empty preference store, the shipped resources and the shared state of a new run.
class DataTest : public testing::Test {
protected:
    DataTest() { GameController::reset(); }

    /// The shipped resources, any of which a test may replace.
    platform::OverlaidResources& resourceFiles() { return engine_.platform.resources; }

private:
    TestEngine engine_;
};

}  // namespace cricket::test
