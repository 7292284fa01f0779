#include "app/startup.h"
#include "platform/machine.h"

int main() {
  try {
    platform::machine_reset();
    tavix::TAVIXMAIN();
  } catch (const platform::ProgramEnd& end) {
    return end.status;
  }
}
