/*
 * Steps the speaker from fromHz toward toHz, holding each tone for ms. Example: {50, 600, 10, 5}
 * gives 56 tones over 280 ms.
 */
#include "play/sweep.hpp"

#include "platform/pc.hpp"

namespace play {

void playSweep(const Sweep& sweep) {
  auto inRange = [&](int hz) { return sweep.stepHz > 0 ? hz <= sweep.toHz : hz >= sweep.toHz; };
  for (int hz = sweep.fromHz; inRange(hz); hz += sweep.stepHz) {
    platform::sound(hz);
    platform::delay(sweep.ms);
  }
}

}  // namespace play
