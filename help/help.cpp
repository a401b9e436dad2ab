#include "help/help.h"

namespace help {

void help() {}

}  // namespace help
