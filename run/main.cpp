/*
 * Sets up the process first, then returns the run's status.
 */
#include "console/console.h"
#include "platform/platform.h"
#include "run/run_sequence.h"

int main(int argc, char** argv) {
  platform::InitProcess(argc, argv);
  console::Console console;
  return static_cast<int>(run::RunSequence(console));
}
