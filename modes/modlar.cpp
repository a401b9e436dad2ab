#include "modes/modlar.h"

namespace modes {

void exercices() {}

}  // namespace modes
