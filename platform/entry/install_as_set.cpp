/*
 * Installs a fresh PC on the device and speaker with the arguments after argv[0] and the settings'
 * speed, fixing the random seed when one is set.
 */
#include "platform/entry/install_as_set.hpp"

#include <string>
#include <vector>

#include "platform/pc.hpp"

namespace platform {

void installAsSet(Device& device, Speaker& speaker, int argc, char** argv,
                  const Settings& settings) {
  install(device, speaker, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc),
          settings.speed);
  if (settings.seed) {
    pc.random.seed(*settings.seed);
    pc.random.seedFixed = true;
  }
}

}  // namespace platform
