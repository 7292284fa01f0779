#pragma once
// The fixture of the level-file tests: the editor's start-up globals and actor table, and a
// host that answers every key wait (the messages a load or a save shows).
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/startup.h"
#include "platform/machine.h"
#include "support/data_files.h"
#include "support/editor_fixture.h"

namespace tavix::test_support {

class LevelTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    initialise_globals();
    READACTORS();
    platform::set_host(&keys);
  }
  KeyHost keys;
};

} // namespace tavix::test_support
