/*
 * Holds the single process-wide output pointer; Install replaces it without taking ownership.
 */
#include "engine/audio/IAudioOutput.h"

namespace engine {
namespace {

IAudioOutput* installed = nullptr;

}  // namespace

IAudioOutput* IAudioOutput::Installed() { return installed; }

void IAudioOutput::Install(IAudioOutput* output) { installed = output; }

}  // namespace engine
