/*
 * Hands the command line to the platform layer first, because RunProgram takes no arguments of its
 * own.
 */
#include "platform/platform.h"
#include "program/run_sequence.h"

int main(int argc, char** argv) {
  platform::InitProcess(argc, argv);
  return static_cast<int>(RunProgram());
}
