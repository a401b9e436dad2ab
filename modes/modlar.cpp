#include "modes/modlar.h"
