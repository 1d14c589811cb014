#pragma once
#include "kit/style.hpp"

// The speaker's cues. Each sounds only while sound is on and otherwise pauses its silent length,
// so the screens keep their pace.
namespace kit {

void playCue(const Cue& cue);
void clickCue();
void buzzCue();  // the program's own refusal
void slideCue();
void tickCue();
void stepTick();  // tickCue at a step of the signature or the title box, where the style ticks

}  // namespace kit
