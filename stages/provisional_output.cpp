#include "stages/provisional_output.h"

#include "errors/exception.h"

namespace run {

ProvisionalOutput::ProvisionalOutput(platform::File& output) : output_(output) {
  if (output_.IsStream()) return;
  errors::ThrowOnError(output_.WritePosition(start_));
  cut_on_interruption_.emplace(output_, start_);
}

ProvisionalOutput::~ProvisionalOutput() {
  // Cut before the guard against interruptions goes with the members. The failure that passes
  // through is what the run reports; a cut that fails too changes nothing about that.
  if (!kept_ && !output_.IsStream()) platform::IgnoreError(output_.Truncate(start_));
}

void ProvisionalOutput::Keep() {
  kept_ = true;
  cut_on_interruption_.reset();
}

}  // namespace run
