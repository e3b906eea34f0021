#include "core/base_switch.h"
